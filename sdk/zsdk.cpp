/*
 * Starts the SDK layer once on a persistent component and takes the Java layer's replies, passing
 * them on to callbacks, the event bus or the user record. Instance() finds or makes the component
 * and caches it in a slot, which OnDestroy empties again. Init() brings the services up in a fixed
 * order, then listens to two ad events only to log the network's name.
 */
#include "sdk/zsdk.h"

#include "core/events/event_center.h"
#include "core/events/event_center_name.h"
#include "core/get_server_time.h"
#include "core/json/json_util.h"
#include "core/sdk_tools_channel.h"
#include "core/threading/loom.h"
#include "core/timing/sdk_delay_call_action.h"
#include "core/timing/time_mgr.h"
#include "core/user_data.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "sdk/ad_manager.h"
#include "sdk/analyze_init.h"

ZK_REGISTER_COMPONENT(ZSDK);

namespace {
engine::Ref<ZSDK>& Slot() {
  static engine::Ref<ZSDK> slot;
  return slot;
}

// The pointer form of any_cast yields null instead of throwing, so a payload that is not exactly a
// std::string, a const char* for one, gives an empty name.
std::string NetworkName(const std::any& args) {
  if (auto* s = std::any_cast<std::string>(&args)) return *s;
  return "";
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
  // An object already in the scene may carry the component; adding another would make two facades.
  ZSDK* sdk = object->GetComponent<ZSDK>();
  if (!sdk) sdk = object->AddComponent<ZSDK>();
  if (!sdk) {
    engine::Debug::LogWarning(" ZSDK is NUll");
    return nullptr;
  }
  slot = sdk;
  return sdk;
}

std::string ZSDK::ChannelName() {
  return Z_SDK::Tools::ChannelName();
}

void ZSDK::GetServerTime() {
  if (Z_SDK::GetServerTime::NTPServerTime() <= 0) Z_SDK::GetServerTime::DataStandardTime();
}

void ZSDK::AlertCallBack(const std::string& id) {
  if (OnAlertCallBack) OnAlertCallBack(id);
}

void ZSDK::PrivacyCall(const std::string& /*text*/) {
  engine::Debug::Log("===同意了隐私协议===");
  if (OnPrivacyCall) OnPrivacyCall();
  // Stored whether or not a callback is set.
  engine::PlayerPrefs::SetInt("GamePrivacyOk", 1);
}

void ZSDK::IdafCallBack(const std::string& id) {
  engine::Debug::Log("===IOS IDFA:" + id);
  // Set before the event goes out, so a listener can already read it from Tools.
  Z_SDK::Tools::IOSADFA = id;
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::IDFA, id);
}

void ZSDK::UnZipCallBack(const std::string& result) {
  // Only an exact "1" is success; "0", "true" or an empty reply all give false.
  if (OnUnZipCallBack) OnUnZipCallBack(result == "1", "");
}

void ZSDK::DeviceInfo(const std::string& json) {
  if (json.empty()) return;
  auto parsed = Zelkor::Core::JsonUtil::Parse(json, "DeviceInfo");
  if (!parsed || !parsed->is_object()) return;
  auto it = parsed->find("device_id");
  if (it == parsed->end() || !it->is_string()) return;
  Zelkor::Core::UserData::GetData().SetDeviceID(Z_SDK::Tools::md5(it->get<std::string>()));
}

void ZSDK::Init() {
  if (IsSdkInit) return;
  namespace Tools = Z_SDK::Tools;
  engine::Debug::Log("===渠道:" + Tools::GetChannelStr() +
                     " --渠道ID:" + std::to_string(Tools::GetChannelID()));
  engine::Debug::Log("===版本:" + Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode());
  engine::Application::set_targetFrameRate(60);
  // The ad adapter's callbacks hand their events to this dispatcher, so it is up before AdManager.
  Z_SDK::Loom::Initialize();
  engine::Screen::set_sleepTimeout(engine::Screen::NeverSleep);
  GetServerTime();
  AnalyzeInit::Init();
  AdManager::Create();
  Zelkor::Core::TimeMgr::Instance();
  Z_SDK::EventCenter::AddEvent(this, Z_SDK::EventCenterName::PlayVideoName,
                               Z_SDK::EventAction(this, &ZSDK::OnPlayVideoName));
  Z_SDK::EventCenter::AddEvent(this, Z_SDK::EventCenterName::PlayInterstitialName,
                               Z_SDK::EventAction(this, &ZSDK::OnPlayInterstitialName));
  if (auto* delay = Z_SDK::DelayCallAction::Instance())
    delay->DelayStart(0.5f, [] { Z_SDK::Tools::InitSelfCrash(); });
  Zelkor::Core::UserData::GetData().AddStartCount();
  IsSdkInit = true;
}

void ZSDK::OnDestroy() {
  // Both listeners were added with this object as owner; left on the bus they would point at a
  // destroyed component.
  Z_SDK::EventCenter::RemoveEvent(this);
  // Another instance going away must not clear the slot of the one in use.
  if (Slot().get() == this) Slot() = {};
}

void ZSDK::OnPlayVideoName(const std::any& args) {
  engine::Debug::Log("ZSDK====播放激励 " + NetworkName(args) + " 广告");
}

void ZSDK::OnPlayInterstitialName(const std::any& args) {
  engine::Debug::Log("ZSDK====播放插页 " + NetworkName(args) + " 广告");
}
