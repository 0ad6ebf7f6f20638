/*
 * Drives the static GameDataManager interface against real save files in a test data directory and
 * checks the result on both sides: what the getters answer from memory and what the files hold.
 * Tests that need existing saves write them first and then call Init, because the record is read
 * at load and later saves rewrite it from memory. The manager's state is static and shared, so
 * loops over cases reset it whenever a case needs a fresh load. Side effects are checked by
 * counting posted notifications and log lines, often as a difference, since those counts add up
 * within a test.
 */
#include "game/state/game_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/player_prefs.h"
#include "game/state/aes.h"
#include "game/state/game_clock_now.h"
#include "game/state/save_dictionary.h"
#include "game/state/setting_keys.h"
#include "state_fixture.h"

namespace {

using state_testing::StateTest;

class GameDataManagerTest : public StateTest {
 protected:
  // What the next start of the game would see: the files stay, memory goes.
  void Restart() {
    // Both classes hold static state, so both are reset. Values that are right after this call and
    // a new Init must have come from the files.
    GameDataManager::ResetForTests();
    FileManager::ResetForTests();
  }
  // Decodes the file anew on each call, so it shows what was saved and not what the manager holds
  // in memory. The "<absent>" text tells a missing key from a key stored with empty text, which is
  // how a false flag is saved.
  std::string Stored(const std::string& key) {
    auto d = SaveDictionaryFromJson(SettingOnDisk());
    const std::string* v = d.Find(key);
    return v ? *v : "<absent>";
  }
  // Goes through FileManager, so the content lands in the form the game itself writes. Tests of
  // damaged files use PutFile instead, to place exact bytes.
  void WriteSettingFile(const std::string& json) {
    ASSERT_TRUE(FileManager::WriteFile("Setting", json));
  }
};

// Init alone yields the getters' fallbacks (HP 0, Language -1, queue 2). SaveInstallDefaults then
// stores the real starting values, and a later call must not overwrite them.
TEST_F(GameDataManagerTest, FirstStartAppliesTheInstallDefaultsOnce) {
  GameDataManager::Init();
  ASSERT_TRUE(GameDataManager::IsGameDataInit);
  EXPECT_EQ(GameDataManager::HP(), 0);
  EXPECT_EQ(GameDataManager::Language(), -1);
  EXPECT_EQ(GameDataManager::MaxAnalyzeQueue(), 2);
  // Reading fallbacks must not write them: no Setting file exists until something is saved.
  EXPECT_FALSE(std::filesystem::exists(data_dir() + "/Setting"));

  GameDataManager::SaveInstallDefaults(DefaultValue{}, 1767000000);
  EXPECT_EQ(Stored("HP"), "110");
  EXPECT_EQ(Stored("Gold"), "5");
  EXPECT_EQ(Stored("TipNum"), "5");
  EXPECT_EQ(Stored("MaxAnalyzeQueue"), "2");
  EXPECT_EQ(Stored("OpenSound"), "1");
  EXPECT_EQ(Stored("SaveInstallTime"), "1");
  EXPECT_EQ(Stored("InstallTime"), "1767000000");
  EXPECT_TRUE(GameDataManager::IsShowAd);

  // The second start offers different defaults and a later time. HP 110, Gold 5 and the first
  // install time must survive, or each start would reset the player's progress.
  Restart();
  GameDataManager::Init();
  DefaultValue other;
  other.m_HP = 1;
  other.m_Gold = 1000;
  GameDataManager::SaveInstallDefaults(other, 1767999999);
  EXPECT_EQ(GameDataManager::HP(), 110);
  EXPECT_EQ(GameDataManager::Gold(), 5);
  EXPECT_EQ(Stored("InstallTime"), "1767000000");
}

// While the flag is "1" the getter answers 9999999 and the setter drops its value, so the real
// count of 7 stays in the file and shows again once the flag is emptied.
TEST_F(GameDataManagerTest, UnlimitedFlagsPinTheCounters) {
  struct Case {
    const char* flag;
    const char* key;
    int (*get)();
    void (*set)(int);
    const char* notification;
  };
  const Case cases[] = {
      {"BuyAllHP", "HP", &GameDataManager::HP, &GameDataManager::set_HP, "RefreshHP"},
      {"BuyAllTip", "TipNum", &GameDataManager::TipNum, &GameDataManager::set_TipNum,
       "RefreshTipNum"},
  };
  GameDataManager::Init();
  for (const auto& c : cases) {
    c.set(7);
    GameDataManager::SaveSetting(c.flag, "1");
    EXPECT_EQ(c.get(), 9999999) << c.flag;
    // Taken after set(7), so the difference counts just the ignored set(3). That call must still
    // post, so listeners refresh even though nothing was stored.
    int before = Posted(c.notification);
    c.set(3);
    EXPECT_EQ(Stored(c.key), "7") << c.flag;
    EXPECT_EQ(Posted(c.notification), before + 1) << c.flag;
    GameDataManager::SaveSetting(c.flag, "");
    EXPECT_EQ(c.get(), 7) << c.flag;
  }
}

// Setting 4 and then -5 must leave "0" in the file and 0 in the getter. Both calls post, which
// gives two notifications per counter.
TEST_F(GameDataManagerTest, NegativeCountersAreStoredAsZero) {
  struct Case {
    const char* key;
    void (*set)(int);
    int (*get)();
    const char* notification;
  };
  // Notification names are matched exactly as they are posted, including the spelling
  // "RefreshGlod".
  const Case cases[] = {
      {"Gold", &GameDataManager::set_Gold, &GameDataManager::Gold, "RefreshGlod"},
      {"HP", &GameDataManager::set_HP, &GameDataManager::HP, "RefreshHP"},
      {"TipNum", &GameDataManager::set_TipNum, &GameDataManager::TipNum, "RefreshTipNum"},
      {"TicketsNum", &GameDataManager::set_Tickets, &GameDataManager::Tickets, "RefreshTicketNum"},
  };
  GameDataManager::Init();
  for (const auto& c : cases) {
    c.set(4);
    c.set(-5);
    EXPECT_EQ(Stored(c.key), "0") << c.key;
    EXPECT_EQ(c.get(), 0) << c.key;
    EXPECT_EQ(Posted(c.notification), 2) << c.key;
  }
  // Only real values are logged as stamina changes.
  EXPECT_EQ(CountLogs("原始体力:0 <----->修改体力为:4"), 1);
  EXPECT_EQ(CountLogs("修改体力为:-5"), 0);
}

// Follows two times through a series of set_HP calls: HPOverTime, when stamina is full, and
// mfOverTime, when the next point is due. Full is 80 points, and one point takes 300 seconds. The
// steps build on each other, so their order matters.
TEST_F(GameDataManagerTest, StoringStaminaRunsTheStaminaClock) {
  GameDataManager::Init();
  GameDataManager::ServerTime = 1767000000;
  const int64_t now = GameClockNow();
  GameDataManager::set_OutGameTime(now);

  // 68 points short and none pending: full 68 intervals on, the first point
  // one interval on.
  GameDataManager::set_HP(12);
  EXPECT_EQ(GameDataManager::HPOverTime(), now + 300 * 68);
  EXPECT_EQ(GameDataManager::mfOverTime, now + 300);

  // With a point pending the full time counts one point less.
  GameDataManager::set_HP(-1);
  EXPECT_EQ(GameDataManager::HPOverTime(), now + 300 * 79);
  EXPECT_EQ(GameDataManager::mfOverTime, now + 300);

  // Unlimited stamina ignores the value and leaves the clock as it was.
  GameDataManager::SaveSetting("BuyAllHP", "1");
  GameDataManager::set_HP(80);
  EXPECT_EQ(GameDataManager::HPOverTime(), now + 300 * 79);
  EXPECT_EQ(GameDataManager::mfOverTime, now + 300);

  // Full stamina stops the clock.
  GameDataManager::SaveSetting("BuyAllHP", "");
  GameDataManager::set_HP(80);
  EXPECT_EQ(GameDataManager::HPOverTime(), 0);
  EXPECT_EQ(GameDataManager::mfOverTime, 0);
}

// A default applies when the key is missing, not when its value is empty: "0" and "" both read as
// false even with a default of true. With a text default the stored text comes back unchanged, so
// "Zero" gives "0".
TEST_F(GameDataManagerTest, FlagReadersAndDefaults) {
  WriteSettingFile(R"({"keys":["Zero","One","Empty"],"values":["0","1",""]})");
  GameDataManager::Init();
  EXPECT_FALSE(GameDataManager::GetSetttingData("Zero", true));
  EXPECT_TRUE(GameDataManager::GetSetttingData("One", false));
  EXPECT_FALSE(GameDataManager::GetSetttingData("Empty", true));
  EXPECT_TRUE(GameDataManager::GetSetttingData("Absent", true));
  EXPECT_EQ(GameDataManager::GetSetttingData("Absent", "x"), "x");
  EXPECT_EQ(GameDataManager::GetSetttingData("Zero", "x"), "0");

  GameDataManager::set_IsOpenSound(true);
  EXPECT_EQ(Stored("OpenSound"), "1");
  GameDataManager::set_IsOpenSound(false);
  // False is saved as empty text and not as "0". The key stays in the record, so a reader's
  // default no longer applies to it.
  EXPECT_EQ(Stored("OpenSound"), "");
  EXPECT_FALSE(GameDataManager::IsOpenSound());
}

// The file holds Gold 9 and Language 6, but without a load the getters give 0 and -1. Language
// still answers its default after Gold was read, so a read does not trigger the load.
TEST_F(GameDataManagerTest, ReadersAnswerDefaultsBeforeTheRecordIsLoaded) {
  WriteSettingFile(R"({"keys":["Gold","Language"],"values":["9","6"]})");
  EXPECT_FALSE(GameDataManager::IsSettingLoaded());
  EXPECT_EQ(GameDataManager::Gold(), 0);
  EXPECT_EQ(GameDataManager::Language(), -1);
  EXPECT_TRUE(GameDataManager::GetSetttingData("Gold", true));
}

// The first SaveSetting finds no record in memory, so it loads the file and drops its own change.
// Writing at that point would replace the player's Gold and Language with a record holding a
// single key. The same call made again is stored at the end.
TEST_F(GameDataManagerTest, SaveBeforeTheLoadOnlyLoadsTheRecord) {
  WriteSettingFile(R"({"keys":["Gold","Language"],"values":["9","6"]})");
  // Raw bytes are compared, so any rewrite that alters the file shows up, not just a change in the
  // decoded keys.
  const std::string before = SaveBytes("Setting");
  GameDataManager::SaveSetting("Mission0", "1");
  EXPECT_EQ(SaveBytes("Setting"), before);
  EXPECT_EQ(GameDataManager::GetSetttingData("Mission0", "<absent>"), "<absent>");
  EXPECT_EQ(GameDataManager::Language(), 6);
  // Once loaded, changes are stored.
  GameDataManager::SaveSetting("Mission0", "1");
  EXPECT_EQ(SettingOnDisk(), R"({"keys":["Gold","Language","Mission0"],"values":["9","6","1"]})");
}

// Each store first gets a bad entry and then a good one. Both must be in the file afterwards, so
// one unencodable text cannot block the saves that follow it.
TEST_F(GameDataManagerTest, ATextThatIsNotUtf8NeverStopsASaveFile) {
  struct Case {
    const char* file;
    const char* keyPrefix;
    void (*write)(const std::string& key, const std::string& value);
  };
  // The lambdas give three different save functions one signature. SaveWatchChatData takes just a
  // key and puts "WatchChat_" in front of it, hence the prefix used in the lookup.
  const Case cases[] = {
      {"Setting", "",
       [](const std::string& k, const std::string& v) { GameDataManager::SaveSetting(k, v); }},
      {"Mission1", "",
       [](const std::string& k, const std::string& v) {
         GameDataManager::SaveOperationData(k, v);
       }},
      {"SayChatData", "WatchChat_",
       [](const std::string& k, const std::string&) { GameDataManager::SaveWatchChatData(k); }},
  };
  GameDataManager::Init();
  // Needed before the second case, which expects its operation data in the file Mission1.
  GameDataManager::InitMissinData(0);
  for (const auto& c : cases) {
    // In UTF-8, 0xC3 must be followed by a continuation byte, which "(" is not, and the bytes 0xFF
    // and 0xFE can never occur.
    c.write("Bad\xC3(", "\xFF\xFEname");
    c.write("Good", "1");
    auto saved = SaveDictionaryFromJson(FileManager::ReadFile(c.file));
    EXPECT_NE(saved.Find(std::string(c.keyPrefix) + "Good"), nullptr) << c.file;
    EXPECT_EQ(saved.size(), 2u) << c.file;
  }
  // The bad bytes are saved as replacement characters.
  EXPECT_EQ(Stored("Bad\xEF\xBF\xBD("), "\xEF\xBF\xBD\xEF\xBF\xBDname");
}

// Keys and values are parallel arrays, so entry i of one belongs to entry i of the other. Saving
// "b" again changes its value in its old position, and clearing writes two empty arrays instead of
// removing the file.
TEST_F(GameDataManagerTest, RecordKeepsInsertionOrderAndReplacesInPlace) {
  GameDataManager::Init();
  GameDataManager::SaveSetting("b", "1");
  GameDataManager::SaveSetting("a", "2");
  GameDataManager::SaveSetting("b", "3");
  EXPECT_EQ(SettingOnDisk(), R"({"keys":["b","a"],"values":["3","2"]})");
  GameDataManager::ClearSetting();
  EXPECT_EQ(SettingOnDisk(), R"({"keys":[],"values":[]})");
}

// Covers letters, empty text, a number beyond the 32-bit maximum of 2147483647, and trailing
// characters. "12x" must not be read as 12. Each getter falls back to its own default, and each of
// the four reads logs one error.
TEST_F(GameDataManagerTest, BadNumberTextsFallBackToTheDefaultWithAnError) {
  WriteSettingFile(
      R"({"keys":["Gold","MaxAnalyzeQueue","Language","HP"],"values":["abc","","9999999999","12x"]})");
  GameDataManager::Init();
  EXPECT_EQ(GameDataManager::Gold(), 0);
  EXPECT_EQ(GameDataManager::MaxAnalyzeQueue(), 2);
  EXPECT_EQ(GameDataManager::Language(), -1);
  EXPECT_EQ(GameDataManager::HP(), 0);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "holds no number"), 4);
}

// 4102444800 does not fit a signed 32-bit integer, so reading it through an int would lose the
// value.
TEST_F(GameDataManagerTest, LastSignTimeIsReadAsSixtyFourBits) {
  WriteSettingFile(R"({"keys":["LastSignTime","SignDay"],"values":["4102444800","2"]})");
  GameDataManager::Init();
  EXPECT_EQ(GameDataManager::LastSignTime(), int64_t{4102444800});
  EXPECT_EQ(GameDataManager::SignDay(), 2);
}

// Whatever the damage, the load must end with an empty record, one error and an unchanged copy in
// Setting.bad, so the player's bytes are not lost when the next change rewrites Setting.
TEST_F(GameDataManagerTest, DamagedSettingFilesStartEmptyAndAreKept) {
  struct Case {
    const char* what;
    std::string bytes;
    int errors;
  };
  // The first three cases are plain text, and a repeated key counts as damage instead of the last
  // value winning. The last three start with the UTF-8 byte order mark, followed by text that
  // cannot be decoded.
  const Case cases[] = {
      {"not JSON", "{\"keys\":[\"Gold\"", 1},
      {"repeated key", R"({"keys":["Gold","Gold"],"values":["1","2"]})", 1},
      {"not an object", "{\"keys\":5,\"values\":[]}", 1},
      {"wrong key", "\xEF\xBB\xBF" + AES::AES_Encrypt(R"({"keys":[],"values":[]})", "nottheone"),
       1},
      {"not Base64",
       "\xEF\xBB\xBF"
       "%%%%",
       1},
      {"truncated",
       "\xEF\xBB\xBF" +
           AES::AES_Encrypt(R"({"keys":["Gold"],"values":["40"]})", "trelkvun").substr(0, 20),
       1},
  };
  for (const auto& c : cases) {
    // Without a restart the record of the previous case would still be loaded. The old Setting.bad
    // is removed as well, so the copy checked below must come from this case.
    Restart();
    PutFile("Setting", c.bytes);
    std::filesystem::remove(data_dir() + "/Setting.bad");
    int before = CountLogs(engine::LogType::Error, "设置存档损坏！");
    GameDataManager::InitSettingData();
    ASSERT_TRUE(GameDataManager::IsSettingLoaded()) << c.what;
    EXPECT_TRUE(GameDataManager::SettingRecord()->empty()) << c.what;
    EXPECT_EQ(CountLogs(engine::LogType::Error, "设置存档损坏！") - before, c.errors) << c.what;
    EXPECT_EQ(SaveBytes("Setting.bad"), c.bytes) << c.what;
    // The game goes on and the next change rewrites a sound file.
    GameDataManager::set_Gold(3);
    EXPECT_EQ(SettingOnDisk(), R"({"keys":["Gold"],"values":["3"]})") << c.what;
  }
}

// In a replay the getters may show replay values while the Setting record keeps those of the first
// play. LastMission reads 5 during the replay but stays "2" on disk, and reads 2 again afterwards.
TEST_F(GameDataManagerTest, ReplayKeepsTheFirstPlaysSettings) {
  GameDataManager::Init();
  GameDataManager::set_LastMission(2);
  auto& store = GameDataManager::Instance();
  store.isCaseBackGame = true;
  // Names the file that receives the replay's operation data. It is set before the first save,
  // which is expected to land there.
  GameDataManager::m_MissionDataFileName = "Mission3_Back";

  // A finish key goes to both places: the Setting record and the operation data of the replay.
  GameDataManager::SaveSetting("Mission3Finish", "1");
  EXPECT_TRUE(GameDataManager::GetOperationData("Mission3Finish"));
  EXPECT_EQ(Stored("Mission3Finish"), "1");
  EXPECT_EQ(SaveDictionaryFromJson(FileManager::ReadFile("Mission3_Back")).size(), 1u);

  GameDataManager::set_LastMission(5);
  EXPECT_EQ(GameDataManager::LastMission(), 5);
  EXPECT_EQ(Stored("LastMission"), "2");

  // During a replay this flag reads true even after being set to false, and the Setting record
  // gets no entry. Once the replay ends it reads false from that record.
  GameDataManager::set_IsCloseCaseOK_1(false);
  EXPECT_TRUE(GameDataManager::IsCloseCaseOK_1());
  EXPECT_EQ(Stored("IsCloseCaseOK_1"), "<absent>");

  store.isCaseBackGame = false;
  EXPECT_EQ(GameDataManager::LastMission(), 2);
  EXPECT_FALSE(GameDataManager::IsCloseCaseOK_1());
  EXPECT_EQ(hooks.points, (std::vector<std::string>{"Mission3Finish", "IsCloseCaseOK_1_Back"}));
}

// The first three missions are open without any saved key. Mission4 needs its unlock key, and a
// stored "0" still means locked.
TEST_F(GameDataManagerTest, MissionQueries) {
  GameDataManager::Init();
  for (auto m : {MissionName::Mission1, MissionName::Mission2, MissionName::Mission3})
    EXPECT_TRUE(GameDataManager::IsMissionUnLock(m));
  EXPECT_FALSE(GameDataManager::IsMissionUnLock(MissionName::Mission4));
  GameDataManager::SaveSetting("Mission4Unlock", "1");
  EXPECT_TRUE(GameDataManager::IsMissionUnLock(MissionName::Mission4));
  GameDataManager::SaveSetting("Mission10Unlock", "0");
  EXPECT_FALSE(GameDataManager::IsMissionUnLock(MissionName::Mission10));

  // With no LastMission saved, the current mission is Mission1.
  EXPECT_TRUE(GameDataManager::IsNowMission(MissionName::Mission1));
  GameDataManager::set_LastMission(static_cast<int>(MissionName::Mission5));
  EXPECT_TRUE(GameDataManager::IsNowMission5());
  EXPECT_FALSE(GameDataManager::IsNowMission(MissionName::Mission1));
}

// The time is kept as text, which holds values beyond 32 bits such as 4102444800. A missing
// preference reads as 0. No Init is needed here, since these times are not part of the Setting
// record.
TEST_F(GameDataManagerTest, PreferenceTimesAreSixtyFourBit) {
  EXPECT_EQ(GameDataManager::GetPrefTime(GameDataManager::kHPOverTime), 0);
  GameDataManager::SetPrefTime(GameDataManager::kHPOverTime, 4102444800);
  EXPECT_EQ(engine::PlayerPrefs::GetString("HPOverTime"), "4102444800");
  EXPECT_EQ(GameDataManager::GetPrefTime("HPOverTime"), int64_t{4102444800});
}

// One known entry is looked up in most tables, and the final check that no error was logged at all
// also covers tables not looked at here.
TEST_F(GameDataManagerTest, InitLoadsEveryTableOfTheShippedContent) {
  GameDataManager::Init();
  ASSERT_TRUE(GameDataManager::IsGameDataInit);
  auto& store = GameDataManager::Instance();
  EXPECT_TRUE(GameDataManager::mGuessDataDic.count("G1001"));
  EXPECT_TRUE(GameDataManager::mGuessDataDic.count("G1002"));
  EXPECT_TRUE(GameDataManager::mCloseCaseDataDic.count("CC1001"));
  // Asserted before the lookup by operator[], which would insert an empty pointer for a missing id
  // and then dereference it.
  ASSERT_TRUE(GameDataManager::m_ChatParagraphDic.count("S5001"));
  EXPECT_EQ(GameDataManager::m_ChatParagraphDic["S5001"]->ChatID,
            (std::vector<std::string>{"C5001_1", "C5001_2"}));
  EXPECT_TRUE(GameDataManager::m_ChatManDic.empty());
  EXPECT_TRUE(store.roleData->GetRoleById("R1001"));
  EXPECT_TRUE(store.clues->index().count("C1001"));
  EXPECT_TRUE(store.reasons->GetReasonById("RS1001"));
  EXPECT_TRUE(GameDataManager::caseBackData->GetItemByMissionID(1));
  EXPECT_EQ(store.normalShowRole->DefaultRole.size(), 1u);
  EXPECT_TRUE(GameDataManager::tipData->GetTipInfoByID(1005));
  EXPECT_EQ(GameDataManager::InterstitialAdCfg->GetPlayState("结案插页"), 1);
  ASSERT_TRUE(store.TicketConfig());
  EXPECT_TRUE(store.TicketConfig()->GetTicketNumByMissionName(MissionName::Mission10));
  EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
}

// One table at a time is spoiled by bad syntax, a wrong shape or no text. Init must still finish,
// log exactly one matching error and leave table objects that callers can use without a null
// check.
TEST_F(GameDataManagerTest, BrokenTablesBecomeEmptyTablesWithTheirErrors) {
  struct Case {
    const char* asset;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"GuessData", "{\"GuessData\": 7}", "GuessData-配置损坏！"},
      {"CloseCase", "not json", "CloseCase-配置损坏！"},
      {"RoleData", "<missing>", "初始角色失败"},
      {"Clues", "[1,2]", "初始线索失败"},
      {"Reasons", "{\"Reasons\": [1]}", "初始推论失败"},
      {"InterstitialAdConfig", "", "==InterstitialAdConfig : 加载失败!=="},
  };
  for (const auto& c : cases) {
    GameDataManager::ResetForTests();
    ContentWith({{c.asset, c.text}});
    int before = CountLogs(engine::LogType::Error, c.error);
    GameDataManager::Init();
    EXPECT_TRUE(GameDataManager::IsGameDataInit) << c.asset;
    EXPECT_EQ(CountLogs(engine::LogType::Error, c.error) - before, 1) << c.asset;
    auto& store = GameDataManager::Instance();
    ASSERT_TRUE(store.roleData && store.clues && store.reasons && store.normalShowRole) << c.asset;
    ASSERT_TRUE(GameDataManager::caseBackData && GameDataManager::InterstitialAdCfg) << c.asset;
  }
  // Relies on InterstitialAdConfig being the last case: its table is still the empty one, so the
  // state is -1 where the shipped content gives 1.
  EXPECT_TRUE(GameDataManager::InterstitialAdCfg->GetPlayState("结案插页") == -1);
}

// There is no Init here: each accessor loads its table when first called. A mission without repair
// rows gives an empty list, and FixData1 keeps its ids as one comma-joined text.
TEST_F(GameDataManagerTest, FirstUseLoadsThePriceAndRepairTables) {
  auto& store = GameDataManager::Instance();
  ASSERT_TRUE(store.FixGameDataConfig() && store.FixRoleConf() && store.TicketConfig());
  auto fixes = store.FixGameDataConfig()->GetFixDataItemsByMissionName(MissionName::Mission1);
  ASSERT_EQ(fixes.size(), 1u);
  EXPECT_EQ(fixes[0]->FixData1, "C1001,G1001");
  EXPECT_EQ(store.FixRoleConf()->GetFixDataItemsByMissionName(MissionName::Mission1).size(), 1u);
  EXPECT_TRUE(store.FixRoleConf()->GetFixDataItemsByMissionName(MissionName::Mission2).empty());
  EXPECT_EQ(store.mOverTime, 300);
  EXPECT_EQ(store.attackTime, 1.0f);
}

TEST_F(GameDataManagerTest, BrokenPriceOrRepairTablesGiveEmptyTables) {
  struct Case {
    const char* asset;
    std::string text;
  };
  // The FixRole case is valid JSON with an ID that is refused, and that one row empties the whole
  // table. It stays last because the check after the loop looks at its result.
  const Case cases[] = {{"TicketConfig", "{oops"},
                        {"FixData", "<missing>"},
                        {"FixRole", R"({"FixRole":[{"ID":"x"}]})"}};
  for (const auto& c : cases) {
    GameDataManager::ResetForTests();
    ContentWith({{c.asset, c.text}});
    auto& store = GameDataManager::Instance();
    ASSERT_TRUE(store.TicketConfig() && store.FixGameDataConfig() && store.FixRoleConf())
        << c.asset;
    // No earlier count is subtracted, because each asset is broken in a single case and its name
    // is part of the message.
    EXPECT_EQ(CountLogs(engine::LogType::Error, std::string(c.asset) + "-配置损坏！"), 1)
        << c.asset;
  }
  EXPECT_TRUE(GameDataManager::Instance().FixRoleConf()->FixRole.empty());
}

// Unlike a broken table, which is replaced by an empty one, a repeated id stops the load and
// leaves IsGameDataInit false.
TEST_F(GameDataManagerTest, RepeatedIdsEndTheLoad) {
  struct Case {
    const char* asset;
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {"GuessData", R"({"GuessData":[{"GuessID":"G1"},{"GuessID":"G1"}]})", nullptr},
      {"CloseCase", R"({"CloseCase":[{"ID":"CC1001"},{"ID":"CC1001"}]})", nullptr},
      {"ChatIDs", R"({"ChatIDs":[{"ID":"S1","ChatID":["a"]},{"ID":"S1","ChatID":["b"]}]})",
       "ChatIDs:S1"},
      {"ChatIDs2", R"({"ChatIDs2":[{"ID":"S5001","ChatID":["a"]}]})", "ChatIDs2:S5001"},
  };
  for (const auto& c : cases) {
    GameDataManager::ResetForTests();
    ContentWith({{c.asset, c.text}});
    GameDataManager::Init();
    EXPECT_FALSE(GameDataManager::IsGameDataInit) << c.asset;
    // The first two cases name no log line, so for them the unfinished load is the whole check.
    if (c.line) {
      EXPECT_GE(CountLogs(c.line), 1) << c.asset;
    }
  }
}

// "a;b;;c" becomes four parts, the third one empty, so positions in the list are kept. An entry
// with no lines or with an empty id is left out without ending the load.
TEST_F(GameDataManagerTest, ChatLineListsAreSplitWithEmptyPartsKept) {
  ContentWith({{"ChatIDs", R"({"ChatIDs":[
      {"ID":"S1","ChatID":["a;b;;c"]},
      {"ID":"S2","ChatID":[]},
      {"ID":"","ChatID":["x;y"]}]})"}});
  GameDataManager::Init();
  ASSERT_TRUE(GameDataManager::IsGameDataInit);
  ASSERT_TRUE(GameDataManager::m_ChatParagraphDic.count("S1"));
  EXPECT_EQ(GameDataManager::m_ChatParagraphDic["S1"]->ChatID,
            (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_FALSE(GameDataManager::m_ChatParagraphDic.count("S2"));
  EXPECT_FALSE(GameDataManager::m_ChatParagraphDic.count(""));
}

// The saved guide has no GuideOK key, so the tutorial counts as unfinished. Init drops guide and
// chat flags and deletes the per-mission side files, including one from a replay, but keeps the
// Mission3 file itself.
TEST_F(GameDataManagerTest, UnfinishedTutorialStartsAgain) {
  ASSERT_TRUE(FileManager::WriteFile("Guide", R"({"keys":["Guide_1st"],"values":["1"]})"));
  ASSERT_TRUE(
      FileManager::WriteFile("SayChatData", R"({"keys":["WatchChat_S5001"],"values":["1"]})"));
  for (const char* f : {"Mission3", "Mission3Clues", "Mission3Role", "Mission3GuessData",
                        "Mission3GuessMapData", "Mission3Reasons", "Mission1_BackClues"})
    ASSERT_TRUE(FileManager::WriteFile(f, R"({"keys":[],"values":[]})"));
  GameDataManager::Init();
  EXPECT_TRUE(GameDataManager::m_GuideDic.empty());
  EXPECT_TRUE(GameDataManager::m_ChatDataDic.empty());
  EXPECT_TRUE(std::filesystem::exists(data_dir() + "/Mission3"));
  for (const char* f : {"Mission3Clues", "Mission3Role", "Mission3GuessData",
                        "Mission3GuessMapData", "Mission3Reasons", "Mission1_BackClues"})
    EXPECT_FALSE(std::filesystem::exists(data_dir() + "/" + f)) << f;
}

// With GuideOK present the same kinds of saves survive Init. The unreadable Guide2 costs one error
// and is copied to Guide2.bad without affecting the flags from Guide.
TEST_F(GameDataManagerTest, FinishedTutorialKeepsItsFlagsAndFiles) {
  ASSERT_TRUE(FileManager::WriteFile("Guide", R"({"keys":["GuideOK"],"values":["1"]})"));
  ASSERT_TRUE(
      FileManager::WriteFile("SayChatData", R"({"keys":["WatchChat_S5001"],"values":["1"]})"));
  ASSERT_TRUE(FileManager::WriteFile("Mission3Clues", R"({"Clues":[]})"));
  PutFile("Guide2", "{broken");
  GameDataManager::Init();
  EXPECT_TRUE(GameDataManager::m_GuideDic.Contains("GuideOK"));
  EXPECT_TRUE(GameDataManager::m_ChatDataDic.Contains("WatchChat_S5001"));
  EXPECT_TRUE(std::filesystem::exists(data_dir() + "/Mission3Clues"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "引导存档损坏！"), 1);
  EXPECT_EQ(SaveBytes("Guide2.bad"), "{broken");
}

TEST_F(GameDataManagerTest, BoughtHintsAndReasonCellsAreReadAtStart) {
  ASSERT_TRUE(FileManager::WriteFile("GameTips", R"({"TipIDs":[1001,1003]})"));
  ASSERT_TRUE(FileManager::WriteFile(
      "ReasonsMapData", R"({"reasonMapDatas":[{"reasonID":"RS1001","gridPos":{"x":1.5,"y":2}}]})"));
  GameDataManager::Init();
  EXPECT_EQ(GameDataManager::gameTips->TipIDs, (std::vector<int>{1001, 1003}));
  ASSERT_EQ(GameDataManager::reasonMapDatas->reasonMapDatas.size(), 1u);
  EXPECT_FLOAT_EQ(GameDataManager::reasonMapDatas->reasonMapDatas[0]->gridPos.x, 1.5f);

  // The restart makes Init read GameTips again. A text where a list belongs counts as damage: the
  // hints start empty and the bytes are kept in GameTips.bad.
  Restart();
  PutFile("GameTips", R"({"TipIDs":"many"})");
  GameDataManager::Init();
  EXPECT_TRUE(GameDataManager::gameTips->TipIDs.empty());
  EXPECT_EQ(SaveBytes("GameTips.bad"), R"({"TipIDs":"many"})");
}

// Gold 10 reaches the disk, then 20 and 30 fail to save. Memory moves on to 30 while the file
// keeps 10. Two failed saves must give a single event and a single report, so a lasting failure
// does not flood either channel.
TEST_F(GameDataManagerTest, CipherFailureStopsSavingButKeepsTheRecordInMemory) {
  int events = 0;
  std::string eventFile;
  struct Owner {
  } owner;
  Z_SDK::EventCenter::AddEvent(&owner, "AES_Enc_Error", [&](const std::any& a) {
    ++events;
    // any_cast by value throws unless the payload is exactly std::string, so this also pins the
    // type the event carries.
    eventFile = std::any_cast<std::string>(a);
  });
  GameDataManager::Init();
  GameDataManager::set_Gold(10);
  FileManager::testError = true;
  GameDataManager::set_Gold(20);
  GameDataManager::set_Gold(30);
  FileManager::testError = false;
  EXPECT_EQ(GameDataManager::Gold(), 30);
  EXPECT_EQ(Stored("Gold"), "10");
  EXPECT_EQ(events, 1);
  EXPECT_EQ(eventFile, "Setting");
  EXPECT_EQ(hooks.reports, (std::vector<std::string>{"AES_Setting|Encrypt"}));
}

}  // namespace

namespace {

class GameDataHintsTest : public state_testing::StateTest {};
class SettingKeysTest : public testing_support::RuntimeTest {};

// A purchase is written at once and appended after the hints already saved.
TEST_F(GameDataHintsTest, BuyingAHintAppendsToTheSavedRecord) {
  ASSERT_TRUE(FileManager::WriteFile("GameTips", R"({"TipIDs":[1001]})"));
  GameDataManager::Init();
  GameDataManager::AddUnLockTip(1002);
  EXPECT_EQ(FileManager::ReadFile("GameTips"), R"({"TipIDs":[1001,1002]})");
  EXPECT_TRUE(GameDataManager::IsTipUnLock(1002));
  // Clears the hints in memory but leaves the file alone, so the next load brings both back.
  GameDataManager::ClearGameTipData();
  EXPECT_FALSE(GameDataManager::IsTipUnLock(1001));
  EXPECT_EQ(FileManager::ReadFile("GameTips"), R"({"TipIDs":[1001,1002]})");
}

// Accusation keys use the enum value, so Mission1 gives "OK_0", while finish and unlock keys use
// the number in the mission's name: Mission10 gives "Mission10Finish". Mixing the two would read
// the flag of the neighbouring mission.
TEST_F(SettingKeysTest, AccusationKeysUseTheZeroBasedValue) {
  EXPECT_EQ(SettingKeys::AccusationOk(MissionName::Mission1), "OK_0");
  EXPECT_EQ(SettingKeys::AccusationOk(MissionName::Mission10), "OK_9");
  EXPECT_EQ(SettingKeys::MissionFinish(10), "Mission10Finish");
  EXPECT_EQ(SettingKeys::MissionUnlock(MissionName::Mission4), "Mission4Unlock");
  EXPECT_EQ(MissionNameText(11), "11");
}

}  // namespace
