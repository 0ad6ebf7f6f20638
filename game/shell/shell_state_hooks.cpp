/*
 * Answers the state store's questions by passing them to the mission manager, the sound manager,
 * analytics and the investigation layer. Nothing is cached here, so each answer reflects the
 * moment of the call. Investigation hooks are optional and are tested before use.
 */
#include "game/shell/shell_state_hooks.h"

#include "engine/debug.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_base.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "sdk/game_analysis.h"

// There is no crash reporter in this build: the report goes to the log as
// the handled exception it would be.
void ShellStateHooks::ReportHandledException(const std::string& name, const std::string& message,
                                             const std::string& detail) {
  // Name "A", message "b" and detail "c" are logged as "A: b", with "c" on the next line.
  engine::Debug::LogException(name + ": " + message + "\n" + detail);
}

bool ShellStateHooks::HasMissionManager() {
  return MissionManager::Instance() != nullptr;
}

bool ShellStateHooks::HasOpenMission() {
  // Dereferences the manager, so HasMissionManager must be true before this is asked; the same
  // goes for OpenMission and the clue calls.
  return static_cast<bool>(MissionManager::Instance()->m_MissionNow);
}

int ShellStateHooks::OpenMission() {
  return static_cast<int>(MissionManager::Instance()->GetNowMissionName());
}

int ShellStateHooks::NowMissionName() {
  return static_cast<int>(MissionManager::nowMissionName);
}

void ShellStateHooks::CheckGetClue(const std::string& clueID) {
  (void)clueID;
  // With no open case the event is dropped.
  if (auto& m = MissionManager::Instance()->m_MissionNow) m->CheckGetClue();
}

void ShellStateHooks::AnalyzeOk(const std::string& clueID) {
  if (auto& m = MissionManager::Instance()->m_MissionNow) m->AnalyzeOk(clueID);
}

void ShellStateHooks::AnalyzeTip(const std::string& clueID) {
  if (Investigation().ShowAnalyzeTip) Investigation().ShowAnalyzeTip(clueID);
}

void ShellStateHooks::PlaySound(const std::string& name) {
  SoundManager::Instance()->PlayEffect(name);
}

void ShellStateHooks::SetUserLevel(int level) {
  GameAnalysis::SetUserLevel(level);
}

bool ShellStateHooks::GuideHPMayShow() {
  // Without the investigation layer there is no tutorial to show.
  return Investigation().GuideHPMayShow ? Investigation().GuideHPMayShow() : false;
}

void ShellStateHooks::ShowGuideHP() {
  if (Investigation().ShowGuideHP) Investigation().ShowGuideHP();
}

void InstallShellStateHooks() {
  // The static object outlives this call, so the pointer given to SetStateHooks stays valid, and a
  // second call passes the same one.
  static ShellStateHooks hooks;
  SetStateHooks(&hooks);
}
