/*
 * Holds the player in the bedroom until paragraph S7010 is recorded as watched. FogSeen reads that
 * record afresh on each call, so Open and Btn_Back agree without a state of their own to keep in
 * step.
 */
#include "game/missions/mission6/m6_bed_room_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M6BedRoomPanel);

void M6BedRoomPanel::Bind(engine::TypeBuilder<M6BedRoomPanel>& b) {
  b.Field("m_dawuBtn", &M6BedRoomPanel::m_dawuBtn)
      .Field("m_guideTipObj", &M6BedRoomPanel::m_guideTipObj)
      .Field("m_BackBtnObj", &M6BedRoomPanel::m_BackBtnObj)
      .Handler("Btn_Back", &M6BedRoomPanel::Btn_Back)
      .Handler("Btn_ClickTip", &M6BedRoomPanel::Btn_ClickTip);
}

namespace {
bool FogSeen() {
  return GameDataManager::GetWatchChatData("S7010");
}
}  // namespace

void M6BedRoomPanel::Open() {
  M6PanelBase::Open();
  if (!FogSeen()) return;
  if (m_dawuBtn) m_dawuBtn->SetActive(false);
  if (m_guideTipObj) m_guideTipObj->SetActive(false);
  if (m_BackBtnObj) m_BackBtnObj->SetActive(true);
}

void M6BedRoomPanel::ChatEnd() {
  // The default "0" makes a room with nothing saved count as a first visit, so the window is
  // pointed at.
  if (GameDataManager::GetData("M6BedRoomPanel", "0") != "1")
    case_beats::SpotAt("M6ClickWindow", -319.2f, 159, nullptr);
  M6PanelBase::ChatEnd();
}

void M6BedRoomPanel::Btn_Back() {
  // Before the fog is seen the button only plays the refusal and the panel stays open.
  if (FogSeen()) {
    PanelBase::Btn_Close();
    return;
  }
  case_beats::Paragraph("S7027", nullptr);
}

void M6BedRoomPanel::Btn_ClickTip() {
  case_beats::Paragraph("S7027", nullptr);
}
