#pragma once
// Routines recorded by name on a host component, and the one-shot routines
// that delayed calls are made of.
#include <functional>
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace core {

class NamedRoutines {
 public:
  // Stops and forgets the routine of that name, then starts this one on the
  // host under the name.
  void Add(engine::Component& host, const std::string& name, engine::Routine routine);
  // Stops and forgets it; nothing for a name not recorded.
  void Remove(const std::string& name);
  void RemoveAll();
  // Recorded (names stay recorded after their routine ended by itself).
  bool Has(const std::string& name) const { return routines_.count(name) > 0; }
  bool IsRunning(const std::string& name) const;

 private:
  std::map<std::string, engine::RoutineHandle> routines_;
};

// Runs the action once after `seconds` of scaled game time (in a later frame
// even for 0). An empty action starts nothing.
engine::RoutineHandle StartDelayedCall(engine::Component& host, double seconds, std::function<void()> action);
// Runs the action once at the next frame.
engine::RoutineHandle StartNextFrameCall(engine::Component& host, std::function<void()> action);

}  // namespace core
