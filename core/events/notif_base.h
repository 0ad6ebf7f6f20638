#pragma once
// Base of widgets that observe the game bus: when its object is destroyed it
// leaves every notification it observed.
#include "engine/component.h"

class NotifBase : public engine::Behaviour {
  ZK_COMPONENT(NotifBase, engine::Behaviour)
 public:
  void OnDestroy() override;
};
