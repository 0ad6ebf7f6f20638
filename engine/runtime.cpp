/*
 * Owns the root objects and runs the frame loop over their components. Step advances time, then
 * runs early systems, pending Start calls, fixed steps, Update, routines, update systems,
 * LateUpdate, late systems, queued destroys, a pending scene change and end-of-frame work, in that
 * order. A component joins the update list once it is live and started, and leaves it by having
 * its slot nulled. Destroyed objects and components move to graveyards that are emptied late in
 * Step, so raw pointers held by running callbacks do not dangle.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <deque>

#include "engine/debug.h"
#include "engine/guard.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/transform.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime& Runtime::Get() {
  if (!g_current) g_current = new Runtime(std::make_unique<SystemClock>());
  return *g_current;
}

Runtime& Runtime::Reset(std::unique_ptr<Clock> clock) {
  // The dying runtime stays current while its objects are freed, so a
  // destructor that asks for the runtime does not make a new one.
  delete g_current;
  g_current = nullptr;
  g_current = new Runtime(clock ? std::move(clock) : std::make_unique<SystemClock>());
  return *g_current;
}

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {}

Runtime::~Runtime() {
  tearing_down_ = true;
  // The routines and the lists that point at components are emptied before the roots that own
  // those components.
  routines_.Clear();
  updating_.clear();
  start_queue_.clear();
  roots_.clear();
  graveyard_objects_.clear();
  graveyard_components_.clear();
}

ManualClock* Runtime::manual_clock() { return dynamic_cast<ManualClock*>(clock_.get()); }

void Runtime::AddRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Runtime::TakeRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

// ---- component lifecycle ----

void Runtime::AwakeIfNeeded(Component& c) {
  if (c.awoken_) return;
  // Set before the call, so Awake runs once even if it causes this method to be entered again.
  c.awoken_ = true;
  Guarded("Awake", [&] { c.Awake(); });
}

void Runtime::ComponentAdded(Component& c) {
  if (!c.gameObject()->activeInHierarchy()) return;  // Awake waits for activation
  AwakeIfNeeded(c);
  // Awake may have destroyed, disabled or already enabled the component, so its state is checked
  // again.
  if (c.IsAlive() && c.enabled() && !c.live_ && c.gameObject()->activeInHierarchy())
    ComponentLive(c, true);
}

void Runtime::ComponentLive(Component& c, bool live) {
  if (c.live_ == live) return;
  // Set before the callback, so a nested call asking for the same state returns at the check
  // above.
  c.live_ = live;
  if (live) {
    if (!c.started_) {
      // Keeps a component that is switched off and on before its Start from being queued twice.
      if (!c.start_pending_) {
        c.start_pending_ = true;
        start_queue_.emplace_back(&c);
      }
    } else if (c.update_slot_ < 0) {
      // Already started, so it rejoins the list at once. The slot is its index there, which lets
      // it be removed without a search.
      c.update_slot_ = static_cast<int>(updating_.size());
      updating_.push_back(&c);
    }
    Guarded("OnEnable", [&] { c.OnEnable(); });
  } else {
    if (c.update_slot_ >= 0) {
      // Leaves a hole instead of erasing, so a pass in progress keeps its indexes;
      // CompactUpdateList closes it later.
      updating_[c.update_slot_] = nullptr;
      c.update_slot_ = -1;
      updating_dirty_ = true;
    }
    Guarded("OnDisable", [&] { c.OnDisable(); });
  }
}

void Runtime::StartPending() {
  if (start_queue_.empty()) return;
  std::vector<Ref<Component>> queue;
  // Swapped out first: components enabled by a Start below collect in the fresh queue and wait for
  // the next call.
  queue.swap(start_queue_);
  for (auto& ref : queue) {
    Component* c = ref.get();
    if (!c) continue;
    c->start_pending_ = false;
    if (!c->live_ || c->started_) continue;  // re-enabling queues it again
    c->started_ = true;
    Guarded("Start", [&] { c->Start(); });
    // Start may have destroyed or disabled the component, or switched it off and on, which has
    // already given it a slot.
    if (c->IsAlive() && c->live_ && c->update_slot_ < 0) {
      c->update_slot_ = static_cast<int>(updating_.size());
      updating_.push_back(c);
    }
  }
}

template <class Fn>
void Runtime::ForEachUpdating(Fn&& fn) {
  // The count is fixed up front, so a component added by a callback first takes part in the next
  // pass. Indexing stays valid when the vector grows.
  const size_t count = updating_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updating_[i];
    if (!c) continue;
    try {
      fn(*c);
    } catch (const std::exception& e) {
      Debug::LogException(std::string("frame callback: ") + e.what());
    } catch (...) {
      Debug::LogException("frame callback: unknown exception");
    }
  }
}

void Runtime::CompactUpdateList() {
  if (!updating_dirty_) return;
  size_t out = 0;
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* c = updating_[i];
    if (!c) continue;
    // Slots must follow the move, because removal goes by slot: [A, null, B] becomes [A, B] and
    // B's slot changes from 2 to 1.
    c->update_slot_ = static_cast<int>(out);
    updating_[out++] = c;
  }
  updating_.resize(out);
  updating_dirty_ = false;
}

// ---- the frame ----

void Runtime::Step(double dt) {
  if (dt < 0) dt = 0;
  delta_ = dt;
  ++frame_count_;
  unscaled_time_ += dt;
  time_ += dt * time_scale_;
  clock_->OnFrame(dt);

  RunSystems(systems_[static_cast<int>(FramePhase::EarlyUpdate)]);
  StartPending();

  // Unused time carries over: with a fixed step of 0.02 and a scaled dt of 0.05, two steps run and
  // 0.01 remains.
  fixed_accumulator_ += dt * time_scale_;
  int steps = 0;
  // The small slack lets a sum that rounding left just short of a full step still count as one.
  while (fixed_accumulator_ >= fixed_delta_ * (1 - 1e-9)) {
    fixed_accumulator_ -= fixed_delta_;
    // Eight steps run at most; when a ninth is due, the remaining time is dropped.
    if (++steps > 8) {  // a long stall does not replay every missed step
      fixed_accumulator_ = 0;
      break;
    }
    in_fixed_ = true;
    ForEachUpdating([](Component& c) { c.FixedUpdate(); });
    in_fixed_ = false;
  }

  ForEachUpdating([](Component& c) { c.Update(); });
  routines_.Tick(time_, clock_->RealtimeSinceStartup());
  RunSystems(systems_[static_cast<int>(FramePhase::Update)]);
  ForEachUpdating([](Component& c) { c.LateUpdate(); });
  RunSystems(systems_[static_cast<int>(FramePhase::LateUpdate)]);

  FlushDestroys();
  if (scene_change_pending_) {
    // Flag and builder are cleared before the build, so a LoadScene call made by the builder is
    // kept for the next frame.
    scene_change_pending_ = false;
    auto build = std::move(pending_scene_);
    pending_scene_ = nullptr;
    LoadSceneNow(std::move(build));
  }
  RunSystems(end_of_frame_);
  PlayerPrefs::FlushIfDirty();
  Input::EndFrame();
  graveyard_objects_.clear();
  graveyard_components_.clear();
  // Moves entries, so it waits until this frame's passes over the list are done.
  CompactUpdateList();
}

void Runtime::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Runtime::StepSeconds(double seconds, double dt) {
  // Ends a hair early so that rounding does not add a tiny extra step. The last step is shortened
  // to fit: 0.25 seconds at a dt of 0.1 run as 0.1, 0.1 and 0.05.
  double end = unscaled_time_ + seconds - 1e-9;
  while (unscaled_time_ < end) Step(std::min(dt, end + 1e-9 - unscaled_time_));
}

int Runtime::AddSystemAt(std::vector<System>& list, std::function<void()> fn) {
  // Ids are shared by all lists, so RemoveSystem needs no phase.
  int id = next_system_id_++;
  list.push_back({id, std::move(fn)});
  return id;
}

int Runtime::AddSystem(FramePhase phase, std::function<void()> tick) {
  return AddSystemAt(systems_[static_cast<int>(phase)], std::move(tick));
}

void Runtime::RemoveSystem(int id) {
  auto drop = [id](std::vector<System>& list) {
    // Only the function is cleared, since the list may be in the middle of a RunSystems pass; that
    // method erases empty entries after its loop.
    for (auto& s : list)
      if (s.id == id) s.tick = nullptr;
  };
  for (auto& list : systems_) drop(list);
  drop(end_of_frame_);
}

void Runtime::RunSystems(std::vector<System>& list) {
  const size_t count = list.size();
  bool removed = false;
  for (size_t i = 0; i < count; ++i) {
    if (!list[i].tick) {
      removed = true;
      continue;
    }
    auto tick = list[i].tick;  // the tick may remove itself
    Guarded("engine system", tick);
  }
  if (removed) std::erase_if(list, [](const System& s) { return !s.tick; });
}

// ---- destruction ----

void Runtime::QueueDestroy(GameObject* object) {
  object->destroy_pending_ = true;
  destroy_objects_.emplace_back(object);
}

void Runtime::QueueDestroy(Component* component) { destroy_components_.emplace_back(component); }

void Runtime::FlushDestroys() {
  // Destroys may queue further destroys; run until none are left.
  while (!destroy_objects_.empty() || !destroy_components_.empty()) {
    // Moved out so that callbacks can queue more while this batch runs. An object queued twice is
    // destroyed once, as DestroyNow ignores what is no longer alive.
    auto components = std::move(destroy_components_);
    destroy_components_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyNow(c);
    auto objects = std::move(destroy_objects_);
    destroy_objects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) DestroyNow(o);
  }
}

// Runs OnDisable, stops the routines, then runs OnDestroy, and marks the component destroyed last,
// so it still counts as alive during its callbacks. OnDestroy is skipped for a component that
// never had its Awake.
void Runtime::TearDownComponent(Component& c) {
  if (!c.IsAlive()) return;
  if (c.live_) ComponentLive(c, false);
  routines_.StopAll(c);
  if (c.awoken_) Guarded("OnDestroy", [&] { c.OnDestroy(); });
  // Covers a slot taken again because a callback re-enabled the component.
  if (c.update_slot_ >= 0) {
    updating_[c.update_slot_] = nullptr;
    c.update_slot_ = -1;
    updating_dirty_ = true;
  }
  c.MarkDestroyed();
}

void Runtime::TearDown(GameObject& object) {
  object.destroy_pending_ = true;
  // The size is read on each turn because callbacks may change the list.
  for (size_t i = 0; i < object.components_.size(); ++i)
    TearDownComponent(*object.components_[i]);
  for (size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
  object.MarkDestroyed();
}

void Runtime::DestroyNow(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  // Callbacks run while the object is still in the hierarchy; afterwards it is detached and its
  // ownership passes to the graveyard.
  TearDown(*object);
  std::unique_ptr<GameObject> owned =
      object->parent_ ? object->parent_->TakeChild(object) : TakeRoot(object);
  if (owned) graveyard_objects_.push_back(std::move(owned));
}

void Runtime::DestroyNow(Component* component) {
  if (!component || !component->IsAlive()) return;
  TearDownComponent(*component);
  GameObject* object = component->gameObject();
  if (object->transform_ == component) object->transform_ = nullptr;
  auto& list = object->components_;
  // Looked up after the teardown, whose callbacks may have shifted the list.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
  if (it != list.end()) {
    graveyard_components_.push_back(std::move(*it));
    list.erase(it);
  }
}

void Runtime::DestroyNonPersistentRoots() {
  // Collected first, because DestroyNow removes entries from roots_.
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->persistent_root_) doomed.push_back(r.get());
  for (GameObject* o : doomed) DestroyNow(o);
}

void Runtime::LoadScene(std::function<void()> build) {
  scene_change_pending_ = true;
  // A second call before the frame ends replaces the first builder.
  pending_scene_ = std::move(build);
}

void Runtime::LoadSceneNow(std::function<void()> build) {
  DestroyNonPersistentRoots();
  if (build) Guarded("scene build", build);
}

// ---- finding and messages ----

GameObject* Runtime::FindActive(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    // A slash selects lookup by path: "/A/B/C" takes each active root named "A" and asks it for
    // "B/C", moving on to the next such root if that fails.
    std::string_view path = name;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (auto& r : roots_) {
      if (!r->IsAlive() || !r->activeInHierarchy() || r->name() != first) continue;
      GameObject* found = rest.empty() ? r.get() : r->FindChild(rest);
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  // Breadth first, so the match nearest the roots wins. An inactive object hides its whole branch.
  std::deque<GameObject*> queue;
  for (auto& r : roots_) queue.push_back(r.get());
  while (!queue.empty()) {
    GameObject* o = queue.front();
    queue.pop_front();
    if (!o->IsAlive() || !o->activeInHierarchy()) continue;
    if (o->name() == name) return o;
    for (auto& c : o->children_) queue.push_back(c.get());
  }
  return nullptr;
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.IsAlive()) return;
    fn(o);
    // Walks by index, since fn may add children. Inactive objects are visited too.
    for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
  };
  for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

bool Runtime::SendMessage(std::string_view object_name, std::string_view method,
                          const std::string& arg) {
  GameObject* target = FindActive(object_name);
  if (!target) {
    Debug::LogWarning("SendMessage: no active object named '" + std::string(object_name) + "'");
    return false;
  }
  if (!target->SendMessage(method, arg)) {
    Debug::LogWarning("SendMessage: '" + std::string(object_name) + "' has no receiver for '" +
                      std::string(method) + "'");
    return false;
  }
  return true;
}

namespace {
template <class Fn>
void ForEachActiveComponent(const std::vector<std::unique_ptr<GameObject>>& roots, Fn&& fn) {
  // Gathered before the first call, so callbacks can create or destroy objects without upsetting
  // the walk; each Ref is checked again before use.
  std::vector<Ref<Component>> targets;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.IsAlive() || !o.activeInHierarchy()) return;
    for (auto& c : o.components()) targets.emplace_back(c.get());
    for (auto& child : o.children()) walk(*child);
  };
  for (auto& r : roots) walk(*r);
  for (auto& ref : targets)
    if (Component* c = ref.get())
      if (c->enabled()) fn(*c);
}
}  // namespace

void Runtime::SetApplicationPause(bool paused) {
  paused_ = paused;
  ForEachActiveComponent(roots_, [&](Component& c) {
    Guarded("OnApplicationPause", [&] { c.OnApplicationPause(paused); });
  });
}

void Runtime::SetApplicationFocus(bool focused) {
  ForEachActiveComponent(roots_, [&](Component& c) {
    Guarded("OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
  });
}

void Runtime::Quit() {
  if (quit_) return;
  // Set first, so a Quit made from OnApplicationQuit returns at once.
  quit_ = true;
  ForEachActiveComponent(
      roots_, [&](Component& c) { Guarded("OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

}  // namespace engine
