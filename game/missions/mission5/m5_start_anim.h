#pragma once
// Drives the opening animation of case 5's main panel: its end sets the
// case's opening flag and shows the tap area; the tap fades to black, opens
// the main panel and hides the animation.
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

class M5StartAnim : public engine::Behaviour {
  ZK_COMPONENT(M5StartAnim, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M5StartAnim>& b);

  engine::Ref<engine::GameObject> m_ClickObj;
  engine::Ref<engine::GameObject> m_StartAnimPanel;

  // Animation event at the end of the animation.
  void AnimEnd();
  void Btn_Click();

 protected:
  // The flag set at the animation's end: quitting before the tap resumes
  // the case at its main panel.
  virtual std::string OpeningFlag() const { return "M5StartAnimPanel"; }
  virtual void OnTap();
  // Once the main panel is open and the black is fading out.
  virtual void AfterOpening();
};
