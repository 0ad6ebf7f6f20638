#pragma once
// Case 4's street outside the music hall (object "MainPanel"), told from
// the second lead's side. Each opening picks up where the case stands: the
// opening animation, the stage show, the harbour once the case is solved,
// the alley in the second half, else the street. Once the street's nine
// clues are held the first half ends, wherever the last one was found.
#include <any>

#include "engine/object.h"
#include "game/missions/mission4/m4_panle_base.h"

namespace engine {
class GameObject;
}
class M4AlleyPanel;

class M4MainPanel : public M4PanleBase {
  ZK_COMPONENT(M4MainPanel, M4PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M4MainPanel>& b);

  engine::Ref<engine::GameObject> m_StartAnimObj;
  engine::Ref<engine::GameObject> m_M4StageObj;
  engine::Ref<M4AlleyPanel> m_M4AlleyObjl;

  // The first half's end is watched for from creation on, not only while
  // the street is shown.
  void OnAttached() override;
  void OnDestroy() override;
  void Open() override;

  bool IsRoomClueGetAll() const;
  // The end of the first half, when its clues are all held.
  void ClueGet(const std::any& data = {});

 private:
  void OpeningStep();
  // While the first half's last words play, a second check starts nothing.
  bool ending = false;
};
