/*
 * Tests how hint conditions are judged, how bought hints are recorded and how hint texts are
 * looked up. Save files or replacement tables are put in place first, Start then loads them, and
 * the checks read both the objects in memory and the saved text. Two separate records are
 * involved: GameDataManager keeps numeric ids under "GameTips", while TipManager keeps text ids
 * with a completion flag under its own save name. Conditions depend on the loaded mission slot, so
 * a slot has to be loaded before they can hold.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "game/state/tip_condition.h"
#include "game/state/tip_manager.h"
#include "progress_fixture.h"

namespace state_testing {
namespace {

// Adds one prepared mission state to the shared progress fixture. Tests that need no mission slot
// call Start alone.
class HintBookkeepingTest : public ProgressTest {
 protected:
  // Mission 1 with C1001 completed, C1002 not yet asked, G1001's map
  // verified and G1002's not, and two operation values.
  void Mission1InProgress() {
    // Start comes before the slot is chosen, and the slot before the grants, because a grant made
    // with no slot loaded has no effect.
    Start();
    // The argument is zero-based: 0 loads the slot called "Mission1".
    GameDataManager::InitMissinData(0);
    store().AddClue("C1001", true);
    // This changes the slot's own copy of the clue, which is what the conditions look at.
    store().GetMissionClue("C1001")->StateAnalyze = 1;
    store().AddClue("C1002", true);
    store().NewGuessMap("G1001");
    store().GetMissionGuessMapDataByID("G1001")->IsVerify = true;
    store().NewGuessMap("G1002");
    // A condition without a clue or guess marker is looked up as an operation value. "1" counts as
    // done and "0" does not, so the key merely being present is not enough.
    GameDataManager::SaveOperationData("Door", "1");
    GameDataManager::SaveOperationData("Half", "0");
  }
};

// One condition text and whether it holds in the state built by Mission1InProgress.
struct ConditionCase {
  const char* condition;
  bool done;
};

class TipConditions : public HintBookkeepingTest,
                      public testing::WithParamInterface<ConditionCase> {};

// Buyable is checked as the exact opposite of done, so an unknown id such as C9999 leaves a hint
// buyable instead of blocking it.
TEST_P(TipConditions, AreJudgedOnTheLoadedMission) {
  Mission1InProgress();
  EXPECT_EQ(IsTipDone(GetParam().condition), GetParam().done) << GetParam().condition;
  EXPECT_EQ(IsTipBuyable(GetParam().condition), !GetParam().done);
}

// Commas join parts that must all hold: C1001 is done but G1002 is not, so
// "IsClueOK_C1001,IsGuessOK_G1002" is false. Swapping which part fails gives the same answer, so
// neither the first nor the last part decides alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TipConditions,
    testing::Values(ConditionCase{"IsClueOK_C1001", true}, ConditionCase{"IsClueOK_C1002", false},
                    ConditionCase{"IsClueOK_C9999", false}, ConditionCase{"IsGuessOK_G1001", true},
                    ConditionCase{"IsGuessOK_G1002", false},
                    ConditionCase{"IsGuessOK_G9999", false},
                    ConditionCase{"IsClueOK_C1001,IsGuessOK_G1001", true},
                    ConditionCase{"IsClueOK_C1001,IsGuessOK_G1002", false},
                    ConditionCase{"IsClueOK_C1002,IsGuessOK_G1001", false},
                    ConditionCase{"Door", true}, ConditionCase{"Door,IsClueOK_C1001", true},
                    ConditionCase{"Half", false}, ConditionCase{"Absent", false},
                    ConditionCase{"", false}, ConditionCase{"IsClueOK_C1001,", false},
                    // The id is what follows the marker, wherever it stands.
                    ConditionCase{" IsClueOK_C1001", true},
                    ConditionCase{"M1_IsGuessOK_G1001", true}));

TEST_F(HintBookkeepingTest, AnotherMissionsProgressDoesNotCount) {
  Mission1InProgress();
  // Shows that the conditions hold first, so the false results below can come only from the change
  // of slot.
  ASSERT_TRUE(IsTipDone("IsClueOK_C1001,IsGuessOK_G1001"));
  GameDataManager::InitMissinData(1);
  EXPECT_FALSE(IsTipDone("IsClueOK_C1001"));
  EXPECT_FALSE(IsTipDone("IsGuessOK_G1001"));
  EXPECT_FALSE(IsTipDone("Door"));
}

// The file is written before Start because the bought ids are read during start-up.
TEST_F(HintBookkeepingTest, BuyingAHintAppendsItToTheSavedRecord) {
  PutSave("GameTips", R"({"TipIDs":[1001]})");
  Start();
  EXPECT_TRUE(GameDataManager::IsTipUnLock(1001));
  GameDataManager::AddUnLockTip(1002);
  EXPECT_EQ(ReadSave("GameTips"), R"({"TipIDs":[1001,1002]})");

  // A repeated purchase logs an error and leaves the file as it was, without a second 1002.
  GameDataManager::AddUnLockTip(1002);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "=====当前提示已经购买过了:1002======"), 1);
  EXPECT_EQ(ReadSave("GameTips"), R"({"TipIDs":[1001,1002]})");
}

// A language setting and the text expected for hint 1002 under it.
struct WordCase {
  int language;
  const char* text;
};

class TipWords : public HintBookkeepingTest, public testing::WithParamInterface<WordCase> {};

TEST_P(TipWords, FollowTheLanguageSetting) {
  Start();
  // The setting changes after start-up and no reload follows, so the word is picked for the
  // language in force at the call.
  GameDataManager::set_Language(GetParam().language);
  EXPECT_EQ(TipManager::Instance()->GetTipWord("1002"), GetParam().text);
  EXPECT_EQ(TipManager::Instance()->GetTipWord("9999"), "");
}

// 1 and 6 have texts of their own; 2 is English, and 3 and -1 fall back to it.
INSTANTIATE_TEST_SUITE_P(Languages, TipWords,
                         testing::Values(WordCase{1, "问问管家那天晚上在哪里。"},
                                         WordCase{2, "Ask the butler where he was that night."},
                                         WordCase{3, "Ask the butler where he was that night."},
                                         WordCase{6, "その夜どこにいたか執事に聞いてみよう。"},
                                         WordCase{-1, "Ask the butler where he was that night."}));

TEST_F(HintBookkeepingTest, TipManagerLooksHintsUpByText) {
  Start();
  auto* tips = TipManager::Instance();
  ASSERT_TRUE(tips);
  ASSERT_TRUE(tips->GetTipInfoByID("1002"));
  EXPECT_EQ(tips->GetTipInfoByID("1002")->picName, "tip1002");
  // An id that is not a number gives null and does not throw.
  EXPECT_FALSE(tips->GetTipInfoByID("abc"));
  // The key is a number such as 1001, not the plain mission number, so 1 finds nothing.
  EXPECT_FALSE(tips->GetNowMissionAllTipsInfo(1));
  ASSERT_TRUE(tips->GetNowMissionAllTipsInfo(1001));
  EXPECT_EQ(tips->GetNowMissionAllTipsInfo(1001)->size(), 1u);
}

TEST_F(HintBookkeepingTest, TipManagersListHasAFileOfItsOwn) {
  PutSave("GameTips", R"({"TipIDs":[1001]})");
  Start();
  auto* tips = TipManager::Instance();
  ASSERT_TRUE(tips);
  // 1001 is in "GameTips", yet TipManager does not count it as bought.
  EXPECT_TRUE(tips->boughtList().empty());

  // The skip rule of 1003 completes 1001 and 1002.
  EXPECT_TRUE(TipManager::AddUnLockTip("1003"));
  // One purchase yields three entries: 1003 itself, still open, plus the two hints its rule
  // completes.
  ASSERT_EQ(tips->boughtList().size(), 3u);
  std::vector<std::pair<std::string, bool>> list;
  for (const auto& t : tips->boughtList()) list.emplace_back(t.ID, t.IsComplete);
  EXPECT_EQ(list, (std::vector<std::pair<std::string, bool>>{
                      {"1001", true}, {"1002", true}, {"1003", false}}));
  // Saved as bought, before the list is ordered again.
  EXPECT_EQ(ReadSave(TipManager::kSaveName),
            R"({"target":[{"ID":"1003","IsComplete":false},{"ID":"1001","IsComplete":true},)"
            R"({"ID":"1002","IsComplete":true}]})");
  EXPECT_EQ(ReadSave("GameTips"), R"({"TipIDs":[1001]})");

  // Buying again still returns true; the error log is what tells it from a first purchase.
  EXPECT_TRUE(TipManager::AddUnLockTip("1003"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "=====当前提示已经购买过了:1003======"), 1);
  EXPECT_FALSE(TipManager::AddUnLockTip(""));

  // Read back at the next start.
  tips->Init("TipConsume", "Tipsword", TipManager::kSaveName);
  // Still three entries, not six: Init replaces the list in memory with the file's content instead
  // of adding to it.
  EXPECT_EQ(tips->boughtList().size(), 3u);
  EXPECT_TRUE(tips->IsUnLock("1002"));
}

TEST_F(HintBookkeepingTest, SkipRulesMarkTheirHintsComplete) {
  PutSave(TipManager::kSaveName, R"({"target":[{"ID":"1001","IsComplete":false}]})");
  Start();
  auto* tips = TipManager::Instance();
  ASSERT_TRUE(tips->GetAlreadyBuyTip("1001"));
  // Kept so that a condition without a rule can be shown to leave the file byte for byte the same.
  auto saved = ReadSave(TipManager::kSaveName);
  tips->CheckNeedSkipTip("OtherCondition");
  EXPECT_EQ(ReadSave(TipManager::kSaveName), saved);
  tips->CheckNeedSkipTip("M1SkipGarden");
  EXPECT_TRUE(tips->GetAlreadyBuyTip("1001")->IsComplete);
  // 1002 was not in the saved list. The rule adds it as an already completed entry, besides
  // completing the existing 1001.
  ASSERT_TRUE(tips->GetAlreadyBuyTip("1002"));
  EXPECT_TRUE(tips->GetAlreadyBuyTip("1002")->IsComplete);
  EXPECT_NE(ReadSave(TipManager::kSaveName), saved);
}

TEST_F(HintBookkeepingTest, TheListIsOrderedByMissionThenHint) {
  // The rows carry no IsComplete and still load. The ids are out of order, and one of them appears
  // twice.
  PutSave(TipManager::kSaveName, R"({"target":[{"ID":"2_1"},{"ID":"1_10"},{"ID":""},{"ID":"1_2"},)"
                                 R"({"ID":"x_3"},{"ID":"1_2"}]})");
  Start();
  auto* tips = TipManager::Instance();
  auto ids = [&] {
    std::vector<std::string> out;
    for (const auto& t : tips->boughtList()) out.push_back(t.ID);
    return out;
  };
  // Both parts are compared as numbers: 1_2 comes before 1_10, though plain text order would put
  // 1_10 first.
  EXPECT_EQ(ids(), (std::vector<std::string>{"x_3", "1_2", "", "1_2", "1_10", "2_1"}));
  // The doubled 1_2 is reported once here, although the list itself holds it twice.
  EXPECT_EQ(tips->GetMissionAreadyBuyTips(1), (std::vector<std::string>{"1_2", "1_10"}));
  // Clearing mission 1 removes both copies of 1_2 along with 1_10, and the file is rewritten to
  // match.
  tips->ClearDataByMission(1);
  EXPECT_EQ(ids(), (std::vector<std::string>{"x_3", "", "2_1"}));
  EXPECT_NE(ReadSave(TipManager::kSaveName).find("2_1"), std::string::npos);
  EXPECT_EQ(ReadSave(TipManager::kSaveName).find("1_10"), std::string::npos);
}

TEST_F(HintBookkeepingTest, TheComponentIsMadeOnceOnAPersistentObject) {
  // Made before Start so that the component's object has to take a different name that still
  // begins with "TipManager".
  engine::GameObject::Create("TipManager");  // a name already taken
  Start();
  auto* tips = TipManager::Instance();
  ASSERT_TRUE(tips);
  const std::string& name = tips->gameObject()->name();
  EXPECT_EQ(name.rfind("TipManager", 0), 0u);
  EXPECT_NE(name, "TipManager");
  EXPECT_EQ(TipManager::Instance(), tips);

  // Once the object is gone, Instance returns null with one warning and does not build a
  // replacement. Neither tips nor name may be used after this line.
  engine::DestroyImmediate(tips->gameObject());
  EXPECT_FALSE(TipManager::Instance());
  EXPECT_EQ(CountLogs(engine::LogType::Warning, " TipManager is NUll"), 1);
}

TEST_F(HintBookkeepingTest, BrokenHintTablesAreLogged) {
  // One broken text per table, set before Start because the tables are read there.
  ContentWith({{"TipConsume", "{"}, {"Tipsword", "["}, {"NeedSkipTip", "x"}});
  Start();
  EXPECT_EQ(CountLogs(engine::LogType::Error, "提示配置文件错误!"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "提示多语言配置文件错误!"), 1);
  // Logs are counted by substring, so this shorter text matches both messages above; the third
  // match belongs to the remaining broken table.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "配置文件错误!"), 3);  // the two above contain it too
  EXPECT_EQ(TipManager::Instance()->GetTipWord("1001"), "");
}

}  // namespace
}  // namespace state_testing
