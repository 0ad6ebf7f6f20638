#pragma once
// The investigation window (window 4) with its three tabs: suspects, clue
// analysis and close case. Its least form: it opens on a tab, with an
// optional pointing-hand guide, and closes.
#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
}

class Window_Analyze : public WindowBase {
  ZK_COMPONENT(Window_Analyze, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Analyze>& b);
  static Window_Analyze* OpenWindow();
  static void CloseWindow_Analyze();
  // The window when it was made and is shown.
  static bool IsShown();

  // One object per tab, and the clue-analysis tab's panel.
  engine::Ref<engine::GameObject> m_RolePanel;
  engine::Ref<engine::GameObject> m_AnalyzePanel;
  engine::Ref<engine::GameObject> m_ConclusionPanel;
  int m_NowType = 0;
  int m_GuideType = 0;
  int m_SelectedAnalyzeItem = -1;

  void OpenType(int index);
  void OpenTypeShowGuide(int index, int GuideType);
  void SetSelAnalyzeItem(int index) { m_SelectedAnalyzeItem = index; }
};
