/*
 * Gathers tapped digits in m_MyKey until they equal m_Key or are as many. A match switches the
 * objects, sets the flag and closes the panel. The flag is read by Init, to show the door open,
 * and by each tap, which it then ignores.
 */
#include "game/missions/mission10/m10_lane_pass_panel.h"

#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/common/case_panel_state.h"

ZK_REGISTER_COMPONENT(M10LanePassPanel);

void M10LanePassPanel::Bind(engine::TypeBuilder<M10LanePassPanel>& b) {
  b.Field("m_Text", &M10LanePassPanel::m_Text)
      .Field("m_ActiveTrue", &M10LanePassPanel::m_ActiveTrue)
      .Field("m_ActiveFalse", &M10LanePassPanel::m_ActiveFalse)
      .Handler("Btn_NumClick", &M10LanePassPanel::Btn_NumClick);
}

void M10LanePassPanel::ShowOpen() {
  case_panel_state::Switch(m_ActiveTrue, m_ActiveFalse);
}

void M10LanePassPanel::ShowEntry() {
  if (m_Text) m_Text->set_text(m_MyKey);
}

void M10LanePassPanel::Init() {
  M10PanelBase::Init();
  if (case_beats::IsFlag(m_OpenLockName)) ShowOpen();
}

void M10LanePassPanel::Btn_NumClick(int digit) {
  if (case_beats::IsFlag(m_OpenLockName)) return;
  m_MyKey += std::to_string(digit);
  ShowEntry();
  if (m_MyKey == m_Key) {
    ShowOpen();
    case_beats::Flag(m_OpenLockName);
    Btn_Close();
  } else if (m_MyKey.size() >= m_Key.size()) {
    // With the key "1124", an entry of "1125" is full but wrong, so it is emptied and the next
    // digit starts afresh.
    m_MyKey.clear();
    ShowEntry();
  }
}
