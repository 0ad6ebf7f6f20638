#pragma once
// The root component of a case layout.
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "game/state/mission_name.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class PanelBase;

// What a case's scene changes when a clue's analysis is done.
struct AnalyzeOkItem {
  std::string m_ClueID;
  std::vector<engine::Ref<engine::Image>> m_RayCastFalseImages;
  std::vector<engine::Ref<engine::Image>> m_RayCastTrueImages;
  std::vector<engine::Ref<engine::Image>> m_InVisiableImages;
  std::vector<engine::Ref<engine::Image>> m_VisiableImages;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ObjActiveFalse;
};

class MissionBase : public engine::Behaviour {
  ZK_COMPONENT(MissionBase, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<MissionBase>& b);

  MissionName m_MissionName = MissionName::Mission1;
  bool m_CloseDestroy = false;
  std::vector<AnalyzeOkItem> m_AnalyzeOkItem;
  // Made empty and never used: panels are found through the case registry.
  std::map<std::string, PanelBase*> m_PanelDic;

  virtual void Init(MissionName Name);
  virtual void Open();
  virtual void Close();
  virtual void AnalyzeOk(const std::string& ClueID);
  virtual void CheckGetClue() {}

  // Starts a dialogue once: false when its paragraph was already watched.
  bool ChargeChat(const std::string& ParagrahID);
  void Btn_OpenPanel(int index);
  void Btn_ClosePanel();
  void OpenPanelByName(const std::string& panelName);
  void OpenPanelByNameNoAnim(const std::string& panelName);
  PanelBase* GetPanelByName(const std::string& panelName);
};
