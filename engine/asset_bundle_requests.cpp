/*
 * Queues bundle opens and asset loads and moves them forward once per Pump. An open reads one
 * slice of its file per call to Advance and then builds the bundle through
 * AssetBundle::LoadFromMemory; a load is done by the first Pump after it was asked for. Requests
 * are completed last, when results are stored and both queues are settled.
 */
#include "engine/asset_bundle_requests.h"

#include <algorithm>
#include <filesystem>

#include "engine/asset_bundle.h"
#include "engine/debug.h"
#include "engine/runtime_local.h"

namespace engine {

BundleStreaming& BundleStreaming::Get() {
  return RuntimeLocal<BundleStreaming>::Get(FramePhase::EarlyUpdate);
}

// Touches no file yet, so even a missing path is reported only through the request, on a later
// Pump.
std::shared_ptr<AssetBundleCreateRequest> BundleStreaming::Open(const std::string& path) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  request->path_ = path;
  PendingOpen open;
  open.request = request;
  opens_.push_back(std::move(open));
  return request;
}

std::shared_ptr<AssetBundleRequest> BundleStreaming::LoadAsset(std::shared_ptr<AssetBundle> bundle,
                                                               std::string name, AssetType type) {
  auto request = std::make_shared<AssetBundleRequest>();
  loads_.push_back({request, std::move(bundle), std::move(name), type});
  return request;
}

// A failure also returns true: the request is finished, with a null bundle and its error set.
bool BundleStreaming::Advance(PendingOpen& open) {
  auto& req = *open.request;
  auto fail = [&](const std::string& what) {
    req.error_ = "AssetBundle: cannot read " + req.path_ + " (" + what + ")";
    Debug::LogError(req.error_);
    return true;
  };
  if (!open.started) {
    open.started = true;
    std::error_code ec;
    auto size = std::filesystem::file_size(req.path_, ec);
    if (ec) return fail("missing or unreadable");
    open.file = std::make_unique<std::ifstream>(req.path_, std::ios::binary);
    if (!*open.file) return fail("cannot open");
    open.size = size;
    open.data.reserve(static_cast<size_t>(size));
  }
  // With 4 MiB slices, a 10 MiB file takes three calls, showing progress 0.36, 0.72 and 0.9; the
  // fourth opens the archive. An empty file skips this block and goes straight to the archive
  // step.
  if (open.data.size() < open.size) {
    size_t want =
        static_cast<size_t>(std::min<uint64_t>(bytes_per_frame_, open.size - open.data.size()));
    size_t at = open.data.size();
    open.data.resize(at + want);
    open.file->read(open.data.data() + at, static_cast<std::streamsize>(want));
    // Fewer bytes than the size promised, as when the file shrank meanwhile, end the open as a
    // failure.
    if (static_cast<size_t>(open.file->gcount()) != want) return fail("read failed");
    // Reading is 90% of the work; the last tenth is opening the archive.
    req.SetProgress(0.9f * static_cast<float>(open.data.size()) / static_cast<float>(open.size));
    return false;
  }
  std::string error;
  req.bundle_ = AssetBundle::LoadFromMemory(std::move(open.data), req.path_, &error);
  req.error_ = error;
  return true;
}

void BundleStreaming::Pump() {
  // Completion callbacks may start new requests: they wait for the next frame.
  auto opens = std::move(opens_);
  opens_.clear();
  // Holds its own references, so a request that its caller has dropped lives until its callbacks
  // have run.
  std::vector<std::shared_ptr<AsyncOperation>> done;
  for (auto& open : opens) {
    if (Advance(open))
      done.push_back(open.request);
    else
      opens_.push_back(std::move(open));
  }
  auto loads = std::move(loads_);
  loads_.clear();
  for (auto& load : loads) {
    // If the bundle was unloaded while the load waited, the request still completes, with an empty
    // asset, so nothing waits on it for ever.
    if (load.bundle && !load.bundle->isUnloaded())
      load.request->asset_ = load.bundle->LoadAsset(load.name, load.type);
    done.push_back(load.request);
  }
  for (auto& op : done) op->Complete();
}

}  // namespace engine
