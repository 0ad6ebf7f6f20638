#include "game/shell/mission_base.h"

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/shell/mission_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(MissionBase);

void MissionBase::Bind(engine::TypeBuilder<MissionBase>& b) {
  b.Field("m_CloseDestroy", &MissionBase::m_CloseDestroy)
      .Handler("Btn_OpenPanel", &MissionBase::Btn_OpenPanel)
      .Handler("Btn_ClosePanel", &MissionBase::Btn_ClosePanel);
}

void MissionBase::Init(MissionName Name) { m_MissionName = Name; }

void MissionBase::Open() {
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
  if (!GameDataManager::Instance().isCaseBackGame)
    GameDataManager::set_LastMission(static_cast<int>(m_MissionName));
}

void MissionBase::Close() {
  gameObject()->SetActive(false);
  MissionManager::Instance()->CloseAllPanel();
  MissionManager::Instance()->CloseAllPop();
}

void MissionBase::AnalyzeOk(const std::string& ClueID) {
  GameDataManager::SaveOperationData("AnalzeOk" + ClueID, "1");
  for (auto& item : m_AnalyzeOkItem) {
    if (item.m_ClueID != ClueID) continue;
    for (auto& o : item.m_ObjActiveTrue)
      if (o) o->SetActive(true);
    for (auto& o : item.m_ObjActiveFalse)
      if (o) o->SetActive(false);
    for (auto& i : item.m_RayCastFalseImages)
      if (i) i->raycastTarget = false;
    for (auto& i : item.m_RayCastTrueImages)
      if (i) i->raycastTarget = true;
    for (auto& i : item.m_InVisiableImages)
      if (i) i->set_alpha(0);
    for (auto& i : item.m_VisiableImages)
      if (i) i->set_alpha(1);
  }
}

void MissionBase::Btn_OpenPanel(int index) {
  (void)index;
  SoundManager::Instance()->PlayEffect("button");
}

void MissionBase::Btn_ClosePanel() {
  SoundManager::Instance()->PlayEffect("button");
  MissionManager::Instance()->ClosePanel();
}

PanelBase* MissionBase::GetPanelByName(const std::string& panelName) {
  PanelBase* p = MissionManagerEx::Instance().FindPanel(panelName);
  if (!p) engine::Debug::LogError("----当前关卡没有Panel面板:" + panelName);
  return p;
}

void MissionBase::OpenPanelByName(const std::string& panelName) {
  if (PanelBase* p = GetPanelByName(panelName)) MissionManager::Instance()->OpenPanel(p, nullptr);
}

void MissionBase::OpenPanelByNameNoAnim(const std::string& panelName) {
  if (PanelBase* p = GetPanelByName(panelName))
    MissionManager::Instance()->OpenPanelNoAnim(p, nullptr);
}
