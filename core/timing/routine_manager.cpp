/*
 * Provides one component that runs delayed calls and named routines, placed on an object chosen by
 * a replaceable provider. Instance looks for a live component first, then asks the provider, and
 * makes an object of its own as a last resort. The remaining methods start and stop coroutines on
 * that component.
 */
#include "core/timing/routine_manager.h"

#include "core/singletons/component_singleton_creator.h"
#include "engine/object.h"

ZK_REGISTER_COMPONENT(RoutineManager);

namespace {
engine::Ref<RoutineManager> m_Instance;
std::function<engine::GameObject*()> g_host_provider;
}  // namespace

RoutineManager* RoutineManager::Instance() {
  RoutineManager* live = m_Instance.get();
  if (live && !Zelkor::Core::ComponentSingletonCreator::IsDying(live)) return live;
  // The provider is asked only when a component has to be made, so setting one later does not move
  // a live manager.
  engine::GameObject* host = g_host_provider ? g_host_provider() : nullptr;
  if (!host || !host->IsAlive()) {
    host = engine::GameObject::Create(FallbackObjectName);
    // Only the fallback object is marked to survive scene changes here; a provided object keeps
    // the lifetime its owner gave it.
    engine::DontDestroyOnLoad(host);
  }
  m_Instance = host->AddComponent<RoutineManager>();
  return m_Instance.get();
}

void RoutineManager::SetHostObjectProvider(std::function<engine::GameObject*()> provider) {
  g_host_provider = std::move(provider);
}

void RoutineManager::DelayStart(float Time, std::function<void()> action) {
  core::StartDelayedCall(*this, Time, std::move(action));
}

void RoutineManager::DelayStart(core::Frames /*Frame*/, std::function<void()> action) {
  core::StartNextFrameCall(*this, std::move(action));
}

void RoutineManager::AddRoutine(const std::string& name, engine::Routine routine) {
  m_Routines.Add(*this, name, std::move(routine));
}

void RoutineManager::RemoveRoutine(const std::string& name) { m_Routines.Remove(name); }
