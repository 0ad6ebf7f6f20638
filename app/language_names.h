#pragma once
// Language names accepted on the command line.
#include <optional>
#include <string_view>

#include "engine/application.h"

namespace app {

// "en", "zh", "zh-TW", "ja", or a language name such as "Japanese" (any
// case); nullopt for anything else.
std::optional<engine::SystemLanguage> LanguageFromName(std::string_view name);

}  // namespace app
