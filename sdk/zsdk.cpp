#include "sdk/zsdk.h"

#include <utility>
#include <vector>

#include "core/asset/asset.h"
#include "core/events/event_center.h"
#include "core/events/event_center_name.h"
#include "core/get_server_time.h"
#include "core/json/json_util.h"
#include "core/sdk_platform.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "core/threading/loom.h"
#include "core/timing/sdk_delay_call_action.h"
#include "core/timing/time_mgr.h"
#include "core/user_data.h"
#include "core/zip/zip_helper.h"
#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/debug.h"
#include "engine/font.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "sdk/ad_manager.h"
#include "sdk/analyze_init.h"
#include "sdk/android_java_class_mgr.h"

ZK_REGISTER_COMPONENT(ZSDK);

namespace {
engine::Ref<ZSDK>& Slot() {
  static engine::Ref<ZSDK> slot;
  return slot;
}

std::string NetworkName(const std::any& args) {
  if (auto* s = std::any_cast<std::string>(&args)) return *s;
  return "";
}

struct AlertTexts {
  const char* title;
  const char* message;
  const char* button;
};

AlertTexts NetworkErrorTexts() {
  if (Z_SDK::Tools::IsChinese())
    return {"网络错误",
            "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
            "退出游戏"};
  if (engine::Application::systemLanguage() == engine::SystemLanguage::Japanese)
    return {"ネットワークエラー",
            "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございま"
            "す。",
            "クローズ"};
  return {"Network error",
          "Please enable network and try again, indie game development is not easy, please "
          "understand and support us!",
          "Exit"};
}

// The pop-ups show their texts with it when the font bundle has no font of
// its own; the window front-end draws it with the system's CJK font.
std::shared_ptr<engine::Font> DefaultFont() {
  return engine::Font::Make("SourceHanSansCN-Regular");
}

std::shared_ptr<engine::Font> HanSansFontOf(const std::shared_ptr<engine::AssetBundle>& bundle) {
  if (!bundle) return nullptr;
  for (const engine::AssetRef& ref : bundle->LoadAllAssets(engine::AssetType::Font))
    if (auto f = ref.As<engine::Font>(); f && f->name.find("HanSans") != std::string::npos)
      return f;
  return nullptr;
}
}  // namespace

bool ZSDK::alertIsShow = false;

void ZSDK::ResetForTests() {
  alertIsShow = false;
}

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

std::string ZSDK::ChannelName() {
  return Z_SDK::Tools::ChannelName();
}

bool ZSDK::IsHardCore() {
  return Z_SDK::Tools::IsHardCore();
}

int ZSDK::GetNowLanguage() {
  if (Z_SDK::Tools::IsChinese()) return 1;
  if (engine::Application::systemLanguage() == engine::SystemLanguage::Japanese) return 6;
  return 2;
}

void ZSDK::CheckAndShowNetworkError() {
  ZSDK* sdk = Instance();
  if (!sdk || !sdk->StartNetWorkCheck) return;
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable)
    return;
  AlertTexts texts = NetworkErrorTexts();
  if (alertIsShow) return;
  alertIsShow = true;
  Z_SDK::Tools::ShowNativeAlert(texts.title, texts.message, texts.button, "",
                                [] { engine::Application::Quit(); });
}

bool ZSDK::IsLogin() const {
  if (Z_SDK::Tools::IsMiniGame() || Z_SDK::Platform::IsJwf) return _isLogin;
  return true;
}

void ZSDK::ShowWeb(const std::string& url) {
  if (engine::Application::isEditor()) {
    engine::Application::OpenURL(url);
    return;
  }
  ShowWebView(url);
}

void ZSDK::ShowWebView(const std::string& url) {
  AndroidJavaClassMgr::Instance().ShowPrivacyWeb(url);
}

void ZSDK::ExitGame() {
  AdManager::ExitGame();
}

void ZSDK::UnZip(const std::string& path, const std::string& destination,
                 std::function<void(bool ok, const std::string& message)> callback) {
  // Both the unzip job and a Java reply may answer; the first one counts.
  auto pending =
      std::make_shared<std::function<void(bool, const std::string&)>>(std::move(callback));
  auto once = [pending](bool ok, const std::string& message) {
    auto step = std::exchange(*pending, nullptr);
    if (step) step(ok, message);
  };
  OnUnZipCallBack = once;
  Z_SDK::ZipHelper::AsyncUnZip(path, destination, once, "");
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
  engine::PlayerPrefs::SetInt("GamePrivacyOk", 1);
}

void ZSDK::IdafCallBack(const std::string& id) {
  engine::Debug::Log("===IOS IDFA:" + id);
  Z_SDK::Tools::IOSADFA = id;
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::IDFA, id);
}

void ZSDK::UnZipCallBack(const std::string& result) {
  if (OnUnZipCallBack) OnUnZipCallBack(result == "1", "");
}

void ZSDK::DeviceInfo(const std::string& json) {
  if (json.empty()) return;
  auto parsed = Zelkor::Core::JsonUtil::Parse(json, "DeviceInfo");
  if (!parsed || !parsed->is_object()) return;
  auto it = parsed->find("device_id");
  if (it == parsed->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return;
  Zelkor::Core::UserData::GetData().SetDeviceID(Z_SDK::Tools::md5(it->get<std::string>()));
}

void ZSDK::Init() {
  if (IsSdkInit) return;
  namespace Tools = Z_SDK::Tools;
  engine::Debug::Log("===渠道:" + Tools::GetChannelStr() +
                     " --渠道ID:" + std::to_string(Tools::GetChannelID()));
  engine::Debug::Log("===版本:" + Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode());
  engine::Application::set_targetFrameRate(60);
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

void ZSDK::Start() {
  StartCoroutine(CheckNetWork(), "CheckNetWork");
  StartCoroutine(IWiatFont(), "IWiatFont");
  StartCoroutine(IOnlineGA(), "IOnlineGA");
}

void ZSDK::Update() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ExitGame();
}

engine::Routine ZSDK::CheckNetWork() {
  for (;;) {
    co_await engine::WaitSeconds(3);
    CheckAndShowNetworkError();
  }
}

engine::Routine ZSDK::IWiatFont() {
  using Zelkor::Asset::Asset;
  // Nothing else asks for the font bundle, so the wait starts its load; a
  // bundle that is missing ends the load too, and the pop-ups then get the
  // default font instead of waiting for ever.
  if (!Asset::_Loader) co_await Asset::Init();
  auto ended = std::make_shared<bool>(false);
  Asset::LoadABAsync(
      kFontBundle, [ended] { *ended = true; }, [ended] { *ended = true; });
  auto loaded = [ended] { return *ended || Asset::HasAb(kFontBundle); };
  co_await engine::WaitUntil(loaded);
  std::shared_ptr<engine::Font> found = HanSansFontOf(Asset::GetAssetBundle(kFontBundle));
  if (!found && !font) {
    engine::Debug::LogWarning("==bundle [font] has no HanSans font: the default font is used");
    found = DefaultFont();
  }
  if (found) font = found;
}

engine::Routine ZSDK::IOnlineGA() {
  for (;;) {
    Zelkor::Core::UserData::GetData().AddTotalTime(interval);
    co_await engine::WaitSeconds(interval);
  }
}

void ZSDK::OnDestroy() {
  Z_SDK::EventCenter::RemoveEvent(this);
  if (Slot().get() == this) Slot() = {};
}

void ZSDK::OnPlayVideoName(const std::any& args) {
  engine::Debug::Log("ZSDK====播放激励 " + NetworkName(args) + " 广告");
}

void ZSDK::OnPlayInterstitialName(const std::any& args) {
  engine::Debug::Log("ZSDK====播放插页 " + NetworkName(args) + " 广告");
}
