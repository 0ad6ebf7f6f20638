#pragma once
// One pop-up with seven panels: the announcements of a new suspect, guess
// or clue (they pop in and hand control back to their caller when closed,
// so a chain of announcements plays one after the other), the help and
// failure notice of verifying a guess, and the help pages of two tabs.
#include <functional>
#include <string>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
}

class Window_UnLockTip : public WindowBase {
  ZK_COMPONENT(Window_UnLockTip, WindowBase)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<Window_UnLockTip>& b);
  static Window_UnLockTip* OpenWindow();

  engine::Ref<engine::GameObject> m_UnLockRole;
  engine::Ref<engine::GameObject> m_unLockGuess;
  engine::Ref<engine::GameObject> m_FindNewTip;
  engine::Ref<engine::GameObject> m_VerifyTip;
  engine::Ref<engine::GameObject> m_VerifyErrTip;
  engine::Ref<engine::GameObject> m_AnalyzeHelpTip;
  engine::Ref<engine::GameObject> m_GuessHelpTip;

  void ShowUnLockRole(const std::string& RoleID, Action callBack);
  void ShowUnLockGuess(const std::string& GuessID, Action callBack);
  void ShowFindNewTip(const std::string& clueId, Action callBack);
  void ShowVerifyTip(Action callBack);
  void ShowVerifyErrTip(Action callBack);
  void OpenAnalyzeHelpTip();
  void OpenGuessHelpTip();

  void Btn_CloseTip();
  void Btn_MaskClick();
  void Btn_OpenAnalyzePanel();
  void Btn_GoScene();

  bool hasCallBackForTests() const { return static_cast<bool>(m_CallBack); }
  bool isClickBgCloseForTests() const { return IsClickBgClose; }

  // The game's pop-up opening: the body grows from nothing to full size in
  // 0.5 s with an out-back ease.
  static void PopIn(engine::GameObject* panel);

 private:
  void Announce(engine::GameObject* shown, const std::string& bundle, const std::string& sprite,
                bool sound, Action callBack);
  void CloseTip();

  Action m_CallBack;
  bool IsClickBgClose = false;
};
