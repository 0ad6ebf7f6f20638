#pragma once
// Whole numbers read from text the way the game's data writes them: an
// optional sign, decimal digits, white space around; nothing else, and
// nothing beyond the range of the type.
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace Zelkor::Core {

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // one sign only
  }
  if (text.empty()) return std::nullopt;
  Int value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Zelkor::Core
