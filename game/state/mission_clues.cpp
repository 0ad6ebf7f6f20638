// The loaded mission's clues, reasons and roles: grants from the tables and
// the queries the screens make.
#include "engine/debug.h"
#include "game/state/mission_slot_files.h"
#include "game/state/state_hooks.h"
#include "game/state/state_notifications.h"

// Looks among the clues this mission has been granted, not in the full table.
std::shared_ptr<Clue> GameDataManager::GetMissionClue(const std::string& clueID) const {
  return nowMissinClues ? nowMissinClues->GetClueById(clueID) : nullptr;
}

// The vector is a copy but its clues are shared: editing a clue changes the mission's, while
// adding to the vector doesn't.
std::vector<std::shared_ptr<Clue>> GameDataManager::GetMissionClues() const {
  return nowMissinClues ? nowMissinClues->Clues : std::vector<std::shared_ptr<Clue>>{};
}

// Returns the table's row, or null when no mission clues are loaded or the id is unknown. In the
// first case nothing else happens, not even the sound.
std::shared_ptr<Clue> GameDataManager::AddClue(const std::string& clueID, bool save) {
  if (!nowMissinClues) return nullptr;
  Hooks().PlaySound("unLock_e");
  std::shared_ptr<Clue> row;
  if (clues)
    if (auto it = clues->index().find(clueID); it != clues->index().end()) row = it->second;
  // A clue the table lacks is not granted, but the rest of the grant runs:
  // the slot is saved and the open case still checks its clues.
  if (row)
    nowMissinClues->AddClue(row);
  else
    engine::Debug::LogError("--------AddClue is null--------:" + clueID);
  // Saving comes before the open case checks the clue, so the grant is already handed to the slot
  // file when that check reacts to it.
  if (save) SaveMissionClues();
  if (clueID == "1217") Hooks().SetUserLevel(10);
  if (Hooks().HasMissionManager() && Hooks().HasOpenMission()) Hooks().CheckGetClue(clueID);
  Hooks().SetAnalyticsPoint("ClueID_" + clueID);
  return row;
}

// Each id is granted and saved on its own, but the refresh is posted once, after the last, so
// listeners see the whole batch.
void GameDataManager::AddClues(const std::vector<std::string>& Values) {
  if (Values.empty()) return;
  for (const auto& id : Values) AddClue(id, true);
  PostStateNotification(NotificationName::RefreshGetClue);
}

// AnalyzeOrAsk picks the counter that decides: 2 reads StateAsk, 1 reads StateAnalyze, and any
// other kind is never done. A clue the mission doesn't hold is not done either.
bool GameDataManager::IsCluesAnalyzeOk(const std::string& clueID) const {
  if (!nowMissinClues) return false;
  auto it = nowMissinClues->index().find(clueID);
  if (it == nowMissinClues->index().end() || !it->second) return false;
  const Clue& c = *it->second;
  if (c.AnalyzeOrAsk == 2) return c.StateAsk > 0;
  if (c.AnalyzeOrAsk == 1) return c.StateAnalyze > 0;
  return false;
}

// True when no clue is left waiting, which includes having no clues at all.
bool GameDataManager::IsMissionClueAnalyzeAll() const {
  if (!nowMissinClues) return true;
  for (const auto& c : nowMissinClues->Clues) {
    if (!c) continue;
    if (c->AnalyzeOrAsk == 1) {
      // StateAnalyze 0 is still pending, and 1 counts only once the clue was viewed. So 1 with
      // IsView false returns false, while 2 passes without a view.
      if (c->StateAnalyze == 0 || (c->StateAnalyze == 1 && !c->IsView)) return false;
    } else if (c->StateAsk == 0) {
      return false;
    }
  }
  return true;
}

void GameDataManager::ClearMissionClues() {
  // A new object replaces the old one, so clue pointers handed out earlier stay valid but no
  // longer belong to the mission.
  nowMissinClues = std::make_shared<CluesData>();
  nowMissinClues->Init();
  SaveMissionClues();
}

void GameDataManager::SaveMissionClues() {
  mission_slot::Write("Clues", nowMissinClues);
}

// The reason comes from the full table and goes into the mission's own set; an unknown id is
// ignored without a log line.
void GameDataManager::AddReason(const std::string& reasonID, bool save) {
  if (!nowMissinReasons || !reasons) return;
  auto row = reasons->GetReasonById(reasonID);
  if (!row) return;
  nowMissinReasons->AddReason(row);
  if (save) SaveMissionReason();
}

// Searches the mission's reasons, whereas GetReasonById below searches the full table. The id
// passed is matched as a reason id.
std::shared_ptr<Reason> GameDataManager::GetMissionReasonByID(const std::string& clueID) const {
  return nowMissinReasons ? nowMissinReasons->GetReasonById(clueID) : nullptr;
}

std::shared_ptr<Reason> GameDataManager::GetReasonById(const std::string& ID) const {
  return reasons ? reasons->GetReasonById(ID) : nullptr;
}

std::vector<std::shared_ptr<Reason>> GameDataManager::GetMissionReason() const {
  return nowMissinReasons ? nowMissinReasons->Reasons : std::vector<std::shared_ptr<Reason>>{};
}

void GameDataManager::SaveMissionReason() {
  mission_slot::Write("Reasons", nowMissinReasons);
}

bool GameDataManager::HaveReasonMapData() const {
  return reasonMapDatas && !reasonMapDatas->reasonMapDatas.empty();
}

// Stores a copy, creating the container on first use. Nothing is written to disk here.
void GameDataManager::AddReasonMapData(const ReasonMapData& data) {
  if (!reasonMapDatas) reasonMapDatas = std::make_shared<ReasonMapDatas>();
  reasonMapDatas->reasonMapDatas.push_back(std::make_shared<ReasonMapData>(data));
}

// A default role is answered from the full role table and any other from the mission's unlocked
// roles, so null means the player hasn't got the role.
std::shared_ptr<RoleInfo> GameDataManager::GetMissionRoleByID(const std::string& roleID) const {
  // The roles every player has in this mission come from the table.
  std::string number = std::to_string(LastMission() + 1);
  // Missions count from 0 and table ids from 1: LastMission() 0 looks for row "1". The loop runs
  // on after a match, so the last matching row is used.
  std::shared_ptr<NormalShowRoleInfo> defaults;
  if (normalShowRole)
    for (const auto& row : normalShowRole->DefaultRole)
      if (row && row->ID == number) defaults = row;
  if (defaults)
    for (const auto& id : defaults->RoleIDS)
      if (id == roleID) return roleData ? roleData->GetRoleById(roleID) : nullptr;
  return missionRole ? missionRole->GetRoleById(roleID) : nullptr;
}

// Needs both the clues and the roles of a mission loaded. The result is what the mission's role
// set returns, not the table row.
std::shared_ptr<RoleInfo> GameDataManager::AddRole(const std::string& RoleID, bool save) {
  if (!nowMissinClues || !missionRole) return nullptr;
  auto row = roleData ? roleData->GetRoleById(RoleID) : nullptr;
  if (!row) {
    // Ids of up to two code points fail quietly; only longer ones are logged as errors.
    if (mission_slot::CodePoints(RoleID) > 2)
      engine::Debug::LogError("添加解锁角色失败! RoleID:" + RoleID);
    return nullptr;
  }
  auto mine = missionRole->AddRole(row);
  if (save) SaveMissionCharacter();
  PostStateNotification(NotificationName::RefreshRedIcon);
  return mine;
}

// Gives the NameID field, or an empty string for an unknown role.
std::string GameDataManager::GetRoleNameByID(const std::string& RoleID) const {
  auto row = roleData ? roleData->GetRoleById(RoleID) : nullptr;
  return row ? row->NameID : "";
}

std::vector<std::shared_ptr<RoleInfo>> GameDataManager::GetMissionRole() const {
  return missionRole ? missionRole->RoleData : std::vector<std::shared_ptr<RoleInfo>>{};
}

void GameDataManager::SaveMissionCharacter() {
  mission_slot::Write("Role", missionRole);
}
