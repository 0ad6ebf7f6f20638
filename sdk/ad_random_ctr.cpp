/*
 * Turns the JSON configuration into weighted network lists and draws entries from them.
 * InitRandomConfig parses the text through ParseConfig, and Items converts the key and weight
 * arrays into the static lists that the ad choice reads. GetItemRandom3 draws through NextRandom,
 * whose source can be replaced, while GetRandomItem2 and GetRandomList seed a new generator per
 * call. The lists and limits are shared statics without a lock, and they have to be loaded before
 * a draw, since an empty list gives a default entry of type A_Auto.
 */
#include "sdk/ad_random_ctr.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>

#include "core/http_client.h"
#include "core/json/json_util.h"
#include "core/logging/log.h"
#include "engine/debug.h"
#include "engine/resources.h"

namespace Z_SDK {

namespace {

using Zelkor::Core::Json;

// An empty function here means that NextRandom uses the own generator.
AdRandomCtr::RandomSource& Source() {
  static AdRandomCtr::RandomSource source;
  return source;
}

std::mt19937& OwnGenerator() {
  static std::mt19937 gen(static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ std::random_device{}()));
  return gen;
}

// The where argument is the path prefix for error lines: with "InterstitialAd." and the member
// "cn" the line reads "InterstitialAd.cn is missing".
std::optional<AdConfigItem> ReadItem(const Json& j, const char* member, const std::string& where) {
  auto it = j.find(member);
  if (it == j.end() || it->is_null()) {
    engine::Debug::LogError("adsdkconfig: " + where + member + " is missing");
    return std::nullopt;
  }
  if (!it->is_object()) {
    engine::Debug::LogError("adsdkconfig: " + where + member + " is not an object");
    return std::nullopt;
  }
  AdConfigItem item;
  if (auto keys = it->find("key"); keys != it->end() && keys->is_array()) {
    // Keys and weights are paired by index, so nothing is skipped here: a key that is no string is
    // kept as its JSON text, and a bad weight becomes -1. Items then drops such a pair without
    // shifting the others.
    for (const auto& k : *keys) item.key.push_back(k.is_string() ? k.get<std::string>() : k.dump());
  }
  if (auto values = it->find("value"); values != it->end() && values->is_array()) {
    for (const auto& v : *values)
      // A weight that is no whole number reads as missing.
      item.value.push_back(v.is_number_integer() ? v.get<int>() : -1);
  }
  return item;
}

// A missing or non-integer member leaves the output untouched, so the defaults in AdConfig, 2 and
// 240, stay in force.
void ReadInt(const Json& j, const char* member, int& out) {
  auto it = j.find(member);
  if (it != j.end() && it->is_number_integer()) out = it->get<int>();
}

std::optional<AdConfig> ReadConfig(const Json& j, const std::string& where, bool nested) {
  if (!j.is_object()) {
    engine::Debug::LogError("adsdkconfig: " + (where.empty() ? std::string("the text") : where) +
                            " is not a JSON object");
    return std::nullopt;
  }
  AdConfig config;
  config.cn = ReadItem(j, "cn", where);
  config.other = ReadItem(j, "other", where);
  ReadInt(j, "oneAdPlayMaxCount", config.oneAdPlayMaxCount);
  ReadInt(j, "InterstitialAdTime", config.InterstitialAdTime);
  // The nested flag limits the recursion to one level. A malformed inner record is reported and
  // left unset, while the outer one is still used.
  if (!nested) {
    auto it = j.find("InterstitialAd");
    if (it != j.end() && !it->is_null()) {
      if (auto inner = ReadConfig(*it, "InterstitialAd.", true))
        config.InterstitialAd = std::make_shared<AdConfig>(std::move(*inner));
    }
  }
  return config;
}

// The entries of one language, each malformed one left out with an error.
std::vector<ItemRandomObject> Items(const std::optional<AdConfigItem>& item,
                                    const std::string& where) {
  std::vector<ItemRandomObject> out;
  if (!item) return out;
  for (size_t i = 0; i < item->key.size(); ++i) {
    const std::string& name = item->key[i];
    auto type = ParseADTYPE(name);
    if (!type) {
      engine::Debug::LogError("adsdkconfig: " + where + " entry " + std::to_string(i) + " \"" +
                              name + "\" names no ad network; left out");
      continue;
    }
    // With two keys and the weights [3], the second key has no partner and is left out. Surplus
    // weights are ignored.
    if (i >= item->value.size() || item->value[i] < 0) {
      engine::Debug::LogError("adsdkconfig: " + where + " entry " + std::to_string(i) + " \"" +
                              name + "\" has no valid weight; left out");
      continue;
    }
    ItemRandomObject entry;
    // The position in the configured arrays, which differs from the index in the result once an
    // entry has been left out.
    entry.item = static_cast<int>(i);
    entry.name = name;
    // A configured 3 becomes 300. A weight of 0 is valid and stays in the list; the weighted
    // ranges of GetItemRandom3 cannot match it, but its uniform fallback can.
    entry.Weight = item->value[i] * 100;
    entry.adtype = *type;
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

std::optional<AdConfig> AdRandomCtr::ParseConfig(const std::string& text) {
  // The false argument turns parse exceptions off, so bad text comes back as a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    engine::Debug::LogError("adsdkconfig: the text is not JSON");
    return std::nullopt;
  }
  return ReadConfig(j, "", false);
}

void AdRandomCtr::InitRandomConfig(const std::optional<std::string>& configJson) {
  std::string text;
  if (!configJson) {
    text = engine::Resources::Load("adsdkconfig").value_or("");
    ::Log::i("===使用广告默认配置!");
  } else {
    text = *configJson;
    ::Log::i("===使用广告服务器配置!");
  }
  // The lists are emptied before parsing, so unusable text leaves no networks from the earlier
  // configuration. The limits do keep their earlier values in that case, and the interstitial ones
  // also when the text has no InterstitialAd.
  cn.clear();
  other.clear();
  cnInterstitialAd.clear();
  otherInterstitialAd.clear();
  std::optional<AdConfig> config = ParseConfig(text);
  if (!config) return;
  oneAdPlayMaxCount = config->oneAdPlayMaxCount;
  cn = Items(config->cn, "cn");
  other = Items(config->other, "other");
  if (const auto& inter = config->InterstitialAd) {
    oneAdPlayMaxCountInterstitialAd = inter->oneAdPlayMaxCount;
    InterstitialAdWaitTime = inter->InterstitialAdTime;
    cnInterstitialAd = Items(inter->cn, "InterstitialAd.cn");
    otherInterstitialAd = Items(inter->other, "InterstitialAd.other");
  }
}

void AdRandomCtr::InitRandomConfigUrl(const std::string& url) {
  Zelkor::Core::HttpClient::Get(url, [](Zelkor::Core::HttpRet& ret) {
    // A failed request leaves the current configuration in place.
    if (!ret.isOk()) return;
    engine::Debug::Log("SeverConfig:" + ret.text());
    InitRandomConfig(ret.text());
  });
}

int AdRandomCtr::NextRandom(int bound) {
  if (bound <= 0) return 0;
  // The clamp keeps a replaced source within the range, as GetItemRandom3 uses the result as a
  // list index.
  if (auto& source = Source()) return std::clamp(source(bound), 0, bound - 1);
  return std::uniform_int_distribution<int>(0, bound - 1)(OwnGenerator());
}

ItemRandomObject AdRandomCtr::GetItemRandom3(const std::vector<ItemRandomObject>& list) {
  if (list.empty()) return {};
  int64_t total = 0;
  for (const auto& item : list) total += item.Weight;
  // The sum is built in 64 bits and capped, because NextRandom takes an int. If all weights are 0,
  // r is 0 and the uniform choice below decides.
  const int r = NextRandom(static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
  int64_t sum = 0;
  for (const auto& item : list) {
    // For weights 300 and 100, r runs from 0 to 399: 1 to 299 picks the first, 301 to 399 the
    // second, and 0 and 300 go to the uniform choice. That gives each entry one more value in 400
    // on average, so the chances come out at exactly 300 and 100.
    if (sum < r && r < sum + item.Weight) return item;
    sum += item.Weight;
  }
  // Every item is as likely as the first of a shuffled copy would be.
  return list[static_cast<size_t>(NextRandom(static_cast<int>(list.size())))];
}

int AdRandomCtr::GetRandomSeed() {
  std::random_device device;
  uint32_t value = device();
  return static_cast<int>(value);
}

ItemRandomObject AdRandomCtr::GetRandomItem2(const std::vector<ItemRandomObject>& list) {
  if (list.empty()) return {};
  int64_t total = 0;
  for (const auto& item : list) total += item.Weight;
  std::mt19937 gen(static_cast<unsigned>(GetRandomSeed()));
  // The distribution needs a non-empty range, so a total of 0 skips it.
  int64_t r = total > 0 ? std::uniform_int_distribution<int64_t>(0, total - 1)(gen) : 0;
  const ItemRandomObject* picked = &list.front();
  for (const auto& item : list) {
    // For weights 300 and 100, r from 0 to 300 picks the first; 301 to 399 is reduced to 1 to 99
    // and picks the second.
    if (item.Weight >= r) {
      picked = &item;
      break;
    }
    r -= item.Weight;
  }
  engine::Debug::Log("恭喜获得一个" + picked->name);
  return *picked;
}

std::vector<ItemRandomObject> AdRandomCtr::GetRandomList(const std::vector<ItemRandomObject>& list,
                                                         int count) {
  // A count that is not positive, or that covers the list, returns the whole list in its own
  // order.
  if (count <= 0 || count >= static_cast<int>(list.size())) return list;
  int64_t max = 0;
  for (const auto& item : list) max += item.Weight + 1;
  std::mt19937 gen(static_cast<unsigned>(GetRandomSeed()));
  std::uniform_int_distribution<int64_t> pick(0, std::max<int64_t>(max - 1, 0));
  std::vector<std::pair<int64_t, size_t>> scored;
  // Each entry scores its weight plus a random part, and the highest scores win, so no entry is
  // taken twice. For weights 300 and 100, max is 402 and the scores lie in 301 to 702 and 101 to
  // 502: the lighter entry can still win.
  for (size_t i = 0; i < list.size(); ++i) scored.emplace_back(list[i].Weight + pick(gen) + 1, i);
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ItemRandomObject> out;
  for (int i = 0; i < count; ++i) out.push_back(list[scored[static_cast<size_t>(i)].second]);
  return out;
}

void AdRandomCtr::SetRandomSource(RandomSource source) {
  Source() = std::move(source);
}

void AdRandomCtr::ResetForTests() {
  cn.clear();
  other.clear();
  cnInterstitialAd.clear();
  otherInterstitialAd.clear();
  // These numbers repeat the header's initial values by hand, so a default changed there has to be
  // changed here too.
  oneAdPlayMaxCount = 2;
  oneAdPlayMaxCountInterstitialAd = 2;
  InterstitialAdWaitTime = 240;
  Source() = nullptr;
}

}  // namespace Z_SDK
