#include "devtools/develope/dev_gui_renderer.h"

#include <imgui.h>

#include "devtools/develope/dev_buttons.h"
#include "devtools/develope/dev_draw_style.h"
#include "devtools/develope/dev_utility.h"
#include "devtools/develope/develope_button_register.h"
#include "engine/application.h"

namespace Zelkor::Develope {

std::shared_ptr<DevPannel> DevGUIRenderer::root;
std::shared_ptr<IDevGUIContainer> DevGUIRenderer::m_CurrentContainer;
bool DevGUIRenderer::IsOpen = false;

void DevGUIRenderer::Init() {
  root = std::make_shared<DevPannel>("Root");
  root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
  DevUtility::CreateInherit([](DevelopeButtonRegister& r) { r.Init(); });
  SetPannel(root);
}

void DevGUIRenderer::SetPannel(std::shared_ptr<IDevGUIContainer> page) {
  if (page) m_CurrentContainer = std::move(page);
}

void DevGUIRenderer::ResetForTests() {
  root.reset();
  m_CurrentContainer.reset();
  IsOpen = false;
}

void DevGUIRenderer::OnGUI() {
  if (!IsOpen || !m_CurrentContainer) return;
  auto* page = dynamic_cast<IDevGUIRenderer*>(m_CurrentContainer.get());
  if (!page) return;
  DevDrawStyle::MakeIfNeeded();

  float w = static_cast<float>(engine::Screen::width());
  float h = static_cast<float>(engine::Screen::height());
  DevDrawStyle::Scale saved = DevDrawStyle::CurrentScale();
  DevDrawStyle::SetScale(w > h ? DevDrawStyle::Scale{w / 1138.f, h / 640.f}
                               : DevDrawStyle::Scale{w / 640.f, h / 1138.f});

  // An empty box over the whole screen, the page inside it.
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({w, h});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::Begin("##DevelopePanel", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
  // Entries may switch the page while it draws; the page keeps itself alive.
  auto keep = m_CurrentContainer;
  page->OnGUI({0, 0, w, h});
  ImGui::End();
  ImGui::PopStyleVar(2);
  DevDrawStyle::SetScale(saved);
}

}  // namespace Zelkor::Develope
