/*
 * Checks the repair that grants an older save the guesses, clues and roles its progress has
 * already earned. A test starts the game, opens a slot, builds the progress and then runs
 * FixGameDataFactory, either as a whole or one step at a time. Results are read from the store
 * with Has and from snapshots of the save folder. Comparing snapshots also shows that a repair
 * with nothing to grant writes no file. Replacement tables go in before Start, because that is
 * when the content is loaded.
 */
#include <gtest/gtest.h>

#include "game/state/fix_game_data_factory.h"
#include "progress_fixture.h"

namespace state_testing {
namespace {

// The sample case 1: the repair row C1001 -> G1001, the role row
// S6003 -> R1002, and the paragraphs S6003 (clue C1002, role R1002) and
// S6018 (guess G1002) on the mission's list.
class FixGameDataTest : public ProgressTest {
 protected:
  void Slot() {
    GameDataManager::InitMissinData(0);
    // Opening the slot may call hooks itself; clearing them leaves only calls made afterwards.
    caseHooks.calls.clear();
  }
  void CompleteC1001() {
    store().AddClue("C1001", true);
    // StateAnalyze 1 marks the clue as completed, which is what the guess repair looks for; owning
    // the clue is not enough.
    store().GetMissionClue("C1001")->StateAnalyze = 1;
    store().SaveMissionClues();
  }
  bool Has(const char* what) {
    std::string id = what;
    // The first letter of the id selects the lookup: G for guesses, R for roles, and the clue list
    // for the rest.
    if (id[0] == 'G') return store().GetMissionGuessInfoByID(id) != nullptr;
    if (id[0] == 'R') return store().GetMissionRoleByID(id) != nullptr;
    return store().GetMissionClue(id) != nullptr;
  }
};

TEST_F(FixGameDataTest, ASoundSaveGetsNothingAndNoFileIsWritten) {
  Start();
  Slot();
  CompleteC1001();
  // These grants cover what the repair rows and both paragraphs would give, so the repair finds
  // nothing left to do.
  store().AddGuess("G1001", true);
  store().AddGuess("G1002", true);
  store().AddClue("C1002", true);
  store().AddRole("R1002", true);
  GameDataManager::SaveWatchChatData("S6003");
  GameDataManager::SaveWatchChatData("S6018");
  caseHooks.calls.clear();
  auto before = Folder();

  FixGameDataFactory::FixGameData();

  EXPECT_EQ(Folder(), before);
  EXPECT_TRUE(caseHooks.calls.empty());
}

TEST_F(FixGameDataTest, AnOlderSaveIsRepairedOnceAndASecondRepairWritesNothing) {
  Start();
  Slot();
  CompleteC1001();
  GameDataManager::SaveWatchChatData("S6003");
  GameDataManager::SaveWatchChatData("S6018");
  caseHooks.calls.clear();
  auto before = Folder();

  FixGameDataFactory::FixGameData();

  for (const char* id : {"G1001", "G1002", "C1002", "R1002"}) EXPECT_TRUE(Has(id)) << id;
  auto after = Folder();
  // The guess file may not exist before the repair, and at() would throw for a missing name, hence
  // the count first.
  EXPECT_NE(after.at("Mission1GuessData"),
            before.count("Mission1GuessData") ? before.at("Mission1GuessData") : "");
  EXPECT_EQ(after.count("Mission1Role"), 1u);
  EXPECT_EQ(caseHooks.Count("Sound:unLock_e"), 1);  // the one clue granted

  caseHooks.calls.clear();
  FixGameDataFactory::FixGameData();
  // The first repair's grants have to satisfy its own conditions, or each later start would grant
  // and save again.
  EXPECT_EQ(Folder(), after);
  EXPECT_TRUE(caseHooks.calls.empty());
}

struct GuessRepairCase {
  const char* name;
  bool clueCompleted;
  bool granted;
};

class GuessRepair : public FixGameDataTest, public testing::WithParamInterface<GuessRepairCase> {};

TEST_P(GuessRepair, FollowsTheCompletedClue) {
  Start();
  Slot();
  store().AddClue("C1001", true);
  // The clue is owned in both cases and only its completion differs. The state is set in memory
  // without a save, so the repair reads the live clue.
  store().GetMissionClue("C1001")->StateAnalyze = GetParam().clueCompleted ? 1 : 0;
  auto before = ReadSave("Mission1GuessData");
  FixGameDataFactory::FixGameData();
  EXPECT_EQ(Has("G1001"), GetParam().granted);
  EXPECT_EQ(ReadSave("Mission1GuessData") != before, GetParam().granted);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuessRepair,
                         testing::Values(GuessRepairCase{"Completed", true, true},
                                         GuessRepairCase{"NotCompleted", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixGameDataTest, TheOtherMissionsRowsDoNotApply) {
  Start();
  Slot();
  CompleteC1001();
  // Only the current mission changes; the completed clue alone would earn the guess.
  caseHooks.nowMission = 1;
  FixGameDataFactory::FixGameData();
  EXPECT_FALSE(Has("G1001"));
}

TEST_F(FixGameDataTest, AParagraphWatchedInItsPreFormCounts) {
  Start();
  Slot();
  // The watched list holds the id with the prefix "Pre", and the repair treats it as S6003 itself.
  GameDataManager::SaveWatchChatData("PreS6003");
  FixGameDataFactory::FixGameData();
  EXPECT_TRUE(Has("C1002"));
  EXPECT_TRUE(Has("R1002"));
  EXPECT_FALSE(Has("G1002"));  // S6018 not watched
}

TEST_F(FixGameDataTest, ACallSetUpGrantsItsParagraphEvenUnwatched) {
  Start();
  Slot();
  // The paragraph id follows the prefix "xxchat_", and neither paragraph is in the watched list.
  // "Nowhere" names no paragraph and has to be passed over without stopping the others.
  GameDataManager::SaveOperationData("xxchat_S6003", "1");
  GameDataManager::SaveOperationData("xxchat_S6018", "1");
  GameDataManager::SaveOperationData("xxchat_Nowhere", "1");
  // The case writes operation values as clues arrive, while the repair
  // walks them.
  caseHooks.onCheckGetClue = [](const std::string& id) {
    // Forty new values per clue can make the container reallocate or rehash, so the repair must
    // not rely on iterators into it across a grant.
    for (int i = 0; i < 40; ++i)
      GameDataManager::SaveOperationData("GetClue" + id + std::to_string(i), "1");
  };
  FixGameDataFactory::FixGameData();
  EXPECT_TRUE(Has("C1002"));
  EXPECT_TRUE(Has("R1002"));
  EXPECT_TRUE(Has("G1002"));
  // The key is "GetClue", the clue C1002 and the last index 39, which proves that the hook ran to
  // its end.
  EXPECT_TRUE(GameDataManager::GetOperationData("GetClueC100239"));
}

struct RoleListCase {
  const char* name;
  const char* roles;
};

class RoleLists : public FixGameDataTest, public testing::WithParamInterface<RoleListCase> {};

TEST_P(RoleLists, UnlockEveryRoleOfTheParagraph) {
  // The paragraph grants no clue, and the empty DefaultRole list keeps the roles from being owned
  // at the start, so both must come from the RoleID text.
  ContentWith({{"ChatIDs", std::string(R"({"ChatIDs":[{"ChatID":["a"],"ID":"S6003","RoleID":")") +
                               GetParam().roles + R"(","ClueID":""}]})"},
               {"DefaultRole", R"({"DefaultRole":[]})"}});
  Start();
  Slot();
  GameDataManager::SaveWatchChatData("S6003");
  FixGameDataFactory::FixData({"S6003"});
  EXPECT_TRUE(Has("R1001"));
  EXPECT_TRUE(Has("R1002"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoleLists,
                         testing::Values(RoleListCase{"Semicolons", "R1001;R1002"},
                                         RoleListCase{"Commas", "R1001,R1002"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixGameDataTest, FixGuessSkipsShortAndOwnedIds) {
  Start();
  Slot();
  auto before = Folder();
  // Ids that are too short, such as "G1" or the empty string, are dropped before anything is
  // written.
  FixGameDataFactory::FixGuess("G1");
  FixGameDataFactory::FixGuess("");
  EXPECT_EQ(Folder(), before);
  FixGameDataFactory::FixGuess("G1002");
  EXPECT_TRUE(Has("G1002"));
  auto granted = Folder();
  FixGameDataFactory::FixGuess("G1002");
  EXPECT_EQ(Folder(), granted);
}

TEST_F(FixGameDataTest, RowsThatDoNotSplitInTwoAreSkipped) {
  Start();
  Slot();
  // Both repairs have their condition met here, so the malformed rows alone are what prevents the
  // grants.
  CompleteC1001();
  GameDataManager::SaveWatchChatData("S6003");
  auto row = std::make_shared<FixGameDataConfig::FixDataItem>();
  // Three parts instead of the pair of clue and guess; the role row further down has one part
  // instead of paragraph and role.
  row->FixData1 = "C1001,G1001,extra";
  FixGameDataFactory::FixGuessData({row});
  auto role = std::make_shared<FixRoleConfig::FixRoleItem>();
  role->FixData = "S6003";
  FixGameDataFactory::FixRoleData({role});
  EXPECT_FALSE(Has("G1001"));
  EXPECT_FALSE(Has("R1002"));
}

TEST_F(FixGameDataTest, AnUnreadableRepairTableSwitchesItsRepairOff) {
  ContentWith({{"FixData", "not json"}, {"FixRole", "<missing>"}});
  Start();
  Slot();
  CompleteC1001();
  // A table that cannot be read is reported once while loading, and the repair then runs as if it
  // had no rows.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "FixData-配置损坏！"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "FixRole-配置损坏！"), 1);
  FixGameDataFactory::FixGameData();
  EXPECT_FALSE(Has("G1001"));
}

}  // namespace
}  // namespace state_testing
