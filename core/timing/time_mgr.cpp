#include "core/timing/time_mgr.h"

#include <algorithm>

#include "engine/guard.h"
#include "engine/runtime.h"

namespace Zelkor::Core {

ZK_REGISTER_COMPONENT_AS(TimeMgr, "Zelkor.Core.TimeMgr");

std::shared_ptr<TimeTask> TimeMgr::AddTask(float timeDelay, bool repeat, core::Action timeTaskCallback) {
  auto task = std::make_shared<TimeTask>(timeDelay, repeat, std::move(timeTaskCallback));
  AddTask(task);
  return task;
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> taskToAdd) {
  if (!taskToAdd) return;
  for (auto& e : taskList)
    if (!e.removed && e.task == taskToAdd) return;
  taskList.push_back({std::move(taskToAdd)});
}

std::shared_ptr<TimeTask> TimeMgr::ActionUpdate(std::function<bool(float)> action) {
  auto task = std::make_shared<TimeTask>(std::move(action), core::Action{});
  NormalUpdateList.push_back(task);
  return task;
}

bool TimeMgr::RemoveTask(const core::Action& taskToRemove) {
  if (!taskToRemove) return false;
  for (auto& e : taskList) {
    if (e.removed || !(e.task->timeTaskCallBack() == taskToRemove)) continue;
    e.removed = true;
    timersDirty = true;
    CompactTimers();
    return true;
  }
  return false;
}

void TimeMgr::RemoveAll() {
  NormalUpdateList.clear();
  for (auto& e : taskList) e.removed = true;
  timersDirty = true;
  CompactTimers();
}

size_t TimeMgr::TaskCount() const {
  return static_cast<size_t>(std::count_if(taskList.begin(), taskList.end(),
                                           [](const TimerEntry& e) { return !e.removed; }));
}

void TimeMgr::CompactTimers() {
  if (walkingTimers || !timersDirty) return;
  std::erase_if(taskList, [](const TimerEntry& e) { return e.removed; });
  timersDirty = false;
}

void TimeMgr::Update() {
  const float dt = static_cast<float>(engine::Runtime::Get().deltaTime());
  RunTimers(dt);
  RunUpdates(dt);
}

void TimeMgr::RunTimers(float dt) {
  if (taskList.empty()) return;
  walkingTimers = true;
  for (size_t i = 0; i < taskList.size(); ++i) {  // timers added meanwhile count down too
    if (taskList[i].removed) continue;
    std::shared_ptr<TimeTask> task = taskList[i].task;
    task->timeDelay -= dt;
    if (task->timeDelay > 0) continue;
    if (const core::Action& callback = task->timeTaskCallBack())
      engine::Guarded("TimeMgr timer", [&] { callback(); });
    if (task->repeat) {
      task->timeDelay = task->timeDelayOnly();  // this frame's overshoot is dropped
    } else if (!taskList[i].removed) {
      taskList[i].removed = true;
      timersDirty = true;
    }
  }
  walkingTimers = false;
  CompactTimers();
}

void TimeMgr::RunUpdates(float dt) {
  if (NormalUpdateList.empty()) return;
  normalLogicUpdateList.assign(NormalUpdateList.begin(), NormalUpdateList.end());
  for (auto& u : normalLogicUpdateList) engine::Guarded("TimeMgr per-frame function", [&] { u->ToUpdate(dt); });
  for (auto it = normalLogicUpdateList.rbegin(); it != normalLogicUpdateList.rend(); ++it) {
    auto& u = *it;
    if (!u->IsFinish()) continue;
    auto at = std::find(NormalUpdateList.begin(), NormalUpdateList.end(), u);
    if (at == NormalUpdateList.end()) continue;  // gone already
    NormalUpdateList.erase(at);
    engine::Guarded("TimeMgr finish", [&] { u->Finish(); });
  }
  normalLogicUpdateList.clear();
}

}  // namespace Zelkor::Core
