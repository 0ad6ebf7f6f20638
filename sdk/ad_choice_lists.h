#pragma once
// The fixed order in which the mediation asks networks, per kind of ad and
// device language, and the look counts of the weighted choice.
#include <string>
#include <utility>
#include <vector>

#include "sdk/ad_base.h"
#include "sdk/ad_type.h"

namespace Z_SDK {

// The network the weighted choice picked last and how many times in a row.
struct LookCount {
  ADTYPE type = ADTYPE::A_Auto;
  int count = 0;
};

namespace AdChoiceLists {
// Simplified Chinese takes the Chinese lists; every other language (the
// traditional script included) the others.
bool IsSimplifiedChinese();
const std::vector<ADTYPE>& Reward();
const std::vector<ADTYPE>& Interstitial();
const std::vector<ADTYPE>& Banner();
// The list followed by every registered key not in it, in table order.
std::vector<ADTYPE> WithRegistered(const std::vector<ADTYPE>& list, const AdTable& table);
// "A_Auto,A_TTAd," of the keys.
void AppendName(std::string& list, ADTYPE key);

// The readiness scan of one kind: (ready, list of the ready keys). For
// A_Auto and A_Config any ready entry counts; for a named key, that entry
// (asked again).
template <class Ready>
std::pair<bool, std::string> Scan(const AdTable& table, ADTYPE adtype, Ready ready) {
  if (table.empty()) return {false, ""};
  std::string list;
  bool any = false;
  for (const auto& [key, entry] : table.entries()) {
    if (!ready(*entry)) continue;
    any = true;
    AppendName(list, key);
  }
  if (adtype == ADTYPE::A_Auto || adtype == ADTYPE::A_Config) return {any, list};
  AdBase* entry = table.Find(adtype);
  return {entry && ready(*entry), list};
}
}  // namespace AdChoiceLists

}  // namespace Z_SDK
