#pragma once
// The investigation window (window 4) with its three tabs: suspects, clue
// analysis and close case, a red dot on each tab when something new waits
// there, the first case's tutorial of the window and, when it closes, the
// one-time story beats of several cases.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
struct Clue;
class AnalyzePanel;
class CloseCasePanel;
class RolePanel;
class VerifyAnimation;

class Window_Analyze : public WindowBase {
  ZK_COMPONENT(Window_Analyze, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Analyze>& b);
  static Window_Analyze* OpenWindow();
  static Window_Analyze* GetWindow();
  static void CloseWindow_Analyze();
  // The window when it was made and is shown.
  static bool IsShown();
  // Opens the clue tab with that clue selected (the toast's button).
  static void ShowCompeteAnalyze(const std::shared_ptr<Clue>& clue);

  // The tab buttons' images, the tab bodies and the red dots, indexed
  // 0 suspects, 1 clues, 2 close case.
  std::vector<engine::Ref<engine::Image>> m_Toggle;
  engine::Ref<engine::GameObject> m_AskPanel;
  engine::Ref<engine::GameObject> m_AnalyzePanel;
  engine::Ref<engine::GameObject> m_CloseCasePanel;
  std::vector<engine::Ref<engine::GameObject>> m_RedIcons;
  // The three-second overlay of a reasoning map's verification.
  engine::Ref<VerifyAnimation> m_VerifyAin;
  int toggleIndex = -1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Open() override;
  void Close() override;

  void OpenType(int index);
  void OpenTypeShowGuide(int index, int GuideType);
  void Btn_Toggle_Sel(int index);
  void Toggle_Sel(int index, int GuideType);
  void SetSelAnalyzeItem(int index);
  // The tutorial step on the close button; `call` once it is tapped.
  void GuideCloseWindow(std::function<void()> call);
  // The first case's tutorial of the window.
  void OpenGuide();
  void OnNotify(const std::any& args = {});

  AnalyzePanel* Analyze() const;
  RolePanel* Roles() const;
  CloseCasePanel* CloseCase() const;

 private:
  void ShowBody(int index);
  void StartCloseBeat();
};
