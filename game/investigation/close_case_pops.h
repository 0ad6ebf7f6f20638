#pragma once
// The pop-ups of the accusation window: the revive offer after a wrong
// answer, the confirmation of a chosen suspect, the evidence card and the
// exit confirmation. Each opens by growing its body from nothing.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Window_CloseCase;

// Try again for a rewarded video or gold, or give up.
class VideoGoPop : public engine::Behaviour {
  ZK_COMPONENT(VideoGoPop, engine::Behaviour)
 public:
  using CallBack = std::function<void(bool revived)>;
  static void Bind(engine::TypeBuilder<VideoGoPop>& b);

  engine::Ref<engine::RectTransform> m_PopTran;
  engine::Ref<engine::Text> m_ContentText;
  engine::Ref<engine::Text> m_GoldText;
  engine::Ref<engine::GameObject> m_GoGame;
  engine::Ref<engine::GameObject> m_VideoBtn;
  engine::Ref<engine::GameObject> m_GoldBtn;
  engine::Ref<engine::RectTransform> m_GoldBtnRectTran;
  int m_ResurgenceGold = 5;
  CallBack m_CallBack;

  void Start() override;
  void ShowVideoPop(CallBack callBack, bool isShowVideo);
  void Btn_WatchVideo();
  void Btn_Glod();
  void Btn_GoCloseCase();
  void Btn_Close();
  void ShowGo();
};

class ChooseRolePop : public engine::Behaviour {
  ZK_COMPONENT(ChooseRolePop, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ChooseRolePop>& b);

  engine::Ref<engine::RectTransform> m_PopTran;
  std::function<void()> m_CallAction;

  void OpenPop(std::function<void()> action);
  void Btn_RoleSure();
  void ClosePop();
};

// A verified guess shown large, with the button that presents it.
class GuessInfoPop : public engine::Behaviour {
  ZK_COMPONENT(GuessInfoPop, engine::Behaviour)
 public:
  using ClickCall = std::function<void(const std::string& guessId)>;
  static void Bind(engine::TypeBuilder<GuessInfoPop>& b);

  engine::Ref<engine::RectTransform> m_PopTran;
  engine::Ref<engine::Image> m_ImageIcon;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_BtnText;
  ClickCall OnClickCall;
  std::string m_GuessID;

  void ShowPop(const std::string& guessId, ClickCall callBack);
  void Btn_Click();
  void Btn_Close();
};

class CloseCaseExitPop : public engine::Behaviour {
  ZK_COMPONENT(CloseCaseExitPop, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<CloseCaseExitPop>& b);

  engine::Ref<engine::RectTransform> m_PopTran;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<Window_CloseCase> m_WinCloseCase;

  void Start() override;
  void OpenPop();
  void ClosePop();
  // Gives the accusation up.
  void ExitCloseCase();
};
