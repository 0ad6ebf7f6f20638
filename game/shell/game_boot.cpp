#include "game/shell/game_boot.h"

#include "app/dev_gui_pass.h"
#include "app/game_entry.h"
#include "core/sdk_tools_channel.h"
#include "core/time_sources.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/layout_loading.h"
#include "game/shell/shell_state_hooks.h"
#include "sdk/google_play_install_referrer.h"
#include "sdk/native_call_back.h"
#include "sdk/top_on_ad.h"
#include "sdk/zsdk.h"
#include "services/cos_settings.h"
#include "services/rating/rate_mgr.h"
#include "services/save_folder_swap.h"
#include "services/sdk_popup_hooks.h"
#include "services/sdk_prefab.h"
#include "services/service_hosts.h"

namespace {

// The store channel of a distribution channel.
GameChannel GameChannelOf(const std::string& channel) {
  if (channel == "GooglePlay") return GameChannel::GooglePlay;
  if (channel == "TapTap") return GameChannel::TapTap_Free;
  if (channel == "IOS_EN" || channel == "IOS_CN") return GameChannel::IOS;
  return GameChannel::None;
}

// The scene's first-install rows.
std::vector<DefaultValue> SceneDefaults() {
  DefaultValue google;
  google.name = "GooglePlay";
  google.channel = GameChannel::GooglePlay;
  google.m_MaxAnalyzeQueue = 2;
  google.m_HP = 80;
  google.m_Gold = 20;
  google.m_TipNum = 3;
  google.m_IsOpenSound = true;
  return {google};
}

// Every address the game talks to comes from the options; without them no
// time source is asked at all.
void ApplyServiceHosts(const app::ServiceHosts& hosts) {
  std::string ntpHost = hosts.ntp;
  int ntpPort = 123;
  if (auto colon = ntpHost.rfind(':'); colon != std::string::npos) {
    ntpPort = std::atoi(ntpHost.c_str() + colon + 1);
    ntpHost.resize(colon);
  }
  auto& sources = Z_SDK::TimeSources();
  if (!hosts.time.empty()) {
    // Every HTTP time source at the one time host, so several can agree.
    sources = Z_SDK::TimeSourceSettings::AllAt(hosts.time, ntpHost, ntpPort);
  } else {
    sources.httpCn.clear();
    sources.httpEn.clear();
  }
  if (ntpHost.empty()) {
    sources.ntpCn.clear();
    sources.ntpEn.clear();
  } else if (hosts.time.empty()) {
    sources.ntpCn = {{ntpHost, ntpPort}};
    sources.ntpEn = {{ntpHost, ntpPort}};
  }
  GameManager::ReviewHost() = hosts.web;
  // The stand-in answers for every host of the compliance services.
  ComplianceServiceHosts() = {hosts.web, hosts.web, hosts.web, hosts.web};
}

// The cloud save's credential service is one of the web services; its
// store answers at the storage host.
void ApplyCloudHosts(const app::ServiceHosts& hosts) {
  if (!hosts.web.empty())
    CosSettings::tokenHostHK = CosSettings::tokenHostPelsor = CosSettings::tokenHostDefault =
        hosts.web;
  if (!hosts.time.empty())
    CosSettings::timeHostCN = CosSettings::timeHostHK = CosSettings::timeHostGoogle = hosts.time;
  if (!hosts.storage.empty()) CosSettings::storageUrl = hosts.storage + "/cos/{0}";
}

}  // namespace

bool BootGame(const app::GameOptions& options, std::string& error) {
  // A restore of the saves that a crash cut short is finished (or undone)
  // before anything reads them.
  SaveFolderSwap::Recover(engine::Application::persistentDataPath());
  if (!options.channel.empty()) {
    if (auto id = Z_SDK::ParseChannelID(options.channel))
      Z_SDK::Tools::SetChannelID(*id);
    else
      engine::Debug::LogWarning("unknown channel " + options.channel + "; the build's own is kept");
  }
  ApplyServiceHosts(options.hosts);
  ApplyCloudHosts(options.hosts);
  // The program ships the bundles built for the phone; a desktop platform
  // has no bundle folder of its own.
  auto& settings = AssetBundleManager::Settings();
  settings.rootFolder = options.bundles_folder;
  settings.platformFolder = "Android";
  InstallShellStateHooks();
  // The SDK's pop-ups draw with the shared pictures, on the compliance
  // flow's overlay.
  SdkPrefabAssets() = BundleLayoutAssets();
  InstallSdkPopupOverlay();
  // The Java layer's replies have their receivers before the first scene.
  NativeCallBack::Create();
  ZSDK::Instance();
  // The ad network is registered before the first scene; it starts with
  // the SDK layer.
  TopOnRegister::Register();

  std::string path = options.content_folder + "/" + kFirstScenePath;
  auto layout = engine::Layout::Load(path, &error);
  if (!layout) return false;

  // The scene draws the room, the intro, the loading curtain and the snow
  // from the shared pictures: their bundles open with the scene, before the
  // game's start loads the rest in the background.
  auto& bundles = AssetBundleManager::Instance();
  if (bundles.Init())
    for (AssetBundleNames name : {AssetBundleNames::commtex, AssetBundleNames::others})
      bundles.LoadAssetBundle(AssetBundleNameText(name));

  engine::GameObject* root = engine::GameObject::Create("GameManager");
  engine::DontDestroyOnLoad(root);
  // The scene's values are in place before the root wakes and boots.
  root->SetActive(false);
  GameManager* gm = root->AddComponent<GameManager>();
  gm->m_GameChannel = GameChannelOf(Z_SDK::Tools::ChannelName());
  gm->config = SceneDefaults();
  root->SetActive(true);

  engine::LayoutInstance canvas = layout->Instantiate(nullptr, &BundleLayoutAssets());
  if (!canvas) {
    error = canvas.error;
    return false;
  }
  for (const auto& warning : canvas.warnings) engine::Debug::LogWarning("first scene: " + warning);
  // The rating prepares the store's review flow on its own once the first
  // scene is up.
  Zelkor::RateMgr::OnAfterSceneLoadRuntimeMethod();
#ifdef ZK_DEVELOPER_BUILD
  // The developer tools start with the game; a release build has none.
  app::BootDevTools();
#endif
  // Once the first scene is up: the install referrer a second later.
  GooglePlayInstallReferrer::Init();
  return true;
}

static const app::GameEntryRegistrar kRegistrar([](const app::GameOptions& options) {
  std::string error;
  if (BootGame(options, error)) return true;
  engine::Debug::LogError("boot: " + error);
  return false;
});
