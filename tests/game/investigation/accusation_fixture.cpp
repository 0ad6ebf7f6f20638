/*
 * Builds a close-case record by hand in an opened case 1 and plays the accusation window by
 * pressing its buttons. The base set-up opens the mission and registers the record; a test then
 * adds flows and verified guesses before it starts the window. PlayChat and Present work on
 * whichever window is open at the time.
 */
#include "accusation_fixture.h"

#include "game/investigation/close_case_items.h"
#include "game/shell/mission_manager.h"

namespace investigation_testing {

void CloseCaseRecordTest::SetUp() {
  ChatTest::SetUp();
  bool shown = false;
  MissionManager::Instance()->OpenMission(MissionName::Mission1, [&] { shown = true; });
  ASSERT_TRUE(StepUntil([&] { return shown; }, 5));
  if (!GameDataManager::missonGRMapData)
    GameDataManager::missonGRMapData = std::make_shared<GuessReasonMapData>();
  info = std::make_shared<CloseCaseInfo>();
  info->ID = "CC1001";
  // The table shares this object, so flows and stamina set through info later reach the game as
  // well.
  GameDataManager::mCloseCaseDataDic["CC1001"] = info;
}

void CloseCaseRecordTest::Verified(std::initializer_list<const char*> guesses) {
  auto& data = GameDataManager::Instance();
  for (const char* g : guesses) {
    auto item = std::make_shared<GuessReasonMapItem>();
    item->GusesID = g;
    item->IsVerify = true;
    data.AddGuessMap(item);
  }
}

void AccusationTest::SetUp() {
  CloseCaseRecordTest::SetUp();
  // A failed ASSERT leaves only the base SetUp, possibly with info still null, and the next line
  // would dereference it.
  if (HasFatalFailure()) return;
  info->CloseCaseHp = "10";
  Paragraph("SA1005", {"L_SA1005"});
}

// Also registers the three one-line paragraphs: "F2001" gives "F2001_Chat" with the line
// "L_F2001_Chat".
CloseCaseFlows AccusationTest::Flow(const std::string& id, const std::string& guess) {
  CloseCaseFlows f;
  f.FlowID = id;
  f.CaseChatID = id + "_Chat";
  f.GuessID = guess;
  f.GuessErrChatID = id + "_Err";
  f.GuessSucChatID = id + "_Suc";
  f.RoleID = "R1001";
  f.AskContent = "CCA1001";
  for (const char* part : {"_Chat", "_Err", "_Suc"}) Paragraph(id + part, {"L_" + id + part});
  return f;
}

void AccusationTest::SetFlows(std::vector<CloseCaseFlows> flows) {
  info->Flows = std::move(flows);
}

void AccusationTest::Suspects(std::initializer_list<const char*> roles) {
  auto& data = GameDataManager::Instance();
  ASSERT_TRUE(data.missionRole);
  data.missionRole->RoleData.clear();
  for (const char* id : roles) {
    auto role = std::make_shared<RoleInfo>();
    role->ID = id;
    data.missionRole->RoleData.push_back(role);
  }
}

Window_CloseCase* AccusationTest::Start() {
  Window_CloseCase* w = Window_CloseCase::OpenWindow();
  if (!w) return nullptr;
  return w->StartCloseCase([this](bool ok) { results.push_back(ok); });
}

void AccusationTest::PlayChat(int limit) {
  // The first line shows a frame after the paragraph starts.
  Frames(2);
  Window_CloseCase* w = Win();
  if (!w) return;
  // Kept as a copy, because the window's own id changes when the next paragraph starts.
  const std::string playing = w->m_ParagraphId;
  // The window is fetched again for each check since a tap may close it. The limit ends the loop
  // if a dialogue never finishes.
  for (int i = 0; i < limit && Win() && Win()->m_IsBegin && Win()->m_ParagraphId == playing; ++i)
    PressAt("ChatObj/Mask");
}

void AccusationTest::Present(const std::string& guessId) {
  ASSERT_NE(Win(), nullptr);
  WindowCloseCaseItem* item = nullptr;
  // Null and hidden entries are passed over, so a guess that is not on offer fails the test.
  for (auto& i : Win()->m_WCCItems)
    if (i && i->gameObject()->activeSelf() && i->m_GueesID == guessId) item = i.get();
  ASSERT_NE(item, nullptr) << "no evidence button for " << guessId;
  item->Btn_ItemTouch();
  ASSERT_TRUE(Shown("GuessInfoPop"));
  PressAt("GuessInfoPop/Pop/PresentBtn");
}

}  // namespace investigation_testing
