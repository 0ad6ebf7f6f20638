/*
 * Drives routines made of coroutine frames. Start takes the root frame over from a Routine, runs
 * it to its first wait and lists an entry for it; Tick later resumes the innermost frame of each
 * entry whose stored Wait is over. Awaiting another routine links it as the child of the waiting
 * frame, so an entry holds a chain from the root inward. Stopping merely sets a flag; the frames
 * are freed with the entry, which Tick drops at the end of a pass.
 */
#include "engine/routine.h"

#include "engine/component.h"
#include "engine/guard.h"
#include "engine/runtime.h"

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() { return Routine{RoutineCoro::from_promise(*this)}; }

RoutineCoro RoutineEntry::Active() const {
  RoutineCoro c = root;
  while (c && c.promise().child) c = c.promise().child;
  return c;
}

RoutineEntry::~RoutineEntry() {
  // Innermost first: a parent frame does not own its child's.
  std::vector<RoutineCoro> chain;
  for (RoutineCoro c = root; c; c = c.promise().child) chain.push_back(c);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

namespace {

void LogRoutineError(const RoutineEntry& entry, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException("routine '" + entry.name + "': " + e.what());
  } catch (...) {
    Debug::LogException("routine '" + entry.name + "': unknown exception");
  }
}

bool WaitOver(const Wait& w, double time, double realtime) {
  constexpr double kSlack = 1e-9;  // sums of frame times drift in the last bits
  switch (w.kind) {
    case Wait::Kind::None:
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::Seconds: return time >= w.until - kSlack;
    case Wait::Kind::Realtime: return realtime >= w.until - kSlack;
    case Wait::Kind::Until: {
      bool over = false;
      // If the guarded call fails, the wait counts as over, so the routine goes on instead of
      // retrying a failing predicate every frame.
      if (!Guarded("WaitUntil predicate", [&] { over = w.predicate(); })) return true;
      return over;
    }
    case Wait::Kind::Operation: return !w.operation || w.operation->isDone();
  }
  return true;
}

}  // namespace
}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(detail::RoutineCoro parent) {
  auto* entry = parent.promise().entry;
  child.promise().entry = entry;
  // This link is how Active and the entry's destructor reach the child if it suspends.
  parent.promise().child = child;
  child.resume();
  // True keeps the parent suspended until Resume sees the child end. A child that ends without
  // waiting returns false below, and the parent goes on in the same frame.
  if (!child.done()) return true;
  auto error = child.promise().error;
  parent.promise().child = {};
  child.destroy();
  child = {};
  if (error) {
    if (entry) {
      detail::LogRoutineError(*entry, error);
      // The outer frames stay suspended and are freed with the entry, as Tick does not resume a
      // stopped one.
      entry->stopped = true;
    }
    return true;  // the whole routine ends here
  }
  return false;
}

void NextFrame::await_suspend(detail::RoutineCoro h) const {
  detail::Wait w;
  w.kind = detail::Wait::Kind::NextFrame;
  h.promise().wait = std::move(w);
}

void WaitSeconds::await_suspend(detail::RoutineCoro h) const {
  detail::Wait w;
  w.kind = detail::Wait::Kind::Seconds;
  // Kept as an absolute end: at time 10, a wait of 0.5 is over on the first tick at 10.5 or later.
  w.until = Runtime::Get().time() + seconds;
  h.promise().wait = std::move(w);
}

void WaitRealtime::await_suspend(detail::RoutineCoro h) const {
  detail::Wait w;
  w.kind = detail::Wait::Kind::Realtime;
  w.until = Runtime::Get().clock().RealtimeSinceStartup() + seconds;
  h.promise().wait = std::move(w);
}

void WaitUntil::await_suspend(detail::RoutineCoro h) {
  detail::Wait w;
  w.kind = detail::Wait::Kind::Until;
  w.predicate = std::move(predicate);
  h.promise().wait = std::move(w);
}

void OperationAwaiter::await_suspend(detail::RoutineCoro h) {
  detail::Wait w;
  w.kind = detail::Wait::Kind::Operation;
  w.operation = std::move(operation);
  h.promise().wait = std::move(w);
}

bool RoutineHandle::IsRunning() const {
  auto e = entry_.lock();
  return e && !e->stopped;
}

void RoutineHandle::Stop() {
  // Only the flag is set, so a routine can stop itself while its own frame is running.
  if (auto e = entry_.lock()) e->stopped = true;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name) {
  // The Routine no longer owns the frame after this, so it must be destroyed here or handed to an
  // entry.
  auto root = routine.Release();
  if (!root) return {};
  if (!host.IsAlive() || !host.activeInHierarchy()) {
    root.destroy();
    Debug::LogError("Coroutine couldn't be started because the game object '" +
                    (host.gameObject() ? host.gameObject()->name() : std::string()) +
                    "' is inactive!");
    return {};
  }
  // A named routine replaces a running one of the same name on the same host; unnamed ones may run
  // side by side.
  if (!name.empty()) StopByName(host, name);
  auto entry = std::make_shared<detail::RoutineEntry>();
  entry->host = &host;
  entry->host_life = host.LifeToken();
  entry->name = std::move(name);
  entry->root = root;
  root.promise().entry = entry.get();
  // Listed before the first run, so a StopAll called from inside the routine finds it.
  entries_.push_back(entry);
  Resume(*entry);
  if (entry->stopped) dirty_ = true;
  return RoutineHandle(entry);
}

void RoutineScheduler::StopByName(const Component& host, const std::string& name) {
  for (auto& e : entries_)
    if (e->host == &host && e->name == name && !e->stopped) {
      e->stopped = true;
      dirty_ = true;
    }
}

void RoutineScheduler::StopAll(const Component& host) {
  for (auto& e : entries_)
    if (e->host == &host && !e->stopped) {
      e->stopped = true;
      dirty_ = true;
    }
}

void RoutineScheduler::Resume(detail::RoutineEntry& entry) {
  entry.running = true;
  detail::RoutineCoro coro = entry.Active();
  coro.promise().wait = {};
  coro.resume();
  // A finished child gives control back to its parent within the same frame. The loop moves
  // outward until a frame suspends again or the root ends.
  while (coro.done()) {
    if (auto error = coro.promise().error) {
      detail::LogRoutineError(entry, error);
      entry.stopped = true;
      break;
    }
    if (coro == entry.root) {
      entry.stopped = true;
      break;
    }
    // Frames keep no link to their parent, so it is found by walking in from the root.
    detail::RoutineCoro parent = entry.root;
    while (parent.promise().child != coro) parent = parent.promise().child;
    // Unlinked before it is destroyed, or the entry's destructor would destroy it again.
    parent.promise().child = {};
    coro.destroy();
    coro = parent;
    if (entry.stopped) break;
    coro.resume();
  }
  entry.running = false;
}

void RoutineScheduler::Tick(double time, double realtime) {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    // The copy keeps the entry alive even if the resumed routine makes the list grow or clears it.
    std::shared_ptr<detail::RoutineEntry> entry = entries_[i];
    if (entry->stopped) {
      dirty_ = true;
      continue;
    }
    // The life token is checked before the raw host pointer is used. An inactive host ends the
    // routine for good; it does not pause it.
    if (entry->host_life.expired() || !entry->host->activeInHierarchy()) {
      entry->stopped = true;
      dirty_ = true;
      continue;
    }
    auto active = entry->Active();
    if (!detail::WaitOver(active.promise().wait, time, realtime)) continue;
    if (entry->stopped) continue;  // a predicate may stop it
    Resume(*entry);
    if (entry->stopped) dirty_ = true;
  }
  if (dirty_) {
    // An entry inside a resume is kept, since erasing it would destroy a frame that is still
    // executing.
    std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
    dirty_ = false;
  }
}

void RoutineScheduler::Clear() { entries_.clear(); }

}  // namespace engine
