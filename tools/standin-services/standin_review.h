#pragma once
// The maker's review-setting service: one JSON object with an entry per
// store channel, {"channelName": ..., "isReview": 0 or 1, "versionCode": N}.
#include <string>

#include "tools/standin-services/standin_http.h"

namespace standin {

inline constexpr const char* kReviewSettingPath = "/api/truvel_review_setting.php";

// Every channel the game asks about, none of them under review.
std::string DefaultReviewSetting();
// Serves `body` at the review-setting path (the route's mode switches apply).
void AddReviewSettingRoute(HttpStandin& http, std::string body = DefaultReviewSetting());

}  // namespace standin
