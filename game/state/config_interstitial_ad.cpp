/*
 * Loads the interstitial ad table from a game data asset and answers, by condition, which play
 * state applies. Create is the step that builds the condition index; reading JSON alone leaves it
 * unfilled, and GetPlayState consults nothing else.
 */
#include "game/state/config_interstitial_ad.h"

#include "core/json/json_util.h"
#include "engine/debug.h"
#include "game/state/game_data_assets.h"

using record_json::Json;
using record_json::Read;

std::optional<std::string> Config_InterstitialAd::Load(const std::string& bundleName,
                                                       const std::string& assetName) {
  if (bundleName != "gamedatas") return std::nullopt;
  return GameDataAssets::Load(assetName);
}

std::shared_ptr<Config_InterstitialAd> Config_InterstitialAd::Create(const std::string& fileName) {
  auto text = Load("gamedatas", fileName);
  if (!text || text->empty()) {
    engine::Debug::LogError("==" + fileName + " : 加载失败!==");
    return nullptr;
  }
  auto read = Zelkor::Core::JsonUtil::FromJson<Config_InterstitialAd>(*text, fileName);
  // A parse failure also yields null, so callers must check the result.
  if (!read) return nullptr;
  auto cfg = std::make_shared<Config_InterstitialAd>(std::move(*read));
  cfg->m_DataDic.clear();
  for (const auto& row : cfg->InterstitialAdConfig) {
    if (!row || row->condition.empty()) continue;
    // emplace leaves an existing entry alone, so the first row with a condition wins and later
    // ones are only logged.
    if (!cfg->m_DataDic.emplace(row->condition, row).second)
      engine::Debug::LogError("------>" + fileName + "配置表有相同的condition: " + row->condition);
  }
  return cfg;
}

int Config_InterstitialAd::GetPlayState(const std::string& str) const {
  auto it = m_DataDic.find(str);
  // An unknown condition and a retired row look alike to the caller: with isPay 1, deprecated 0
  // gives 1 but deprecated 1 gives -1.
  if (it == m_DataDic.end() || it->second->deprecated == 1) return -1;
  return it->second->isPay;
}

void from_json(const Json& j, Config_InterstitialAd::InterstitialAdInfo& r) {
  Read(j, "ID", r.ID);
  Read(j, "condition", r.condition);
  Read(j, "isPay", r.isPay);
  Read(j, "deprecated", r.deprecated);
}

void to_json(Json& j, const Config_InterstitialAd::InterstitialAdInfo& r) {
  j = Json{
      {"ID", r.ID}, {"condition", r.condition}, {"isPay", r.isPay}, {"deprecated", r.deprecated}};
}

void from_json(const Json& j, Config_InterstitialAd& d) {
  record_json::ReadRows(j, "InterstitialAdConfig", d.InterstitialAdConfig);
}
