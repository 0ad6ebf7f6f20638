/*
 * Plays the door scene in order: the knocking, Complete, the kick's words, then the sound, the
 * door animation and SetDone. Open picks the scene up at the kick if the knocking was watched but
 * the aisle is not done. The bedroom button goes by whether its clue has been analysed.
 */
#include "game/missions/mission2/m2_aisle_panel.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission2/m2_bed_room_panle.h"
#include "game/missions/mission2/m2_open_door_anim.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M2AislePanel);

void M2AislePanel::Bind(engine::TypeBuilder<M2AislePanel>& b) {
  b.Field("m_BedRoom", &M2AislePanel::m_BedRoom)
      .Field("m_OpenDoorAnim", &M2AislePanel::m_OpenDoorAnim)
      .Handler("Btn_OpenBedRoom", &M2AislePanel::Btn_OpenBedRoom);
}

void M2AislePanel::Open() {
  PanelBase::Open();
  engine::Ref<M2AislePanel> self(this);
  if (!GameDataManager::GetWatchChatData(kAtTheDoor)) {
    case_beats::ParagraphOnce(kAtTheDoor, [self] {
      if (!self) return;
      self->Complete();
      self->KickDoor();
    });
    return;
  }
  // Left between the knocking and the kick: the door is still shut, so the
  // kick comes now, or the study could never be reached.
  if (m_Value() != "1") KickDoor();
}

void M2AislePanel::KickDoor() {
  engine::Ref<M2AislePanel> self(this);
  case_beats::Paragraph(kKick, [self] {
    if (!self) return;
    case_beats::Effect(SoundName::kickDoor);
    if (self->m_OpenDoorAnim) self->m_OpenDoorAnim->gameObject()->SetActive(true);
    // Comes last and inside the callback, so leaving before the kick's words end does not mark the
    // aisle done.
    self->SetDone();
  });
}

void M2AislePanel::Btn_OpenBedRoom() {
  // Once the clue is analysed the refusal no longer plays, even if no bedroom is bound.
  if (GameDataManager::Instance().IsCluesAnalyzeOk(kBedRoomClue)) {
    if (m_BedRoom) m_BedRoom->Btn_Open();
    return;
  }
  case_beats::Paragraph(kBedRoomRefusal, nullptr);
}
