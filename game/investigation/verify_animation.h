#pragma once
// The three-second overlay of a reasoning map's verification: a bar that
// fills, then the check runs.
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}
class ProgressBar;

class VerifyAnimation : public engine::Behaviour {
  ZK_COMPONENT(VerifyAnimation, engine::Behaviour)
 public:
  static constexpr float kSeconds = 3;
  static void Bind(engine::TypeBuilder<VerifyAnimation>& b);
  // The overlay of the investigation window, or null once it is gone.
  static VerifyAnimation* Instance();

  engine::Ref<ProgressBar> m_ProgressBar;
  engine::Ref<engine::Text> m_Text;
  std::function<void()> m_EndCall;
  float attackTimer = 0;

  // By the investigation window when it starts: hides the overlay.
  void Init();
  void ShowAinmation(std::function<void()> end);
  void Update() override;
};
