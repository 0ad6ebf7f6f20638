/*
 * Runs each completion callback once: stored ones when the operation completes, late ones as they
 * are registered.
 */
#include "engine/async_operation.h"

#include "engine/guard.h"

namespace engine {

void AsyncOperation::Complete() {
  if (done_) return;
  // Set before the callbacks run, so a nested Complete returns at once and a callback registered
  // from inside another runs immediately.
  done_ = true;
  progress_ = 1;
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& cb : callbacks) Guarded("async operation callback", [&] { cb(*this); });
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    Guarded("async operation callback", [&] { callback(*this); });
    return;
  }
  completed_.push_back(std::move(callback));
}

}  // namespace engine
