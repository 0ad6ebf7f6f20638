/*
 * Opens a zip archive as a bundle, checks its JSON index and makes the assets it lists on demand.
 * LoadFromFile reads the bytes and hands them to LoadFromMemory, which opens the archive and runs
 * ReadIndex; LoadAsset then finds an entry, and Make decodes it from the archive. Results are
 * cached by entry index, so repeated loads share one object. Unload drops the archive and the
 * cache, after which loads give nothing; assets spared by it move to a static orphan list that
 * UnloadUnusedAssets empties.
 */
#include "engine/asset_bundle.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/asset_bundle_manifest.h"
#include "engine/asset_bundle_requests.h"
#include "engine/audio_clip.h"
#include "engine/bundle_format.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "engine/font.h"
#include "engine/sprite_loader.h"
#include "engine/text_asset.h"
#include "engine/zip_archive_reader.h"

namespace engine {

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, and a plain char may be
           // negative for non-ASCII bytes, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Assets kept alive after their bundle was unloaded without them.
std::vector<AssetRef>& Orphans() {
  // Shared by all bundles, since an orphan's own bundle may be gone. The reference held here keeps
  // an asset alive until UnloadUnusedAssets finds it is the last one.
  static std::vector<AssetRef> orphans;
  return orphans;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path,
                                                       std::string* error) {
  auto data = ReadFile(path);
  if (!data) {
    std::string what = "AssetBundle: cannot read " + path + " (missing or unreadable)";
    Debug::LogError(what);
    if (error) *error = what;
    return nullptr;
  }
  return LoadFromMemory(std::move(*data), path, error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string data, const std::string& label,
                                                         std::string* error) {
  // The constructor is private, so std::make_shared cannot reach it. A shared_ptr must own the
  // bundle from the start, as LoadAssetAsync calls shared_from_this.
  std::shared_ptr<AssetBundle> b(new AssetBundle());
  b->path_ = label;
  std::string why;
  b->zip_ = ZipArchiveReader::Open(std::move(data), &why);
  // The order matters: ReadIndex uses zip_, so it runs only if the archive opened. On failure the
  // half-filled bundle is dropped here and no caller sees it.
  if (!b->zip_ || !b->ReadIndex(&why)) {
    std::string what = "AssetBundle: " + label + ": " + why;
    Debug::LogError(what);
    if (error) *error = what;
    return nullptr;
  }
  return b;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  return BundleStreaming::Get().Open(path);
}

// Defined here rather than in the header, where ZipArchiveReader is only declared: unique_ptr
// needs the complete type to delete it.
AssetBundle::~AssetBundle() = default;

// Fills the name, dependencies and entries, stopping at the first fault with the reason in
// `error`, which must not be null. Entries read before a fault stay in place, so the caller must
// discard the bundle on false.
bool AssetBundle::ReadIndex(std::string* error) {
  std::string why;
  auto text = zip_->Read(bundle_format::kIndexEntry, &why);
  if (!text) {
    *error = "not a bundle (" + why + ")";
    return false;
  }
  // With exceptions turned off, malformed text gives a discarded value, which is tested below.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  auto bad = [&](const std::string& what) {
    *error = std::string("bad ") + bundle_format::kIndexEntry + ": " + what;
    return false;
  };
  if (j.is_discarded() || !j.is_object()) return bad("not a JSON object");
  if (!j.contains("format") || !j["format"].is_number_integer() ||
      j["format"].get<int>() != bundle_format::kFormat)
    return bad("unknown format version");
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    return bad("no bundle name");
  set_name(j["name"].get<std::string>());
  if (j.contains("dependencies")) {
    if (!j["dependencies"].is_array()) return bad("\"dependencies\" is not a list");
    for (auto& d : j["dependencies"]) {
      if (!d.is_string()) return bad("a dependency is not a name");
      dependencies_.push_back(d.get<std::string>());
    }
  }
  if (!j.contains("assets") || !j["assets"].is_array()) return bad("no \"assets\" list");
  for (auto& a : j["assets"]) {
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("type") ||
        !a["type"].is_string() || !a.contains("file") || !a["file"].is_string())
      return bad("an asset lacks its name, type or file");
    Entry e;
    e.name = a["name"].get<std::string>();
    e.file = a["file"].get<std::string>();
    auto type = bundle_format::AssetTypeFromName(a["type"].get<std::string>());
    if (!type)
      return bad("asset \"" + e.name + "\" has unknown type \"" + a["type"].get<std::string>() +
                 "\"");
    e.type = *type;
    // Checked while opening, so a missing file fails the whole bundle at once instead of a single
    // load much later.
    if (!zip_->Has(e.file))
      return bad("asset \"" + e.name + "\" names missing entry \"" + e.file + "\"");
    if (a.contains("border")) {
      std::string why_border;
      if (!ParseSpriteBorder(a["border"], &e.border, &why_border))
        return bad("asset \"" + e.name + "\": " + why_border);
    }
    entries_.push_back(std::move(e));
  }
  return true;
}

std::string AssetBundle::Describe() const {
  return "AssetBundle '" + name() + "' (" + path_ + ")";
}

bool AssetBundle::Contains(const std::string& name) const {
  if (unloaded_) return false;
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return SameName(e.name, name); });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  if (unloaded_) return out;
  for (auto& e : entries_) out.push_back(e.name);
  return out;
}

// Decodes one entry into a new asset, without looking at the cache. A failed read or decode is
// logged with its reason and gives an empty ref.
AssetRef AssetBundle::Make(const Entry& e) {
  std::string why;
  auto bytes = zip_->Read(e.file, &why);
  std::shared_ptr<void> asset;
  Asset* base = nullptr;
  // Sets both the owning pointer and the Asset base. Fonts and sprites are plain records and
  // bypass it, so their base stays null and Unload has nothing to mark.
  auto keep = [&](std::shared_ptr<Asset> a) {
    base = a.get();
    asset = std::move(a);
  };
  if (bytes) {
    switch (e.type) {
      case AssetType::TextAsset:
        keep(std::make_shared<TextAsset>(e.name, std::move(*bytes)));
        break;
      case AssetType::Font: {
        auto font = Font::Make(e.name);
        font->data = std::move(*bytes);
        asset = font;
      } break;
      case AssetType::AudioClip:
        if (auto clip = AudioClip::FromWav(e.name, std::move(*bytes), &why)) keep(clip);
        break;
      case AssetType::Sprite: {
        // The file's ending picks the decoder. For "hero.json", 9 characters, the last 5 from
        // position 4 match, so it is read as a descriptor; "hero.png" goes to the PNG decoder. The
        // match is case-sensitive.
        bool placeholder = e.file.size() > 5 && e.file.compare(e.file.size() - 5, 5, ".json") == 0;
        auto sprite = placeholder ? SpriteFromDescriptor(e.name, *bytes, &why)
                                  : SpriteFromPng(e.name, std::move(*bytes), &why);
        // A border from the index replaces the sprite's own; an entry without one leaves the
        // sprite as its decoder made it.
        if (sprite && !(e.border == Vector4())) sprite->border = e.border;
        asset = sprite;
        break;
      }
      case AssetType::AssetBundleManifest:
        if (auto manifest = AssetBundleManifest::Parse(*bytes, &why)) keep(manifest);
        break;
      case AssetType::Any:
        break;
    }
  }
  if (!asset) {
    Debug::LogError(Describe() + ": asset '" + e.name + "' (" + e.file + "): " + why);
    return {};
  }
  return {e.type, e.name, std::move(asset), base};
}

// The first entry that matches both name and type decides the result. With "icon" listed as a text
// and then as a sprite, asking for Sprite skips the text, while Any returns it.
AssetRef AssetBundle::LoadAsset(const std::string& name, AssetType type) {
  if (unloaded_) {
    Debug::LogError(Describe() + " is unloaded; cannot load '" + name + "'");
    return {};
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if ((type != AssetType::Any && e.type != type) || !SameName(e.name, name)) continue;
    auto it = loaded_.find(i);
    if (it != loaded_.end()) return it->second;
    auto asset = Make(e);
    // Only successes are cached, so after a failure the next request decodes, and logs, again.
    if (asset) loaded_[i] = asset;
    return asset;
  }
  return {};
}

std::vector<AssetRef> AssetBundle::LoadAllAssets(AssetType type) {
  std::vector<AssetRef> out;
  if (unloaded_) return out;
  for (auto& e : entries_)
    if (type == AssetType::Any || e.type == type)
      if (auto a = LoadAsset(e.name, e.type)) out.push_back(std::move(a));
  return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name,
                                                                AssetType type) {
  return BundleStreaming::Get().LoadAsset(shared_from_this(), name, type);
}

// Only the first call counts: after Unload(false), a later Unload(true) does not destroy the
// assets that were spared.
void AssetBundle::Unload(bool unload_all_loaded_objects) {
  if (unloaded_) return;
  // LoadAsset tests this flag before it touches zip_, which is null from here on.
  unloaded_ = true;
  for (auto& [_, asset] : loaded_) {
    if (unload_all_loaded_objects) {
      if (Asset* a = asset.asAsset()) a->MarkUnloaded();
    } else
      Orphans().push_back(asset);
  }
  loaded_.clear();
  zip_.reset();
  MarkDestroyed();
}

int AssetBundle::UnloadUnusedAssets() {
  auto& orphans = Orphans();
  size_t before = orphans.size();
  std::erase_if(orphans, [](const AssetRef& a) {
    // A count of 1 means that only the orphan list still holds the asset. The return value is the
    // number let go.
    if (a.ptr.use_count() > 1) return false;
    if (Asset* asset = a.asAsset()) asset->MarkUnloaded();
    return true;
  });
  return static_cast<int>(before - orphans.size());
}

}  // namespace engine
