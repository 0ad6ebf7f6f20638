#include "game/investigation/window_analyze.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/shell/window_manager.h"

ZK_REGISTER_COMPONENT(Window_Analyze);

void Window_Analyze::Bind(engine::TypeBuilder<Window_Analyze>& b) {
  b.Field("m_RolePanel", &Window_Analyze::m_RolePanel)
      .Field("m_AnalyzePanel", &Window_Analyze::m_AnalyzePanel)
      .Field("m_ConclusionPanel", &Window_Analyze::m_ConclusionPanel)
      .Handler("OpenType", &Window_Analyze::OpenType);
}

Window_Analyze* Window_Analyze::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Analyze>(WindowName::Window_Analyze);
}

void Window_Analyze::CloseWindow_Analyze() {
  if (WindowManager::Instance()->FindWindow(WindowName::Window_Analyze))
    WindowManager::Instance()->CloseWindow(WindowName::Window_Analyze);
}

bool Window_Analyze::IsShown() {
  WindowBase* w = WindowManager::Instance()->FindWindow(WindowName::Window_Analyze);
  return w && w->IsOpen;
}

void Window_Analyze::OpenType(int index) {
  m_NowType = index;
  m_GuideType = 0;
  if (m_RolePanel) m_RolePanel->SetActive(index == 0);
  if (m_AnalyzePanel) m_AnalyzePanel->SetActive(index == 1);
  if (m_ConclusionPanel) m_ConclusionPanel->SetActive(index == 2);
}

void Window_Analyze::OpenTypeShowGuide(int index, int GuideType) {
  OpenType(index);
  m_GuideType = GuideType;
}
