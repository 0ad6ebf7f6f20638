#pragma once
// The SDK layer's host of delayed calls, next-frame calls, named routines and
// named per-frame actions, on "[DelayCallAction]" (kept across scenes).
//
// Per-frame actions may be added or removed by a running per-frame action:
// additions start at the next frame, removed actions are not called again,
// and the list is only reshaped once the pass is over.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/component_singleton.h"
#include "core/timing/named_routines.h"

namespace Z_SDK {

class DelayCallAction : public Zelkor::Core::ComponentSingleton<DelayCallAction> {
  ZK_COMPONENT(DelayCallAction, Zelkor::Core::ComponentSingleton<DelayCallAction>)
 public:
  using UpdateAction = std::function<void(float)>;

  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() { return {"[DelayCallAction]"}; }

  void DelayStart(float Time, std::function<void()> action);
  void DelayAction(float Time, std::function<void()> action) { DelayStart(Time, std::move(action)); }
  void NextFrame(std::function<void()> action);

  void AddRoutine(const std::string& name, engine::Routine routine);
  void AddCoroutine(const std::string& name, engine::Routine routine) { AddRoutine(name, std::move(routine)); }
  void RemoveRoutine(const std::string& name);
  void RemoveCoroutine(const std::string& name) { RemoveRoutine(name); }
  void RemoveAllRoutine();
  const core::NamedRoutines& routines() const { return m_Routines; }

  // A same-named action is replaced. During a pass a second addition of one
  // name is refused with an error line.
  void AddUpdateAction(const std::string& name, UpdateAction action);
  void RemoveUpdateAction(const std::string& name);
  void RemoveAllUpdateAction();
  bool HasUpdateAction(const std::string& name) const;

  void Update() override;

 private:
  struct Entry {
    std::string name;
    UpdateAction action;  // empty once removed during a pass
  };

  core::NamedRoutines m_Routines;
  std::vector<Entry> updateActions;
  std::vector<Entry> updateActionsTempDic;  // additions made during a pass
  bool isRunAction = false;
  bool removedDuringPass = false;
};

}  // namespace Z_SDK
