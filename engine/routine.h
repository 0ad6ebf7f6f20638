#pragma once
// Routines that wait across frames, on C++20 coroutines. A routine runs on a
// host component at once up to its first wait, then the runtime resumes it
// after the frame's Update once its wait is over.
//
//   engine::Routine Blink() {
//     co_await engine::WaitSeconds(0.5);
//     co_await engine::WaitUntil([&] { return ready; });
//     co_await Other();            // runs another routine to its end
//   }
//   host->StartCoroutine(Blink(), "blink");
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async_operation.h"

namespace engine {

class Component;
class Routine;

namespace detail {

struct Wait {
  enum class Kind { None, NextFrame, Seconds, Realtime, Until, Operation };
  Kind kind = Kind::None;
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
};

struct RoutinePromise;
using RoutineCoro = std::coroutine_handle<RoutinePromise>;

struct RoutineEntry;

struct RoutinePromise {
  Wait wait;
  std::exception_ptr error;
  RoutineEntry* entry = nullptr;  // set while scheduled
  RoutineCoro child;              // nested routine this one waits for

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace detail

class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  explicit Routine(detail::RoutineCoro h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  detail::RoutineCoro Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child until it ends.
  struct ChildAwaiter {
    detail::RoutineCoro child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(detail::RoutineCoro parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  detail::RoutineCoro handle_;
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};

// Waits for scaled game seconds.
struct WaitSeconds {
  explicit WaitSeconds(double seconds) : seconds(seconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};

// Waits for real seconds, whatever the time scale.
struct WaitRealtime {
  explicit WaitRealtime(double seconds) : seconds(seconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds, checked once a frame.
// gcc 12 destroys a closure made inside a co_await expression twice, so a
// predicate that owns something (a shared_ptr, a string captured by value)
// is named first: `auto done = [op] { ... }; co_await WaitUntil(done);`.
// Reference captures, `[&]`, are safe inline.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCoro h);
  void await_resume() const noexcept {}
};

// Waits while the predicate holds.
inline WaitUntil WaitWhile(std::function<bool()> predicate) {
  return WaitUntil([p = std::move(predicate)] { return !p(); });
}

// Waits for an asynchronous operation to finish.
struct OperationAwaiter {
  std::shared_ptr<AsyncOperation> operation;
  bool await_ready() const noexcept { return !operation || operation->isDone(); }
  void await_suspend(detail::RoutineCoro h);
  void await_resume() const noexcept {}
};
inline OperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  return OperationAwaiter{std::move(op)};
}
template <class Op>
  requires std::is_base_of_v<AsyncOperation, Op>
OperationAwaiter operator co_await(std::shared_ptr<Op> op) {
  return OperationAwaiter{std::move(op)};
}

// A handle to a started routine; it reads as stopped once the routine ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<detail::RoutineEntry> entry_;
};

namespace detail {

struct RoutineEntry {
  Component* host = nullptr;
  std::weak_ptr<void> host_life;
  std::string name;
  RoutineCoro root;
  bool stopped = false;
  bool running = false;  // inside a resume right now

  RoutineCoro Active() const;  // innermost routine that is waiting
  ~RoutineEntry();
};

}  // namespace detail

// The runtime's list of running routines.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& host, Routine routine, std::string name);
  void StopByName(const Component& host, const std::string& name);
  void StopAll(const Component& host);
  // Resumes every routine whose wait is over; routines started during the
  // pass wait for the next frame.
  void Tick(double time, double realtime);
  size_t Count() const { return entries_.size(); }
  void Clear();

 private:
  void Resume(detail::RoutineEntry& entry);
  std::vector<std::shared_ptr<detail::RoutineEntry>> entries_;
  bool dirty_ = false;
};

}  // namespace engine
