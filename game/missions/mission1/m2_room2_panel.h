#pragma once
// Case 1's second room (object "RoomPanel_2st"): the first full round of
// looking, analysing and asking. Once its fourteen clues are held and the
// key one is asked, the tutorial sends the player back to the street.
#include <any>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}

class M2Room2Panel : public PanelOpenChatBase {
  ZK_COMPONENT(M2Room2Panel, PanelOpenChatBase)
 public:
  static void Bind(engine::TypeBuilder<M2Room2Panel>& b);

  engine::Ref<engine::GameObject> m_BackBtn;

  void OnAttached() override;
  void OnDestroy() override;
  void Open() override;

  // Starts the hand-over once the room is done; called on every clue found
  // and after each analysis or question.
  void Check1114ClueGuide();
  bool IsM1Room2PanleClueGetAll() const;
  void OpenDoor();

 private:
  void OnClue(const std::any&) { Check1114ClueGuide(); }
  // Back to the street: the room's back button, then stage marker 0.
  void Guide_2st();
};
