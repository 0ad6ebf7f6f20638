/*
 * Narrows the networks to those the caller's ready function accepts and leaves the weighted draw
 * to AdRandomCtr. PickCounted also tracks the run of equal picks in the caller's LookCount and
 * hands a pick past the limit to the caller's exclude function.
 */
#include "sdk/ad_weighted_pick.h"

#include <utility>

namespace Z_SDK::AdWeightedPick {

ADTYPE PickCounted(const std::vector<ItemRandomObject>& list, LookCount& lookCount, int maxCount,
                   const std::string& kindLabel, const Ready& ready,
                   const std::function<ADTYPE(ADTYPE)>& exclude, std::string& text) {
  std::vector<ItemRandomObject> candidates;
  for (const auto& item : list)
    if (ready(item.adtype)) candidates.push_back(item);
  text.clear();
  // Returning before the count is touched keeps the current run alive while nothing is ready.
  if (candidates.empty()) return ADTYPE::A_Auto;

  ItemRandomObject pick = AdRandomCtr::GetItemRandom3(candidates);
  if (lookCount.type == pick.adtype) {
    ++lookCount.count;
  } else {
    lookCount.type = pick.adtype;
    lookCount.count = 1;
  }
  // Written before the limit is tested, so it names the drawn network even when exclude then
  // replaces it.
  text = "随机命中:" + ToString(pick.adtype) + "  " + kindLabel + ":" + ToString(lookCount.type) +
         " 播放次数: " + std::to_string(lookCount.count);
  ADTYPE key = pick.adtype;
  // With maxCount 2, three equal picks count 1, 2, 3, and the third goes to exclude. The reset
  // means the replacement is not counted as the start of a run.
  if (lookCount.count >= maxCount + 1) {
    key = exclude(key);
    lookCount = LookCount{};
  }
  return key;
}

ADTYPE PickExcluding(ADTYPE excluded, const Ready& ready,
                     const std::function<int(ADTYPE)>& weight) {
  std::vector<ItemRandomObject> candidates;
  const auto& all = AllADTYPEs();
  for (size_t i = 0; i < all.size(); ++i) {
    ADTYPE key = all[i];
    if (key == excluded || !ready(key)) continue;
    ItemRandomObject item;
    item.item = static_cast<int>(i);
    item.name = ToString(key);
    item.adtype = key;
    item.Weight = weight(key);
    candidates.push_back(std::move(item));
  }
  if (candidates.empty()) return ADTYPE::A_Auto;
  return AdRandomCtr::GetItemRandom3(candidates).adtype;
}

}  // namespace Z_SDK::AdWeightedPick
