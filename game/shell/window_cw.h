#pragma once
// The message box: a title, a content text and either one OK button or a
// Yes/No pair over a full-screen mask. A caller opens it and applies one
// preset, which fills the texts, picks the buttons and installs what they
// do; a button's step runs after the box has closed, so it may open the box
// again with another preset.
#include <functional>
#include <string>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Window_Start;

class Window_CW : public WindowBase {
  ZK_COMPONENT(Window_CW, WindowBase)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<Window_CW>& b);

  // Opens the box (made on first use) in front; null when its layout is missing.
  static Window_CW* OpenWindow();
  static Window_CW* GetWindow();

  engine::Ref<engine::Text> m_CWTitleText;
  engine::Ref<engine::Text> m_CWContent;
  engine::Ref<engine::Text> m_CWOKText;
  engine::Ref<engine::Text> m_CWYesText;
  engine::Ref<engine::Text> m_CWNoText;
  engine::Ref<engine::GameObject> m_CWYNGo;
  engine::Ref<engine::GameObject> m_CWOkGo;
  engine::Ref<engine::RectTransform> m_MaskTrans;
  engine::Ref<engine::Image> m_Mask;
  engine::Ref<engine::GameObject> m_CloseBtn;

  void Init(WindowName Name) override;
  void Open() override;
  void Close() override;
  void Update() override;

  void Btn_CWYes();
  void Btn_CWCancel();
  void CloseUpdateTime();

  // Presets.
  void ShowTicketsNotEnough();
  void ShowGoldNotEnough();
  void ShowHpNotEnough();
  void ShowTipNumNotEnough();
  void ShowGetTicket(int Num);
  void ShowGetGift();
  void ShowTip(const std::string& title, const std::string& content);
  void ShowRewardGold(int Num);
  void ShowGetTip(int Num);
  void ShowGetHP(int Num);
  void ShowAdEnough();
  void ShowAdEnough2();
  void ShowAdNotReady();
  void ShowNoNetWork(Action callback);
  void ShowConntSeverError(Action callback);
  void ShowCaseBackDelete(Action callback);
  void ShowMissionDataDelete(Action callback);
  void ShowMissionDataDelete2(Action callback);
  void ShowOpenLocalNotification(Action callback);
  void ShowConnectionFailed();
  void ShowCongratulation(Action m_SelectFinishCallBack);
  void ShowADConfirm(int Num);
  void ShowAppraiseConfirm(int Num);
  void ShowDeleteSave(Window_Start* Window);
  void ShowSkipConfirm(int ConsumeNum, Action YesCallback);
  void ShowNoCanBuyItem();

  // The text of an id with "{0}" replaced by n, and with every `token`
  // replaced by n.
  static std::string FormatText(const std::string& id, int n);
  static std::string ReplaceText(const std::string& id, const std::string& token, int n);

  bool isUpdateTimeForTests() const { return isUpdateTime; }
  bool isUpdateTime2ForTests() const { return isUpdateTime2; }

 private:
  void OpenCWOk();
  void OpenCWYesNo();
  void SetTexts(const std::string& title, const std::string& content);
  void ShowStoreBox(const std::string& content, int tab);
  void ShowNetworkBox(const std::string& content, Action callback);
  void ShowYesNoBox(const std::string& title, const std::string& content, Action callback);
  // The countdown's text of the reset time `resetTime`, or false when it has passed.
  bool WriteCountdown(int64_t resetTime, bool evenWhenPassed);
  static void ShowGoldGain(int Num);

  Action m_YesCallback;
  Action m_CancelCallback;
  bool isUpdateTime = false;
  bool isUpdateTime2 = false;
};
