#pragma once
// The game's host of delayed calls and named waiting routines, on its own
// object "[DelayCallAction]" that survives scene changes. Its waits count
// scaled game time; destroying the host ends them without running them.
#include <functional>
#include <string>

#include "core/timing/frames.h"
#include "core/timing/named_routines.h"
#include "engine/component.h"

class DelayCallAction : public engine::Behaviour {
  ZK_COMPONENT(DelayCallAction, engine::Behaviour)
 public:
  static inline const std::string ObjectName = "[DelayCallAction]";

  // The host, made on first use; nullptr (with a warning) while the
  // application is not playing.
  static DelayCallAction* Instance();

  // Runs the action once, Time seconds later.
  void DelayStart(float Time, std::function<void()> action);
  void DelayAction(float Time, std::function<void()> action) { DelayStart(Time, std::move(action)); }
  // Runs the action at the next frame, whatever the count.
  void DelayStart(core::Frames Frame, std::function<void()> action);

  void AddRoutine(const std::string& name, engine::Routine routine);
  void AddCoroutine(const std::string& name, engine::Routine routine) { AddRoutine(name, std::move(routine)); }
  void RemoveRoutine(const std::string& name);
  void RemoveCoroutine(const std::string& name) { RemoveRoutine(name); }
  const core::NamedRoutines& routines() const { return m_Routines; }

 private:
  core::NamedRoutines m_Routines;
};
