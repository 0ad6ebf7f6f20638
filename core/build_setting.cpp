#include "core/build_setting.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace Zelkor::Core {

namespace {
std::optional<BuildSetting>& Cache() {
  static std::optional<BuildSetting> cache;
  return cache;
}

template <class T>
void Take(const nlohmann::json& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) field = it->get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) field = it->get<bool>();
  } else {
    if (it->is_number_integer()) field = it->get<T>();
  }
}
}  // namespace

bool BuildSetting::FromJsonText(const std::string& text, BuildSetting& out) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  BuildSetting s;
  Take(j, "db", s.db);
  Take(j, "isAppBundle", s.isAppBundle);
  Take(j, "customArgs", s.customArgs);
  Take(j, "privacyUrl", s.privacyUrl);
  Take(j, "termsUrl", s.termsUrl);
  Take(j, "channelName", s.channelName);
  out = s;
  return true;
}

std::string BuildSetting::ToJson() const {
  nlohmann::ordered_json j;
  j["db"] = db;
  j["isAppBundle"] = isAppBundle;
  j["customArgs"] = customArgs;
  j["privacyUrl"] = privacyUrl;
  j["termsUrl"] = termsUrl;
  j["channelName"] = channelName;
  return j.dump();
}

const BuildSetting& BuildSetting::Setting() {
  auto& cache = Cache();
  if (cache) return *cache;
  BuildSetting s;
  if (auto text = engine::Resources::Load("BuildSet"); text && !text->empty()) {
    if (FromJsonText(*text, s)) cache = s;
  }
  if (!cache) cache = BuildSetting{};
  return *cache;
}

void BuildSetting::ReLoad() { Cache().reset(); }

}  // namespace Zelkor::Core
