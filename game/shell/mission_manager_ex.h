#pragma once
// The registry through which the panels, pop-ups and hotspots of a freshly
// made case layout make themselves known. One registry per case: reopening
// a kept case brings its own registry back.
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/state/mission_name.h"

class PanelBase;
class PopBase;
class OperationBase;

class MissionManagerEx {
 public:
  struct Registry {
    std::vector<engine::Ref<PanelBase>> m_Panels;
    std::vector<engine::Ref<PopBase>> m_Pops;
    std::vector<engine::Ref<OperationBase>> m_Operations;
    std::map<std::string, engine::Ref<PanelBase>> m_PanelDic;
  };

  static MissionManagerEx& Instance();

  std::vector<engine::Ref<PanelBase>>& m_Panels() { return current_.m_Panels; }
  std::vector<engine::Ref<PopBase>>& m_Pops() { return current_.m_Pops; }
  std::vector<engine::Ref<OperationBase>>& m_Operations() { return current_.m_Operations; }
  std::map<std::string, engine::Ref<PanelBase>>& m_PanelDic() { return current_.m_PanelDic; }
  PanelBase* FindPanel(const std::string& name);

  void ClearAll();
  // Initialises every registered object in registration order.
  void OpenMission();

  // The registry of a case is kept when it is made and restored when the
  // kept case is reopened; forgotten when the case is destroyed.
  void Keep(MissionName name) { kept_[name] = current_; }
  bool Restore(MissionName name);
  void Forget(MissionName name) { kept_.erase(name); }
  // For tests: no registry at all, as at start.
  void ResetForTests() {
    current_ = Registry{};
    kept_.clear();
  }

 private:
  Registry current_;
  std::map<MissionName, Registry> kept_;
};
