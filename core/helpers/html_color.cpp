#include "core/helpers/html_color.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace core {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const std::map<std::string, std::string>& Names() {
  static const std::map<std::string, std::string> names{
      {"red", "#ff0000"},     {"cyan", "#00ffff"},    {"blue", "#0000ff"},   {"darkblue", "#0000a0"},
      {"lightblue", "#add8e6"}, {"purple", "#800080"}, {"yellow", "#ffff00"}, {"lime", "#00ff00"},
      {"fuchsia", "#ff00ff"}, {"white", "#ffffff"},   {"silver", "#c0c0c0"}, {"grey", "#808080"},
      {"black", "#000000"},   {"orange", "#ffa500"},  {"brown", "#a52a2a"},  {"maroon", "#800000"},
      {"green", "#008000"},   {"olive", "#808000"},   {"navy", "#000080"},   {"teal", "#008080"},
      {"aqua", "#00ffff"},    {"magenta", "#ff00ff"}};
  return names;
}

}  // namespace

std::optional<engine::Color> ParseHtmlColor(const std::string& text) {
  std::string t = text;
  if (t.empty()) return std::nullopt;
  if (t.front() != '#') {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = Names().find(t);
    if (it == Names().end()) return std::nullopt;
    t = it->second;
  }
  if (t.size() != 7 && t.size() != 9) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < t.size(); i += 2) {
    int hi = HexDigit(t[i + 1]);
    int lo = i + 2 < t.size() ? HexDigit(t[i + 2]) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace core
