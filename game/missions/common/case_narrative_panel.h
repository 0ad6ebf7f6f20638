#pragma once
// The opening narrative of a case: an animation that, at its end, invites a
// tap (the pulsing hint text) on its full-screen button; the tap ends the
// narrative through the main panel's continuation.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
}

class CaseNarrativePanel : public engine::Behaviour {
  ZK_COMPONENT(CaseNarrativePanel, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<CaseNarrativePanel>& b);

  engine::Ref<engine::Image> m_BtnObj;
  // Set by the case's main panel.
  std::function<void()> OnEndCall;

  void Awake() override;
  // Animation event: the narrative has played out.
  void AnimEnd();
  void Btn_Touch();
};
