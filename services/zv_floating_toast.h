#pragma once
// A floating message over the game that leaves by itself at the end of its
// animation; it never blocks the game.
#include <string>

#include "engine/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class ZvFloatingToast : public engine::Behaviour {
  ZK_COMPONENT(ZvFloatingToast, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ZvFloatingToast>& b);

  std::string m_msg;
  engine::Ref<engine::Text> m_FloatingText;
  engine::Ref<engine::RectTransform> m_FloatingTrans;

  static void Show(const std::string& msg);
  // The last frame of the toast's animation.
  void AnimEnd();

  void Start() override;
};
