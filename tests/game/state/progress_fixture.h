#pragma once
// A state store with a mission slot: the case's hooks recorded, the trusted
// clock's base and the uptime set by the test, and the save folder readable
// as a whole so a test can see which files a step wrote.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/get_server_time.h"
#include "state_fixture.h"

namespace state_testing {

struct CaseHooks : RecordingHooks {
  bool managerThere = true;
  bool missionOpen = true;
  int openMission = 0;
  int nowMission = 0;
  bool guideMayShow = true;
  std::vector<std::string> calls;  // "AnalyzeOk:C1001", "CheckGetClue:C1002", ...
  std::function<void(const std::string&)> onAnalyzeOk;
  std::function<void(const std::string&)> onCheckGetClue;

  bool HasMissionManager() override { return managerThere; }
  bool HasOpenMission() override { return managerThere && missionOpen; }
  int OpenMission() override { return openMission; }
  int NowMissionName() override { return nowMission; }
  void CheckGetClue(const std::string& id) override {
    calls.push_back("CheckGetClue:" + id);
    if (onCheckGetClue) onCheckGetClue(id);
  }
  void AnalyzeOk(const std::string& id) override {
    calls.push_back("AnalyzeOk:" + id);
    if (onAnalyzeOk) onAnalyzeOk(id);
  }
  void AnalyzeTip(const std::string& id) override { calls.push_back("AnalyzeTip:" + id); }
  void PlaySound(const std::string& name) override { calls.push_back("Sound:" + name); }
  void SetUserLevel(int level) override { calls.push_back("UserLevel:" + std::to_string(level)); }
  bool GuideHPMayShow() override { return guideMayShow; }
  void ShowGuideHP() override { calls.push_back("ShowGuideHP"); }

  int Count(const std::string& call) const;
};

class ProgressTest : public StateTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Init with the tutorial finished (or not).
  void Start(bool tutorialDone = true);
  // Now = base + whole seconds of uptime.
  void At(int64_t base, double uptime);
  // Every file of the save folder with its bytes.
  std::map<std::string, std::string> Folder() const;
  // A save written as the game writes it.
  void PutSave(const std::string& name, const std::string& json) const;
  std::string ReadSave(const std::string& name) const;
  GameDataManager& store() { return GameDataManager::Instance(); }

  CaseHooks caseHooks;
};

}  // namespace state_testing
