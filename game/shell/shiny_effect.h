#pragma once
// A light sweep across an image: a bright band moved from the left edge to
// the right edge once.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class RectTransform;
}

class ShinyEffect : public engine::Behaviour {
  ZK_COMPONENT(ShinyEffect, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ShinyEffect>& b);
  // The band; it travels across this object's width.
  engine::Ref<engine::RectTransform> m_Band;
  float m_Duration = 1;
  void Play(std::function<void()> onEnd);
};
