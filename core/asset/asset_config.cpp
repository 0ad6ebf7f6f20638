/*
 * Turns the comma-separated "abmd5" resource into a map from bundle name to MD5 and full name.
 * Parse rebuilds the map, GetAbConfig reads it and adds to it, and Reset drops it.
 */
#include "core/asset/asset_config.h"

#include <cctype>

#include "core/logging/log.h"
#include "engine/resources.h"

namespace Zelkor::Asset {

namespace {

// Text that is all blanks comes back empty, which Parse skips.
std::string Trim(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

bool IsMd5(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void AssetConfig::Parse() {
  // Filled in before the early returns, so lookups work even with no list.
  ABNameMap.emplace();
  if (requestType == AssetRequestEnum::Builtin) return;
  auto text = engine::Resources::Load("abmd5");
  if (!text) return;
  size_t start = 0;
  while (start <= text->size()) {
    size_t end = text->find(',', start);
    if (end == std::string::npos) end = text->size();
    const std::string item = Trim(text->substr(start, end - start));
    // Steps past the comma. For "a,b" the starts are 0 and 2, then 4, which exceeds the size and
    // ends the loop.
    start = end + 1;
    if (item.empty()) continue;
    // The last underscore is the one that counts, so "ui_main_<md5>" gives the name "ui_main".
    const size_t underscore = item.rfind('_');
    // An item without its "_<md5>" tail cannot be checked; it is left out.
    if (underscore == std::string::npos || !IsMd5(item.substr(underscore + 1, 32)) ||
        item.size() != underscore + 33) {
      Log::w("AssetConfig", "abmd5 item without an MD5: " + item);
      continue;
    }
    // A name listed twice keeps its later entry.
    ABConfig config{item.substr(0, underscore), item.substr(underscore + 1, 32), item};
    (*ABNameMap)[config.ABName] = config;
  }
}

const AssetConfig::ABConfig* AssetConfig::GetAbConfig(const std::string& name) {
  if (!ABNameMap) return nullptr;
  auto it = ABNameMap->find(name);
  // An unknown name gets an entry with an empty MD5, so null only means that Parse has not run
  // since the last Reset.
  if (it == ABNameMap->end()) it = ABNameMap->emplace(name, ABConfig{name, "", name}).first;
  return &it->second;
}

void AssetConfig::Reset() {
  requestType = AssetRequestEnum::Builtin;
  cdnUrl_AppRemote.clear();
  ShowLog = false;
  IsWebGLEditorLocalRes = false;
  ABNameMap.reset();
}

}  // namespace Zelkor::Asset
