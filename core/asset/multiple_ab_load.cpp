/*
 * Starts one asynchronous load per bundle name and folds the results into a single callback, or
 * into a flag that can be polled. A failed bundle does not raise the count, so completion needs a
 * success from each non-empty name.
 */
#include "core/asset/multiple_ab_load.h"

#include <algorithm>

#include "core/asset/asset.h"

namespace Zelkor::Asset {

void MultipleAbLoad::Start(const std::vector<std::string>& abNames, bool isShowLoad,
                           Action onComplete, Action onFiald) {
  auto load = std::make_shared<MultipleAbLoad>();
  load->abNames = abNames;
  load->isShowLoad = isShowLoad;
  load->onComplete = std::move(onComplete);
  load->onFiald = std::move(onFiald);
  load->Load();
}

void MultipleAbLoad::Load() {
  // Only real names are counted, so empty entries cannot hold the
  // completion back for ever.
  const auto wanted = std::count_if(abNames.begin(), abNames.end(),
                                    [](const std::string& n) { return !n.empty(); });
  if (wanted == 0) {
    if (auto done = std::move(onComplete)) done();
    onComplete = nullptr;
    return;
  }
  // The callbacks share ownership, which keeps this object alive after Start has returned.
  auto self = shared_from_this();
  for (const std::string& name : abNames) {
    if (name.empty()) continue;
    Asset::LoadABAsync(
        name, isShowLoad,
        [self, wanted] {
          ++self->loadCout;
          if (self->loadCout == wanted && self->onComplete) {
            // Emptied before the call, so completion cannot run twice even if the callback
            // re-enters this object.
            auto done = std::move(self->onComplete);
            self->onComplete = nullptr;
            done();
          }
        },
        [self] {
          // Only the first failure is reported; the other loads still run on.
          if (self->onFiald) {
            auto failed = std::move(self->onFiald);
            self->onFiald = nullptr;
            failed();
          }
        });
  }
}

std::shared_ptr<AssetAsyncYieid> AssetAsyncYieid::LoadAb(const std::vector<std::string>& abNames) {
  auto wait = std::make_shared<AssetAsyncYieid>();
  wait->abNames = abNames;
  // The callback owns the wait too, so it stays valid until the load ends.
  Asset::LoadABAsync(abNames, [wait] { wait->isLoadOk = true; });
  return wait;
}

}  // namespace Zelkor::Asset
