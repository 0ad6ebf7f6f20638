#pragma once
// The river road ("M6河边Panel") where Gu's car stands in the fog. Once the
// lamp (clue 1610) is analysed, the road hands out the lamp's buttons of
// every room and walks the player to the first mark: the car, its trunk,
// the lamp's button.
#include <vector>

#include "engine/object.h"
#include "game/missions/mission6/m6_panel_base.h"

namespace engine {
class GameObject;
}

class M6RoadPanel : public M6PanelBase {
  ZK_COMPONENT(M6RoadPanel, M6PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M6RoadPanel>& b);

  std::vector<engine::Ref<engine::GameObject>> m_FlashLighBtns;

  void Init() override;
  void Open() override;
  void Btn_Back();

 private:
  void ShowFlashLightButtons();
  void FlashlightIntroduction();
};
