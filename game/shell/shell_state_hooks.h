#pragma once
// What the state store asks of the shell: the open case and its handlers,
// sounds, analytics levels and the crash report.
#include "game/state/state_hooks.h"

class ShellStateHooks : public StateHooks {
 public:
  void ReportHandledException(const std::string& name, const std::string& message,
                              const std::string& detail) override;
  bool HasMissionManager() override;
  bool HasOpenMission() override;
  int OpenMission() override;
  int NowMissionName() override;
  void CheckGetClue(const std::string& clueID) override;
  void AnalyzeOk(const std::string& clueID) override;
  void AnalyzeTip(const std::string& clueID) override;
  void PlaySound(const std::string& name) override;
  void SetUserLevel(int level) override;
  bool GuideHPMayShow() override;
  void ShowGuideHP() override;
};

// Installs the shell's hooks (once).
void InstallShellStateHooks();
