#pragma once
// The SDK package's frame timers (count-downs that fire once or repeat) and
// per-frame functions that run until they report done. Each frame the timers
// run first, then the functions. Callbacks may add and remove timers while
// the timers are walked: added ones count down in the same frame, removed
// ones neither fire nor move any other timer.
#include <functional>
#include <memory>
#include <vector>

#include "core/singletons/component_singleton.h"
#include "core/timing/time_task.h"

namespace Zelkor::Core {

class TimeMgr : public ComponentSingleton<TimeMgr> {
  ZK_COMPONENT(TimeMgr, ComponentSingleton<TimeMgr>)
 public:
  static ComponentSingletonAttribute SingletonAttribute() { return {"Z_SDK/TimeMgr"}; }

  std::shared_ptr<TimeTask> AddTask(float timeDelay, bool repeat, core::Action timeTaskCallback);
  // Ignores an empty task or one already added.
  void AddTask(std::shared_ptr<TimeTask> taskToAdd);
  // Wraps the function as a per-frame task (no duplicate check).
  std::shared_ptr<TimeTask> ActionUpdate(std::function<bool(float)> action);
  // Removes the first timer with this callback; false when the callback is
  // empty or no timer has it.
  bool RemoveTask(const core::Action& taskToRemove);
  void RemoveAll();

  size_t TaskCount() const;
  size_t UpdateCount() const { return NormalUpdateList.size(); }

  void Update() override;

 private:
  struct TimerEntry {
    std::shared_ptr<TimeTask> task;
    bool removed = false;
  };
  void RunTimers(float dt);
  void RunUpdates(float dt);
  void CompactTimers();

  std::vector<TimerEntry> taskList;
  std::vector<std::shared_ptr<IUpdate>> NormalUpdateList;
  std::vector<std::shared_ptr<IUpdate>> normalLogicUpdateList;
  bool walkingTimers = false;
  bool timersDirty = false;
};

}  // namespace Zelkor::Core
