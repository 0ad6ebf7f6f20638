#pragma once
// A component that accumulates the frame time in m_timer.
#include "engine/component.h"

enum class ChacaterName {};

class ChacaterBase : public engine::Behaviour {
  ZK_COMPONENT(ChacaterBase, engine::Behaviour)
 public:
  void Update() override;

  ChacaterName m_ChacaterName{};

 protected:
  float m_timer = 0;  // seconds of scaled game time

 public:
  float timer() const { return m_timer; }
};
