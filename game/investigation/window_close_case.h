#pragma once
// The accusation window (window 3): plays the case's close-case flows in
// order. Each flow is a short dialogue, then a question answered with a
// verified guess as evidence or, for the culprit, a suspect from a
// carousel. A right answer plays its success lines and moves on; a wrong
// one its error lines and the revive offer. After the last flow the solved
// sequence plays and the caller hears of success.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/window_base.h"
#include "game/state/close_case_data.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Tweener;
}  // namespace engine
class ChatRole;
class ChooseRole;
class CloseCaseSucAnim;
class GuessInfoPop;
class GuessShowAnim;
class SelGuessItem;
class SelGuessSucAnim;
class UIImageAnimation;
class VideoGoPop;
class WindowCloseCaseItem;
struct RoleInfo;

class Window_CloseCase : public WindowBase {
  ZK_COMPONENT(Window_CloseCase, WindowBase)
 public:
  using FinishedCallBack = std::function<void(bool success)>;
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<Window_CloseCase>& b);
  static Window_CloseCase* OpenWindow();
  // The window while it exists (its IsOpen tells whether it is shown), or
  // null: whether an accusation is running.
  static Window_CloseCase* GetWindow();
  // The flows asked this time: case 1's two teaching flows before its first
  // close, its others after it; every flow of the other cases.
  static std::vector<CloseCaseFlows> FlowsToPlay();

  engine::Ref<engine::Image> m_MaskImage;
  std::vector<engine::Ref<engine::Text>> m_ChNameTexts;
  std::vector<engine::Ref<engine::RectTransform>> m_ChNameBgTrans;
  engine::Ref<ChatRole> m_LeftChatRole;
  engine::Ref<ChatRole> m_RightChatRole;
  engine::Ref<engine::Text> m_ContentText;
  engine::Ref<engine::RectTransform> m_CursorTrans;
  std::vector<engine::Ref<WindowCloseCaseItem>> m_WCCItems;
  engine::Ref<engine::GameObject> m_ChatObj;
  engine::Ref<engine::GameObject> m_ChooseGuessObj;
  // [0] is the one that moves.
  std::vector<engine::Ref<engine::Image>> m_AskRoleImage;
  engine::Ref<GuessInfoPop> m_GuessInfoPop;
  engine::Ref<engine::GameObject> m_GuessList;
  engine::Ref<GuessShowAnim> m_GuessAnim;
  engine::Ref<SelGuessSucAnim> m_SucAnim;
  engine::Ref<::CloseCaseSucAnim> m_CloseCaseSucAnim;
  engine::Ref<SelGuessItem> m_MoveGuessItem;
  engine::Ref<engine::Text> m_LastText;
  engine::Ref<engine::GameObject> m_TextBg;
  engine::Ref<UIImageAnimation> m_BinkImage;
  engine::Ref<engine::Image> m_FloatingImage;
  engine::Ref<ChooseRole> m_chooseRole;
  engine::Ref<engine::GameObject> m_ExitBtn;
  engine::Ref<VideoGoPop> m_VideoGoPop;
  engine::Ref<engine::GameObject> m_TestBtn;

  float m_PerWordSpeed = 0.05f;
  std::string m_ParagraphId;
  std::vector<std::string> m_TextsId;
  int m_NowIndex = 0;
  bool m_IsTypeWord = false;
  bool m_IsBegin = false;
  bool m_IsMaskTouch = true;
  int m_FlowIndex = 0;
  std::optional<CloseCaseFlows> m_NowFlow;
  FinishedCallBack m_FinishedCallBack;
  Action m_ChatEndCallBack;

  void Init(WindowName Name) override;
  void Start() override;

  Window_CloseCase* StartCloseCase(FinishedCallBack finished);
  void StartFlow();
  void ItemClick(const std::string& guessId);
  void OnVerify(const std::string& guessId);
  // The window's own dialogue player; a paragraph without lines runs `end`
  // at once.
  void StartChat(const std::string& paragraphId, Action end);
  void SetContentText();
  void Btn_ContentClick();
  void ChatClose();
  void ResetItem();
  void CloseCaseSucAnim();
  void Btn_PassCloseCase();
  // The player gives up.
  void CloseWindow();
  void DestroyWindow();

  std::string ShownTextForTests() const;

 private:
  void AnswerStep();
  void RoleChosen(const RoleInfo& role);
  void NextFlow();
  void ShowEvidence();
  // The error step's end: the analytics point and the revive offer;
  // `again` reopens the question.
  void OfferRevive(Action again);
  void Finish(bool success);
  void VerifyRight();
  void VerifyWrong();

  std::shared_ptr<engine::Tweener> m_CursorTweener;
  std::shared_ptr<engine::Tweener> m_TextTweener;
};
