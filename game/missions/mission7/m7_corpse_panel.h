#pragma once
// The close-up of the body lying across the tent's doorway. Leaving it the
// first time, the body is carried out: the way into the sleeping room and
// what lay under him show, at once and on every later load.
#include <vector>

#include "engine/object.h"
#include "game/missions/mission7/m7_panel_base.h"

namespace engine {
class GameObject;
}
class M7BedRoomPanel;

class M7CorpsePanel : public M7PanelBase {
  ZK_COMPONENT(M7CorpsePanel, M7PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M7CorpsePanel>& b);

  std::vector<engine::Ref<engine::GameObject>> m_OutMoveShowObjs;
  engine::Ref<M7BedRoomPanel> m_BedRoomPanel;

  void Init() override;
  void Btn_CloseClick();

 private:
  void ShowOutMoved();
  void ShowBedRoomAfter();
};
