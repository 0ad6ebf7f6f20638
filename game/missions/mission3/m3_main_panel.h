#pragma once
// Case 3's hospital courtyard in the rain (object "MainPanel"): the opening
// narrative on the first visit, then the opening paragraph and the start
// animation of the fall, after which the courtyard shows what lies there
// and, once the player has looked, the way in.
#include "engine/object.h"
#include "game/missions/mission3/m3_panle_base.h"

class M3NarrativePanel;
class M3StartAnim;

class M3MainPanel : public M3PanleBase {
  ZK_COMPONENT(M3MainPanel, M3PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M3MainPanel>& b);

  engine::Ref<M3StartAnim> m_StartAnim;
  engine::Ref<engine::GameObject> m_ShowGoDieGirl;
  engine::Ref<engine::GameObject> m_ShowGoRoom;
  engine::Ref<M3NarrativePanel> m_NarrativePanel;
  engine::Ref<engine::GameObject> m_Rain;

  void Init() override;
  void Open() override;
  void Complete() override;

 private:
  // The opening paragraph and the start animation, the rain and the music.
  void OpenChat();
  // After the start animation: the opening is done, and the player is
  // asked once for a rating.
  void AfterStartAnim();
};
