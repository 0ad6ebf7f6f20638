#pragma once
// The weighted choice of an ad network: the configuration "adsdkconfig"
// (shipped among the built-in resources, or a text from the server) gives
// per language a list of network keys with weights, and a repeat limit.
//
//   {"cn": {"key": ["A_TTAd"], "value": [3]}, "other": {...},
//    "oneAdPlayMaxCount": 2, "InterstitialAdTime": 240,
//    "InterstitialAd": {"cn": {...}, "other": {...}, "oneAdPlayMaxCount": 2}}
//
// A weight counts 100 times its configured value. A malformed entry (a key
// that names no network, a missing or negative weight) is left out with an
// error line. The draws use a generator of their own, which tests replace.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ad_type.h"

namespace Z_SDK {

struct AdConfigItem {
  std::vector<std::string> key;
  std::vector<int> value;
};

struct AdConfig {
  std::optional<AdConfigItem> cn;
  std::optional<AdConfigItem> other;
  int oneAdPlayMaxCount = 2;
  int InterstitialAdTime = 240;
  // The interstitials' own weights, limit and time.
  std::shared_ptr<AdConfig> InterstitialAd;
};

struct RandomObject {
  int Weight = 0;
};

struct ItemRandomObject : RandomObject {
  int item = 0;  // position in its source list
  std::string name;
  ADTYPE adtype = ADTYPE::A_Auto;
};

class AdRandomCtr {
 public:
  AdRandomCtr() = delete;

  // r in [0, bound); bound > 0.
  using RandomSource = std::function<int(int bound)>;

  static inline std::vector<ItemRandomObject> cn;
  static inline std::vector<ItemRandomObject> other;
  static inline int oneAdPlayMaxCount = 2;
  static inline std::vector<ItemRandomObject> cnInterstitialAd;
  static inline std::vector<ItemRandomObject> otherInterstitialAd;
  static inline int oneAdPlayMaxCountInterstitialAd = 2;
  static inline int InterstitialAdWaitTime = 240;

  // Loads the configuration from the text, or from the built-in resource
  // when there is none; replaces the lists whole.
  static void InitRandomConfig(const std::optional<std::string>& configJson = std::nullopt);
  // Loads the configuration from a server's 2xx answer.
  static void InitRandomConfigUrl(const std::string& url);
  // The parsed record; nothing (with an error line) for a text that is not
  // a JSON object.
  static std::optional<AdConfig> ParseConfig(const std::string& text);

  // The weighted draw: r in [0, total) picks the item with sum < r < sum +
  // Weight; no match (r = 0, or r on a running sum) picks an item of the
  // list at random.
  static ItemRandomObject GetItemRandom3(const std::vector<ItemRandomObject>& list);
  // Draws on a seed from the system's random source.
  static ItemRandomObject GetRandomItem2(const std::vector<ItemRandomObject>& list);
  static std::vector<ItemRandomObject> GetRandomList(const std::vector<ItemRandomObject>& list,
                                                     int count);
  static int GetRandomSeed();

  // Tests: the source of the weighted draw (nullptr: the own generator).
  static void SetRandomSource(RandomSource source);
  // The lists, limits and generator as at start.
  static void ResetForTests();

 private:
  static int NextRandom(int bound);
};

}  // namespace Z_SDK
