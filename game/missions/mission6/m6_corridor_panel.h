#pragma once
// The corridor of the Gu house. Its first visit tells the evening on black,
// the widow's and the housekeeper's accounts between two narration texts,
// and ends at the bedroom door; once clue 1623 is found the telephone here
// rings.
#include "engine/object.h"
#include "game/missions/mission6/m6_panel_base.h"

namespace engine {
class GameObject;
}

class M6CorridorPanel : public M6PanelBase {
  ZK_COMPONENT(M6CorridorPanel, M6PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M6CorridorPanel>& b);

  engine::Ref<engine::GameObject> m_M6BedRoomBtn;
  engine::Ref<engine::GameObject> m_RingBellObj;

  void Open() override;
  void ChatEnd() override;
  void Btn_BedRoomClick();
  void Btn_PhoneClick();
  void Btn_Back();

 private:
  void OpeningSequence();
  // From the return to the corridor's light: the last two paragraphs and
  // the bedroom door.
  void TheWayToTheBedroom();
  void ShowBedRoomDoor();
};
