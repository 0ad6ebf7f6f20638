// The loaded mission's guesses and reasoning maps, and its accusation row.
#include <fmt/format.h>

#include "engine/debug.h"
#include "game/state/mission_slot_files.h"
#include "game/state/state_hooks.h"
#include "game/state/state_notifications.h"

// Reads the full guess table; GetMissionGuessInfoByID reads the copies this mission owns, which
// carry its progress.
std::shared_ptr<GuessDataInfo> GameDataManager::GetGuessDataInfo(const std::string& guessId) const {
  auto it = mGuessDataDic.find(guessId);
  return it == mGuessDataDic.end() ? nullptr : it->second;
}

std::shared_ptr<GuessDataInfo> GameDataManager::GetMissionGuessInfoByID(
    const std::string& guessId) const {
  return missionGuessData ? missionGuessData->GetGuessInfoById(guessId) : nullptr;
}

std::vector<std::shared_ptr<GuessDataInfo>> GameDataManager::GetMissionGuess() const {
  return missionGuessData ? missionGuessData->GuessData
                          : std::vector<std::shared_ptr<GuessDataInfo>>{};
}

// Returns the table row even when a copy was added, so progress must be changed through
// GetMissionGuessInfoByID instead. A non-null result doesn't prove the guess was stored.
std::shared_ptr<GuessDataInfo> GameDataManager::AddGuess(const std::string& guessId, bool save) {
  auto row = GetGuessDataInfo(guessId);
  if (!row) {
    if (mission_slot::CodePoints(guessId) > 2)
      engine::Debug::LogError("添加猜想失败!-没有对应的猜想:" + guessId);
    return nullptr;
  }
  // Without a loaded slot there is nothing to add the guess to.
  if (missionGuessData) {
    // A guess already held is left as it is, yet the save and the notification still follow.
    missionGuessData->AddGuessInfo(row);
    if (save) SaveMissionGuessData();
    PostStateNotification(NotificationName::RefreshRedIcon);
  }
  return row;
}

// Removes the guess only; its reasoning map is stored apart and goes through
// RemoveMissionGuessMapData.
void GameDataManager::RemoveMissionGuess(const std::string& guessId) {
  if (!missionGuessData) return;
  missionGuessData->RemoveGuess(guessId);
  SaveMissionGuessData();
}

void GameDataManager::SaveMissionGuessData() {
  mission_slot::Write("GuessData", missionGuessData);
}

std::shared_ptr<GuessReasonMapItem> GameDataManager::GetMissionGuessMapDataByID(
    const std::string& guessId) const {
  return missonGRMapData ? missonGRMapData->GetItemById(guessId) : nullptr;
}

void GameDataManager::NewGuessMap(const std::string& guessId) {
  if (!missonGRMapData) return;
  missonGRMapData->NewGuessReasonMapItem(guessId);
  SaveMissionGuessMapData();
}

// Hands the caller's own item back, not the stored one. With no maps loaded it is returned without
// being stored or saved.
std::shared_ptr<GuessReasonMapItem> GameDataManager::AddGuessMap(
    const std::shared_ptr<GuessReasonMapItem>& item) {
  if (!missonGRMapData) return item;
  missonGRMapData->AddGuessReasonMapItem(item);
  SaveMissionGuessMapData();
  return item;
}

void GameDataManager::RemoveMissionGuessMapData(const std::string& guessId) {
  if (!missonGRMapData) return;
  missonGRMapData->RemoveMapData(guessId);
  SaveMissionGuessMapData();
}

void GameDataManager::SaveMissionGuessMapData() {
  mission_slot::Write("GuessMapData", missonGRMapData);
}

// Builds a new vector on each call, but its entries are the mission's own maps, so edits reach the
// save data.
std::vector<std::shared_ptr<GuessReasonMapItem>> GameDataManager::GetMissionVerifyMapData() const {
  std::vector<std::shared_ptr<GuessReasonMapItem>> verified;
  if (missonGRMapData)
    for (const auto& e : missonGRMapData->GRMapInfoList)
      if (e && e->IsVerify) verified.push_back(e);
  return verified;
}

bool GameDataManager::IsMissionGuessVerify(const std::string& ID) const {
  if (!missonGRMapData) return false;
  for (const auto& e : missonGRMapData->GRMapInfoList)
    if (e && e->GusesID == ID && e->IsVerify) return true;
  return false;
}

// Judges the guesses the player holds, whereas IsAllGuessOk goes by the table.
bool GameDataManager::IsMissionGuessAllVerify() const {
  size_t entries = missonGRMapData ? missonGRMapData->GRMapInfoList.size() : 0;
  size_t guesses = missionGuessData ? missionGuessData->GuessData.size() : 0;
  // Compares counts, not ids: three guesses with two maps fail here before any map is looked at.
  if (entries < guesses) return false;
  // Reached without maps only when there are no guesses either, which counts as all verified.
  if (!missonGRMapData) return true;
  for (const auto& e : missonGRMapData->GRMapInfoList)
    if (!e || !e->IsVerify) return false;
  return true;
}

// Walks the full guess table, so a guess of this mission that the player never found also makes
// the result false. If no table id matches the mission, the result is true.
bool GameDataManager::IsAllGuessOk() const {
  if (!Hooks().HasMissionManager() || !Hooks().HasOpenMission()) return false;
  std::string number = std::to_string(Hooks().OpenMission() + 1);
  for (const auto& [id, row] : mGuessDataDic) {
    // These two ids are exempt and never hold the result back.
    if (id == "G1001" || id == "G1002") continue;
    // The mission number is expected right after the first letter: open mission 1 gives "2", which
    // matches "G2003" but not "G3001". The size test comes first because compare throws when the
    // start lies past the end, as with an empty id.
    if (id.size() < 2 || id.compare(1, number.size(), number) != 0) continue;
    // A guess with no map yet counts the same as an unverified one.
    auto entry = GetMissionGuessMapDataByID(id);
    if (!entry || !entry->IsVerify) return false;
  }
  return true;
}

// Both hook checks must pass before OpenMission is asked; each failure logs its own line and gives
// null.
std::shared_ptr<CloseCaseInfo> GameDataManager::GetCloseCaseData() const {
  if (!Hooks().HasMissionManager()) {
    engine::Debug::LogError("MissionManager is Null");
    return nullptr;
  }
  if (!Hooks().HasOpenMission()) {
    engine::Debug::LogError("MissionManager.m_MissionNow is Null");
    return nullptr;
  }
  // The number is appended without padding: mission 0 gives "CC1001" and mission 9 gives
  // "CC10010".
  std::string key = "CC100" + std::to_string(Hooks().OpenMission() + 1);
  auto it = mCloseCaseDataDic.find(key);
  if (it != mCloseCaseDataDic.end()) return it->second;
  engine::Debug::LogError(fmt::format(fmt::runtime("未找到{0} mCloseCaseDataDic数据长度:{1}"), key,
                                      mCloseCaseDataDic.size()));
  return nullptr;
}
