#pragma once
// The five base bundles, opened in the background during the logo. A
// member's name is the bundle's file name.
#include <string>

enum class AssetBundleNames {
  gamedatas = 0,
  commtex = 1,
  prefabs = 2,
  sounds = 3,
  others = 4,
};

inline constexpr AssetBundleNames kAllAssetBundleNames[] = {
    AssetBundleNames::gamedatas, AssetBundleNames::commtex, AssetBundleNames::prefabs,
    AssetBundleNames::sounds, AssetBundleNames::others};

std::string AssetBundleNameText(AssetBundleNames name);
