/*
 * Opens the hall by one of two paths, split by the flag M6StartAnimPanel: the first-visit
 * animation, or a resume that picks its next beat from the watched paragraphs S7010, S7011, S7015
 * and S7020.
 */
#include "game/missions/mission6/m6_main_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission6/m6_plain_rooms.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M6MainPanel);

void M6MainPanel::Bind(engine::TypeBuilder<M6MainPanel>& b) {
  b.Field("m_StartAnimPanel", &M6MainPanel::m_StartAnimPanel)
      .Field("m_OutScene", &M6MainPanel::m_OutScene);
}

void M6MainPanel::Open() {
  if (!case_beats::IsFlag("M6StartAnimPanel")) {
    ShowFirstVisit(*this, m_StartAnimPanel ? m_StartAnimPanel->gameObject() : nullptr,
                   {.hintDot = true, .throughSetActiveTrue = false, .loopedMusicToo = true});
    return;
  }
  OpenResumed();
}

void M6MainPanel::OpenResumed() {
  // This path does not call the base Open, so it has to set IsOpen and show the object itself.
  ShowTipRedIcon();
  IsOpen = true;
  gameObject()->SetActive(true);
  // The door stays open once the way out was told, also after a reload.
  if (GameDataManager::GetWatchChatData("S7011") && m_OutScene) m_OutScene->SetActive(true);
  // Tested first, so the way out comes before the other beats even if S7015 was watched too.
  if (GameDataManager::GetWatchChatData("S7010") && !GameDataManager::GetWatchChatData("S7011")) {
    engine::Ref<M6MainPanel> self(this);
    case_beats::Paragraph("S7011", [self] {
      if (self && self->m_OutScene) self->m_OutScene->SetActive(true);
    });
  } else if (!GameDataManager::GetWatchChatData("S7015") ||
             GameDataManager::GetWatchChatData("S7020")) {
    // Reached while S7015 is unwatched or once S7020 is watched; S7015 without S7020 leads to
    // S7020 below.
    OpenChats(0.45f);
    case_beats::HudOn();
  } else {
    case_beats::Paragraph("S7020", nullptr);
  }
  case_beats::CaseMusic(
      *this, 5, case_beats::IsFlag("M6RoadPanel") ? SoundName::dierole_s : SoundName::start_s);
}
