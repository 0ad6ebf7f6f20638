#pragma once
// Case 3's start animation: someone falls from the hospital roof. At its
// end the fall is told once, the courtyard shows what lies there and the
// case reaches its turning point; then the main panel's continuation runs.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

class M3StartAnim : public engine::Behaviour {
  ZK_COMPONENT(M3StartAnim, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M3StartAnim>& b);

  engine::Ref<engine::Animation> m_Animation;
  engine::Ref<engine::GameObject> m_ShowObj;
  std::function<void()> m_Action;

  // Shows and plays the animation; `then` runs after it.
  void Playnim(std::function<void()> then);
  // Animation event at its end.
  void AnimationFinish();

 private:
  void AfterFall();
};
