/*
 * When the door animation ends, AnimEnd swaps the animation object for the study button and opens
 * the study panel.
 */
#include "game/missions/mission2/m2_open_door_anim.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/mission2/m2_study_room_panel.h"

ZK_REGISTER_COMPONENT(M2OpenDoorAnim);

void M2OpenDoorAnim::Bind(engine::TypeBuilder<M2OpenDoorAnim>& b) {
  b.Field("m_GoStudyRoomBtn", &M2OpenDoorAnim::m_GoStudyRoomBtn)
      .Field("m_studyRoomPanel", &M2OpenDoorAnim::m_studyRoomPanel)
      .Handler("AnimEnd", &M2OpenDoorAnim::AnimEnd);
}

void M2OpenDoorAnim::AnimEnd() {
  if (m_GoStudyRoomBtn) m_GoStudyRoomBtn->SetActive(true);
  // Hiding its own object does not end this call, so the study is still opened below.
  gameObject()->SetActive(false);
  if (m_studyRoomPanel) m_studyRoomPanel->Btn_Open();
}
