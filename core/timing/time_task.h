#pragma once
// Frame-timer pieces: a per-frame function interface, and the task that is
// either a count-down timer or a per-frame function.
#include <functional>

#include "core/events/delegate.h"

namespace Zelkor::Core {

class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void ToUpdate(float deltaTime) = 0;
  virtual bool IsFinish() = 0;
  virtual void Finish() = 0;
};

class TimeTask : public IUpdate {
 public:
  // A timer: fires after timeDelay seconds, once or (repeat) again and again.
  TimeTask(float timeDelay, bool repeat, core::Action timeTaskCallBack);
  // A repeating timer.
  TimeTask(float timeDelay, core::Action timeTaskCallBack);
  // A per-frame function: called with the frame time until it returns true;
  // then finishAction (if any) runs once.
  TimeTask(std::function<bool(float)> action, core::Action finishAction);

  float timeDelay = 0;  // seconds left
  bool repeat = false;
  float timeDelayOnly() const { return timeDelayOnly_; }
  const core::Action& timeTaskCallBack() const { return timeTaskCallBack_; }

  // A function's exception is logged and it is called again next frame.
  void ToUpdate(float deltaTime) override;
  bool IsFinish() override { return isFinish; }
  void Finish() override;

 private:
  float timeDelayOnly_ = 0;
  core::Action timeTaskCallBack_;
  bool isFinish = false;
  std::function<bool(float)> action;
  core::Action finishAction;
};

}  // namespace Zelkor::Core
