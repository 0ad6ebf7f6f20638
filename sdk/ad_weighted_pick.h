#pragma once
// The weighted network choice shared by rewarded videos and interstitials:
// a draw among the configured networks that are ready, counted in a row,
// and past the repeat limit a draw among the other ready networks.
#include <functional>
#include <string>
#include <vector>

#include "sdk/ad_choice_lists.h"
#include "sdk/ad_random_ctr.h"
#include "sdk/ad_type.h"

namespace Z_SDK::AdWeightedPick {

using Ready = std::function<bool(ADTYPE)>;

// Draws among the ready entries of `list` and counts the pick in
// `lookCount`; once the same network has come `maxCount` + 1 times in a row
// the key is `exclude(pick)` and the count starts over. A_Auto when none is
// ready. `text` gets the log line of the draw ("" when none was drawn);
// `kindLabel` names the kind of ad in it.
ADTYPE PickCounted(const std::vector<ItemRandomObject>& list, LookCount& lookCount, int maxCount,
                   const std::string& kindLabel, const Ready& ready,
                   const std::function<ADTYPE(ADTYPE)>& exclude, std::string& text);

// A draw, by each network's local weight, among the ready networks other
// than `excluded`; A_Auto when none is ready.
ADTYPE PickExcluding(ADTYPE excluded, const Ready& ready, const std::function<int(ADTYPE)>& weight);

}  // namespace Z_SDK::AdWeightedPick
