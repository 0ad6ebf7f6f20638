/*
 * Stores newly gained clues in the game data, then has the UI root play their fly-in and show a
 * top banner built from the first clue's name.
 */
#include "game/investigation/clue_gain.h"

#include "game/shell/ui_root.h"
#include "game/state/clues_data.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

std::string ClueGainedBanner(const std::string& clueId) {
  // The banner names the clue, not its id: the name is the clue's own text.
  auto clue = GameDataManager::Instance().GetMissionClue(clueId);
  // A clue that is not found, or has an empty NameID, puts its own id through the text lookup.
  const std::string nameId = clue && !clue->NameID.empty() ? clue->NameID : clueId;
  return LanguageManager::GetText(std::string("SYS1021")) + LanguageManager::GetText(nameId);
}

void ShowCluesGained(const std::vector<std::string>& clueIds) {
  if (clueIds.empty()) return;
  UIRoot* root = UIRoot::Instance();
  // GiveCluesWithBanner has already stored the clues by now, so a missing UI root costs only the
  // effect.
  if (!root) return;
  root->ShowGetClueEffect(clueIds);
  root->ShowTopText(ClueGainedBanner(clueIds.front()));
}

void GiveCluesWithBanner(const std::vector<std::string>& clueIds) {
  if (clueIds.empty()) return;
  GameDataManager::Instance().AddClues(clueIds);
  ShowCluesGained(clueIds);
}
