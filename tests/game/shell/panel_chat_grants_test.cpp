// What a panel grants from a paragraph's record: the guess, clues and roles
// the case does not hold yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "game/shell/panel_base.h"
#include "game/shell/ui_root.h"
#include "game/state/chat_ids.h"
#include "game/state/game_data_manager.h"
#include "shell_fixture.h"

// Reaches the panel's own grant, which nothing in the game calls yet.
struct PanelChatGrants {
  static void Grant(PanelBase& panel, const ChatIdData& record) { panel.FixData2(record); }
};

namespace {

// One record's texts and the ids the case must hold afterwards. The expected lists are compared
// with sorted ids, so write them in ascending order.
struct GrantCase {
  const char* name;
  const char* guess;
  const char* clues;
  const char* roles;
  std::vector<std::string> clueIds;  // the case's clues afterwards
  std::vector<std::string> roleIds;
  std::vector<std::string> guessIds;
};

class PanelChatGrantsTest : public shell_testing::ShellTest,
                            public testing::WithParamInterface<GrantCase> {
 protected:
  static std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

// Whole lists are compared, so an id granted twice fails as surely as a missing one: "Everything"
// names the held C1001 again and still expects just C1001 and C1002.
TEST_P(PanelChatGrantsTest, GrantsWhatIsMissingOnceAndSavesIt) {
  Boot();
  ASSERT_TRUE(StepUntil([this] { return root().isInitDone(); }));  // the tables are read
  GameDataManager::InitMissinData(0);
  // This reference is used again after the second InitMissinData, so the checks rely on that call
  // refilling the same store.
  GameDataManager& store = GameDataManager::Instance();
  // Already held before the paragraph: one clue, one role, one guess.
  ASSERT_NE(store.AddClue("C1001", true), nullptr);
  ASSERT_NE(store.AddRole("R1001", true), nullptr);
  ASSERT_NE(store.AddGuess("G1001", true), nullptr);
  auto* panel = engine::GameObject::Create("Room")->AddComponent<PanelBase>();

  ChatIdData record;
  record.ID = "S6003";
  record.GuessID = GetParam().guess;
  // "C1001;;C1002" has an empty piece between its separators, which must add no clue.
  record.ClueID = GetParam().clues;
  record.RoleID = GetParam().roles;
  PanelChatGrants::Grant(*panel, record);

  // The three readers ask the store anew at each call, so the same checks serve before and after
  // the reload. Sorting keeps the order of adding out of the comparison.
  auto clues = [&] {
    std::vector<std::string> ids;
    for (const auto& c : store.GetMissionClues()) ids.push_back(c->ID);
    return Sorted(ids);
  };
  auto roles = [&] {
    std::vector<std::string> ids;
    for (const auto& r : store.GetMissionRole()) ids.push_back(r->ID);
    return Sorted(ids);
  };
  auto guesses = [&] {
    std::vector<std::string> ids;
    for (const auto& g : store.GetMissionGuess()) ids.push_back(g->GuessID);
    return Sorted(ids);
  };
  EXPECT_EQ(clues(), GetParam().clueIds);
  EXPECT_EQ(roles(), GetParam().roleIds);
  EXPECT_EQ(guesses(), GetParam().guessIds);

  // Saved: the case read back from its files holds the same.
  GameDataManager::InitMissinData(0);
  EXPECT_EQ(clues(), GetParam().clueIds);
  EXPECT_EQ(roles(), GetParam().roleIds);
  EXPECT_EQ(guesses(), GetParam().guessIds);
}

// Roles are listed with a comma in one case and a semicolon in another, and both must split. An
// empty text leaves just the id held beforehand: "RolesBySemicolon" has no guess, so G1001 alone
// remains.
INSTANTIATE_TEST_SUITE_P(
    Records, PanelChatGrantsTest,
    testing::Values(
        GrantCase{"Everything",
                  "G1002",
                  "C1001;;C1002",
                  "R1001,R1002",
                  {"C1001", "C1002"},
                  {"R1001", "R1002"},
                  {"G1001", "G1002"}},
        GrantCase{"RolesBySemicolon",
                  "",
                  "C1002",
                  "R1002;R1001",
                  {"C1001", "C1002"},
                  {"R1001", "R1002"},
                  {"G1001"}},
        GrantCase{"NothingToGrant", "", "", "", {"C1001"}, {"R1001"}, {"G1001"}},
        GrantCase{"AllHeldAlready", "G1001", "C1001", "R1001", {"C1001"}, {"R1001"}, {"G1001"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
