// The boot object: first-install defaults, pause and resume with the local
// notifications and the rating return, and starting a case.
#include "game/shell/game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "core/zip/zip_pack.h"
#include "core/zip/zip_unpack.h"
#include "engine/application.h"
#include "engine/audio_source.h"
#include "engine/file_io.h"
#include "engine/rect_mask_2d.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "platform/java_layer.h"
#include "sdk/local_notification.h"
#include "sdk/zsdk.h"
#include "services/rating/rate_mgr.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"

namespace {

// A fixed server time in Unix seconds; the analysis end times below are set relative to it.
constexpr int64_t kServerTime = 1700000000;

// Boots the game with or without a server time and reads the notifications from the recorded calls
// to the Java layer.
class GameManagerTest : public shell_testing::ShellTest {
 protected:
  // Waits for the time as well as the root, since pausing is ignored until the time is known. A
  // failed ASSERT here leaves only this helper, and the test goes on.
  void BootKnowingTime() {
    Boot(kServerTime, true);
    ASSERT_TRUE(StepUntil([this] { return manager().IsGetServerTime && root().isInitDone(); }));
  }
  // id -> delay of the notifications scheduled so far.
  std::map<int, int64_t> Scheduled() const {
    // Keyed by id, so if an id is sent twice the later delay replaces the earlier one. The
    // arguments are id, delay in seconds, title and message.
    std::map<int, int64_t> out;
    for (auto& c : platform::JavaLayer::Get().Calls())
      if (c.className == LocalNotification::kNotificationClass && c.method == "SendNotification")
        out[std::stoi(c.args.at(0))] = std::stoll(c.args.at(1));
    return out;
  }
  // Counts over the whole recorded log, so it covers every resume since the calls were last
  // cleared.
  int Cancelled() const { return platform::JavaLayer::Get().CountCalls("CancelNotification"); }
  void Pause() { engine::Runtime::Get().SetApplicationPause(true); }
  void Resume() { engine::Runtime::Get().SetApplicationPause(false); }
};

TEST_F(GameManagerTest, TheBootSetsTheEngineUpAndStartsTheSdkOnce) {
  auto& facts = engine::Application::Facts();
  // These values differ from the ones expected after the boot, so the checks below prove that the
  // boot set them.
  facts.targetFrameRate = -1;
  facts.backgroundLoadingPriority = engine::ThreadPriority::Low;
  // The counter may already be above zero, so the test compares the difference and not the total.
  int starts = Z_SDK::Tools::StartCount();
  // Makes sure the rating object found at the end was created by this boot.
  ASSERT_FALSE(Zelkor::RateMgr::Exists());
  BootKnowingTime();
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::High);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
  ASSERT_TRUE(ZSDK::Instance());
  EXPECT_TRUE(ZSDK::Instance()->IsSdkInit);
  EXPECT_EQ(Z_SDK::Tools::StartCount(), starts + 1);
  // The rating is made with the first scene.
  EXPECT_TRUE(Zelkor::RateMgr::Exists());
}

TEST_F(GameManagerTest, AStateStoreThatCannotLoadStopsTheBootBeforeAnySave) {
  // The game's bundles with a guess table that repeats an id.
  namespace fs = std::filesystem;
  // The bundles are copied into a temporary folder, so the damaged table never touches the shared
  // test data.
  testing_support::TempDir bundles, unpacked;
  fs::copy(SHELL_TEST_BUNDLES, bundles.path(), fs::copy_options::recursive);
  const std::string gamedatas = bundles.path() + "/AssetBundles/Android/gamedatas";
  ASSERT_TRUE(Z_SDK::ZipUnpack::UnpackArchive(gamedatas, unpacked.path(), "", true).ok);
  const std::string table = unpacked.File("assets/GuessData.json");
  // The ordered variant keeps the keys in their original order, so the repeated row is the only
  // change in content.
  auto guesses = nlohmann::ordered_json::parse(engine::ReadFile(table).value());
  // Appending the first row again gives two rows with the same id.
  guesses["GuessData"].push_back(guesses["GuessData"][0]);
  // The stream is a temporary that closes at the end of this statement, so the table is fully
  // written before it is packed.
  std::ofstream(table, std::ios::binary | std::ios::trunc) << guesses.dump();
  ASSERT_TRUE(Z_SDK::ZipPack::PackFolder(unpacked.path(), gamedatas, std::nullopt).ok);
  // Has to be set before Boot(), so that the game loads the damaged copy.
  bundlesFolder = bundles.path();

  // A player's saves.
  ASSERT_TRUE(FileManager::WriteFile("Setting", R"({"keys":["HP","Gold"],"values":["3","70"]})"));
  ASSERT_TRUE(FileManager::WriteFile("Guide", R"({"keys":["M2Start"],"values":["1"]})"));
  ASSERT_TRUE(FileManager::WriteFile("Mission2Clues", R"({"Clues":[],"AnalyzeingClues":[]})"));
  auto saves = [this] {
    std::map<std::string, std::string> files;
    for (const char* f : {"Setting", "Guide", "Mission2Clues"})
      files[f] = engine::ReadFile(data_dir() + "/" + f).value_or("<none>");
    return files;
  };
  const auto before = saves();

  Boot(kServerTime, true);
  // There is no state to wait for when the boot stops, so a fixed time runs in which a late save
  // would have a chance to happen.
  Seconds(3);

  // Each of the later stages must still be undone: the data, the bundles, the server time and the
  // canvas root.
  EXPECT_FALSE(GameDataManager::IsGameDataInit);
  EXPECT_FALSE(manager().LoadAssetBundlOk);
  EXPECT_FALSE(manager().IsGetServerTime);
  EXPECT_FALSE(root().isInitDone());
  // The failure must be reported once, not again on every frame.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "the boot stops"), 1);
  // The saves must match character for character, including the counters that first-install
  // defaults would otherwise overwrite.
  EXPECT_EQ(saves(), before);
}

TEST_F(GameManagerTest, AChannelWithoutARowGetsTheFallbackDefaultsOnce) {
  BootKnowingTime();
  EXPECT_EQ(GameDataManager::HP(), 110);
  EXPECT_EQ(GameDataManager::Gold(), 5);
  EXPECT_EQ(GameDataManager::TipNum(), 5);
  EXPECT_EQ(GameDataManager::MaxAnalyzeQueue(), 2);
  EXPECT_TRUE(GameDataManager::IsOpenSound());
  EXPECT_TRUE(GameDataManager::IsShowAd);
  EXPECT_TRUE(GameDataManager::ServerBackInfo);
  // This setting marks the defaults as applied and keeps them from being applied a second time.
  EXPECT_EQ(GameDataManager::GetSetttingData("SaveInstallTime", ""), "1");
  EXPECT_EQ(GameDataManager::GetSetttingData("Mission0", ""), "1");
  EXPECT_EQ(GameDataManager::ServerTime, Z_SDK::GetServerTime::NTPServerTime());
  // Later arrivals leave the counters alone.
  GameDataManager::set_Gold(42);
  // Starting a case can apply the defaults as well, so gold staying at 42 and not returning to 5
  // shows that the marker is respected.
  manager().StartMission(0, nullptr, false);
  EXPECT_EQ(GameDataManager::Gold(), 42);
}

TEST_F(GameManagerTest, DefaultsComeFromTheRowOfTheBuildsChannel) {
  Boot(kServerTime, false);
  // Leaves a single known row, so one channel is found and any other has to use the fallback.
  manager().config.clear();
  DefaultValue row;
  row.channel = GameChannel::IOS;
  row.m_HP = 70;
  manager().config.push_back(row);
  EXPECT_EQ(manager().GetDefaultValue(GameChannel::IOS).m_HP, 70);
  DefaultValue fallback = manager().GetDefaultValue(GameChannel::M3839);
  // The fallback carries its own channel and not the one asked for, so a caller cannot use that
  // field to confirm a match.
  EXPECT_EQ(fallback.channel, GameChannel::TapTap_Free);
  EXPECT_EQ(fallback.m_HP, 110);
  EXPECT_EQ(fallback.m_Gold, 5);
  EXPECT_EQ(fallback.m_TipNum, 5);
  EXPECT_EQ(fallback.m_MaxAnalyzeQueue, 2);
  EXPECT_TRUE(fallback.m_IsOpenSound);
}

TEST_F(GameManagerTest, TheFirstCaseAppliesTheDefaultsWhenTheTimeNeverCame) {
  Boot(kServerTime, false);
  // With no server time coming, loaded bundles are the furthest point the test can wait for.
  ASSERT_TRUE(StepUntil([this] { return manager().LoadAssetBundlOk; }));
  Frames(30);
  EXPECT_FALSE(manager().IsGetServerTime);
  // Loading alone does not apply the defaults; they are still missing after 30 more frames.
  EXPECT_FALSE(GameDataManager::GetSetttingData("SaveInstallTime", false));
  manager().StartMission(0, nullptr, false);
  // Starting the first case fills the gap, so a player without a network still gets the starting
  // counters.
  EXPECT_TRUE(GameDataManager::GetSetttingData("SaveInstallTime", false));
  EXPECT_EQ(GameDataManager::HP(), 110);
}

TEST_F(GameManagerTest, PauseBeforeTheTimeIsKnownIsIgnored) {
  Boot(kServerTime, false);
  ASSERT_TRUE(StepUntil([this] { return manager().LoadAssetBundlOk; }));
  // Marks a case as running, so the unknown time is the only reason left for the pause to be
  // ignored.
  manager().IsGameStart = true;
  SoundManager::Instance()->PlayBGMAsync("Home_s", true);
  Pause();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_FALSE(SoundManager::Instance()->m_ASBGM->isPaused());
  // Even the log line is missing, which shows that the handler returns before doing anything else.
  EXPECT_EQ(CountLogs("OnApplicationPause"), 0);
}

TEST_F(GameManagerTest, OutsideACasePauseOnlyPausesTheMusic) {
  BootKnowingTime();
  SoundManager::Instance()->PlayBGMAsync("Home_s", true);
  // The music must really be playing before the pause, or the paused and resumed states below
  // would prove nothing.
  ASSERT_TRUE(StepUntil([] { return SoundManager::Instance()->m_ASBGM->isPlaying(); },
                        1));  // loaded in the background
  Pause();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(SoundManager::Instance()->m_ASBGM->isPaused());
  Resume();
  // Outside a case nothing was scheduled, and the return does not send any cancel calls either.
  EXPECT_EQ(Cancelled(), 0);
  EXPECT_TRUE(SoundManager::Instance()->m_ASBGM->isPlaying());
  EXPECT_EQ(CountLogs("===========OnApplicationPause==============>True"), 1);
  EXPECT_EQ(CountLogs("===========OnApplicationPause==============>False"), 1);
}

TEST_F(GameManagerTest, InACaseThePauseSchedulesTheNotificationsAndTheReturnCancelsThem) {
  BootKnowingTime();
  GameDataManager::InitMissinData(0);
  // An analysis whose end has already passed while the player was away.
  auto clue = GameDataManager::Instance().AddClue("C1001", true);
  ASSERT_NE(clue, nullptr);
  // The clue has to be marked as under analysis and also be in the analysis list below, as it
  // would be in a running game.
  clue->IsAnalyze = true;
  clue->ReasoningFinishTime = kServerTime - 100;
  GameDataManager::Instance().AddAnalyzeingClue("C1001");
  GameDataManager::set_HP(GameDataManager::maxHp - 3);
  manager().IsGameStart = true;
  Pause();
  auto s = Scheduled();
  ASSERT_TRUE(s.count(1));
  // The analysis ended 100 s ago, so the raw delay would be -100; it is raised to 0.
  EXPECT_EQ(s[1], 0);  // never a delay in the past
  ASSERT_TRUE(s.count(2));
  // Three points are missing, so the delay is three times the time one point takes to return.
  EXPECT_EQ(s[2], static_cast<int64_t>(GameDataManager::resumeHpTime) * 3);
  // The sign-in reminder depends on whether today's gift has been taken, so the test asks the
  // state and does not assume either case.
  EXPECT_EQ(s.count(3), GameDataManager::RemainSignTime() > 0 ? 1u : 0u);
  // The three reminders have fixed delays of two, three and seven days: 2 x 86400 = 172800, 3 x
  // 86400 = 259200 and 7 x 86400 = 604800.
  EXPECT_EQ(s[4], 172800);
  EXPECT_EQ(s[5], 259200);
  EXPECT_EQ(s[6], 604800);
  Resume();
  // The return cancels all six ids, whether or not id 3 was scheduled.
  EXPECT_EQ(Cancelled(), 6);
}

TEST_F(GameManagerTest, EachNotificationSaysWhatItIsForInEveryLanguage) {
  struct Case {
    int language;
    std::map<int, std::string> messages;
  };
  const Case cases[] = {
      {1,
       {{1, "线索分析完成了，快来查看结果吧！"},
        {2, "体力已满，快来破案吧！"},
        {3, "今天的签到礼物在等你领取！"},
        {4, "侦探，案件还在等你，快回来继续调查吧！"},
        {5, "三天没见了，新的线索正等着你去发现！"},
        {6, "一周过去了，真相还在等你揭开！"}}},
      {2,
       {{1, "Your clue analysis is finished. Come and see what it found!"},
        {2, "Your stamina is full, come back and solve the case!"},
        {3, "Your sign-in gift for today is waiting for you!"},
        {4, "Detective, your case is still waiting. Come back and carry on the investigation!"},
        {5, "Three days without you: new clues are waiting to be found!"},
        {6, "A week has gone by, and the truth is still waiting to be uncovered!"}}},
      {6,
       {{1, "手がかりの分析が終わりました。結果を見に来ましょう！"},
        {2, "体力が満タンです。事件を解決しに戻ろう！"},
        {3, "今日のログインボーナスが受け取れます！"},
        {4, "探偵さん、事件が待っています。調査の続きをしましょう！"},
        {5, "3日ぶりです。新しい手がかりが見つけてもらうのを待っています！"},
        {6, "1週間が経ちました。真相はまだあなたを待っています！"}}},
  };
  BootKnowingTime();
  GameDataManager::InitMissinData(0);
  // All six due: an analysis running, stamina short, today's sign-in taken.
  auto clue = GameDataManager::Instance().AddClue("C1001", true);
  ASSERT_NE(clue, nullptr);
  clue->IsAnalyze = true;
  clue->ReasoningFinishTime = kServerTime + 600;
  GameDataManager::Instance().AddAnalyzeingClue("C1001");
  GameDataManager::set_HP(GameDataManager::maxHp - 1);
  // Records a sign-in for today, which makes notification 3 due.
  GameDataManager::UpdateLastSignTime();
  manager().IsGameStart = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    GameDataManager::set_Language(c.language);
    // Reloads the texts after the language number has changed, so the next pause builds its
    // messages from the new language.
    LanguageManager::Instance().GetLanguageInfo();
    // Without this the calls of the previous language would still be in the log.
    platform::JavaLayer::Get().ClearCalls();
    Pause();
    std::map<int, std::string> sent;
    for (auto& call : platform::JavaLayer::Get().Calls())
      if (call.className == LocalNotification::kNotificationClass &&
          call.method == "SendNotification") {
        EXPECT_EQ(call.args.at(2), "");  // no title
        sent[std::stoi(call.args.at(0))] = call.args.at(3);
      }
    // Comparing whole maps also catches a missing or an unexpected id, not only a wrong text.
    EXPECT_EQ(sent, c.messages);
    // Ends this pause, so the next language begins with a new one.
    Resume();
  }
}

TEST_F(GameManagerTest, FullStaminaAndNoAnalysisLeaveOnlyTheReminders) {
  BootKnowingTime();
  GameDataManager::InitMissinData(0);
  GameDataManager::set_HP(GameDataManager::maxHp);
  manager().IsGameStart = true;
  Pause();
  auto s = Scheduled();
  EXPECT_EQ(s.count(1), 0u);
  EXPECT_EQ(s.count(2), 0u);
  // Id 3 is left out of the checks because it depends on the sign-in and not on stamina or
  // analysis.
  EXPECT_TRUE(s.count(4) && s.count(5) && s.count(6));
}

TEST_F(GameManagerTest, TheRatingRewardNeedsMoreThanFiveSecondsAwayAndComesOnce) {
  BootKnowingTime();
  int gold = GameDataManager::Gold();
  // Stands for the player having gone off to rate the game; without it a return is an ordinary
  // one.
  manager().isAppraiseing = true;
  // Back after exactly 5 s: nothing.
  Pause();
  Seconds(5);
  Resume();
  // The limit is strict: exactly 5 s away gives nothing and leaves the rating open for another
  // try.
  EXPECT_EQ(GameDataManager::Gold(), gold);
  EXPECT_FALSE(GameDataManager::IsAppraise());
  // Back after 6 s: 5 gold and the toast.
  Pause();
  Seconds(6);
  Resume();
  EXPECT_EQ(GameDataManager::Gold(), gold + 5);
  EXPECT_TRUE(GameDataManager::IsAppraise());
  // The toast has to name the amount; only the digit is checked, so the test holds in any
  // language.
  EXPECT_NE(root().m_FloatingText->text().find('5'), std::string::npos);
  // Once rated, a later return gives nothing.
  Pause();
  Seconds(10);
  Resume();
  // The total stays at one reward even though 10 s is well over the limit.
  EXPECT_EQ(GameDataManager::Gold(), gold + 5);
  EXPECT_EQ(CountLogs("程序进入前台-评论过了:"), 1);
}

TEST_F(GameManagerTest, ReturningWithoutHavingLeftWhileRatingGivesNothing) {
  BootKnowingTime();
  int gold = GameDataManager::Gold();
  Pause();  // not rating yet: outTime stays 0
  // The flag goes up only after the pause, so the return finds a rating in progress but no
  // recorded time of leaving.
  manager().isAppraiseing = true;
  Seconds(10);
  Resume();
  EXPECT_EQ(manager().outTimeForTests(), 0);
  // Measured from 0, the time away would be far more than 5 s, so 0 has to be treated as never
  // having left.
  EXPECT_EQ(GameDataManager::Gold(), gold);
}

TEST_F(GameManagerTest, StartingACaseShowsItsMainPanelAndStartsTheClocks) {
  BootKnowingTime();
  bool shown = false;
  manager().StartMission(
      0, [&] { shown = true; }, false);
  // The callback runs some time after the call, so the case's state is read only once it has
  // fired.
  ASSERT_TRUE(StepUntil([&] { return shown; }, 5));  // behind the loading curtain
  EXPECT_TRUE(manager().IsGameStart);
  EXPECT_EQ(GameDataManager::LastMission(), 0);
  // Gives the panels a little more time to appear after the callback.
  Seconds(0.6);
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_TRUE(root().m_GameClipMask->enabled());
  EXPECT_TRUE(Shown("Window_Common"));
}

}  // namespace
