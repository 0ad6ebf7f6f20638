/*
 * Hands the opening narrative to OpeningNarrative, whose opening step plays one paragraph; the end
 * of that paragraph stores "1" and shows the m_ObjActiveTrue objects. Init restores the same state
 * from the stored value on a later load.
 */
#include "game/missions/mission2/m2_main_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/common/case_panel_state.h"
#include "game/missions/mission2/m2_narrative_panel.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M2MainPanel);

void M2MainPanel::Bind(engine::TypeBuilder<M2MainPanel>& b) {
  b.Field("m_OperationName", &M2MainPanel::m_OperationName)
      .Field("m_ObjActiveTrue", &M2MainPanel::m_ObjActiveTrue)
      .Field("m_NarrativePanel", &M2MainPanel::m_NarrativePanel);
}

std::string M2MainPanel::m_Value() const {
  return case_panel_state::Value(m_OperationName);
}

void M2MainPanel::set_m_Value(const std::string& value) {
  case_panel_state::SetValue(m_OperationName, value);
}

void M2MainPanel::Init() {
  PanelBase::Init();
  if (m_Value() == "1") Complete();
}

void M2MainPanel::Complete() {
  case_panel_state::Switch(m_ObjActiveTrue, {});
}

void M2MainPanel::SetDone() {
  set_m_Value("1");
  Complete();
}

void M2MainPanel::Open() {
  PanelBase::Open();
  engine::Ref<M2MainPanel> self(this);
  case_beats::NarrativeOpening opening;
  opening.narrative = m_NarrativePanel.get();
  opening.flag = "M2NarrativePanel";
  opening.music = SoundName::M1M2Narrative;
  opening.loop = true;
  opening.adPoint = "M2开场动画";
  // The step may run after the panel is gone, so the Ref is tested first.
  opening.openingStep = [self] {
    if (self) self->InitOpenChat();
  };
  case_beats::OpeningNarrative(std::move(opening));
}

void M2MainPanel::InitOpenChat() {
  // A paragraph already watched leads to SetDone directly, because ParagraphOnce would not play it
  // again. Repeating SetDone stores the same "1" and shows the same objects.
  if (GameDataManager::GetWatchChatData(kOpeningParagraph)) {
    SetDone();
  } else {
    engine::Ref<M2MainPanel> self(this);
    case_beats::ParagraphOnce(kOpeningParagraph, [self] {
      if (self) self->SetDone();
    });
  }
  // Placed outside the callback, so the music is requested on both branches and does not depend on
  // the paragraph's end.
  case_beats::MainPanelMusic(*this, 1, kTurningFlag);
}
