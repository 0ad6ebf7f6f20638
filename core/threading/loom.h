#pragma once
// The bridge from worker threads to the main thread: workers queue actions,
// the dispatcher runs them on the main thread at its next frame. It also
// starts background jobs on the thread pool, at most maxThreads at once.
//
//   Z_SDK::Loom::QueueOnMainThread([](const std::any& p) { ... }, result);
//
// Queueing is safe from any thread once the dispatcher exists (the main
// thread makes it on first use). Actions queued while a batch runs wait for
// the next frame; an action's exception is logged and the batch goes on.
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/component.h"

namespace Z_SDK {

class Loom : public engine::Behaviour {
  ZK_COMPONENT(Loom, engine::Behaviour)
 public:
  using LoomAction = std::function<void(const std::any&)>;
  struct NoDelayedQueueItem {
    LoomAction action;
    std::any param;
  };
  struct DelayedQueueItem {
    double time;  // game time at which the item is due
    LoomAction action;
    std::any param;
  };

  static constexpr int maxThreads = 8;
  // Background jobs queued or running.
  static int numThreads() { return numThreads_.load(); }

  // Makes the dispatcher on the object "Loom" once per run (main thread).
  static void Initialize();
  static Loom* Current();
  static bool initialized();

  // False (with an error line) when there is no dispatcher to take it.
  static bool QueueOnMainThread(std::function<void()> taction);
  static bool QueueOnMainThread(LoomAction taction, std::any tparam = {}, double time = 0);

  // Starts `a` on the thread pool, first waiting in 100 ms steps while
  // maxThreads jobs are queued or running. Jobs' exceptions are logged.
  static void RunAsync(std::function<void()> a);

  static bool IsMainThread() { return std::this_thread::get_id() == main_thread_; }

  ~Loom() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Items waiting; for tests and tools.
  size_t PendingActions() const;
  size_t PendingDelayed() const;

  struct Queues;

 private:
  static inline std::atomic<int> numThreads_{0};
  static const std::thread::id main_thread_;

  std::shared_ptr<Queues> queues_;
  std::vector<NoDelayedQueueItem> _currentActions;
  std::vector<DelayedQueueItem> _currentDelayed;
};

}  // namespace Z_SDK
