/*
 * Serves one fixed JSON body of review settings, held by the route's handler, so calling
 * AddReviewSettingRoute again with another body changes what later requests get.
 */
#include "tools/standin-services/standin_review.h"

namespace standin {

std::string DefaultReviewSetting() {
  return R"({"Xiaomi": {"channelName": "Xiaomi", "isReview": 0, "versionCode": 1},)"
         R"( "Oppo": {"channelName": "Oppo", "isReview": 0, "versionCode": 1},)"
         R"( "Vivo": {"channelName": "Vivo", "isReview": 0, "versionCode": 1}})";
}

void AddReviewSettingRoute(HttpStandin& http, std::string body) {
  http.AddRoute(kReviewSettingPath, [body = std::move(body)](auto&, auto&) {
    return Answer{200, body, "application/json"};
  });
}

}  // namespace standin
