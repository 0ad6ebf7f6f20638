#pragma once
// Case 4's opening animation: the foggy harbour town and the music hall's
// lit sign. At its end a tap goes on, through the chapter's title on black,
// to the stage show.
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

class M4StartAnim : public engine::Behaviour {
  ZK_COMPONENT(M4StartAnim, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M4StartAnim>& b);

  static constexpr float kBlackIn = 2, kBlackOut = 1;

  engine::Ref<engine::GameObject> m_ClickBtn;

  // Animation event at the animation's end.
  void AnimEnd();
  void Btn_ClickGo();
};
