/*
 * Sorts source files into asset types by name alone, and turns type names back into types.
 * ClassifySource tries the sprite suffixes before the table of plain extensions and gives nullopt
 * for whatever matches neither.
 */
#include "engine/bundle_format.h"

#include <algorithm>
#include <cctype>

namespace engine::bundle_format {

namespace {
// The suffix must be given in lower case, as only the file's side is lowered: Photo.PNG ends with
// .png. The size check keeps the backward compare inside s.
bool EndsWith(const std::string& s, const std::string& suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}
}  // namespace

std::optional<SourceKind> ClassifySource(const std::string& file) {
  if (file.empty() || file[0] == '.' || file == kFolderSettings) return std::nullopt;
  auto stem = [&](size_t suffix) { return file.substr(0, file.size() - suffix); };
  // Must come before the table, where frame.sprite.json would match .json and become a TextAsset
  // named frame.sprite.
  if (EndsWith(file, kSpriteDescriptorSuffix)) {
    std::string suffix = kSpriteDescriptorSuffix;
    if (file.size() == suffix.size()) return std::nullopt;
    return SourceKind{AssetType::Sprite, stem(suffix.size()), true};
  }
  if (EndsWith(file, kDrawingSuffix) && file.size() > std::string(kDrawingSuffix).size())
    return SourceKind{AssetType::Sprite, stem(std::string(kDrawingSuffix).size()), false, true};
  struct Ext {
    const char* ext;
    AssetType type;
  };
  static const Ext kExts[] = {
      {".png", AssetType::Sprite},      {".wav", AssetType::AudioClip},
      {".ttf", AssetType::Font},        {".otf", AssetType::Font},
      {".json", AssetType::TextAsset},  {".txt", AssetType::TextAsset},
      {".bytes", AssetType::TextAsset},
  };
  for (auto& e : kExts) {
    std::string ext = e.ext;
    if (EndsWith(file, ext) && file.size() > ext.size())
      return SourceKind{e.type, stem(ext.size()), false};
  }
  return std::nullopt;
}

std::optional<AssetType> AssetTypeFromName(const std::string& n) {
  // A type left out of this list is never found by name.
  for (AssetType t : {AssetType::TextAsset, AssetType::Sprite, AssetType::AudioClip,
                      AssetType::Font, AssetType::AssetBundleManifest})
    if (n == AssetTypeName(t)) return t;
  return std::nullopt;
}

}  // namespace engine::bundle_format
