#include "services/nonage_checker.h"

#include "engine/game_object.h"
#include "services/auth_data.h"
#include "services/pop_nonage_tip.h"

ZK_REGISTER_COMPONENT(NonageChecker);

namespace {
engine::Ref<NonageChecker> g_instance;
}

NonageChecker* NonageChecker::instance() {
  return g_instance.get();
}

NonageChecker* NonageChecker::Ensure() {
  if (!g_instance) {
    engine::GameObject* object = engine::GameObject::Create("NonageChecker");
    engine::DontDestroyOnLoad(object);
    g_instance = engine::Ref<NonageChecker>(object->AddComponent<NonageChecker>());
  }
  return g_instance.get();
}

void NonageChecker::OnApplicationPause(bool paused) {
  if (paused || AuthData::GetIDNumber().empty()) return;
  Pop_NonageTip::IfNeedOpen(nullptr);
}

void NonageChecker::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}
