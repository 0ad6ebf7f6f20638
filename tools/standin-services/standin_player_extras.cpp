/*
 * Builds the default JSON bodies and the picture for the promotion and version requests, and adds
 * the routes that serve them. The routes live in the HttpStandin passed in, where a later call for
 * the same path replaces the earlier handler. A custom promotion therefore has to be added with
 * AddSelfAdRoute after AddPlayerExtrasRoutes, not before it.
 */
#include "tools/standin-services/standin_player_extras.h"

namespace standin {

std::string DefaultSelfAd(const std::string& imageUrl) {
  // The address is joined in as it is, so it must not contain characters that need JSON escaping.
  return R"({"ID": "2", "AppName": "Detective II", "ImageUrl": ")" + imageUrl +
         R"(", "packageName": "com.zelkor.other,com.zelkor.detective",)"
         R"( "DownUrl": "https://www.taptap.cn/app/detective2"})";
}

std::string DefaultVersionInfos() {
  return R"({"data": [)"
         R"({"name": "TapTap", "update": false, "version": 1.0, "forced": false, "title": "",)"
         R"( "content": "", "url": "", "splash": 0, "expirationTime": 0, "showReview": false,)"
         R"( "excludeReviewVersion": 0},)"
         R"({"name": "Other", "update": false, "version": 1.0, "forced": false, "title": "",)"
         R"( "content": "", "url": "", "splash": 0, "expirationTime": 0, "showReview": false,)"
         R"( "excludeReviewVersion": 0}]})";
}

std::string SelfAdPng() {
  static const char kPng[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
      "\x00\x01\x08\x04\x00\x00\x00\xb5\x1c\x0c\x02\x00\x00\x00\x0b\x49\x44\x41\x54\x78\xda\x63"
      "\x64\x60\x00\x00\x00\x06\x00\x02\x30\x81\xd0\x2f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
      "\x60\x82";
  // The data contains zero bytes, so the length is given instead of being found from a terminator;
  // the 1 taken off is the literal's own closing zero.
  return std::string(kPng, sizeof(kPng) - 1);
}

void AddSelfAdRoute(HttpStandin& http, std::string body) {
  // A request route, so that it replaces the default one.
  http.AddRoute(kSelfAdPath, [body = std::move(body)](const HttpStandin::Incoming&) {
    return Answer{200, body, "application/json"};
  });
}

void AddVersionRoute(HttpStandin& http, std::string body) {
  http.AddRoute(kVersionPath, [body = std::move(body)](auto&, auto&) {
    return Answer{200, body, "application/json"};
  });
}

void AddSelfAdImageRoute(HttpStandin& http) {
  http.AddRoute(kSelfAdImagePath, [](auto&, auto&) {
    return Answer{200, SelfAdPng(), "image/png"};
  });
}

void AddPlayerExtrasRoutes(HttpStandin& http) {
  // The picture's address is the host the caller reached, so the routes can
  // be added before the port is known.
  http.AddRoute(kSelfAdPath, [](const HttpStandin::Incoming& request) {
    // A Host of localhost:8080 puts localhost:8080 before the picture path, so the picture is
    // fetched from the same server.
    return Answer{200, DefaultSelfAd("http://" + request.Header("Host") + kSelfAdImagePath),
                  "application/json"};
  });
  AddVersionRoute(http);
  AddSelfAdImageRoute(http);
}

}  // namespace standin
