#pragma once
// The study's door flying open: when its animation ends, the doorway stays
// open and the study is entered.
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}
class M2StudyRoomPanel;

class M2OpenDoorAnim : public engine::Behaviour {
  ZK_COMPONENT(M2OpenDoorAnim, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M2OpenDoorAnim>& b);

  engine::Ref<engine::GameObject> m_GoStudyRoomBtn;
  engine::Ref<M2StudyRoomPanel> m_studyRoomPanel;

  // Animation event.
  void AnimEnd();
};
