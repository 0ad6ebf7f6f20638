#pragma once
// A second host of short waits and named routines, on the game manager's
// object once the shell provides it (SetHostObjectProvider), on an object of
// its own kept across scenes until then. A destroyed host is made again on
// the next use.
#include <functional>
#include <string>

#include "core/timing/frames.h"
#include "core/timing/named_routines.h"
#include "engine/component.h"
#include "engine/game_object.h"

class RoutineManager : public engine::Behaviour {
  ZK_COMPONENT(RoutineManager, engine::Behaviour)
 public:
  static inline const std::string FallbackObjectName = "[RoutineManager]";

  static RoutineManager* Instance();
  // Where the host goes (the game manager's object); nullptr from the
  // provider, or no provider, means the fallback object.
  static void SetHostObjectProvider(std::function<engine::GameObject*()> provider);

  void DelayStart(float Time, std::function<void()> action);
  void DelayStart(core::Frames Frame, std::function<void()> action);

  void AddRoutine(const std::string& name, engine::Routine routine);
  void AddCoroutine(const std::string& name, engine::Routine routine) { AddRoutine(name, std::move(routine)); }
  void RemoveRoutine(const std::string& name);
  void RemoveCoroutine(const std::string& name) { RemoveRoutine(name); }
  const core::NamedRoutines& routines() const { return m_Routines; }

 private:
  core::NamedRoutines m_Routines;
};
