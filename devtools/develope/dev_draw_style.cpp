#include "devtools/develope/dev_draw_style.h"

namespace Zelkor::Develope {

DevDrawStyle::Style DevDrawStyle::buttonStyle;
DevDrawStyle::Style DevDrawStyle::labelStyle;
DevDrawStyle::Style DevDrawStyle::labelBackgroundStyle;
bool DevDrawStyle::made = false;
DevDrawStyle::Scale DevDrawStyle::current;

void DevDrawStyle::MakeIfNeeded() {
  if (made) return;
  made = true;
  buttonStyle.fontSize = 15;
  labelStyle.fontSize = 15;
  labelStyle.centred = true;
  labelStyle.textColor = {1, 1, 1, 1};
  labelBackgroundStyle.background = {0, 0, 0.4f, 0.5f};
}

float DevDrawStyle::FontScale(float size) {
  float base = ImGui::GetFont() ? ImGui::GetFont()->FontSize : 0;
  if (base <= 0) return 1;
  return size * current.y / base;
}

}  // namespace Zelkor::Develope
