/*
 * Turns an action into a one-shot coroutine, and keeps the handles of named routines so that they
 * can be stopped later. The free functions start their coroutine on the host and return its handle
 * without recording it. NamedRoutines holds one handle per name until it is removed or replaced.
 */
#include "core/timing/named_routines.h"

#include "engine/guard.h"

namespace core {

namespace {

// The parameters are taken by value because they must live in the coroutine's frame; a reference
// could dangle once StartDelayedCall has returned.
engine::Routine WaitThenRun(double seconds, std::function<void()> action) {
  co_await engine::WaitSeconds(seconds);
  engine::Guarded("delayed call", action);
}

engine::Routine NextFrameThenRun(std::function<void()> action) {
  co_await engine::NextFrame();
  engine::Guarded("delayed call", action);
}

}  // namespace

void NamedRoutines::Add(engine::Component& host, const std::string& name, engine::Routine routine) {
  // Stops the old routine before its handle is overwritten; afterwards it could no longer be
  // reached by name.
  Remove(name);
  routines_[name] = host.StartCoroutine(std::move(routine));
}

void NamedRoutines::Remove(const std::string& name) {
  auto it = routines_.find(name);
  if (it == routines_.end()) return;
  it->second.Stop();
  routines_.erase(it);
}

void NamedRoutines::RemoveAll() {
  for (auto& [name, handle] : routines_) handle.Stop();
  routines_.clear();
}

bool NamedRoutines::IsRunning(const std::string& name) const {
  auto it = routines_.find(name);
  return it != routines_.end() && it->second.IsRunning();
}

engine::RoutineHandle StartDelayedCall(engine::Component& host, double seconds, std::function<void()> action) {
  // An empty action yields a default handle, and no coroutine is started.
  if (!action) return {};
  return host.StartCoroutine(WaitThenRun(seconds, std::move(action)));
}

engine::RoutineHandle StartNextFrameCall(engine::Component& host, std::function<void()> action) {
  if (!action) return {};
  return host.StartCoroutine(NextFrameThenRun(std::move(action)));
}

}  // namespace core
