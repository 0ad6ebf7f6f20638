#include "core/singletons/runtime_epoch.h"

#include "engine/runtime.h"

namespace core {

std::weak_ptr<void> CurrentRuntimeToken() {
  static std::weak_ptr<void> cached;
  if (auto alive = cached.lock()) return cached;
  // The runtime owns the token through an end-of-frame hook that does
  // nothing; the hook, and with it the token, dies with the runtime.
  auto token = std::make_shared<char>(0);
  engine::Runtime::Get().AddEndOfFrame([token] {});
  cached = token;
  return cached;
}

}  // namespace core
