#pragma once
// A filled bar with a value from 0 to 1, optionally over a mask and a
// background that show and hide with it.
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
}

class ProgressBar : public engine::Behaviour {
  ZK_COMPONENT(ProgressBar, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ProgressBar>& b);

  engine::Ref<engine::Image> m_BarImage;

  float Value() const { return m_Value; }
  void set_Value(float value);
  void SetActive(bool flag);
  void Awake() override;

 private:
  float m_Value = 0;
  engine::Ref<engine::Image> m_MaskImage;
  engine::Ref<engine::Image> m_BgImage;
};
