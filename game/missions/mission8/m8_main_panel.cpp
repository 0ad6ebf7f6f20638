/*
 * Opens the case's main panel through the first-visit animation while M8StartAnimPanel is unset;
 * after that it picks the music, shows the figure on the ice when due, and opens the base panel.
 */
#include "game/missions/mission8/m8_main_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M8MainPanel);

namespace {
// Counted from zero: case 8 is 7.
constexpr int kCaseIndex = 7;
}  // namespace

void M8MainPanel::Bind(engine::TypeBuilder<M8MainPanel>& b) {
  b.Field("m_StartAnimPanel", &M8MainPanel::m_StartAnimPanel)
      .Field("m_IceOutsideRole", &M8MainPanel::m_IceOutsideRole);
}

void M8MainPanel::Open() {
  if (!case_beats::IsFlag("M8StartAnimPanel")) {
    ShowFirstVisit(*this, m_StartAnimPanel.get(), {.throughSetActiveTrue = true});
    return;
  }
  case_beats::CaseMusic(
      *this, kCaseIndex,
      case_beats::IsFlag("M8冰面Panel") ? SoundName::dierole_s : SoundName::start_s);
  // S8032 closes the sequence on the ice, so the figure appears here only afterwards.
  if (GameDataManager::GetWatchChatData("S8032") && m_IceOutsideRole)
    m_IceOutsideRole->SetActive(true);
  M8PanelBase::Open();
}
