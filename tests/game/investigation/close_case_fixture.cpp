/*
 * Prepares case 1 so that its close-case tab can be driven without the tutorial getting in the
 * way. Guesses and reasons are granted straight into the game data, while maps are opened, filled
 * and verified through the same button handlers a player reaches. The helpers build on each other:
 * OpenTab comes first, then OpenMap, which needs the guess in a visible slot, then Place and
 * Verify on the open map. The pauses between them let the pop-ups finish moving.
 */
#include "close_case_fixture.h"

#include "game/shell/mission_manager.h"

namespace investigation_testing {

const std::vector<std::string>& CloseCaseTest::TutorialSteps() {
  static const std::vector<std::string> steps{
      "G1001",        "点击验证猜想", "推论1",         "guide6_1", "guide7_1",
      "guide8_1",     "guide8_2",     "guide7",        "guide8",   "分析窗口关闭",
      "猜想验证按钮", "guide8_5",     "分析窗口关闭2", "GuideOK"};
  return steps;
}

void CloseCaseTest::SetUp() {
  AnalyzeTest::SetUp();
  // Each step is saved as done so that no guide step steps in while the tests work the tab.
  for (const auto& step : TutorialSteps()) GameDataManager::SaveGuideData(step);
  MissionManager::nowMissionName = MissionName::Mission1;
  // Both hooks are static and outlive a test, so anything left by an earlier one is dropped here.
  CloseCasePanel::StartAccusation = nullptr;
  CloseCasePanel::CaseEnding = nullptr;
  // Case 1's accusation record as the tables ship it.
  if (!GameDataManager::mCloseCaseDataDic.count("CC1001")) {
    // Built only if the tables did not bring one: a price of 10 and two steps, one a guess and one
    // a suspect.
    auto info = std::make_shared<CloseCaseInfo>();
    info->ID = "CC1001";
    info->CloseCaseHp = "10";
    CloseCaseFlows first, second;
    first.GuessID = "G1001";
    second.GuessID = "Role_R1002";
    info->Flows = {first, second};
    GameDataManager::mCloseCaseDataDic["CC1001"] = info;
  }
}

void CloseCaseTest::OpenCase1() {
  GameDataManager::SaveWatchChatData("S6003");
  GameDataManager::SaveSetting("GuideStep", "1");
  bool shown = false;
  MissionManager::Instance()->OpenMission(MissionName::Mission1, [&] { shown = true; });
  ASSERT_TRUE(StepUntil([&] { return shown; }, 5));
  if (!GameDataManager::missonGRMapData)
    GameDataManager::missonGRMapData = std::make_shared<GuessReasonMapData>();
}

void CloseCaseTest::GrantReasons(const std::vector<std::string>& ids) {
  for (const auto& id : ids) GameDataManager::Instance().AddReason(id, true);
}

std::shared_ptr<GuessDataInfo> CloseCaseTest::GrantGuess(const std::string& id) {
  auto& data = GameDataManager::Instance();
  data.AddGuess(id, true);
  return data.GetMissionGuessInfoByID(id);
}

Window_Analyze* CloseCaseTest::OpenTab() {
  Window_Analyze* w = Window_Analyze::OpenWindow();
  // A plain expectation, since a function that returns a value cannot use the fatal kind; the null
  // check below keeps a failure from crashing.
  EXPECT_NE(w, nullptr);
  if (w) w->OpenType(2);
  return w;
}

CloseCasePanel* CloseCaseTest::Tab() {
  Window_Analyze* w = Window_Analyze::GetWindow();
  return w ? w->CloseCase() : nullptr;
}

CloseCaseItem* CloseCaseTest::SlotOf(const std::string& guessID) {
  // Hidden slots are skipped even if they still hold a guess, so null means that the player sees
  // no slot for it.
  for (auto& slot : Tab()->m_CCItem)
    if (slot && slot->gameObject()->activeSelf() && slot->m_GuessInfo &&
        slot->m_GuessInfo->GuessID == guessID)
      return slot.get();
  return nullptr;
}

void CloseCaseTest::OpenMap(const std::string& guessID) {
  CloseCaseItem* slot = SlotOf(guessID);
  ASSERT_NE(slot, nullptr) << guessID;
  slot->Btn_Click();
  // The guess card needs this time to open before isShow is checked and its button pressed.
  Seconds(0.6);
  ASSERT_TRUE(Tab()->m_GuessItemPop->isShow);
  Tab()->m_GuessItemPop->Btn_ActionClick();
  ASSERT_NE(Map(), nullptr);
}

ReasonPopSelItem* CloseCaseTest::CellOf(const std::string& reasonID) {
  for (auto& cell : Picker()->m_PopSelItems)
    if (cell && cell->gameObject()->activeSelf() && cell->m_ReasonID == reasonID) return cell.get();
  return nullptr;
}

void CloseCaseTest::Place(size_t slot, const std::string& reasonID) {
  // The slot is chosen first, which opens the picker for it; the cell can be looked up only once
  // the picker is filled.
  Map()->ReasonItemClick(MapSlot(slot));
  Seconds(0.6);
  ReasonPopSelItem* cell = CellOf(reasonID);
  ASSERT_NE(cell, nullptr) << reasonID;
  cell->Btn_ItemClick();
  Picker()->Btn_SelAction();
}

void CloseCaseTest::Verify() {
  MapPanel()->Btn_Verify();
  // Slightly more than the three seconds of the check, so its result is in place on return.
  Seconds(3.2);
}

}  // namespace investigation_testing
