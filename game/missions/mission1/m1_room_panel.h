#pragma once
// The first victim's room (object "RoomPanel_3st"): its opening paragraph
// walks the player through the first clue and on to the investigation.
#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}

class M1RoomPanel : public PanelBase {
  ZK_COMPONENT(M1RoomPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M1RoomPanel>& b);

  engine::Ref<engine::GameObject> m_BackBtn;

  void Open() override;
  void Close() override;
};
