/*
 * Ties the panel to the immediate-mode frame through one drawer, which checks the key and then
 * draws, so a toggle takes effect in the same frame.
 */
#include "devtools/developer_tools.h"

#include "devtools/develope/dev_gui_renderer.h"
#include "devtools/imgui_frame.h"
#include "engine/input.h"

namespace Zelkor::Develope {

void DeveloperTools::Install(const std::string& fontFile) {
  // Must come before AddDrawer: installing over an existing context clears the drawers.
  ImGuiFrame::Install(fontFile);
  ImGuiFrame::AddDrawer([] {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1)) TogglePanel();
    DevGUIRenderer::OnGUI();
  });
}

void DeveloperTools::Uninstall() {
  ImGuiFrame::Uninstall();
}

void DeveloperTools::TogglePanel() {
  if (!DevGUIRenderer::root) DevGUIRenderer::Init();
  // A page that is already current is kept, so reopening does not go back to the root.
  if (!DevGUIRenderer::m_CurrentContainer) DevGUIRenderer::SetPannel(DevGUIRenderer::root);
  DevGUIRenderer::ToggleVisible(!DevGUIRenderer::IsOpen);
}

}  // namespace Zelkor::Develope
