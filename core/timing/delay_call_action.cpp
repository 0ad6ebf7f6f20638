/*
 * Keeps one host component and runs delayed calls and named routines as coroutines on it. Instance
 * finds or makes that host, and the other methods pass it to the core timing helpers. Named
 * routines are tracked in m_Routines, while delayed calls are not recorded.
 */
#include "core/timing/delay_call_action.h"

#include "core/singletons/component_singleton_creator.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/object.h"

ZK_REGISTER_COMPONENT(DelayCallAction);

namespace {
engine::Ref<DelayCallAction> g_delayCallAction;
}

DelayCallAction* DelayCallAction::Instance() {
  DelayCallAction* live = g_delayCallAction.get();
  // A host that is already being destroyed counts as gone, so while playing a new one replaces it.
  if (live && !Zelkor::Core::ComponentSingletonCreator::IsDying(live)) return live;
  if (!engine::Application::isPlaying()) {
    engine::Debug::LogWarning(
        "DelayCallAction: the host cannot be made here; a DelayCallAction component placed in a "
        "scene by hand is to be taken out of it");
    return nullptr;
  }
  engine::GameObject* object = engine::GameObject::Create(ObjectName);
  g_delayCallAction = object->AddComponent<DelayCallAction>();
  engine::DontDestroyOnLoad(object);
  return g_delayCallAction.get();
}

void DelayCallAction::DelayStart(float Time, std::function<void()> action) {
  // The returned handle is dropped, so RemoveRoutine, which looks up names, cannot cancel this
  // call.
  core::StartDelayedCall(*this, Time, std::move(action));
}

void DelayCallAction::DelayStart(core::Frames /*Frame*/, std::function<void()> action) {
  core::StartNextFrameCall(*this, std::move(action));
}

void DelayCallAction::AddRoutine(const std::string& name, engine::Routine routine) {
  m_Routines.Add(*this, name, std::move(routine));
}

void DelayCallAction::RemoveRoutine(const std::string& name) {
  m_Routines.Remove(name);
}
