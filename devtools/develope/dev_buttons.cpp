#include "devtools/develope/dev_buttons.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "core/helpers/engine_extensions.h"
#include "devtools/develope/dev_draw_style.h"
#include "devtools/develope/dev_gui_renderer.h"

namespace Zelkor::Develope {

namespace {
std::string LastSegment(const std::string& text) {
  auto cut = text.rfind('/');
  return cut == std::string::npos ? text : text.substr(cut + 1);
}
}  // namespace

void BaseDevButton::OnGUI(const DevRect& rect) {
  ImGui::SetWindowFontScale(DevDrawStyle::FontScale(DevDrawStyle::buttonStyle.fontSize));
  bool clicked = ImGui::Button(m_NameID.c_str(), DevDrawStyle::ToPixels(rect.width, rect.height));
  ImGui::SetWindowFontScale(1);
  if (clicked) OnClick();
}

void DevButtonDelegate::OnClick() {
  if (onClick) onClick();
}

void DevButtonDelegate::OnGUI(const DevRect& rect) {
  BaseDevButton::OnGUI(rect);
  if (getName) m_NameID = LastSegment(getName());
}

void DevButtonBack::Back() {
  if (auto prev = m_PrevPannel.lock())
    DevGUIRenderer::SetPannel(prev);
  else
    DevGUIRenderer::ToggleVisible(false);
}

void DevButtonNext::Next() {
  if (m_NextPannel) DevGUIRenderer::SetPannel(m_NextPannel);
}

std::string DevLabel::Text() const {
  return getName ? getName() : m_NameID;
}

void DevLabel::OnGUI(const DevRect& rect) {
  ImVec2 size = DevDrawStyle::ToPixels(rect.width, rect.height);
  ImVec2 at = ImGui::GetCursorScreenPos();
  const auto& bg = DevDrawStyle::labelBackgroundStyle.background;
  ImGui::GetWindowDrawList()->AddRectFilled(at, {at.x + size.x, at.y + size.y},
                                            ImGui::ColorConvertFloat4ToU32(bg));
  std::string text = Text();
  float scale = DevDrawStyle::FontScale(DevDrawStyle::labelStyle.fontSize);
  ImGui::SetWindowFontScale(scale);
  ImVec2 extent = ImGui::CalcTextSize(text.c_str());
  ImVec2 start = ImGui::GetCursorPos();
  ImGui::SetCursorPos({start.x + std::max(0.f, (size.x - extent.x) / 2),
                       start.y + std::max(0.f, (size.y - extent.y) / 2)});
  ImGui::TextColored(DevDrawStyle::labelStyle.textColor, "%s", text.c_str());
  ImGui::SetWindowFontScale(1);
}

}  // namespace Zelkor::Develope

void DevInput::Change(const std::string& text) {
  if (text == m_Input) return;
  m_Input = text;
  if (onInputComplete) onInputComplete(m_Input);
}

void DevInput::OnGUI(const Zelkor::Develope::DevRect& rect) {
  using Zelkor::Develope::DevDrawStyle;
  std::string text = m_Input;
  ImVec2 size = DevDrawStyle::ToPixels(rect.width, rect.height);
  ImGui::SetWindowFontScale(DevDrawStyle::FontScale(DevDrawStyle::buttonStyle.fontSize));
  ImGui::PushItemWidth(size.x);
  // The field is as tall as its row: the frame padding takes what the text leaves.
  float pad = std::max(0.f, (size.y - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4, pad});
  if (ImGui::InputText(("##" + m_NameID).c_str(), &text)) Change(text);
  ImGui::PopStyleVar();
  ImGui::PopItemWidth();
  ImGui::SetWindowFontScale(1);
}
