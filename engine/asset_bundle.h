#pragma once
// An opened bundle: a zip archive of named assets built by the bundle
// builder. Assets are made on first load and shared; unloading the bundle
// with its assets makes every Ref to them read as null.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/vector_math.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class ZipArchiveReader;

class AssetBundle final : public Object, public std::enable_shared_from_this<AssetBundle> {
 public:
  // nullptr (and an error log naming the file and the fault) when the file
  // is missing or not a sound bundle; `error` gets the same text.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path,
                                                   std::string* error = nullptr);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string data,
                                                     const std::string& label = "<memory>",
                                                     std::string* error = nullptr);
  // Reads the file over the next frames; done with the bundle or null.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
  // Frees the assets that outlived their bundle's Unload(false) and are no
  // longer held anywhere.
  static int UnloadUnusedAssets();

  ~AssetBundle() override;

  const std::string& path() const { return path_; }
  const std::vector<std::string>& dependencies() const { return dependencies_; }
  bool isUnloaded() const { return unloaded_; }

  // Asset names compare without regard to ASCII case.
  bool Contains(const std::string& name) const;
  std::vector<std::string> GetAllAssetNames() const;
  // The asset of that name (and type), or an empty ref.
  AssetRef LoadAsset(const std::string& name, AssetType type = AssetType::Any);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name) {
    return LoadAsset(name, AssetTypeOf<T>()).template As<T>();
  }
  std::vector<AssetRef> LoadAllAssets(AssetType type = AssetType::Any);
  // Done on a later frame, with the asset or null.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name,
                                                     AssetType type = AssetType::Any);
  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name) {
    return LoadAssetAsync(name, AssetTypeOf<T>());
  }

  // With `unload_all_loaded_objects` every asset loaded from it is
  // destroyed (Refs read null; sprites, plain records, are only let go);
  // without, they stay usable while held.
  void Unload(bool unload_all_loaded_objects);

 private:
  AssetBundle() = default;
  struct Entry {
    std::string name;
    AssetType type;
    std::string file;
    Vector4 border;
  };
  bool ReadIndex(std::string* error);
  AssetRef Make(const Entry& entry);
  std::string Describe() const;

  std::string path_;
  std::unique_ptr<ZipArchiveReader> zip_;
  std::vector<Entry> entries_;
  std::vector<std::string> dependencies_;
  std::map<size_t, AssetRef> loaded_;  // by entry index
  bool unloaded_ = false;
};

}  // namespace engine
