/*
 * Prepares case 1 for tests of the clue tab and offers helpers that grant clues, press list
 * entries and read back what the window shows. OpenClues has to come before Select and ListOrder,
 * which use the panel without checking that it exists. Clues granted by Grant live in the game
 * data, while ListOrder reads the entries on screen.
 */
#include "analyze_fixture.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "game/shell/ui_root.h"
#include "platform/ad_sdk.h"
#include "core/get_server_time.h"
#include "sdk/ad_manager.h"

namespace investigation_testing {

void AnalyzeTest::SetUp() {
  ChatTest::SetUp();
  // The network's rewarded placement loads a second after the ads start.
  ASSERT_TRUE(StepUntil([] { return AdManager::IsRewardAdOk(); }, 5));
  // Countdowns show whole seconds and refresh at the fixed step: start the
  // tests mid-second, so no refresh lands on a second's turn.
  const int64_t second = Z_SDK::GetServerTime::SecondsSinceStart();
  // Waits for the second to turn; the half second after it then lands mid-second.
  ASSERT_TRUE(StepUntil([&] { return Z_SDK::GetServerTime::SecondsSinceStart() != second; }, 2));
  Seconds(0.5);
  SetNow(1700000000);
  gm().IsGameStart = true;
  GameDataManager::set_HP(50);
  GameDataManager::set_Gold(20);
  for (const char* step : {"BtnToggle3_1", "ClueItem", "BtnToggle3_2", "AskButton"})
    GameDataManager::SaveGuideData(step);
  // The close-time and first-view beats of case 1 are not what these tests
  // look at.
  for (const char* id : {"S6004", "S6116", "S6114"}) GameDataManager::SaveWatchChatData(id);
}

void AnalyzeTest::TearDown() {
  ChatTest::TearDown();
}

void AnalyzeTest::VideoDone() {
  // The order matters: the SDK's thread must have finished before the frame that delivers its
  // result is run.
  platform::AdSdk::Get().WaitIdle();
  Frames(1);
}

std::shared_ptr<Clue> AnalyzeTest::Grant(const ClueRow& row) {
  auto c = std::make_shared<Clue>();
  c->ID = row.id;
  c->NameID = "CN1001";
  c->AnalyzeOrAsk = row.kind;
  c->AnalyzeTime = row.analyzeTime;
  c->AnalyzeHp = row.analyzeHp;
  c->RoleID = row.roleId;
  c->ChatID = row.chatId;
  c->AskHp = row.askHp;
  c->ReasonID = row.reasonId;
  c->DescribeID = "CD1001A;CD1001B";
  auto& data = GameDataManager::Instance();
  data.clues->AddClue(c);
  // The case is asked by id, so the clue goes into the table first. The result is the clue the
  // case holds, or null if it did not take it.
  return data.AddClue(row.id, true) ? data.GetMissionClue(row.id) : nullptr;
}

std::shared_ptr<Clue> AnalyzeTest::ClueOf(const std::string& id) {
  return GameDataManager::Instance().GetMissionClue(id);
}

Window_Analyze* AnalyzeTest::OpenClues() {
  Window_Analyze* w = Window_Analyze::OpenWindow();
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_NE(w, nullptr);
  if (w) w->OpenType(1);
  return w;
}

AnalyzePanel* AnalyzeTest::Panel() {
  Window_Analyze* w = Window_Analyze::GetWindow();
  return w ? w->Analyze() : nullptr;
}

QuickAnalyPop* AnalyzeTest::Pop() {
  Window_Analyze* w = Window_Analyze::GetWindow();
  engine::GameObject* o = w ? w->gameObject()->FindChild("QuickAnalyPop") : nullptr;
  return o ? o->GetComponent<QuickAnalyPop>() : nullptr;
}

void AnalyzeTest::Select(const std::string& id) {
  for (auto& entry : Panel()->m_ClueItems)
    if (entry && entry->gameObject()->activeSelf() && entry->m_Info && entry->m_Info->ID == id) {
      // Invokes the button's handler directly, without a pointer event. Returning straight after
      // it avoids walking on through a list the click may have changed.
      entry->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
      return;
    }
  ADD_FAILURE() << "no entry for " << id;
}

std::vector<std::string> AnalyzeTest::ListOrder() {
  std::vector<std::string> ids;
  // Entries that are inactive or have no clue are left out, so the result holds just the visible
  // rows.
  for (auto& entry : Panel()->m_ClueItems)
    if (entry && entry->gameObject()->activeSelf() && entry->m_Info)
      ids.push_back(entry->m_Info->ID);
  return ids;
}

// Empty text can also mean that there is no UI root or no floating label yet.
std::string AnalyzeTest::FloatingText() {
  UIRoot* root = UIRoot::Instance();
  return root && root->m_FloatingText ? root->m_FloatingText->text() : std::string();
}

}  // namespace investigation_testing
