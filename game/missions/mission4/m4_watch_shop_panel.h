#pragma once
// The watchmaker's shop. Its inner door stays in the picture until it has
// been opened and what lies behind it has been told.
#include "engine/object.h"
#include "game/missions/mission4/m4_panle_base.h"

namespace engine {
class GameObject;
}

class M4WatchShopPanel : public M4PanleBase {
  ZK_COMPONENT(M4WatchShopPanel, M4PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M4WatchShopPanel>& b);

  engine::Ref<engine::GameObject> m_DoorObj;

  // The shop keeps no first-visit record of the framework.
  void Open() override;
};
