/*
 * Tests the progress kept for a mission: clues, roles, reasons, guesses, guess maps and operation
 * values. Start brings the stores up, InitMissinData picks a slot by zero-based number, and grants
 * then change the slot in memory and write its files. A slot is one file of operation values plus
 * five companions whose names add a suffix to the slot's name. Two states redirect this: an
 * unfinished tutorial holds writes back until "GuideOK" is saved, and isCaseBackGame sends a
 * replay to "_Back" slots. The case hooks record sounds, checks and tracking points, so side
 * effects can be checked too.
 */
#include <gtest/gtest.h>

#include "clue_rows.h"
#include "game/state/record_json.h"
#include "progress_fixture.h"

namespace state_testing {
namespace {

// Holds the suffixes of the five companion files; the operation values have no suffix, so
// "Mission3" is itself the sixth file.
class MissionProgressTest : public ProgressTest {
 protected:
  const std::vector<std::string> kCompanions{"Clues", "Reasons", "Role", "GuessData",
                                             "GuessMapData"};
};

TEST_F(MissionProgressTest, AnUnfinishedTutorialDeletesTheProgressFilesButNotTheOperationValues) {
  // An ordinary slot, one with a two-digit number and a replay slot, so the deletion is shown to
  // cover all three forms of name.
  for (const char* m : {"Mission3", "Mission10", "Mission1_Back"}) {
    PutSave(m, R"({"keys":["F1001"],"values":["1"]})");
    for (const auto& s : kCompanions) PutSave(m + s, "{}");
  }
  // False starts with the tutorial unfinished. The files must exist by now because the deletion
  // happens during the start.
  Start(false);
  for (const char* m : {"Mission3", "Mission10", "Mission1_Back"}) {
    EXPECT_NE(ReadSave(m), "") << m;
    for (const auto& s : kCompanions) EXPECT_EQ(ReadSave(m + s), "") << m << s;
  }
  // Until the tutorial is finished the operation values are not loaded.
  GameDataManager::InitMissinData(2);
  // The file still holds F1001 as "1", so a false result means that it was not loaded, not that it
  // was lost.
  EXPECT_FALSE(GameDataManager::GetOperationData("F1001"));
}

TEST_F(MissionProgressTest, AFinishedTutorialKeepsAndLoadsTheSlot) {
  PutSave("Mission3", R"({"keys":["F1001","Door"],"values":["1","open"]})");
  PutSave("Mission3Clues",
          R"({"Clues":[{"ID":"C1001","AnalyzeOrAsk":1,"StateAnalyze":1}],"AnalyzeingClues":[]})");
  Start();
  // Slot number 2 is the file "Mission3".
  GameDataManager::InitMissinData(2);
  EXPECT_EQ(GameDataManager::m_MissionDataFileName, "Mission3");
  EXPECT_TRUE(GameDataManager::GetOperationData("F1001"));
  EXPECT_EQ(GameDataManager::GetData("Door", "shut"), "open");
  // The default is returned only when the key is absent; "Door" above ignores its default.
  EXPECT_EQ(GameDataManager::GetData("Window", "shut"), "shut");
  // A StateAnalyze of 1 read from the file is enough to count the clue as completed.
  EXPECT_TRUE(store().IsCluesAnalyzeOk("C1001"));
  EXPECT_EQ(store().GetMissionClues().size(), 1u);
}

TEST_F(MissionProgressTest, TheHubSlotUsesItsNumberAsThePrefix) {
  Start();
  // Number 11 becomes the name "11", not "Mission12", and the companions take it as their prefix.
  GameDataManager::InitMissinData(11);
  EXPECT_EQ(GameDataManager::m_MissionDataFileName, "11");
  store().AddClue("C1001", true);
  GameDataManager::SaveOperationData("Hub", "1");
  EXPECT_NE(ReadSave("11Clues"), "");
  EXPECT_NE(ReadSave("11"), "");
}

TEST_F(MissionProgressTest, DamagedSlotFilesStartEmptyWithTheirLogs) {
  Start();
  // One text serves all six files, since it holds a value of the wrong type under the key of each
  // kind. It is written after Start and before the slot is loaded, which is when it is read.
  for (const char* s : {"", "Clues", "Reasons", "Role", "GuessData", "GuessMapData"})
    PutSave(
        std::string("Mission2") + s,
        R"({"keys":"not a list","Clues":7,"Reasons":7,"RoleData":7,"GuessData":7,"GRMapInfoList":7})");
  GameDataManager::InitMissinData(1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "操作存档损坏！"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "GuessData-配置损坏！"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "GuessReasonMapData-配置损坏！"), 1);
  EXPECT_TRUE(store().GetMissionClues().empty());
  EXPECT_TRUE(store().GetMissionGuess().empty());
  // The next save replaces the damaged file with the record in memory.
  store().AddClue("C1001", true);
  // Parsing the file again shows that the save wrote a whole valid record and did not add to the
  // damaged one.
  auto saved = record_json::Parse<CluesData>(ReadSave("Mission2Clues"));
  ASSERT_EQ(saved.Clues.size(), 1u);
  EXPECT_EQ(saved.Clues[0]->ID, "C1001");
}

// Follows one grant through its return value, the slot's copy, the hooks and the notification.
TEST_F(MissionProgressTest, GrantingAClue) {
  Start();
  GameDataManager::InitMissinData(0);
  auto row = store().AddClue("C1001", true);
  ASSERT_TRUE(row);
  EXPECT_EQ(row, store().clues->GetClueById("C1001"));  // the table's row is returned
  auto mine = store().GetMissionClue("C1001");
  ASSERT_TRUE(mine);
  EXPECT_NE(mine, row);  // the slot holds a copy
  // Progress is written on the copy. If the slot shared the table's row, this change would show up
  // there and reach other missions.
  mine->StateAnalyze = 1;
  EXPECT_EQ(row->StateAnalyze, 0);
  // The order is part of the check: the sound comes before the check on the new clue.
  EXPECT_EQ(caseHooks.calls, (std::vector<std::string>{"Sound:unLock_e", "CheckGetClue:C1001"}));
  EXPECT_EQ(caseHooks.points.back(), "ClueID_C1001");
  EXPECT_EQ(Posted("RefreshRedIcon"), 1);

  // A clue already held is not added again and posts no second notification.
  store().AddClue("C1001", true);  // once only
  EXPECT_EQ(store().GetMissionClues().size(), 1u);
  EXPECT_EQ(Posted("RefreshRedIcon"), 1);
}

TEST_F(MissionProgressTest, AClueTheTableLacksIsNotGrantedButTheGrantStillRuns) {
  Start();
  GameDataManager::InitMissinData(0);
  store().AddClue("C1001", true);
  // Changed in memory only, so finding it in the file later proves that the failed grant saved the
  // list.
  store().GetMissionClue("C1001")->StateAnalyze = 1;  // changed, not yet saved
  // Drops the calls of the first grant, leaving those of the unknown clue.
  caseHooks.calls.clear();

  EXPECT_FALSE(store().AddClue("C9999", true));

  EXPECT_EQ(CountLogs(engine::LogType::Error, "--------AddClue is null--------:C9999"), 1);
  EXPECT_EQ(store().GetMissionClues().size(), 1u);
  auto saved = record_json::Parse<CluesData>(ReadSave("Mission1Clues"));
  ASSERT_EQ(saved.Clues.size(), 1u);
  // The refused clue is missing from the file, but the pending change to C1001 has been written
  // with it.
  EXPECT_EQ(saved.Clues[0]->StateAnalyze, 1);
  EXPECT_EQ(caseHooks.calls, (std::vector<std::string>{"Sound:unLock_e", "CheckGetClue:C9999"}));
  EXPECT_EQ(caseHooks.points.back(), "ClueID_C9999");
}

TEST_F(MissionProgressTest, GrantingSeveralCluesNotifiesOnce) {
  // Replaces the clue table so that it contains 1217, the id with an extra effect of its own.
  ContentWith({{"Clues", CluesTable({{"C1"}, {"1217"}, {"C3", 2}})}});
  Start();
  GameDataManager::InitMissinData(0);
  int got = 0;
  // Counts how often the notification is posted; the address of got identifies the observer.
  NotificationCenter::Instance().addObserver([&](const std::any&) { ++got; }, &got,
                                             NotificationName::RefreshGetClue);
  // An empty list posts nothing at all.
  store().AddClues({});
  EXPECT_EQ(got, 0);
  // Three clues are granted with one notification at the end, not one per clue.
  store().AddClues({"C1", "1217", "C3"});
  EXPECT_EQ(got, 1);
  EXPECT_EQ(store().GetMissionClues().size(), 3u);
  EXPECT_EQ(caseHooks.Count("UserLevel:10"), 1);  // only for the clue 1217
  auto saved = record_json::Parse<CluesData>(ReadSave("Mission1Clues"));
  EXPECT_EQ(saved.Clues.size(), 3u);
}

TEST_F(MissionProgressTest, AReplayOfALaterMissionLoadsItsValuesBeforeItsTutorialEnds) {
  Start();
  // Written after Start and read when InitMissinData loads the replay slot.
  PutSave("Mission2_Back", R"({"keys":["F2001"],"values":["1"]})");
  PutSave("Mission1_Back", R"({"keys":["F1001"],"values":["1"]})");
  // Must be set before InitMissinData, which uses it to choose "Mission2_Back" over "Mission2".
  store().isCaseBackGame = true;
  GameDataManager::InitMissinData(1);
  EXPECT_TRUE(GameDataManager::GetOperationData("F2001"));
  // Mission 1's replay replays the tutorial: its values wait for "Guide2".
  GameDataManager::InitMissinData(0);
  EXPECT_FALSE(GameDataManager::GetOperationData("F1001"));
}

TEST_F(MissionProgressTest, GrantsBeforeASlotIsLoadedDoNothing) {
  Start();
  // A snapshot of every saved file, compared at the end to show that nothing was written.
  auto before = Folder();
  EXPECT_FALSE(store().AddClue("C1001", true));
  EXPECT_FALSE(store().AddRole("R1002", true));
  store().AddReason("RS1001", true);
  // AddReason's result is not looked at, so the refusal is seen by looking the reason up
  // afterwards.
  EXPECT_FALSE(store().GetMissionReasonByID("RS1001"));
  EXPECT_TRUE(caseHooks.calls.empty());
  EXPECT_EQ(Folder(), before);
}

// One kind of grant with an id that should be refused, and the error expected for it.
struct UnknownIdCase {
  const char* name;
  std::function<bool(GameDataManager&)> grant;  // true when something came back
  const char* log;                              // "" = no log at all
};

class UnknownIds : public MissionProgressTest, public testing::WithParamInterface<UnknownIdCase> {};

TEST_P(UnknownIds, AreRefusedWithTheirLogAndChangeNothing) {
  Start();
  GameDataManager::InitMissinData(0);
  // One valid entry of each kind first, so that both an unwanted addition and a lost entry would
  // change the counts.
  store().AddClue("C1001", true);
  store().AddRole("R1002", true);
  store().AddGuess("G1001", true);
  store().AddReason("RS1001", true);
  auto before = Folder();
  // Taken after the valid grants, so a silent refusal can be shown to add no error of any text.
  int errorsBefore = CountLogs(engine::LogType::Error);

  EXPECT_FALSE(GetParam().grant(store()));

  // Files may be written again by a refused grant, but their content has to stay the same.
  EXPECT_EQ(Folder(), before);
  EXPECT_EQ(store().GetMissionClues().size(), 1u);
  EXPECT_EQ(store().GetMissionRole().size(), 1u);
  EXPECT_EQ(store().GetMissionGuess().size(), 1u);
  EXPECT_EQ(store().GetMissionReason().size(), 1u);
  std::string log = GetParam().log;
  if (log.empty())
    EXPECT_EQ(CountLogs(engine::LogType::Error), errorsBefore);
  else
    EXPECT_EQ(CountLogs(engine::LogType::Error, log), 1);
}

// An id of the wrong length, such as R9 or G9, is refused silently, while a full-length unknown
// one, such as R9999, logs an error. An unknown reason is silent even at full length.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownIds,
    testing::Values(
        UnknownIdCase{"Clue",
                      [](GameDataManager& s) { return s.AddClue("C9999", true) != nullptr; },
                      "--------AddClue is null--------:C9999"},
        UnknownIdCase{"Role",
                      [](GameDataManager& s) { return s.AddRole("R9999", true) != nullptr; },
                      "添加解锁角色失败! RoleID:R9999"},
        UnknownIdCase{"ShortRole",
                      [](GameDataManager& s) { return s.AddRole("R9", true) != nullptr; }, ""},
        UnknownIdCase{"Guess",
                      [](GameDataManager& s) { return s.AddGuess("G9999", true) != nullptr; },
                      "添加猜想失败!-没有对应的猜想:G9999"},
        UnknownIdCase{"ShortGuess",
                      [](GameDataManager& s) { return s.AddGuess("G9", true) != nullptr; }, ""},
        UnknownIdCase{"Reason",
                      [](GameDataManager& s) {
                        // The grant is followed by a lookup, which gives the case the same
                        // true-or-false result as the others.
                        s.AddReason("RS9999", true);
                        return s.GetMissionReasonByID("RS9999") != nullptr;
                      },
                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionProgressTest, DefaultRolesComeFromTheTableOthersFromTheSlot) {
  Start();
  GameDataManager::InitMissinData(0);
  // No grant is needed: a default role is found through the table, and the next check shows it is
  // the table's own row.
  auto fromTable = store().GetMissionRoleByID("R1001");  // in the default roles of mission 1
  ASSERT_TRUE(fromTable);
  EXPECT_EQ(fromTable, store().roleData->GetRoleById("R1001"));
  // R1002 is in the table but is not a default role, so it stays hidden until it is granted.
  EXPECT_FALSE(store().GetMissionRoleByID("R1002"));
  auto mine = store().AddRole("R1002", true);
  ASSERT_TRUE(mine);
  // AddRole returns the slot's own entry, unlike AddClue, which returns the table's row.
  EXPECT_EQ(store().GetMissionRoleByID("R1002"), mine);
  EXPECT_EQ(store().GetRoleNameByID("R1002"), "RN1002");
  EXPECT_EQ(store().GetRoleNameByID("R7"), "");
  // Another mission has no default roles in the sample table.
  GameDataManager::set_LastMission(1);
  // The slot is unchanged, so losing R1001 shows that default roles follow the last mission's
  // number.
  EXPECT_FALSE(store().GetMissionRoleByID("R1001"));
}

TEST_F(MissionProgressTest, CompletedClues) {
  Start();
  GameDataManager::InitMissinData(0);
  // With no clues there is nothing left to complete, so the answer is true.
  EXPECT_TRUE(store().IsMissionClueAnalyzeAll());  // no clues
  auto analysed = store().AddClue("C1001", true);
  auto asked = store().AddClue("C1002", true);
  // The states are set on the slot's copies, one clue completed by analysis and the other by
  // asking.
  auto a = store().GetMissionClue("C1001");
  auto q = store().GetMissionClue("C1002");
  // The states to set for one step and the three answers expected after it.
  struct Step {
    int stateAnalyze, stateAsk;
    bool isView;
    bool analysedOk, askedOk, all;
  };
  // With StateAnalyze at 1 the analysed clue must also have been viewed before the whole mission
  // counts: 1, 1, false gives two completed clues but not "all", and 1, 1, true gives "all". At 2
  // the view is not needed. The asked clue needs only its StateAsk.
  for (const Step& s : {Step{0, 0, false, false, false, false},
                        Step{1, 0, false, true, false, false}, Step{1, 1, false, true, true, false},
                        Step{1, 1, true, true, true, true}, Step{2, 1, false, true, true, true}}) {
    a->StateAnalyze = s.stateAnalyze;
    a->IsView = s.isView;
    q->StateAsk = s.stateAsk;
    EXPECT_EQ(store().IsCluesAnalyzeOk("C1001"), s.analysedOk);
    EXPECT_EQ(store().IsCluesAnalyzeOk("C1002"), s.askedOk);
    EXPECT_EQ(store().IsMissionClueAnalyzeAll(), s.all) << s.stateAnalyze << s.stateAsk << s.isView;
  }
  EXPECT_FALSE(store().IsCluesAnalyzeOk("C9999"));
}

TEST_F(MissionProgressTest, AllGuessesVerified) {
  Start();
  GameDataManager::InitMissinData(0);
  // Nothing to verify counts as verified.
  EXPECT_TRUE(store().IsMissionGuessAllVerify());  // no guesses, no entries
  store().AddGuess("G1001", true);
  store().AddGuess("G1002", true);
  store().NewGuessMap("G1001");
  EXPECT_FALSE(store().IsMissionGuessAllVerify());
  // Now every entry that exists is verified, but one guess has no entry yet, so looking at the
  // entries alone would wrongly give true.
  store().GetMissionGuessMapDataByID("G1001")->IsVerify = true;
  EXPECT_FALSE(store().IsMissionGuessAllVerify());  // two guesses, one entry
  store().NewGuessMap("G1002");
  EXPECT_FALSE(store().IsMissionGuessAllVerify());
  // A single guess is judged by its own entry, whatever the state of the others.
  EXPECT_TRUE(store().IsMissionGuessVerify("G1001"));
  EXPECT_FALSE(store().IsMissionGuessVerify("G1002"));
  store().GetMissionGuessMapDataByID("G1002")->IsVerify = true;
  EXPECT_TRUE(store().IsMissionGuessAllVerify());
  EXPECT_EQ(store().GetMissionVerifyMapData().size(), 2u);
  store().RemoveMissionGuessMapData("G1001");
  EXPECT_EQ(store().GetMissionVerifyMapData().size(), 1u);
  // The removal is saved at once, with no separate save call.
  auto saved = record_json::Parse<GuessReasonMapData>(ReadSave("Mission1GuessMapData"));
  EXPECT_EQ(saved.GRMapInfoList.size(), 1u);
}

// A stored list, the values to delete from it, the list expected afterwards and whether the file
// should change.
struct ArrayCase {
  const char* name;
  const char* held;  // nullptr = key absent
  std::vector<std::string> values;
  const char* after;  // nullptr = key still absent
  bool written;
};

class DeleteArray : public MissionProgressTest, public testing::WithParamInterface<ArrayCase> {};

TEST_P(DeleteArray, RemovesEachValueFromTheList) {
  const auto& c = GetParam();
  Start();
  GameDataManager::InitMissinData(0);
  // The key is left out completely for a null, which is a different case from an empty list.
  if (c.held) GameDataManager::SaveOperationData("List", c.held);
  // Read after the list is stored, so a difference later can come only from the deletion.
  auto before = ReadSave("Mission1");
  GameDataManager::DeleteArrayData("List", c.values);
  if (c.after)
    EXPECT_EQ(GameDataManager::GetData("List", "<absent>"), c.after);
  else
    EXPECT_EQ(GameDataManager::GetData("List", "<absent>"), "<absent>");
  // Compares the bytes of the file: a deletion that matches nothing must leave them unchanged.
  EXPECT_EQ(ReadSave("Mission1") != before, c.written);
}

// Lists are joined with semicolons. Deleting "a" from "a;b;a" removes both copies and leaves "b"
// with no stray separator, while deleting "1" from "11;2" changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteArray,
                         testing::Values(ArrayCase{"Middle", "a;b;c", {"b"}, "a;c", true},
                                         ArrayCase{"First", "a;b;c", {"a"}, "b;c", true},
                                         ArrayCase{"Last", "a;b;c", {"c"}, "a;b", true},
                                         ArrayCase{"Two", "a;b;c", {"a", "c"}, "b", true},
                                         ArrayCase{"Repeated", "a;b;a", {"a"}, "b", true},
                                         // Only whole items go, never a part of one.
                                         ArrayCase{"PrefixOfAnItem", "11;2", {"1"}, "11;2", false},
                                         ArrayCase{"SuffixOfAnItem", "2;11", {"1"}, "2;11", false},
                                         ArrayCase{"Only", "1217", {"1217"}, "", true},
                                         ArrayCase{"AbsentKey", nullptr, {"b"}, nullptr, false},
                                         ArrayCase{"NoValues", "a;b", {}, "a;b", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionProgressTest, SaveAndContainArrays) {
  Start();
  // Without a slot the value is dropped, not kept for the slot loaded next.
  GameDataManager::SaveArrayData("List", {"a"});  // no slot yet
  EXPECT_EQ(GameDataManager::GetData("List", "<absent>"), "<absent>");
  GameDataManager::InitMissinData(0);
  GameDataManager::SaveArrayData("List", {"a", "b"});
  // A second save appends to the list: "a;b" and then "c" give "a;b;c".
  GameDataManager::SaveArrayData("List", {"c"});
  EXPECT_EQ(GameDataManager::GetData("List", ""), "a;b;c");
  // The order of the values asked for does not matter.
  EXPECT_TRUE(GameDataManager::ContainsArrayData("List", {"c", "a"}));
  EXPECT_FALSE(GameDataManager::ContainsArrayData("List", {"d"}));
  EXPECT_FALSE(GameDataManager::ContainsArrayData("Other", {"a"}));
  // Asking for no values is true even when the key does not exist.
  EXPECT_TRUE(GameDataManager::ContainsArrayData("Other", {}));
}

// Progress made during the tutorial lives in memory until the tutorial ends.
TEST_F(MissionProgressTest, FinishingTheTutorialWritesTheSlot) {
  Start(false);
  GameDataManager::InitMissinData(0);
  store().AddClue("C1001", false);
  store().AddRole("R1002", false);
  store().AddReason("RS1001", false);
  // Stores the value without writing the file, so it too depends on the later flush.
  GameDataManager::SaveOperationDataOfMemory("F1001");
  // Shows that none of the files exist yet, so their content below must come from saving the guide
  // step.
  for (const char* f : {"Guide", "Mission1", "Mission1Clues", "Mission1Role", "Mission1Reasons"})
    ASSERT_EQ(ReadSave(f), "") << f;

  // Saving this one key both records the step and writes the whole slot held in memory.
  GameDataManager::SaveGuideData("GuideOK");

  EXPECT_NE(ReadSave("Guide").find("GuideOK"), std::string::npos);
  EXPECT_NE(ReadSave("Mission1").find("F1001"), std::string::npos);
  EXPECT_NE(ReadSave("Mission1Clues").find("C1001"), std::string::npos);
  EXPECT_NE(ReadSave("Mission1Role").find("R1002"), std::string::npos);
  EXPECT_NE(ReadSave("Mission1Reasons").find("RS1001"), std::string::npos);
  EXPECT_TRUE(GameDataManager::IsGuideOk());
}

// No slot is loaded here: in normal play, watched paragraphs go to a file of their own, under a
// prefixed key.
TEST_F(MissionProgressTest, WatchedParagraphs) {
  Start();
  EXPECT_FALSE(GameDataManager::GetWatchChatData("S6003"));
  GameDataManager::SaveWatchChatData("S6003");
  EXPECT_TRUE(GameDataManager::GetWatchChatData("S6003"));
  EXPECT_NE(ReadSave("SayChatData").find("WatchChat_S6003"), std::string::npos);
  GameDataManager::ClearSayChatData();
  EXPECT_FALSE(GameDataManager::GetWatchChatData("S6003"));
}

TEST_F(MissionProgressTest, ReplayWritesGoToTheBackFilesOnly) {
  Start();
  // A value that differs from the mission replayed below, so an overwrite would show.
  GameDataManager::SaveSetting("LastMission", "5");
  // A first play of mission 4.
  GameDataManager::InitMissinData(3);
  store().AddClue("C1001", true);
  store().AddRole("R1002", true);
  store().AddGuess("G1001", true);
  store().AddReason("RS1001", true);
  store().NewGuessMap("G1001");
  GameDataManager::SaveOperationData("F1001", "1");
  GameDataManager::SaveWatchChatData("S6003");
  auto firstPlay = Folder();
  std::map<std::string, std::string> main;
  // rfind with position 0 tests for a prefix. The six Mission4 files plus the two shared ones make
  // the eight asserted below; a "_Back" file would match too, so the count also shows that none
  // exists yet.
  for (const auto& [name, bytes] : firstPlay)
    if (name.rfind("Mission4", 0) == 0 || name == "SayChatData" || name == "Guide")
      main[name] = bytes;
  ASSERT_EQ(main.size(), 8u);

  store().isCaseBackGame = true;
  // Loading the slot again is what moves to the replay files; the flag only decides which name is
  // chosen.
  GameDataManager::InitMissinData(3);
  EXPECT_EQ(GameDataManager::m_MissionDataFileName, "Mission4_Back");
  // The number in memory follows the replay, while the stored setting stays "5", as checked
  // further down.
  EXPECT_EQ(GameDataManager::LastMission(), 3);
  EXPECT_FALSE(GameDataManager::GetOperationData("F1001"));
  // Each kind of progress is written once with other ids than in the first play, so any leak
  // between the two would change a file or answer a lookup.
  store().AddClue("C1002", true);
  store().AddRole("R1001", true);
  store().AddGuess("G1002", true);
  store().AddReason("RS1002", true);
  store().NewGuessMap("G1002");
  GameDataManager::SaveOperationData("F2002", "1");
  GameDataManager::SaveWatchChatData("S6018");
  GameDataManager::SaveGuideData("M4Start");
  GameDataManager::set_IsCloseCaseOK_1(true);
  GameDataManager::SaveSetting("Mission4Finish", "1");

  auto now = Folder();
  // at throws if a file is gone, so a deleted file fails the test as well as a changed one.
  for (const auto& [name, bytes] : main) EXPECT_EQ(now.at(name), bytes) << name;
  for (const char* s : {"", "Clues", "Reasons", "Role", "GuessData", "GuessMapData"})
    EXPECT_NE(ReadSave(std::string("Mission4_Back") + s), "") << s;
  EXPECT_TRUE(GameDataManager::GetWatchChatData("S6018"));
  // In a replay, watched paragraphs, the closing flag and the finish setting all end up among the
  // slot's operation values. The closing flag gains "_Back" in its key, and the paragraph uses its
  // bare id.
  EXPECT_TRUE(GameDataManager::GetOperationData("S6018"));
  EXPECT_TRUE(GameDataManager::GetOperationData("IsCloseCaseOK_1_Back"));
  EXPECT_TRUE(GameDataManager::GetOperationData("Mission4Finish"));
  EXPECT_TRUE(GameDataManager::GetGuideData("M4Start", false));
  // Guide steps of a replay go to "Guide2", which keeps "Guide" as the first play left it.
  EXPECT_NE(ReadSave("Guide2").find("M4Start"), std::string::npos);
  EXPECT_EQ(GameDataManager::GetSetttingData("LastMission", ""), "5");

  // Back in normal play the first play's slot is as it was.
  store().isCaseBackGame = false;
  // Clearing the flag is not enough; the slot must be loaded again to bring back the first play's
  // values.
  GameDataManager::InitMissinData(3);
  EXPECT_TRUE(GameDataManager::GetOperationData("F1001"));
  EXPECT_FALSE(GameDataManager::GetOperationData("F2002"));
  EXPECT_FALSE(GameDataManager::GetWatchChatData("S6018"));
  EXPECT_FALSE(GameDataManager::GetGuideData("M4Start", false));
}

// A missing manager and a missing open mission are told apart by their logs; both give null.
TEST_F(MissionProgressTest, TheAccusationRowOfTheOpenMission) {
  Start();
  caseHooks.managerThere = false;
  EXPECT_FALSE(store().GetCloseCaseData());
  EXPECT_EQ(CountLogs(engine::LogType::Error, "MissionManager is Null"), 1);
  caseHooks.managerThere = true;
  caseHooks.missionOpen = false;
  EXPECT_FALSE(store().GetCloseCaseData());
  EXPECT_EQ(CountLogs(engine::LogType::Error, "MissionManager.m_MissionNow is Null"), 1);
  caseHooks.missionOpen = true;
  auto row = store().GetCloseCaseData();
  ASSERT_TRUE(row);
  // The row's id is "CC100" followed by the zero-based mission number plus one, so mission 10
  // below asks for CC10011.
  EXPECT_EQ(row->ID, "CC1001");
  caseHooks.openMission = 10;  // past the last case: no accusation row
  EXPECT_FALSE(store().GetCloseCaseData());
  // The message ends with the table's size, so the expected text is built from the live table and
  // not from a fixed number.
  EXPECT_EQ(CountLogs(engine::LogType::Error,
                      "未找到CC10011 mCloseCaseDataDic数据长度:" +
                          std::to_string(GameDataManager::mCloseCaseDataDic.size())),
            1);
}

}  // namespace
}  // namespace state_testing
