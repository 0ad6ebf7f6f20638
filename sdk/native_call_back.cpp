/*
 * Takes messages from the Java layer and passes them on: ad results and the user id become events,
 * log lines go to the engine log, and the install referrer goes to the installed parser. Create
 * builds the receiving object and then opens the connection to Java. The referrer takes a detour
 * through Loom, so that it is parsed on the main thread.
 */
#include "sdk/native_call_back.h"

#include "core/events/event_center.h"
#include "core/threading/loom.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "platform/java_layer.h"
#include "sdk/talking_data_ga.h"

ZK_REGISTER_COMPONENT(NativeCallBack);

namespace {
using Z_SDK::EventCenter;
using Z_SDK::EventCenterName;

void RegisterLogProxy() {
  // Off Android there is no Java layer to take the proxy.
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
  try {
    platform::JavaLayer::Get().CallWithProxy(
        NativeCallBack::kAppTools, "regLog", NativeCallBack::kAndroidLog,
        [](const std::string& method, const std::string& text) {
          // Only ShowLog is acted on; calls to other methods of the proxy are ignored.
          if (method == "ShowLog") AndroidLog::ShowLog(text);
        });
  } catch (const std::exception&) {
    // No log proxy: the Java side's lines stay in the system log.
  }
}
}  // namespace

// Each object and the component are looked up before being made, so another call returns the
// existing receiver. The delivery and log proxy steps run on every call.
NativeCallBack* NativeCallBack::Create() {
  engine::GameObject* root = engine::GameObject::Find("Z_SDK");
  if (!root) {
    root = engine::GameObject::Create("Z_SDK");
    engine::DontDestroyOnLoad(root);
  }
  engine::GameObject* child = root->FindChild("NativeCallBack");
  if (!child) child = engine::GameObject::Create("NativeCallBack", root);
  NativeCallBack* receiver = child->GetComponent<NativeCallBack>();
  if (!receiver) receiver = child->AddComponent<NativeCallBack>();
  // Comes after the receiver is in place, so that messages delivered from here on find their
  // target.
  platform::JavaLayer::Get().EnsureDelivery();
  RegisterLogProxy();
  return receiver;
}

// Returns a reference so that the installer can assign to it. Being static, it can be set before a
// receiver exists; it is empty until then.
std::function<void(const std::string&)>& NativeCallBack::InstallReferrerParser() {
  static std::function<void(const std::string&)> parser;
  return parser;
}

void NativeCallBack::InterstitialClose(const std::string&) {
  EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void NativeCallBack::RewardClose(const std::string&) {
  EventCenter::SendEvent(EventCenterName::RewardClose);
}

// Reports the earned reward, separately from RewardClose, which reports only the closing.
void NativeCallBack::RewardCallBack(const std::string&) {
  EventCenter::SendEvent(EventCenterName::RewardComplete);
}

void NativeCallBack::InitCallBack(const std::string& text) {
  engine::Debug::Log("===InitCallBack:" + text);
}

void NativeCallBack::AdLog(const std::string& text) {
  engine::Debug::Log("[NativeLog]" + text);
}

void NativeCallBack::UidCallBack(const std::string& text) {
  engine::Debug::Log("[UidCallBack]" + text);
  // Stored before the event is sent, so a listener that reads the preference finds the new id.
  engine::PlayerPrefs::SetString("ThirdUID", text);
  engine::PlayerPrefs::Save();
  EventCenter::SendEvent(EventCenterName::UserInfo, text);
}

void NativeCallBack::InstallReferrer(const std::string& text) {
  engine::Debug::Log("=== [NativeCallBack] [InstallReferrer]" + text);
  // The reply may come before the SDK start made the dispatcher.
  Z_SDK::Loom::Initialize();
  // The text is captured by value because the action runs after this call has returned. The parser
  // is looked up only then, so one installed in the meantime is used; with none the text is
  // dropped.
  Z_SDK::Loom::QueueOnMainThread([text] {
    if (auto& parse = InstallReferrerParser()) parse(text);
  });
}

void NativeCallBack::onTalkingDataIntSuc(const std::string&) {
  TalkingDataGA::onInitSuc();
}

// Uses the same prefix as AdLog, so lines from both routes look alike in the log.
void AndroidLog::ShowLog(const std::string& str) {
  engine::Debug::Log("[NativeLog]" + str);
}
