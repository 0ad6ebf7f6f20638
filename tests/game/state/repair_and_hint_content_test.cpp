// The shipped repair and hint tables name only ids the other tables hold.
#include <gtest/gtest.h>

#include "game/state/fix_game_data_factory.h"
#include "game/state/text_split.h"
#include "game/state/tip_manager.h"
#include "progress_fixture.h"

namespace state_testing {
namespace {

// Runs Start in SetUp, because the lookups below read tables and dictionaries of an initialised
// store.
class RepairAndHintContent : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    Start();
  }
  bool ClueKnown(const std::string& id) { return store().clues->index().count(id) > 0; }
  bool GuessKnown(const std::string& id) { return GameDataManager::mGuessDataDic.count(id) > 0; }
  bool RoleKnown(const std::string& id) { return store().roleData->GetRoleById(id) != nullptr; }
  bool ParagraphKnown(const std::string& id) {
    return GameDataManager::m_ChatParagraphDic.count(id) > 0;
  }
};

// A FixData row is a pair, clue then guess, split at the comma. A FixRole row is a paragraph, a
// comma and a list of roles: P1,R1;R2 splits into P1 and R1;R2, and the second part splits again
// at the semicolon.
TEST_F(RepairAndHintContent, RepairRowsNameKnownIds) {
  auto guesses = store().FixGameDataConfig();
  ASSERT_TRUE(guesses && !guesses->FixData.empty());
  for (const auto& row : guesses->FixData) {
    auto parts = SplitText(row->FixData1, ',');
    // An assert, not an expect: parts[1] is read below and would be out of range for a row without
    // a comma.
    ASSERT_EQ(parts.size(), 2u) << row->FixData1;
    EXPECT_TRUE(ClueKnown(parts[0])) << parts[0];
    EXPECT_TRUE(GuessKnown(parts[1])) << parts[1];
  }
  auto roles = store().FixRoleConf();
  ASSERT_TRUE(roles && !roles->FixRole.empty());
  for (const auto& row : roles->FixRole) {
    auto parts = SplitText(row->FixData, ',');
    ASSERT_EQ(parts.size(), 2u) << row->FixData;
    EXPECT_TRUE(ParagraphKnown(parts[0])) << parts[0];
    for (const auto& role : SplitText(parts[1], ';')) EXPECT_TRUE(RoleKnown(role)) << role;
  }
  // The paragraphs whose unlocks the repair grants again, of the cases built.
  for (int mission : {0, 1, 2, 4})
    for (const auto& id : FixGameDataFactory::MissionParagraphs(mission))
      EXPECT_TRUE(ParagraphKnown(id)) << id;
}

TEST_F(RepairAndHintContent, HintRowsHaveTextsAndKnownConditions) {
  ASSERT_TRUE(GameDataManager::tipData);
  ASSERT_FALSE(GameDataManager::tipData->TipConsume.empty());
  auto* tips = TipManager::Instance();
  ASSERT_TRUE(tips);
  // Language 2 selects the English texts, so the check for an empty hint text below covers that
  // language.
  GameDataManager::set_Language(2);
  for (const auto& row : GameDataManager::tipData->TipConsume) {
    // The hint window shows case n's hints n * 1000 + 1 to n * 1000 + 999.
    EXPECT_GE(row->ID / 1000, 1) << row->ID;
    // Id 1005 gives case 1 and hint 5. Ids from 1001 to 10999 pass, except round thousands such as
    // 2000, which the remainder check rejects.
    EXPECT_LE(row->ID / 1000, 10) << row->ID;
    EXPECT_NE(row->ID % 1000, 0) << row->ID;
    EXPECT_NE(tips->GetTipWord(std::to_string(row->ID)), "") << row->ID;
    for (const auto& item : SplitText(row->condition, ',')) {
      ASSERT_FALSE(item.empty()) << row->ID;
      // As the condition reads them: the id is what follows the marker.
      if (size_t at = item.find("IsClueOK_"); at != std::string::npos) {
        // 9 is the length of the marker, and the marker may stand anywhere in the item: in
        // xIsClueOK_C1 it is found at 1, so the id starts at 10 and reads C1. The guess marker is
        // one character longer, hence 10 there.
        EXPECT_TRUE(ClueKnown(item.substr(at + 9))) << item;
      } else if (size_t at = item.find("IsGuessOK_"); at != std::string::npos) {
        EXPECT_TRUE(GuessKnown(item.substr(at + 10))) << item;
      }
    }
  }
  // Stops here on null, since the loop dereferences the table.
  ASSERT_TRUE(tips->m_NeedSkipTip);
  for (const auto& rule : tips->m_NeedSkipTip->needSkipTip)
    for (const auto& id : SplitText(rule->CloseTips, ','))
      EXPECT_TRUE(GameDataManager::tipData->GetTipInfoByID(std::stoi(id))) << id;
}

}  // namespace
}  // namespace state_testing
