/*
 * Runs the analytics and crash-reporter starters against JSON records that the tests write into a
 * temporary resource root, and reads the outcome from recorded Java calls, log lines and the crash
 * reporter's state. The channel has to be chosen before a record is read, because the record's
 * path contains the channel name. Some readers cache their first lookup, so a record also has to
 * be written before any starter or reader that needs it. The later tests turn to the readers
 * themselves: their paths, caches and defaults, and the records kept under content/resources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/get_server_time.h"
#include "core/json/json_util.h"
#include "core/user_data.h"
#include "sdk/ad_manager.h"
#include "sdk/analyze_init.h"
#include "sdk/native_call_back.h"
#include "sdk/sdk_config_assets.h"
#include "sdk/store_ad_assets.h"
#include "sdk/zsdk.h"
#include "sdk_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Z_SDK::ChannelID;

// The built-in resources of a test: records written where the readers look.
class AnalyticsStart : public sdk_test::SdkTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the root and channel chosen after it are the ones in
    // force when a test body starts.
    SdkTest::SetUp();
    engine::Resources::SetRoot(res_.path());
    OnChannel(ChannelID::Vivo);
  }
  void Write(const std::string& path, const std::string& json) {
    // The path is given as the readers ask for it, without an extension: "PGSIDAsset" becomes
    // PGSIDAsset.json under the temporary root.
    fs::path file = fs::path(res_.path()) / (path + ".json");
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // reader runs. Opening truncates, so writing the same path again replaces the record.
    std::ofstream(file) << json;
  }
  void WriteAnalyze(const std::string& json) { Write("ZSDK/Android/Vivo/AnalyzeAsset", json); }
  int Alerts() { return java().CountCalls("ShowAlert"); }
  testing_support::TempDir res_;
};

// With the authentication hook answering true, AnalyzeInit alone leads to the Java call. Its
// arguments are the app id from the record and the channel name.
TEST_F(AnalyticsStart, TalkingDataStartsAtOnceForAnAuthenticatedPlayer) {
  OnAndroid();
  WriteAnalyze(R"({"TalkingDataAppId": "TD-APP"})");
  AnalyzeInit::IsAuthenticated() = [] { return true; };
  AnalyzeInit::Init();
  ASSERT_EQ(java().CountCalls("init"), 1);
  // The count asserted above guarantees that this loop meets exactly one matching call; without
  // it, a run with no call would pass unnoticed.
  for (auto& c : java().Calls())
    if (c.method == "init") {
      EXPECT_EQ(c.args, (std::vector<std::string>{"TD-APP", "Vivo"}));
    }
  // Started once per run, whoever asks again.
  TalkingDataInit::Init();
  TalkingDataInit::a("Vivo");
  EXPECT_EQ(java().CountCalls("init"), 1);
}

// The hook answers false throughout, also during the second start. So the authentication gate sits
// in AnalyzeInit::Init, and a direct TalkingDataInit::Init passes it by.
TEST_F(AnalyticsStart, WithoutAuthenticationTalkingDataWaitsForTheComplianceFlow) {
  OnAndroid();
  WriteAnalyze(R"({"TalkingDataAppId": "TD-APP"})");
  AnalyzeInit::IsAuthenticated() = [] { return false; };
  AnalyzeInit::Init();
  EXPECT_EQ(java().CountCalls("init"), 0);
  TalkingDataInit::Init();  // the flow stores the authentication
  EXPECT_EQ(java().CountCalls("init"), 1);
}

TEST_F(AnalyticsStart, GooglePlayStartsTalkingDataWithoutAuthentication) {
  OnAndroid();
  OnChannel(ChannelID::GooglePlay);
  // Written by full path, because WriteAnalyze writes to the Vivo folder and the channel has just
  // been changed to GooglePlay.
  Write("ZSDK/Android/GooglePlay/AnalyzeAsset", R"({"TalkingDataAppId": "TD-GP"})");
  AnalyzeInit::Init();
  EXPECT_EQ(java().CountCalls("init"), 1);
}

TEST_F(AnalyticsStart, WithoutAnAppIdTalkingDataIsSkippedWithAWarningOnce) {
  OnAndroid();
  // The record exists but lacks the TalkingData id, so the test covers an absent field and not an
  // absent record. Two starts follow, yet the warning is expected once.
  WriteAnalyze(R"({"BuglyAppID": "B-1"})");
  TalkingDataInit::Init();
  TalkingDataInit::a("Vivo");
  EXPECT_EQ(java().CountCalls("init"), 0);
  EXPECT_EQ(CountLogs(engine::LogType::Warning,
                      "渠道 [Vivo] ===AnalyzeAsset 中未发现 TalkingData 未配置跳过加载"),
            1);
}

TEST_F(AnalyticsStart, AUmengKeyRaisesTheAlertAndTheStartGoesOn) {
  OnAndroid();
  WriteAnalyze(R"({"UmengAppKey": "UM-1", "BuglyAppID": "B-1"})");
  Write("ZSDK/Android/Vivo/BeaconAsset", R"({"AppKey": ""})");
  // The answer must be in place before Init, since the beacon start copies the app version into
  // its record during that call. The record file itself holds no version.
  java().SetAnswer("appVer", std::string("2.3.0"));
  AnalyzeInit::Init();
  ASSERT_EQ(Alerts(), 1);
  for (auto& c : java().Calls())
    if (c.method == "ShowAlert") {
      EXPECT_EQ(c.args,
                (std::vector<std::string>{"activity", "警告",
                                          "你配置了友盟统计ID,但是你没有使用宏定义", "确定", ""}));
    }
  // A configured key takes the alert branch in place of the skip branch, so the "not configured"
  // line must be absent.
  EXPECT_EQ(CountLogs("[友盟] 未配置跳过加载"), 0);
  // Beacon went on: its record took the app version.
  ASSERT_TRUE(BeaconAsset::GetConfig());
  EXPECT_EQ(BeaconAsset::GetConfig()->Version, "2.3.0");
  EXPECT_EQ(CountLogs("渠道 [Vivo] ===未发现 [腾讯灯塔统计] 未配置跳过加载"), 1);
  EXPECT_EQ(platform::CrashReporter::Get().StartedWith(), std::optional<std::string>("B-1"));
}

// One row of the table: a record with a single field, the starter that reads it, and the alert
// text expected from it.
struct AlertCase {
  const char* record;  // AnalyzeAsset fields, or the BeaconAsset ones for Beacon
  bool beacon;
  std::function<void()> start;
  const char* message;  // nullptr: no alert
};

// An app id, a secret key or an app name is enough on its own to raise the alert, while a channel
// field is not. For example, GDTActionSecretKey alone gives one alert and GDTActionChannel alone
// gives none.
TEST_F(AnalyticsStart, EachSwitchedOffServiceAlertsOnlyWhenAnAccountIsConfigured) {
  OnAndroid();
  const AlertCase cases[] = {
      {R"({"GDTActionAppID": "g"})", false, [] { GDTActionTrackAdapter::Init(); },
       "你配置 [广点通] 归因ID,但是你没有使用[宏定义]"},
      {R"({"GDTActionSecretKey": "s"})", false, [] { GDTActionTrackAdapter::Init(); },
       "你配置 [广点通] 归因ID,但是你没有使用[宏定义]"},
      {R"({"GDTActionChannel": "c"})", false, [] { GDTActionTrackAdapter::Init(); }, nullptr},
      {R"({"BDActionAppID": "b"})", false, [] { BDTrackAdapter::Init(); },
       "你配置 [数说] 归因[ID],但是你没有使用[宏定义]"},
      {R"({"BDActionAppName": "n"})", false, [] { BDTrackAdapter::Init(); },
       "你配置 [数说] 归因[ID],但是你没有使用[宏定义]"},
      {R"({"UmengChannel": "u"})", false, [] { UmengInit::Init(); }, nullptr},
      {R"({"AppKey": "k"})", true, [] { BeaconAction::Init(); },
       "你配置了[腾讯灯塔]ID,但是你没有使用宏定义"},
      {R"({"ChannelID": "c"})", true, [] { BeaconAction::Init(); }, nullptr},
  };
  for (auto& c : cases) {
    // The analytics record is cached after one lookup, so a row would otherwise see the record of
    // an earlier one. The check for exactly one alert per row also needs the recorded Java calls
    // to start from nothing. Platform and channel are set again after the reset.
    ResetStatics();
    OnAndroid();
    OnChannel(ChannelID::Vivo);
    // Rows write either the analytics or the beacon record, so the folder is emptied to keep the
    // previous row's file from being found.
    fs::remove_all(fs::path(res_.path()) / "ZSDK");
    Write(c.beacon ? "ZSDK/Android/Vivo/BeaconAsset" : "ZSDK/Android/Vivo/AnalyzeAsset", c.record);
    c.start();
    if (!c.message) {
      EXPECT_EQ(Alerts(), 0) << c.record;
      continue;
    }
    ASSERT_EQ(Alerts(), 1) << c.record;
    // The alert's arguments are activity, title, message and two button texts, so index 2 is the
    // message.
    EXPECT_EQ(java().Calls().back().args.at(2), c.message) << c.record;
  }
}

TEST_F(AnalyticsStart, WithoutRecordsNothingStartsAndNoAlertIsShown) {
  OnAndroid();
  // Authentication is granted, so that only the missing record can be what keeps TalkingData from
  // starting.
  AnalyzeInit::IsAuthenticated() = [] { return true; };
  AnalyzeInit::Init();
  GDTActionTrackAdapter::Init();
  BDTrackAdapter::Init();
  EXPECT_EQ(Alerts(), 0);
  EXPECT_EQ(java().CountCalls("init"), 0);
  EXPECT_FALSE(platform::CrashReporter::Get().StartedWith());
  EXPECT_EQ(CountLogs("==渠道 [ZSDK/Android/Vivo] 缺少 BeaconAsset "
                      "配置\n请在ZSDK/Android/Vivo/BeaconAsset 添加"),
            1);
}

// The second Init follows a skipped one in the same run and still starts the reporter, so a skip
// on a developer build does not count as the one start.
TEST_F(AnalyticsStart, TheCrashReporterStartsWithItsIdExceptOnDeveloperBuilds) {
  WriteAnalyze(R"({"BuglyAppID": "B-9"})");
  Z_SDK::Tools::dev = true;
  AnalyzeInit::Init();
  EXPECT_FALSE(platform::CrashReporter::Get().StartedWith());
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "=== Dev模式不初始化Bugly   BuglyAppID:B-9"), 1);

  Z_SDK::Tools::dev = false;
  AnalyzeInit::Init();
  EXPECT_EQ(platform::CrashReporter::Get().StartedWith(), std::optional<std::string>("B-9"));
}

TEST_F(AnalyticsStart, AnEmptyCrashReportIdStartsNothing) {
  // An empty object is a record that was found, with its fields at their defaults; this is a
  // different case from having no file.
  WriteAnalyze("{}");
  AnalyzeInit::Init();
  EXPECT_EQ(platform::CrashReporter::Get().StartCount(), 0);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "BuglyAppID is empty"), 1);
}

TEST_F(AnalyticsStart, TheSdkStartRunsTheAnalyticsStartOnce) {
  OnAndroid();
  // On this channel TalkingData needs no authentication, so the test can count its start without
  // setting the hook.
  OnChannel(ChannelID::GooglePlay);
  Write("ZSDK/Android/GooglePlay/AnalyzeAsset",
        R"({"TalkingDataAppId": "TD-GP", "BuglyAppID": "B"})");
  Z_SDK::GetServerTime::set_NTPServerTime(1700000000);  // no time source is asked
  Zelkor::Core::UserData::Forget();
  ZSDK::Instance()->Init();
  // The repeated call must add nothing: both counts below stay at one.
  ZSDK::Instance()->Init();
  EXPECT_EQ(java().CountCalls("init"), 1);
  EXPECT_EQ(platform::CrashReporter::Get().StartCount(), 1);
  // The SDK start reaches state held in statics, which is put back here so that it does not carry
  // over into the next test.
  Z_SDK::GetServerTime::Shutdown();
  Zelkor::Core::UserData::Forget();
  AdManager::ResetForTests();
}

// Readers and their caches.
TEST_F(AnalyticsStart, TheAnalyticsRecordIsLookedUpOnceEvenWhenMissing) {
  EXPECT_EQ(AnalyzeAsset::GetConfig(), nullptr);
  // A miss is cached just like a hit. This record arrives after the first lookup and stays unseen
  // until ResetForTests drops the cached answer.
  WriteAnalyze(R"({"TalkingDataAppId": "late"})");
  EXPECT_EQ(AnalyzeAsset::GetConfig(), nullptr);
  AnalyzeAsset::ResetForTests();
  ASSERT_TRUE(AnalyzeAsset::GetConfig());
  EXPECT_EQ(AnalyzeAsset::GetConfig()->TalkingDataAppId, "late");
}

// Unlike the analytics record, a miss is not kept here: the file written after the first lookup is
// found without any reset.
TEST_F(AnalyticsStart, TheBeaconRecordIsLookedUpAgainUntilFound) {
  EXPECT_EQ(BeaconAsset::GetConfig(), nullptr);
  Write("ZSDK/Android/Vivo/BeaconAsset", R"({"AppKey": "bk"})");
  ASSERT_TRUE(BeaconAsset::GetConfig());
  EXPECT_EQ(BeaconAsset::GetConfig()->AppKey, "bk");
}

TEST_F(AnalyticsStart, RecordPathsJoinPlatformChannelAndName) {
  EXPECT_EQ(SdkConfigAssets::ChannelPath("Vivo", "AnalyzeAsset"), "ZSDK/Android/Vivo/AnalyzeAsset");
  // An empty channel drops its whole path segment, so no double slash is left behind.
  EXPECT_EQ(SdkConfigAssets::ChannelPath("", "AnalyzeAsset"), "ZSDK/Android/AnalyzeAsset");
  // A record that is not a JSON object counts as missing.
  WriteAnalyze("[1, 2]");
  EXPECT_EQ(AnalyzeAsset::GetConfig(), nullptr);
}

// The type number selects which of the nested records is returned: with type 3 the Vivo one is
// taken, although the Wx one is filled in as well. Type 9 matches none, so there is no result.
TEST_F(AnalyticsStart, MiniGameRecordFollowsItsType) {
  EXPECT_FALSE(MiniGameCfgAsset::GetCfg());
  Write("MiniGameCfgAsset",
        R"({"WxMiniCfg": {"AppID": "wx"}, "VivoMiniCfg": {"AppID": "vivo"}, "type": 3})");
  ASSERT_TRUE(MiniGameCfgAsset::GetCfg());
  EXPECT_EQ(MiniGameCfgAsset::GetCfg()->AppID, "vivo");
  EXPECT_EQ(MiniGameCfgAsset::GetType(), MiniGameType::Vivo);
  // A record that was found is kept, so the cache has to be dropped before the replacement can be
  // read.
  MiniGameCfgAsset::ResetForTests();
  Write("MiniGameCfgAsset", R"({"type": 9})");
  EXPECT_FALSE(MiniGameCfgAsset::GetCfg());
}

// The three answers change with the file and no reset in between: no file gives none, an empty id
// gives none, and "srv-1" is returned as it stands.
TEST_F(AnalyticsStart, PlayGamesIdIsReadAtEachCallAndEmptyMeansNone) {
  EXPECT_FALSE(PGSIDAsset::GetPGSID());
  Write("PGSIDAsset", R"({"GooglePlayGameServerID": ""})");
  EXPECT_FALSE(PGSIDAsset::GetPGSID());
  Write("PGSIDAsset", R"({"GooglePlayGameServerID": "srv-1"})");
  EXPECT_EQ(PGSIDAsset::GetPGSID(), std::optional<std::string>("srv-1"));
  Write("FBInstallReferrerAsset", R"({"FB_Install_Referrer_Decryption_Key": "00ff"})");
  ASSERT_TRUE(FBInstallReferrerAsset::Load());
  EXPECT_EQ(FBInstallReferrerAsset::Load()->FB_Install_Referrer_Decryption_Key, "00ff");
}

// Fields missing from the JSON keep the values of their member initialisers, so a record naming
// only AppId still carries the test unit ids.
TEST_F(AnalyticsStart, StoreRecordsKeepTheirTestUnitDefaults) {
  auto honor = Zelkor::Core::JsonUtil::FromJson<HonorAsset>(R"({"AppId": "h"})");
  ASSERT_TRUE(honor);
  EXPECT_EQ(honor->RewardVideoCodeID_Test, "1698591677447143424");
  EXPECT_EQ(honor->InterteristalCodeID_Test, "1698593972729413632");
  auto m233 = Zelkor::Core::JsonUtil::FromJson<M233Asset>("{}");
  ASSERT_TRUE(m233);
  EXPECT_EQ(m233->FullScreenVideoCodeID, "999000001");
  EXPECT_EQ(HuaWeiAsset{}.RewardVideoCodeID_Test, "testx9dtjwj8hp");
}

// The shipped records hold only defaults: the start skips every service.
TEST_F(AnalyticsStart, TheShippedRecordsStartNothing) {
  engine::Resources::SetRoot(std::string(ZK_SOURCE_DIR) + "/content/resources");
  OnChannel(ChannelID::Other);
  OnAndroid();
  AnalyzeInit::IsAuthenticated() = [] { return true; };
  AnalyzeInit::Init();
  // Proves that both records were found, so the zero counts below come from their empty ids and
  // not from missing files.
  ASSERT_TRUE(AnalyzeAsset::GetConfig());
  ASSERT_TRUE(BeaconAsset::GetConfig());
  EXPECT_EQ(Alerts(), 0);
  EXPECT_EQ(java().CountCalls("init"), 0);
  EXPECT_EQ(platform::CrashReporter::Get().StartCount(), 0);
  EXPECT_FALSE(PGSIDAsset::GetPGSID());
  EXPECT_TRUE(MiniGameCfgAsset::GetCfg());
}

}  // namespace
