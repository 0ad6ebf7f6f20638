// The hint price table and the bought hints of the state store.
#include "engine/debug.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_assets.h"
#include "game/state/game_data_manager.h"
#include "game/state/tip_manager.h"

void GameDataManager::LoadHints() {
  // The hint component keeps its own bought list in a file of its own: its
  // layout must never replace the store's "GameTips".
  if (TipManager* tips = TipManager::Instance()) tips->Init("TipConsume", "Tipsword", TipManager::kSaveName);
  tipData = std::make_shared<TipData>();
  if (auto text = GameDataAssets::Load("TipConsume")) {
    try {
      *tipData = record_json::Parse<TipData>(*text);
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
      engine::Debug::LogError("缺少 TipConsume 文件");
      tipData = std::make_shared<TipData>();
    }
  }
  gameTips = std::make_shared<GameTips>();
  std::string saved = FileManager::ReadFile("GameTips");
  if (!saved.empty()) {
    try {
      *gameTips = record_json::Parse<GameTips>(saved);
    } catch (const std::exception& e) {
      engine::Debug::LogError(e.what());
      FileManager::KeepDamaged("GameTips");
      gameTips = std::make_shared<GameTips>();
    }
  }
}

bool GameDataManager::IsTipUnLock(int ID) {
  return gameTips && gameTips->IsUnLock(ID);
}

void GameDataManager::AddUnLockTip(int ID) {
  if (!gameTips) gameTips = std::make_shared<GameTips>();
  gameTips->AddUnLock(ID);
  FileManager::WriteFile("GameTips", record_json::Dump(*gameTips));
}

void GameDataManager::ClearGameTipData() {
  gameTips = std::make_shared<GameTips>();
}
