#pragma once
// The first case's intro narrative: a tap on it ends the intro and goes on
// to the detective room.
#include "engine/component.h"

class M1AnimationEvent : public engine::Behaviour {
  ZK_COMPONENT(M1AnimationEvent, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M1AnimationEvent>& b);
  void Btn_Tap();
};
