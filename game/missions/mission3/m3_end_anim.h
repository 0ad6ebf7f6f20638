#pragma once
// The end animation of case 3: dawn over the hospital. At its end the last
// words are said and the panel's continuation runs.
#include <functional>

#include "engine/component.h"

class M3EndAnim : public engine::Behaviour {
  ZK_COMPONENT(M3EndAnim, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M3EndAnim>& b);

  std::function<void()> m_AnimEndCall;

  // Animation event.
  void AnimEnd();
};
