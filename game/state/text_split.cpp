/*
 * Cuts text at each separator: "a,,b" gives "a", "" and "b", and an empty text gives one empty
 * part.
 */
#include "game/state/text_split.h"

std::vector<std::string> SplitText(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}
