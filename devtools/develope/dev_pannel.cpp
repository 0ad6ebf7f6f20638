#include "devtools/develope/dev_pannel.h"

#include <imgui.h>

#include <algorithm>

#include "devtools/develope/dev_draw_style.h"
#include "engine/application.h"

namespace Zelkor::Develope {

DevPannel::DevPannel(std::string nameID) : m_NameID(std::move(nameID)) {
  if (engine::Screen::width() > engine::Screen::height()) {
    perColumnShowCount = 9;
    ScrollViewY = 30;
    ScrollViewW = 1136;
    ScrollViewH = 640;
  }
}

void DevPannel::AddContent(std::shared_ptr<IDevGUIRenderer> renderer) {
  if (!renderer) return;
  if (std::find(m_Contents.begin(), m_Contents.end(), renderer) != m_Contents.end()) return;
  m_Contents.push_back(std::move(renderer));
}

std::shared_ptr<IDevGUIRenderer> DevPannel::FindChild(const std::string& nameID) const {
  for (const auto& c : m_Contents)
    if (c->NameID() == nameID) return c;
  return nullptr;
}

DevRect DevPannel::EntryRect(int i) const {
  // No row count means a single column.
  int column = perColumnShowCount > 0 ? i / perColumnShowCount : 0;
  int row = perColumnShowCount > 0 ? i % perColumnShowCount : i;
  return {column * (btnSpacing + btnWidth), row * (btnSpacing + btnHeight), btnWidth, btnHeight};
}

float DevPannel::ContentWidth() const {
  int count = static_cast<int>(m_Contents.size());
  int columns = perColumnShowCount > 0 ? count / perColumnShowCount + 1 : 1;
  return btnWidth * static_cast<float>(columns);
}

void DevPannel::OnGUI(const DevRect&) {
  const DevDrawStyle::Scale s = DevDrawStyle::CurrentScale();
  ImGui::SetCursorPos({0, ScrollViewY * s.y});
  ImGui::BeginChild(("##page" + m_NameID).c_str(), {ScrollViewW * s.x, ScrollViewH * s.y}, false,
                    ImGuiWindowFlags_HorizontalScrollbar);
  for (size_t i = 0; i < m_Contents.size(); ++i) {
    DevRect r = EntryRect(static_cast<int>(i));
    ImGui::SetCursorPos({r.x * s.x, r.y * s.y});
    ImGui::PushID(static_cast<int>(i));
    // An entry may change the page (a next or back button); the entries
    // drawn are those of this frame's start.
    auto entry = m_Contents[i];
    entry->OnGUI(r);
    ImGui::PopID();
  }
  // The content is as wide as its columns, so the view scrolls across them.
  ImGui::SetCursorPos({ContentWidth() * s.x, 0});
  ImGui::Dummy({1, 1});
  scrollPosX = ImGui::GetScrollX();
  scrollPosY = ImGui::GetScrollY();
  ImGui::EndChild();
}

}  // namespace Zelkor::Develope
