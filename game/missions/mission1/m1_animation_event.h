#pragma once
// The first case's intro narrative: once its animation has played, a tap on
// it ends the intro and goes on to the detective room.
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
}

class M1AnimationEvent : public engine::Behaviour {
  ZK_COMPONENT(M1AnimationEvent, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M1AnimationEvent>& b);

  // The full-screen picture that takes the tap; without one the whole
  // panel takes it at once.
  engine::Ref<engine::Image> panelBg;

  void Awake() override;
  void AnimationFinish1001();
  void AnimFinish3002() {}
  void Btn_PanelClick();
};
