#pragma once
// What the state store needs from the layers above it (shell, cases, SDK
// facade) and from the crash reporter. The boot installs the real one; tests
// install a recording fake. Every member has a harmless default.
#include <string>

class StateHooks {
 public:
  virtual ~StateHooks() = default;

  // A handled failure for the crash-report service.
  virtual void ReportHandledException(const std::string& name, const std::string& message,
                                      const std::string& detail) {
    (void)name, (void)message, (void)detail;
  }
  // The analytics point of a key (no effect in this build, kept for the hook).
  virtual void SetAnalyticsPoint(const std::string& key) { (void)key; }

  // ---- The open case and the screens, for progress and clocks ----
  // The mission manager exists and has an open mission.
  virtual bool HasMissionManager() { return false; }
  virtual bool HasOpenMission() { return false; }
  // The open mission's MissionName value, and the manager's current one.
  virtual int OpenMission() { return 0; }
  virtual int NowMissionName() { return 0; }
  virtual void CheckGetClue(const std::string& clueID) { (void)clueID; }
  virtual void AnalyzeOk(const std::string& clueID) { (void)clueID; }
  // The completion toast of an analysis.
  virtual void AnalyzeTip(const std::string& clueID) { (void)clueID; }
  virtual void PlaySound(const std::string& name) { (void)name; }
  virtual void SetUserLevel(int level) { (void)level; }
  // No dialogue, running verification or accusation stands in the way of
  // the low-stamina guide.
  virtual bool GuideHPMayShow() { return true; }
  virtual void ShowGuideHP() {}
};

// The installed hooks; a default set until the boot installs its own.
StateHooks& Hooks();
// Installs `hooks` (not owned; nullptr restores the defaults).
void SetStateHooks(StateHooks* hooks);
