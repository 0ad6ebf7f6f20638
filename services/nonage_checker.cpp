/*
 * Keeps one checker on an object that survives scene loads. A global Ref ties the methods
 * together: Ensure fills it when empty and OnDestroy empties it, so a later Ensure can build a new
 * checker.
 */
#include "services/nonage_checker.h"

#include "engine/game_object.h"
#include "services/auth_data.h"
#include "services/pop_nonage_tip.h"

ZK_REGISTER_COMPONENT(NonageChecker);

namespace {
engine::Ref<NonageChecker> g_nonageChecker;
}

NonageChecker* NonageChecker::instance() {
  return g_nonageChecker.get();
}

NonageChecker* NonageChecker::Ensure() {
  if (!g_nonageChecker) {
    engine::GameObject* object = engine::GameObject::Create("NonageChecker");
    engine::DontDestroyOnLoad(object);
    g_nonageChecker = engine::Ref<NonageChecker>(object->AddComponent<NonageChecker>());
  }
  return g_nonageChecker.get();
}

void NonageChecker::OnApplicationPause(bool paused) {
  // Without a saved ID number there is no birth date to judge.
  if (paused || AuthData::GetIDNumber().empty()) return;
  Pop_NonageTip::IfNeedOpen(nullptr);
}

void NonageChecker::OnDestroy() {
  // A different instance being destroyed must not clear the Ref to the current one.
  if (g_nonageChecker.get() == this) g_nonageChecker.reset();
}
