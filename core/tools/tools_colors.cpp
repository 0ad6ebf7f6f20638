#include "core/tools/tools_colors.h"

#include "core/helpers/html_color.h"

namespace Z_SDK::Tools {

engine::Color GetColorFloat(float r, float g, float b, float a) { return {r, g, b, a}; }

engine::Color GetColor255(int r, int g, int b, int a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

engine::Color GetColorHex(const std::string& strHexColor) {
  return core::ParseHtmlColor(strHexColor).value_or(engine::Color::clear());
}

}  // namespace Z_SDK::Tools

namespace Zelkor::SDK::Tools {

engine::Color GetColor(int r, int g, int b, int a) { return Z_SDK::Tools::GetColor255(r, g, b, a); }
engine::Color GetColor(float r, float g, float b, float a) { return {r, g, b, a}; }

}  // namespace Zelkor::SDK::Tools
