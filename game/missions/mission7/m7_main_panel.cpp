/*
 * Opens the camp through the first-visit animation or the normal path, split by the flag
 * M7StartAnimPanel. The normal path may speak S8008 and sets the music before the base panel
 * opens.
 */
#include "game/missions/mission7/m7_main_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M7MainPanel);

void M7MainPanel::Bind(engine::TypeBuilder<M7MainPanel>& b) {
  b.Field("m_StartAnimPanel", &M7MainPanel::m_StartAnimPanel)
      .Handler("Btn_Tip", &M7MainPanel::Btn_Tip);
}

void M7MainPanel::Open() {
  if (!case_beats::IsFlag("M7StartAnimPanel")) {
    ShowFirstVisit(*this, m_StartAnimPanel.get(),
                   {.hintDot = true, .throughSetActiveTrue = true, .loopedMusicToo = false});
    return;
  }
  ShowTipRedIcon();
  // S8008 waits for S8007, which the corpse panel plays after it is closed.
  if (!GameDataManager::GetWatchChatData("S8008") && GameDataManager::GetWatchChatData("S8007"))
    case_beats::ParagraphOnce("S8008", nullptr);
  case_beats::CaseMusic(*this, 6, SoundName::dierole_s);
  M7PanelBase::Open();
}

void M7MainPanel::Btn_Tip() {
  case_beats::Paragraph("S6012", nullptr);
}
