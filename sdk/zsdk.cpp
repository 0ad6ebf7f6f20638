#include "sdk/zsdk.h"

#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "engine/debug.h"
#include "engine/game_object.h"

ZK_REGISTER_COMPONENT(ZSDK);

namespace {
engine::Ref<ZSDK>& Slot() {
  static engine::Ref<ZSDK> slot;
  return slot;
}
}  // namespace

ZSDK* ZSDK::Instance() {
  auto& slot = Slot();
  if (slot) return slot.get();
  engine::GameObject* object = engine::GameObject::Find("Z_SDK");
  if (!object) {
    object = engine::GameObject::Create("Z_SDK");
    engine::DontDestroyOnLoad(object);
  }
  ZSDK* sdk = object->GetComponent<ZSDK>();
  if (!sdk) sdk = object->AddComponent<ZSDK>();
  if (!sdk) {
    engine::Debug::LogWarning(" ZSDK is NUll");
    return nullptr;
  }
  slot = sdk;
  return sdk;
}

std::string ZSDK::ChannelName() { return Z_SDK::Tools::ChannelName(); }

void ZSDK::GetServerTime() {
  if (Z_SDK::GetServerTime::NTPServerTime() <= 0) Z_SDK::GetServerTime::DataStandardTime();
}

void ZSDK::AlertCallBack(const std::string& id) {
  if (OnAlertCallBack) OnAlertCallBack(id);
}
