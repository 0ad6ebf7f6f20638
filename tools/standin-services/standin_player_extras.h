#pragma once
// The maker's cross-promotion service, a version record and a promotion
// picture, for the cross-promotion pop-up and the version check.
#include <string>

#include "tools/standin-services/standin_http.h"

namespace standin {

inline constexpr const char* kSelfAdPath = "/api/app_ad.php";
inline constexpr const char* kVersionPath = "/api/version.php";
inline constexpr const char* kSelfAdImagePath = "/selfad/detective2.png";

// A promotion of the maker's next game aimed at this game's own id, with
// the stand-in's picture.
std::string DefaultSelfAd(const std::string& imageUrl);
// A record for the channels the game is built for.
std::string DefaultVersionInfos();
// A 1x1 PNG.
std::string SelfAdPng();

// Each serves `body` at its path (the route's mode switches apply); the
// picture route serves the PNG as "image/png".
void AddSelfAdRoute(HttpStandin& http, std::string body);
void AddVersionRoute(HttpStandin& http, std::string body = DefaultVersionInfos());
void AddSelfAdImageRoute(HttpStandin& http);
// All three, the promotion pointing at the picture route.
void AddPlayerExtrasRoutes(HttpStandin& http);

}  // namespace standin
