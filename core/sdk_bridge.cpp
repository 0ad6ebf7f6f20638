#include "core/sdk_bridge.h"

namespace Z_SDK {

namespace {
std::shared_ptr<SdkBridge>& Slot() {
  static std::shared_ptr<SdkBridge> slot = std::make_shared<SdkBridge>();
  return slot;
}
}  // namespace

SdkBridge& Bridge() { return *Slot(); }

void InstallBridge(std::shared_ptr<SdkBridge> bridge) {
  Slot() = bridge ? std::move(bridge) : std::make_shared<SdkBridge>();
}

}  // namespace Z_SDK
