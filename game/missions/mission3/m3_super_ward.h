#pragma once
// Su Wan's super ward: the player stays until its six clues are found;
// then the room says so once and shows the way to ward A and back.
#include <any>
#include <vector>

#include "engine/object.h"
#include "game/missions/mission3/m3_panle_base.h"

class M3SuperWard : public M3PanleBase {
  ZK_COMPONENT(M3SuperWard, M3PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M3SuperWard>& b);

  engine::Ref<engine::GameObject> m_GoRoomA_Obj;
  engine::Ref<engine::GameObject> m_Back_Obj;
  // Close-ups of the room, put away once it is searched.
  std::vector<engine::Ref<PanelBase>> m_Panels;

  // From creation on, not only once the room is open.
  void OnAttached() override;
  void OnDestroy() override;
  void Init() override;
  void Open() override;

  static bool IsSuperWardClueGetAll();

 private:
  void OnClue(const std::any& payload);
  void ShowWayOn();
  void CloseCloseUps();
};
