#include "core/helpers/html_color.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/text_parse.h"

namespace core {

namespace {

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
  return engine::ParseHexColor(t);
}

}  // namespace core
