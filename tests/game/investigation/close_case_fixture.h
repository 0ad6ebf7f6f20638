#pragma once
// Case 1 with the investigation window on its close-case tab: the guesses
// and reasons granted by the test, the close-case tutorial already done.
#include <string>
#include <vector>

#include "analyze_fixture.h"
#include "engine/image.h"
#include "game/investigation/close_case_item.h"
#include "game/investigation/close_case_panel.h"
#include "game/investigation/guess_item_pop.h"
#include "game/investigation/guess_reason_map.h"
#include "game/investigation/guess_reason_panel.h"
#include "game/investigation/reason_map_item.h"
#include "game/investigation/reason_pop_sel_item.h"
#include "game/investigation/reason_sel_pop.h"
#include "game/shell/window_unlocktip_reveal.h"

namespace investigation_testing {

class CloseCaseTest : public AnalyzeTest {
 protected:
  void SetUp() override;

  // The tutorial steps of the tab, the map and the picker.
  static const std::vector<std::string>& TutorialSteps();
  // Case 1's scene opened, its opening beats already seen (the accusation
  // record is read through the open case).
  void OpenCase1();
  static void GrantReasons(const std::vector<std::string>& ids);
  static std::shared_ptr<GuessDataInfo> GrantGuess(const std::string& id);
  static Window_Analyze* OpenTab();
  static CloseCasePanel* Tab();
  static GuessReasonPanel* MapPanel() { return Tab()->m_GuessReasonPanel.get(); }
  static GuessReasonMap* Map() { return MapPanel()->m_GuessReasonMap.get(); }
  static ReasonSelPop* Picker() { return MapPanel()->m_ReasonSelPop.get(); }
  static CloseCaseItem* SlotOf(const std::string& guessID);
  // Through the slot and the guess card, as the player opens a map.
  void OpenMap(const std::string& guessID);
  static ReasonMapItem* MapSlot(size_t index) { return Map()->m_ReasonItems.at(index).get(); }
  static ReasonPopSelItem* CellOf(const std::string& reasonID);
  // Opens the slot's picker, picks the reason and confirms it.
  void Place(size_t slot, const std::string& reasonID);
  // Pays and runs the check past its three seconds.
  void Verify();
  static bool ShownObj(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  static std::shared_ptr<GuessReasonMapItem> Entry(const std::string& guessID) {
    return GameDataManager::Instance().GetMissionGuessMapDataByID(guessID);
  }
};

}  // namespace investigation_testing
