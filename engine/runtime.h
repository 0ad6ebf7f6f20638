#pragma once
// The runtime: owns the scene, steps frames and drives the components'
// callbacks, routines and the engine's own per-frame systems.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/routine.h"

namespace engine {

// Where an engine system runs within a frame.
enum class FramePhase {
  EarlyUpdate,  // before FixedUpdate: input, pointer events, async loads
  Update,       // after the components' Update and routines: tweens, animation
  LateUpdate,   // after LateUpdate: triggers, drawing
};

class Runtime {
 public:
  // The current runtime; one is made on first use with a system clock.
  static Runtime& Get();
  // Replaces the runtime (destroying every object) with a fresh one.
  static Runtime& Reset(std::unique_ptr<Clock> clock = nullptr);

  explicit Runtime(std::unique_ptr<Clock> clock);
  ~Runtime();

  Clock& clock() { return *clock_; }
  // The clock as a ManualClock, or nullptr when it is not one.
  ManualClock* manual_clock();

  // Runs exactly one frame of `dt` unscaled seconds.
  void Step(double dt);
  // Runs `frames` frames of `dt` each.
  void StepFrames(int frames, double dt = 1.0 / 60.0);
  // Runs frames of `dt` until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);

  // Time of the current frame.
  double deltaTime() const { return delta_ * time_scale_; }
  double unscaledDeltaTime() const { return delta_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaled_time_; }
  double fixedDeltaTime() const { return fixed_delta_; }
  bool inFixedStep() const { return in_fixed_; }
  double timeScale() const { return time_scale_; }
  void set_timeScale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }
  long frameCount() const { return frame_count_; }

  // Scene.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Destroys every root object that does not survive scene changes, at the
  // end of the frame, then runs `build` to fill the new scene.
  void LoadScene(std::function<void()> build = nullptr);
  void LoadSceneNow(std::function<void()> build = nullptr);
  GameObject* FindActive(std::string_view name) const;
  // Every live object, depth first, inactive ones included.
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  // Calls a method by name on the active object of that name (the Java
  // layer's replies arrive this way). False when no object or method.
  bool SendMessage(std::string_view object_name, std::string_view method, const std::string& arg);

  // Application focus and pause reach every active component.
  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);
  bool isPaused() const { return paused_; }
  // Runs OnApplicationQuit on every active component once.
  void Quit();

  // Engine systems (tweens, events, triggers, bundles) hook into the frame.
  int AddSystem(FramePhase phase, std::function<void()> tick);
  void RemoveSystem(int id);

  // Called at the end of every frame, after deferred destroys.
  int AddEndOfFrame(std::function<void()> fn) { return AddSystemAt(end_of_frame_, std::move(fn)); }

  RoutineScheduler& routines() { return routines_; }

  // Plumbing for GameObject and Component.
  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void ComponentAdded(Component& c);
  void ComponentLive(Component& c, bool live);
  void AwakeIfNeeded(Component& c);
  void MarkPersistent(GameObject* root) { root->persistent_root_ = true; }

 private:
  struct System {
    int id;
    std::function<void()> tick;
  };
  int AddSystemAt(std::vector<System>& list, std::function<void()> fn);
  void RunSystems(std::vector<System>& list);
  void StartPending();
  template <class Fn>
  void ForEachUpdating(Fn&& fn);
  void CompactUpdateList();
  void FlushDestroys();
  void TearDown(GameObject& object);
  void TearDownComponent(Component& c);
  void DestroyNonPersistentRoots();

  std::unique_ptr<Clock> clock_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<Component>> start_queue_;
  std::vector<Component*> updating_;
  bool updating_dirty_ = false;
  std::vector<Ref<GameObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;
  // Objects and components taken out of the scene but not yet freed: memory
  // stays valid until the end of the frame, so a callback on the stack that
  // destroyed its own object returns safely.
  std::vector<std::unique_ptr<GameObject>> graveyard_objects_;
  std::vector<std::unique_ptr<Component>> graveyard_components_;
  std::function<void()> pending_scene_;
  bool scene_change_pending_ = false;
  RoutineScheduler routines_;
  std::vector<System> systems_[3];
  std::vector<System> end_of_frame_;
  int next_system_id_ = 1;

  double delta_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  double time_scale_ = 1;
  double fixed_delta_ = 0.02;
  double fixed_accumulator_ = 0;
  bool in_fixed_ = false;
  long frame_count_ = 0;
  bool paused_ = false;
  bool quit_ = false;
  bool tearing_down_ = false;
};

// The original engine's static time facade, on the current runtime.
struct Time {
  static double deltaTime() { return Runtime::Get().deltaTime(); }
  static double unscaledDeltaTime() { return Runtime::Get().unscaledDeltaTime(); }
  static double time() { return Runtime::Get().time(); }
  static double unscaledTime() { return Runtime::Get().unscaledTime(); }
  static double realtimeSinceStartup() { return Runtime::Get().clock().RealtimeSinceStartup(); }
  static double timeScale() { return Runtime::Get().timeScale(); }
  static void set_timeScale(double s) { Runtime::Get().set_timeScale(s); }
  static long frameCount() { return Runtime::Get().frameCount(); }
  static double fixedDeltaTime() { return Runtime::Get().fixedDeltaTime(); }
};

}  // namespace engine
