// The rules helper's part that the investigation window's tabs call.
#include "game/investigation/game_factory.h"
#include "game/investigation/window_analyze.h"

void GameFactory::ShowCompeteAnalyze(const std::shared_ptr<Clue>& clue) {
  Window_Analyze::ShowCompeteAnalyze(clue);
}

void GameFactory::UnLockPanelByReasonID(const std::string& ReasonID) {
  // Only reason "R1114" opens something: the next stage marker of case 1's
  // street, whose panel is not part of this build yet.
  (void)ReasonID;
}
