#pragma once
// The upstairs aisle: the study's locked door, kicked open after the
// knocking goes unanswered, and the Countess's bedroom, opened only once
// there is a reason to search it.
#include "engine/object.h"
#include "game/missions/mission2/m2_panle_base.h"

class M2BedRoomPanle;
class M2OpenDoorAnim;

class M2AislePanel : public M2PanleBase {
  ZK_COMPONENT(M2AislePanel, M2PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M2AislePanel>& b);

  engine::Ref<M2BedRoomPanle> m_BedRoom;
  engine::Ref<M2OpenDoorAnim> m_OpenDoorAnim;

  void Open() override;
  void Btn_OpenBedRoom();

  static constexpr const char* kAtTheDoor = "S6053";
  static constexpr const char* kKick = "S60531";
  static constexpr const char* kBedRoomClue = "1212";
  static constexpr const char* kBedRoomRefusal = "S6058";

 private:
  // The kick's words, the kick and the door flying open; the aisle is done.
  void KickDoor();
};
