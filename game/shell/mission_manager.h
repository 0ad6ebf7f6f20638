/*
 * Declares the hub that a case's panels and pop-ups hand themselves to. PanelBase::Btn_Open and
 * Btn_Close pass their own panel to OpenPanel and ClosePanel, while PopBase calls OpenPop with
 * itself and ClosePop with nothing. Panels and pop-ups are held in separate containers, so the
 * depth of one says nothing about the other. ShellStateHooks reads the current case from here and
 * forwards clue events to it.
 */
#pragma once
// Loads a case from its bundle, keeps the current case and navigates inside
// it with a panel stack and a pop-up stack.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/layout.h"
#include "engine/object.h"
#include "game/state/mission_name.h"

namespace engine {
class RectTransform;
}
class MissionBase;
class PanelBase;
class PopBase;
class BagPopBase;

class MissionManager : public engine::Behaviour {
  ZK_COMPONENT(MissionManager, engine::Behaviour)
 public:
  using Action = std::function<void()>;
  static MissionManager* Instance();
  // Static, so it can be read without an instance; ShellStateHooks::NowMissionName does so, while
  // its OpenMission asks the instance through GetNowMissionName.
  static MissionName nowMissionName;

  void Init();

  void OpenMission(MissionName Name, Action showCall);
  void CloseMissionNow();
  void ClearAll();
  MissionName GetNowMissionName() const;

  void OpenPanel(PanelBase* panelBase, Action action);
  void OpenPanelNoAnim(PanelBase* panelBase, Action action);
  void ClosePanel();
  void ClosePanel(PanelBase* panelBase, Action action);
  void ClosePanelNoAnim(PanelBase* panelBase);
  void CloseAllPanel();
  void OpenPanelByName(const std::string& name);
  void OpenPanelByNameNoAnim(const std::string& name);
  PanelBase* GetPanelByName(const std::string& name);
  // Counts panels only: two stacked panels and one pop-up give 2, and an empty stack gives 0.
  int GetOpenPanelNum() const { return static_cast<int>(m_PanelCloseStacks.size()); }

  void OpenPop(PopBase* pop);
  // False when the bag pop-up's layout is missing.
  bool OpenBagPop(const std::string& BagPopName);
  void ClosePop();
  void CloseAllPop();
  void DestroyBagPop(const std::string& Name);

  // Makes the case now (the loading screen's begin step calls it).
  bool InitMissionLayout(MissionName Name);

  engine::Ref<engine::RectTransform> m_MissionPanel;
  engine::Ref<engine::RectTransform> m_PopPanel;
  // Tests false while no case is set; the state hooks check that before they forward a clue event.
  engine::Ref<MissionBase> m_MissionNow;
  std::map<MissionName, engine::Ref<MissionBase>> m_MissionDic;
  std::vector<engine::Ref<PanelBase>> m_PanelCloseStacks;
  std::vector<engine::Ref<PanelBase>> closeList;
  std::vector<engine::Ref<PopBase>> m_OpenedPops;
  std::map<std::string, engine::Ref<PopBase>> m_PopDic;
  std::map<std::string, engine::Ref<BagPopBase>> m_BagPopDic;

 private:
  void CloseQueued();
  void RemoveFromStack(PanelBase* panel);
  void ClosePanelMaybeDark(PanelBase* panel, Action after);

  std::map<std::string, std::shared_ptr<const engine::Layout>> m_MissionLayoutDic;
  std::mutex m_MissionLayoutLock;
};
