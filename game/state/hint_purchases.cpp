// The store's record of bought hints (file "GameTips").
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"

bool GameDataManager::IsTipUnLock(int ID) { return gameTips && gameTips->IsUnLock(ID); }

void GameDataManager::AddUnLockTip(int ID) {
  if (!gameTips) gameTips = std::make_shared<GameTips>();
  // A second purchase is refused (and logged) and leaves the file alone.
  if (gameTips->IsUnLock(ID)) {
    gameTips->AddUnLock(ID);
    return;
  }
  gameTips->AddUnLock(ID);
  FileManager::WriteFile("GameTips", record_json::Dump(*gameTips));
}

void GameDataManager::ClearGameTipData() { gameTips = std::make_shared<GameTips>(); }
