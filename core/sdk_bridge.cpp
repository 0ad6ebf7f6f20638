#include "core/sdk_bridge.h"

namespace Z_SDK {

namespace {
std::shared_ptr<SdkBridge>& Slot() {
  static std::shared_ptr<SdkBridge> slot = std::make_shared<SdkBridge>();
  return slot;
}
}  // namespace

SdkBridge& Bridge() { return *Slot(); }

std::shared_ptr<SdkBridge> InstallBridge(std::shared_ptr<SdkBridge> bridge) {
  auto previous = std::move(Slot());
  Slot() = bridge ? std::move(bridge) : std::make_shared<SdkBridge>();
  return previous;
}

}  // namespace Z_SDK
