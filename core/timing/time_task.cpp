#include "core/timing/time_task.h"

#include "engine/guard.h"

namespace Zelkor::Core {

TimeTask::TimeTask(float delay, bool repeat_, core::Action callback)
    : timeDelay(delay), repeat(repeat_), timeDelayOnly_(delay), timeTaskCallBack_(std::move(callback)) {}

TimeTask::TimeTask(float delay, core::Action callback) : TimeTask(delay, true, std::move(callback)) {}

TimeTask::TimeTask(std::function<bool(float)> fn, core::Action finish)
    : action(std::move(fn)), finishAction(std::move(finish)) {}

void TimeTask::ToUpdate(float deltaTime) {
  if (isFinish || !action) return;
  engine::Guarded("TimeMgr per-frame function", [&] { isFinish = action(deltaTime); });
}

void TimeTask::Finish() {
  if (finishAction) finishAction();
}

}  // namespace Zelkor::Core
