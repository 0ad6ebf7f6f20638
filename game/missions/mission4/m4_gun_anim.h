#pragma once
// The gun of a shooting game: shown while its animation plays; the
// animation's end hides it and hands over to whoever fired.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animation;
}

class M4GunAnim : public engine::Behaviour {
  ZK_COMPONENT(M4GunAnim, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M4GunAnim>& b);

  engine::Ref<engine::Animation> m_Animation;
  std::function<void()> m_Call;

  void PlayAnim(std::function<void()> call);
  // Animation event.
  void AnimEnd();
};
