#pragma once
// The detective room, the hub between cases. Its least form: it opens and
// closes with the hub's screen and shows the case the player is on.
#include <string>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DetectiveRoomPanel : public PanelBase {
  ZK_COMPONENT(DetectiveRoomPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<DetectiveRoomPanel>& b);

  // Shows which case is next, and the case button.
  engine::Ref<engine::Text> m_CaseText;
  engine::Ref<engine::GameObject> m_CaseBtn;
  bool isOpen() const { return IsOpen; }
  int processCount = 0;

  void Open() override;
  // Once the hub is visible: frees what the cases left and sets the room up
  // for the case just reached.
  void GoProcess();
  void Btn_StartCase();
};
