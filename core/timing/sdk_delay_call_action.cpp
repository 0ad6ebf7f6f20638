/*
 * Runs delayed calls, named routines and a list of named actions that Update calls with the frame
 * time. While Update walks the list, isRunAction makes additions go to updateActionsTempDic and
 * makes removals just empty the entry, so the list keeps its size and positions. After the pass,
 * Update drops the emptied entries and then merges the additions. Outside a pass, changes apply to
 * the list at once.
 */
#include "core/timing/sdk_delay_call_action.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/guard.h"
#include "engine/runtime.h"

namespace Z_SDK {

// The qualified name tells this component apart from the global DelayCallAction, which registers
// under its plain name.
ZK_REGISTER_COMPONENT_AS(DelayCallAction, "Z_SDK.DelayCallAction");

void DelayCallAction::DelayStart(float Time, std::function<void()> action) {
  core::StartDelayedCall(*this, Time, std::move(action));
}

void DelayCallAction::NextFrame(std::function<void()> action) {
  core::StartNextFrameCall(*this, std::move(action));
}

void DelayCallAction::AddRoutine(const std::string& name, engine::Routine routine) {
  m_Routines.Add(*this, name, std::move(routine));
}

void DelayCallAction::RemoveRoutine(const std::string& name) { m_Routines.Remove(name); }

void DelayCallAction::RemoveAllRoutine() { m_Routines.RemoveAll(); }

void DelayCallAction::AddUpdateAction(const std::string& name, UpdateAction action) {
  if (isRunAction) {
    // Only additions of this pass are compared. If "a" is already in updateActions, a new "a" is
    // accepted here, the old one may still run in this pass, and the merge then replaces it.
    auto dup = std::find_if(updateActionsTempDic.begin(), updateActionsTempDic.end(),
                            [&](const Entry& e) { return e.name == name; });
    if (dup != updateActionsTempDic.end()) {
      engine::Debug::LogError("DelayCallAction.AddUpdateAction: an action named \"" + name +
                              "\" was already added in this frame");
      return;
    }
    updateActionsTempDic.push_back({name, std::move(action)});
    return;
  }
  // A replaced action loses its place: the new one goes to the end and runs last.
  RemoveUpdateAction(name);
  updateActions.push_back({name, std::move(action)});
}

void DelayCallAction::RemoveUpdateAction(const std::string& name) {
  if (isRunAction) {
    // Removing "a" and then adding it in one pass leaves the new "a" waiting for the merge; adding
    // and then removing it leaves neither.
    for (auto& e : updateActions)
      if (e.name == name && e.action) {
        e.action = nullptr;
        removedDuringPass = true;
      }
    // One added earlier in this pass never starts.
    std::erase_if(updateActionsTempDic, [&](const Entry& e) { return e.name == name; });
    return;
  }
  std::erase_if(updateActions, [&](const Entry& e) { return e.name == name; });
}

void DelayCallAction::RemoveAllUpdateAction() {
  if (isRunAction) {
    for (auto& e : updateActions) e.action = nullptr;
    updateActionsTempDic.clear();
    removedDuringPass = true;
    return;
  }
  updateActions.clear();
}

bool DelayCallAction::HasUpdateAction(const std::string& name) const {
  // Emptied entries do not count, so a name removed during a pass is reported as gone at once.
  auto named = [&](const Entry& e) { return e.name == name && e.action; };
  return std::any_of(updateActions.begin(), updateActions.end(), named) ||
         std::any_of(updateActionsTempDic.begin(), updateActionsTempDic.end(), named);
}

void DelayCallAction::Update() {
  // Additions are deferred only during a pass and merged at its end, so an empty list means that
  // none are waiting.
  if (updateActions.empty()) return;
  const float dt = static_cast<float>(engine::Runtime::Get().deltaTime());
  isRunAction = true;
  const size_t count = updateActions.size();  // additions wait in the temp list
  for (size_t i = 0; i < count; ++i) {
    if (!updateActions[i].action) continue;
    // The copy keeps the callable alive if it empties its own entry. It is made afresh each frame,
    // so changes an action makes to its by-value captures are lost; lasting state must sit behind
    // a pointer or reference.
    UpdateAction action = updateActions[i].action;  // it may remove itself
    // An exception must not leave the loop, or isRunAction would stay true and later additions
    // would be deferred outside a pass.
    engine::Guarded("DelayCallAction update action", [&] { action(dt); });
  }
  isRunAction = false;
  if (removedDuringPass) {
    std::erase_if(updateActions, [](const Entry& e) { return !e.action; });
    removedDuringPass = false;
  }
  if (!updateActionsTempDic.empty()) {
    auto additions = std::move(updateActionsTempDic);
    updateActionsTempDic.clear();
    // isRunAction is already false, so these calls take the direct path and replace entries of the
    // same name.
    for (auto& e : additions) AddUpdateAction(e.name, std::move(e.action));
  }
}

}  // namespace Z_SDK
