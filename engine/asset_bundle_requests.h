#pragma once
// Bundle work spread over frames: opening a bundle file reads it a slice per
// frame (progress follows the bytes read), and an asset load finishes on the
// next frame. Requests are waitable operations (`co_await request`).
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/async_operation.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest final : public AsyncOperation {
 public:
  // The opened bundle once done; null when it could not be opened.
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  friend class BundleStreaming;
  std::string path_;
  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
};

class AssetBundleRequest final : public AsyncOperation {
 public:
  // The asset once done; empty when the bundle has no such asset.
  const AssetRef& asset() const { return asset_; }
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return asset_.As<T>();
  }

 private:
  friend class BundleStreaming;
  AssetRef asset_;
};

// The current runtime's pump of bundle requests, run at the start of each
// frame; made on first use, gone with the runtime.
class BundleStreaming {
 public:
  static BundleStreaming& Get();

  std::shared_ptr<AssetBundleCreateRequest> Open(const std::string& path);
  std::shared_ptr<AssetBundleRequest> LoadAsset(std::shared_ptr<AssetBundle> bundle,
                                                std::string name, AssetType type);
  // Bytes read per frame while opening (tests make it small to see progress).
  void set_bytes_per_frame(size_t bytes) { bytes_per_frame_ = bytes ? bytes : 1; }
  size_t bytes_per_frame() const { return bytes_per_frame_; }
  int pending() const { return static_cast<int>(opens_.size() + loads_.size()); }

  void Pump();
  void Tick() { Pump(); }

 private:
  struct PendingOpen {
    std::shared_ptr<AssetBundleCreateRequest> request;
    std::unique_ptr<std::ifstream> file;
    std::string data;
    uint64_t size = 0;
    bool started = false;
  };
  struct PendingLoad {
    std::shared_ptr<AssetBundleRequest> request;
    std::shared_ptr<AssetBundle> bundle;
    std::string name;
    AssetType type;
  };
  // True when the open is finished.
  bool Advance(PendingOpen& open);

  std::vector<PendingOpen> opens_;
  std::vector<PendingLoad> loads_;
  size_t bytes_per_frame_ = 4u << 20;
};

}  // namespace engine
