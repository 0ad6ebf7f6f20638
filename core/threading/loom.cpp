/*
 * Carries work from any thread to the main thread and posts background jobs to the shared pool.
 * QueueOnMainThread adds an item to the live dispatcher's queues, to the immediate list for a zero
 * time and to the delayed list otherwise; Update takes out what is due and runs it. OnEnable
 * publishes the queues, and OnDisable or the destructor withdraws them. Workers hold the queues by
 * shared pointer and never touch the Loom object, so a push already under way stays valid when the
 * dispatcher goes.
 */
#include "core/threading/loom.h"

#include <chrono>
#include <mutex>

#include "core/singletons/runtime_epoch.h"
#include "core/threading/thread_pool.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/guard.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace Z_SDK {

ZK_REGISTER_COMPONENT(Loom);

// Each list has its own mutex. The atomic counts mirror the list sizes, so that Update can skip
// the lock when a list is empty.
struct Loom::Queues {
  std::mutex actions_mutex;
  std::vector<NoDelayedQueueItem> actions;
  std::atomic<size_t> actions_count{0};
  std::mutex delayed_mutex;
  std::vector<DelayedQueueItem> delayed;
  std::atomic<size_t> delayed_count{0};
  std::atomic<double> now{0};  // game time of the last frame, for workers
};

// Static initialisation runs on the thread that runs main.
const std::thread::id Loom::main_thread_ = std::this_thread::get_id();

namespace {

// Absorbs rounding in due times: 0.1 + 0.2 comes out slightly above 0.3 in a double, yet the item
// still counts as due at 0.3.
constexpr double kTimeSlack = 1e-9;

engine::Ref<Loom> _current;
core::RuntimeFlag g_initialized;

// What workers see: the queues of the live dispatcher.
std::mutex g_current_mutex;
std::shared_ptr<Loom::Queues> g_current_queues;

void Publish(std::shared_ptr<Loom::Queues> queues) {
  std::lock_guard lock(g_current_mutex);
  g_current_queues = std::move(queues);
}

std::shared_ptr<Loom::Queues> QueuesForCaller() {
  if (Loom::IsMainThread()) {
    // The main thread may make the dispatcher; a worker may not.
    Loom* current = Loom::Current();
    // Current() has to run before the lock is taken, because OnEnable of a new dispatcher locks
    // the same mutex in Publish.
    if (!current) return nullptr;
    std::lock_guard lock(g_current_mutex);
    return g_current_queues;
  }
  std::lock_guard lock(g_current_mutex);
  return g_current_queues;
}

}  // namespace

void Loom::Initialize() {
  if (!IsMainThread()) return;
  if (g_initialized.IsSet() || !engine::Application::isPlaying()) return;
  // Set before the object is made, so a nested call cannot build a second dispatcher. It stays set
  // for the run, so a destroyed one is not replaced here.
  g_initialized.Set();
  engine::GameObject* object = engine::GameObject::Create("Loom");
  Loom* loom = object->AddComponent<Loom>();
  _current = loom;
  engine::DontDestroyOnLoad(object);
}

Loom* Loom::Current() {
  Initialize();
  return _current.get();
}

bool Loom::initialized() { return g_initialized.IsSet(); }

bool Loom::QueueOnMainThread(std::function<void()> taction) {
  // An empty function is passed on as an empty action, which Update skips; wrapped in the lambda
  // below, it would look callable and throw when run.
  if (!taction) return QueueOnMainThread(LoomAction{}, {}, 0);
  return QueueOnMainThread([a = std::move(taction)](const std::any&) { a(); }, {}, 0);
}

bool Loom::QueueOnMainThread(LoomAction taction, std::any tparam, double time) {
  std::shared_ptr<Queues> q = QueuesForCaller();
  if (!q) {
    engine::Debug::LogError("Loom.QueueOnMainThread: no dispatcher; the action is dropped");
    return false;
  }
  if (time == 0) {
    std::lock_guard lock(q->actions_mutex);
    q->actions.push_back({std::move(taction), std::move(tparam)});
    q->actions_count.store(q->actions.size(), std::memory_order_release);
  } else {
    // Workers use the time stored by the last frame instead of calling the runtime. A delay of 2.5
    // queued at 10 is due at 12.5.
    double now = IsMainThread() ? engine::Runtime::Get().time() : q->now.load();
    std::lock_guard lock(q->delayed_mutex);
    q->delayed.push_back({now + time, std::move(taction), std::move(tparam)});
    q->delayed_count.store(q->delayed.size(), std::memory_order_release);
  }
  return true;
}

// Blocks the caller, checking every 100 ms, while the number of jobs is at maxThreads_.
void Loom::RunAsync(std::function<void()> a) {
  Initialize();
  while (numThreads_.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Counted when posted, not when started, so jobs still waiting in the pool take up a slot too.
  numThreads_.fetch_add(1);
  core::ThreadPool::Shared().Post([job = std::move(a)] {
    if (job) engine::Guarded("Loom.RunAsync job", job);
    numThreads_.fetch_sub(1);
  });
}

// A runtime that goes away frees its objects without disabling them: workers
// must not keep posting into this dispatcher's queues.
Loom::~Loom() {
  std::lock_guard lock(g_current_mutex);
  // The comparison leaves the queues alone when another dispatcher has since published its own.
  if (g_current_queues && g_current_queues == queues_) g_current_queues.reset();
}

void Loom::OnEnable() {
  // The queues outlast a disable, so items still pending run after the component is enabled again.
  if (!queues_) queues_ = std::make_shared<Queues>();
  // Set before publishing; otherwise a worker could time its first delayed item from 0.
  queues_->now.store(engine::Runtime::Get().time());
  _current = this;
  g_initialized.Set();
  Publish(queues_);
}

void Loom::OnDisable() {
  if (_current.get() != this) return;
  _current.reset();
  Publish(nullptr);
}

void Loom::Update() {
  Queues& q = *queues_;
  const double now = engine::Runtime::Get().time();
  q.now.store(now);

  if (q.actions_count.load(std::memory_order_acquire) > 0) {
    {
      std::lock_guard lock(q.actions_mutex);
      _currentActions.clear();
      // Actions run after the lock is released, so one that queues another action does not
      // deadlock; the new item waits for the next Update.
      _currentActions.swap(q.actions);  // both lists keep their storage
      q.actions_count.store(0, std::memory_order_release);
    }
    for (auto& item : _currentActions)
      if (item.action) engine::Guarded("Loom action", [&] { item.action(item.param); });
    _currentActions.clear();
  }

  if (q.delayed_count.load(std::memory_order_acquire) > 0) {
    {
      std::lock_guard lock(q.delayed_mutex);
      _currentDelayed.clear();
      auto& delayed = q.delayed;
      size_t kept = 0;
      // Splits the list in one pass and keeps queue order on both sides. With due times 2, 5, 1 at
      // time 3, the items for 2 and 1 run in that order and 5 moves to the front.
      for (size_t i = 0; i < delayed.size(); ++i) {
        if (delayed[i].time <= now + kTimeSlack)
          _currentDelayed.push_back(std::move(delayed[i]));
        else
          delayed[kept++] = std::move(delayed[i]);
      }
      delayed.resize(kept);
      q.delayed_count.store(kept, std::memory_order_release);
    }
    for (auto& item : _currentDelayed)
      if (item.action) engine::Guarded("Loom delayed action", [&] { item.action(item.param); });
    _currentDelayed.clear();
  }
}

// Reads the count without a lock, so the number may already be out of date when workers are
// queueing.
size_t Loom::PendingActions() const { return queues_ ? queues_->actions_count.load() : 0; }
size_t Loom::PendingDelayed() const { return queues_ ? queues_->delayed_count.load() : 0; }

}  // namespace Z_SDK
