/*
 * Sends the first visit to the start animation and later ones to the base opening, with music
 * chosen by the cellar's flag. The office button passes two checks on the watched-chat records
 * before it hands over to m_officePanel.
 */
#include "game/missions/mission9/m9_main_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission9/m9_office_panel.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M9MainPanel);

void M9MainPanel::Bind(engine::TypeBuilder<M9MainPanel>& b) {
  b.Field("m_officePanel", &M9MainPanel::m_officePanel)
      .Field("m_StartAnimPanel", &M9MainPanel::m_StartAnimPanel)
      .Handler("Btn_OpenOffice", &M9MainPanel::Btn_OpenOffice);
}

void M9MainPanel::Open() {
  if (!case_beats::IsFlag("M9StartAnimPanel")) {
    ShowFirstVisit(*this, m_StartAnimPanel.get(), {.throughSetActiveTrue = true});
    // The case music and the base opening are both skipped until a later Open finds the flag set.
    return;
  }
  // The body in the cellar turns the case.
  case_beats::CaseMusic(
      *this, 8, case_beats::IsFlag("M9冰窖Panel") ? SoundName::dierole_s : SoundName::start_s);
  M9PanelBase::Open();
}

void M9MainPanel::Btn_OpenOffice() {
  // The key comes first (S9010), then the frozen lock (S9019).
  if (!GameDataManager::GetWatchChatData("S9010")) {
    case_beats::Paragraph("S9009", nullptr);
  } else if (!GameDataManager::GetWatchChatData("S9019")) {
    // With S9010 recorded but not S9019, a tap plays S9019 and stops there; the office needs
    // another tap.
    case_beats::Paragraph("S9019", nullptr);
  } else if (m_officePanel) {
    m_officePanel->Btn_Open();
  }
}
