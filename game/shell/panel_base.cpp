#include "game/shell/panel_base.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/shell/mission_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(PanelBase);

void PanelBase::Bind(engine::TypeBuilder<PanelBase>& b) {
  b.Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose)
      .Field("m_PanelID", &PanelBase::m_PanelID)
      .Handler("Btn_Open", static_cast<void (PanelBase::*)()>(&PanelBase::Btn_Open))
      .Handler("Btn_Close", static_cast<void (PanelBase::*)()>(&PanelBase::Btn_Close));
}

void PanelBase::OnAttached() {
  Behaviour::OnAttached();
  MissionManagerEx::Instance().m_Panels().push_back(engine::Ref<PanelBase>(this));
}

void PanelBase::Btn_Open(Action action) {
  SoundManager::Instance()->PlayClick();
  MissionManager::Instance()->OpenPanel(this, std::move(action));
}

void PanelBase::Btn_Close(Action action) {
  MissionManager::Instance()->ClosePanel(this, std::move(action));
}

void PanelBase::Btn_Open() {
  SoundManager::Instance()->PlayClick();
  MissionManager::Instance()->OpenPanel(this, nullptr);
}

void PanelBase::Btn_Close() {
  SoundManager::Instance()->PlayClick();
  MissionManager::Instance()->ClosePanel(this, nullptr);
}

void PanelBase::SetActiveTrue() { gameObject()->SetActive(true); }

void PanelBase::Open() {
  IsOpen = true;
  gameObject()->SetActive(true);
  if (!m_PanelID.empty() && GameDataManager::IsSettingLoaded() &&
      !GameDataManager::GetOperationData(m_PanelID))
    GameDataManager::SaveOperationData(m_PanelID, "1");
}

void PanelBase::Close() {
  IsOpen = false;
  gameObject()->SetActive(false);
}
