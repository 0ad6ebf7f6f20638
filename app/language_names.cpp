/*
 * Folds a name to lower case without hyphens or underscores and looks it up whole in a fixed
 * table.
 */
#include "app/language_names.h"

#include <cctype>
#include <string>

namespace app {

std::optional<engine::SystemLanguage> LanguageFromName(std::string_view name) {
  using L = engine::SystemLanguage;
  // Both "zh-TW" and "ZH_tw" become "zhtw". The cast to unsigned char is needed because tolower is
  // undefined for most negative values.
  std::string key;
  for (char c : name)
    if (c != '-' && c != '_') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Entry {
    const char* key;
    L language;
  };
  // Keys must be written in folded form or they can never match. Prefixes do not count: "en-US"
  // becomes "enus" and gives nullopt.
  static constexpr Entry kNames[] = {
      {"en", L::English},
      {"english", L::English},
      {"zh", L::ChineseSimplified},
      {"zhcn", L::ChineseSimplified},
      {"zhhans", L::ChineseSimplified},
      {"chinese", L::Chinese},
      {"chinesesimplified", L::ChineseSimplified},
      {"zhtw", L::ChineseTraditional},
      {"zhhant", L::ChineseTraditional},
      {"chinesetraditional", L::ChineseTraditional},
      {"ja", L::Japanese},
      {"japanese", L::Japanese},
      {"ko", L::Korean},
      {"korean", L::Korean},
      {"fr", L::French},
      {"french", L::French},
      {"de", L::German},
      {"german", L::German},
      {"es", L::Spanish},
      {"spanish", L::Spanish},
      {"ru", L::Russian},
      {"russian", L::Russian},
  };
  for (const auto& e : kNames)
    if (key == e.key) return e.language;
  return std::nullopt;
}

}  // namespace app
