/*
 * Takes the game from waking to play and through its trips to the background. Awake starts the
 * authentication flow, whose callback runs ShowLogo; that loads the bundles, then the game data,
 * then waits for the server time. Three flags record the progress: LoadAssetBundlOk after the
 * data, IsGetServerTime after the time, and IsGameStart once a case has opened. Update,
 * OnApplicationPause and SendLocalNotification check these flags, so they must be set in that
 * order and only when their step is really done.
 */
#include "game/shell/game_manager.h"

#include <fmt/format.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "core/events/notification_center.h"
#include "core/events/notification_name.h"
#include "core/get_server_time.h"
#include "core/helpers/engine_extensions.h"
#include "core/http_client.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "core/timing/routine_manager.h"
#include "engine/application.h"
#include "engine/audio_source.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/player_prefs.h"
#include "engine/rect_mask_2d.h"
#include "engine/runtime.h"
#include "engine/text_asset.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/init_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_start.h"
#include "game/state/game_data_assets.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/text_id.h"
#include "sdk/local_notification.h"
#include "sdk/zsdk.h"
#include "services/auth_data.h"
#include "services/authentication_flow.h"

ZK_REGISTER_COMPONENT(GameManager);

namespace {

engine::Ref<GameManager> g_gameManager;

// Takes seconds since the epoch and gives local time for the log. The text has 19 characters, so
// the buffer of 32 is enough.
std::string LocalDateTime(int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

}  // namespace

GameManager* GameManager::Instance() {
  return g_gameManager.get();
}

std::string& GameManager::ReviewHost() {
  // Empty until the program names the maker's web host: no request then.
  static std::string host;
  return host;
}

void GameManager::Awake() {
  IsGameStart = false;
  g_gameManager = engine::Ref<GameManager>(this);
  engine::Application::set_targetFrameRate(60);
  engine::Application::set_backgroundLoadingPriority(engine::ThreadPriority::High);
  // The provider looks the global up at each call instead of capturing this object, so after
  // OnDestroy it gives null.
  RoutineManager::SetHostObjectProvider(
      [] { return g_gameManager ? g_gameManager->gameObject() : nullptr; });
  engine::Ref<GameManager> self(this);
  // The flow may answer later, so the callback holds a Ref and checks it before use.
  Authentication_Flow::Init([self] {
    if (self) self->ShowLogo();
  });
  AuthData::SaveAgreement("1");
  if (Z_SDK::Tools::IsHardCore()) {
    engine::Debug::Log("== IsHardCore:true");
    ReqIsCheck();
  } else {
    engine::Debug::Log("== IsHardCore:false");
  }
}

void GameManager::OnDestroy() {
  // Clears the global only if it still names this object; a newer manager that has taken the place
  // is left alone.
  if (g_gameManager.get() == this) g_gameManager = {};
}

void GameManager::ShowLogo() {
  if (ZSDK* sdk = ZSDK::Instance()) sdk->Init();
  auto& abm = AssetBundleManager::Instance();
  abm.Init();
  // All loads are requested before the coroutine starts, so its first look already sees them
  // pending.
  for (AssetBundleNames name : kAllAssetBundleNames) abm.LoadAssetBundleAsync(name);
  StartCoroutine(WaitForLoadAllAssetBundles(), "WaitForLoadAllAssetBundles");
}

engine::Routine GameManager::WaitForLoadAllAssetBundles() {
  while (AssetBundleManager::Instance().IsLoadAseetBundle()) co_await engine::NextFrame();
  Init();
  // Init leaves the flag false when the game data failed to load. The coroutine then ends here:
  // IsGetServerTime stays false, and neither play updates nor pause handling begin.
  if (!LoadAssetBundlOk) co_return;
  co_await GetServerTime();
}

void GameManager::Init() {
  // The state store reads its tables from the bundle "gamedatas".
  GameDataAssets::SetSource([](const std::string& assetName) -> std::optional<std::string> {
    auto text = AssetBundleManager::Instance().LoadAsset<engine::TextAsset>(
        AssetBundleNames::gamedatas, assetName);
    if (!text) return std::nullopt;
    std::string s = text->text();
    // Drops a UTF-8 byte order mark, three bytes at the very start, so that the table's reader
    // gets the text alone.
    if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
    return s;
  });
  GameDataManager::Init();
  if (!GameDataManager::IsGameDataInit) {
    // Any save from here on would be written over saves that were not read.
    engine::Debug::LogError(
        "the game data could not be loaded (see the error above): the boot stops");
    return;
  }
  GameDataManager::SaveSetting("Mission0", "1");
  // Set only after the data has loaded; WaitForLoadAllAssetBundles and OnApplicationPause rely on
  // it.
  LoadAssetBundlOk = true;
  (void)Z_SDK::Tools::GetIdfa();
}

// Polls once a frame with no time limit. ServerTime is stored before ServerBackInfo runs, and
// IsGetServerTime is raised last, so whoever sees the flag finds the time data already set up.
engine::Routine GameManager::GetServerTime() {
  while (!Z_SDK::GetServerTime::IsGetServerTime()) co_await engine::NextFrame();
  GameDataManager::ServerTime = Z_SDK::GetServerTime::NTPServerTime();
  ServerBackInfo(Z_SDK::Tools::GetNowTimeStamp());
  IsGetServerTime = true;
}

// The first row with the channel wins. BootGame supplies a row for GooglePlay only, so that
// channel starts with 80 stamina, 20 gold and 3 hints, while the others get the fallback of 110, 5
// and 5.
DefaultValue GameManager::GetDefaultValue(GameChannel gameChannel) const {
  for (const auto& row : config)
    if (row.channel == gameChannel) return row;
  DefaultValue fallback;
  fallback.channel = GameChannel::TapTap_Free;
  fallback.m_MaxAnalyzeQueue = 2;
  fallback.m_HP = 110;
  fallback.m_Gold = 5;
  fallback.m_TipNum = 5;
  fallback.m_IsOpenSound = true;
  return fallback;
}

// Runs at boot and again from StartMission while the guide is unfinished. The time data is set up
// anew on each call, but the install defaults are skipped once SaveInstallTime reads true, so they
// do not overwrite a player's progress.
void GameManager::ServerBackInfo(int64_t nowTime) {
  engine::Debug::Log("-----ServerBackInfo 时间:------ " + std::to_string(nowTime) + "   [" +
                     LocalDateTime(nowTime) + "]");
  DefaultValue d = GetDefaultValue(m_GameChannel);
  GameDataManager::InitTimeData();
  GameDataManager::ServerBackInfo = true;
  if (GameDataManager::GetSetttingData("SaveInstallTime", false)) return;
  GameDataManager::SaveInstallDefaults(d, nowTime);
}

// The bundle manager is updated from the first frame on; the game data waits for all three
// conditions, as it needs a started case, a known time and loaded saves.
void GameManager::Update() {
  AssetBundleManager::Instance().Update();
  if (IsGameStart && IsGetServerTime && GameDataManager::IsGameDataInit)
    GameDataManager::Instance().Update();
}

// ---- review setting ----

void GameManager::ReqIsCheck() {
  int appVer = EngineExtensions::ToInt(Z_SDK::Tools::GetAppVersionCode(), 0);
  // A version stored by ApplyReviewSetting has had its answer, so it is not asked about again
  // until the version code changes.
  if (engine::PlayerPrefs::GetInt("appVerCode", 0) == appVer) return;
  if (ReviewHost().empty()) {
    engine::Debug::LogWarning("review setting: no web host is set; the request is not sent");
    return;
  }
  engine::Ref<GameManager> self(this);
  Zelkor::Core::HttpClient::Get(ReviewHost() + kReviewPath,
                                [self, appVer](Zelkor::Core::HttpRet& ret) {
                                  // The reply can arrive after the manager is gone; the Ref then
                                  // tests false and the reply is dropped.
                                  if (!self) return;
                                  bool ok = ret.isOk();
                                  std::string text = ok ? ret.text() : std::string();
                                  self->ApplyReviewSetting(ok, text, appVer);
                                });
}

// Any reply that is failed, empty, malformed or without an entry for the channel changes nothing,
// so the next start asks again.
void GameManager::ApplyReviewSetting(bool ok, const std::string& text, int appVer) {
  if (!ok || text.empty()) return;
  // The last argument turns exceptions off: bad text yields a discarded value, which the next line
  // tests.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return;
  std::string channel = ZSDK::ChannelName();
  if (channel != "Xiaomi" && channel != "Oppo" && channel != "Vivo") return;
  auto it = doc.find(channel);
  if (it == doc.end() || !it->is_object()) return;
  const auto& entry = *it;
  for (const char* key : {"channelName", "isReview", "versionCode"})
    if (!entry.contains(key)) return;
  // Accepts a number as well as a string: 1 and "1" both give the text 1. Dumping a string would
  // keep its quotes, hence the separate case.
  auto asText = [](const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
  };
  int isReview = EngineExtensions::ToInt(asText(entry["isReview"]), 0);
  int versionCode = EngineExtensions::ToInt(asText(entry["versionCode"]), 0);
  // With appVer 12, an entry of version 12 under review sets only the flag for this run and stores
  // nothing. Version 12 not under review, or version 13 in either state, is stored and ends the
  // requests. Version 11 does neither.
  if (isReview == 1 && versionCode == appVer) {
    IsHardCoreCheck = true;
  } else if (versionCode >= appVer) {
    engine::PlayerPrefs::SetInt("appVerCode", appVer);
    engine::PlayerPrefs::SetInt("IsAppReview", 1);
    engine::PlayerPrefs::Save();
  }
}

// ---- cases ----

void GameManager::StartMission(int MissionIndex, std::function<void()> showCall, bool isCaseback) {
  // Case 0 before the guide is done refreshes the time data, and the install defaults if they are
  // still due.
  if (MissionIndex == 0 && !GameDataManager::IsGuideOk())
    ServerBackInfo(Z_SDK::Tools::GetNowTimeStamp());
  // Both the case-back mark and the case's data are set before OpenMission, whose callback opens
  // the panels.
  GameDataManager::Instance().isCaseBackGame = isCaseback;
  GameDataManager::InitMissinData(MissionIndex);
  engine::Ref<GameManager> self(this);
  MissionManager::Instance()->OpenMission(
      static_cast<MissionName>(MissionIndex), [self, showCall = std::move(showCall)] {
        // Leftovers of the hub and of an earlier case are closed before the masks go on and the
        // common window and main panel open. The caller's showCall runs last, when all of that is
        // in place.
        NotificationCenter::Instance().DoNotificationCenter(NotificationName::CoseGuessReason,
                                                            std::any(std::string()));
        if (InitPanel* ip = InitPanel::Instance())
          if (ip->m_DetectivePanel) ip->m_DetectivePanel->Close();
        auto* wm = WindowManager::Instance();
        for (WindowName w : {WindowName::Window_M4UnlockTip, WindowName::Window_M5UnlockTip,
                             WindowName::Window_M6UnlockTip, WindowName::Window_M7UnlockTip,
                             WindowName::Window_M8UnlockTip, WindowName::Window_M9UnlockTip,
                             WindowName::Window_M10UnlockTip, WindowName::Window_Analyze})
          wm->DestroyWindow(w);
        if (UIRoot* root = UIRoot::Instance()) {
          root->SetUIClipMaskEnabled(true);
          if (root->m_GameClipMask) root->m_GameClipMask->set_enabled(true);
          if (root->m_AllMaskImage)
            root->m_AllMaskImage->gameObject()->SetActive(root->m_IsShowAllImage);
        }
        wm->OpenWindow(WindowName::Window_Common);
        if (self) self->IsGameStart = true;
        MissionManager::Instance()->OpenPanelByName("MainPanel");
        if (showCall) showCall();
      });
}

// IsGameStart keeps its value, so Update goes on running the game data at the start window.
void GameManager::BackToStart() {
  MissionManager::Instance()->CloseMissionNow();
  WindowManager::Instance()->CloseWindow(WindowName::Window_Common);
  WindowManager::Instance()->OpenWindow(WindowName::Window_Start);
}

// Music and effects follow the game's speed through their pitch: 0.5 plays both at half speed. The
// sound manager is touched only if it already exists.
void GameManager::GameTimeScale(float Scale) {
  engine::Runtime::Get().set_timeScale(Scale);
  if (SoundManager::Exists()) {
    SoundManager* sm = SoundManager::Instance();
    if (sm->m_ASBGM) sm->m_ASBGM->set_pitch(Scale);
    if (sm->m_ASEffect) sm->m_ASEffect->set_pitch(Scale);
  }
}

// ---- background and back ----

void GameManager::OnApplicationPause(bool pause) {
  // Until the data and the time are there, neither direction is handled, since both branches read
  // them.
  if (!LoadAssetBundlOk || !IsGetServerTime) return;
  engine::Debug::Log(std::string("===========OnApplicationPause==============>") +
                     (pause ? "True" : "False"));
  if (pause) {
    int64_t now = Z_SDK::Tools::GetNowTimeStamp();
    if (isAppraiseing) {
      // Remembers when the player left for the rating; the return measures the absence from here.
      outTime = now;
      engine::Debug::Log("序进入后台时  评论" + std::to_string(outTime));
    }
    engine::Debug::Log("程序进入后台:" + std::to_string(now));
    SendLocalNotification();
    if (SoundManager::Exists()) SoundManager::Instance()->PauseBGM();
    return;
  }
  if (WindowBase* w = WindowManager::Instance()->FindWindow(WindowName::Window_Notification))
    if (w->IsOpen) w->gameObject()->SendMessage("AddNotitficationAward", "10");
  if (GameDataManager::IsGameDataInit) GameDataManager::InitTimeData();
  int64_t now = Z_SDK::Tools::GetNowTimeStamp();
  engine::Debug::Log("程序进入前台:" + std::to_string(now));
  if (isAppraiseing) {
    if (GameDataManager::IsAppraise()) {
      engine::Debug::Log("程序进入前台-评论过了:" + std::to_string(now));
    } else {
      engine::Debug::Log("程序进入前台-:" + std::to_string(now));
      // The reward needs more than 5 seconds away: leaving at 100 and returning at 106 earns it,
      // at 105 it does not. An outTime of 0 means no departure was recorded.
      if (outTime != 0 && now - outTime > 5) {
        // Marked before the gold is added; the next return takes the branch above and pays
        // nothing.
        GameDataManager::set_IsAppraise(true);
        GameDataManager::set_Gold(GameDataManager::Gold() + 5);
        if (UIRoot* root = UIRoot::Instance()) {
          std::string pattern = LanguageManager::GetText(TextID::RewardGold);
          std::string text;
          try {
            // The pattern comes from the language table, so a malformed one throws at run time;
            // the raw text is then shown and the gold is still kept.
            text = fmt::format(fmt::runtime(pattern), 5);
          } catch (const std::exception&) {
            text = pattern;
          }
          root->ShowFloatingText(text);
        }
        auto* wm = WindowManager::Instance();
        if (wm->FindWindow(WindowName::Window_Store)) wm->CloseWindow(WindowName::Window_Store);
        if (wm->FindWindow(WindowName::Window_Appraise))
          wm->CloseWindow(WindowName::Window_Appraise);
      }
    }
  }
  // Takes back the reminders that SendLocalNotification queued on leaving.
  if (IsGameStart) CleanNotification();
  if (SoundManager::Exists()) SoundManager::Instance()->PlayBGM();
}

// Queues up to six reminders, ids 1 to 6. CleanNotification cancels exactly this range, so a new
// id must be added there too.
void GameManager::SendLocalNotification() {
  if (!IsGameStart || !IsGetServerTime || !GameDataManager::IsGameDataInit) return;
  int64_t now = Z_SDK::Tools::GetNowTimeStamp();
  auto send = [](int id, int64_t delay, const char* key) {
    LocalNotification::SendNotification(id, static_cast<int32_t>(delay), "",
                                        LanguageManager::GetText(std::string(key)));
  };
  auto& gdm = GameDataManager::Instance();
  if (gdm.GetAnalyzeingCount() > 0)
    if (auto clue = gdm.GetAnalyzeingLeastFinishTime()) {
      // An analysis that has already ended is due at once, never in the past.
      int64_t delay = clue->ReasoningFinishTime - now;
      send(1, delay < 0 ? 0 : delay, "NT001");
    }
  if (GameDataManager::HP() < GameDataManager::maxHp) {
    // Time for one point times the points missing: at 300 seconds a point and 4 missing, 1200. The
    // widening to 64 bits comes before the product, so that cannot overflow an int.
    int64_t delay = static_cast<int64_t>(GameDataManager::resumeHpTime) *
                    (GameDataManager::maxHp - GameDataManager::HP());
    if (delay > 0) send(2, delay, "NT002");
  }
  int64_t sign = GameDataManager::RemainSignTime();
  if (sign > 0) send(3, sign, "NT003");
  // The last three have no condition; in seconds they fall two, three and seven days after
  // leaving.
  send(4, 172800, "NT004");
  send(5, 259200, "NT005");
  send(6, 604800, "NT006");
}

void GameManager::CleanNotification() {
  for (int id = 1; id <= 6; ++id) LocalNotification::CancelNotification(id);
}
