/*
 * Parses the build's settings on first use and keeps them in a function-local cache that the
 * static getters read through Setting.
 */
#include "core/build_setting.h"

#include <memory>
#include <optional>

#include "core/json/json_util.h"
#include "engine/resources.h"

namespace Zelkor::Core {

namespace {
std::optional<BuildSetting>& Cache() {
  static std::optional<BuildSetting> cache;
  return cache;
}

}  // namespace

bool BuildSetting::FromJsonText(const std::string& text, BuildSetting& out) {
  auto s = JsonUtil::FromJson<BuildSetting>(text, "BuildSet");
  if (!s) return false;
  // Written only after a successful parse, so a failure leaves `out` as it was.
  out = *s;
  return true;
}

std::string BuildSetting::ToJson() const { return JsonUtil::ToJson(*this); }

const BuildSetting& BuildSetting::Setting() {
  auto& cache = Cache();
  if (cache) return *cache;
  BuildSetting s;
  if (auto text = engine::Resources::Load("BuildSet"); text && !text->empty()) {
    if (FromJsonText(*text, s)) cache = s;
  }
  // A missing or unreadable resource caches the defaults, so it is not retried until ReLoad.
  if (!cache) cache = BuildSetting{};
  return *cache;
}

void BuildSetting::ReLoad() { Cache().reset(); }

}  // namespace Zelkor::Core
