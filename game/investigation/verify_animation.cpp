/*
 * Shows a timed progress bar over the window and then runs a callback once. Init publishes the
 * overlay for Instance and hides it, ShowAinmation starts the countdown, and Update drives it.
 */
#include "game/investigation/verify_animation.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/shell/widgets/progress_bar.h"

ZK_REGISTER_COMPONENT(VerifyAnimation);

namespace {
engine::Ref<VerifyAnimation>& Current() {
  static engine::Ref<VerifyAnimation> current;
  return current;
}
}  // namespace

void VerifyAnimation::Bind(engine::TypeBuilder<VerifyAnimation>& b) {
  b.Field("m_ProgressBar", &VerifyAnimation::m_ProgressBar)
      .Field("m_Text", &VerifyAnimation::m_Text);
}

VerifyAnimation* VerifyAnimation::Instance() {
  return Current().get();
}

void VerifyAnimation::Init() {
  Current() = engine::Ref<VerifyAnimation>(this);
  gameObject()->SetActive(false);
}

void VerifyAnimation::ShowAinmation(std::function<void()> end) {
  gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  attackTimer = kSeconds;
  if (m_ProgressBar) m_ProgressBar->set_Value(0);
  m_EndCall = std::move(end);
}

void VerifyAnimation::Update() {
  if (attackTimer > 0) {
    attackTimer -= static_cast<float>(engine::Time::deltaTime());
    // Turns time left into progress: 1.5 of 3 seconds left gives 1 - 0.5 = 0.5.
    if (m_ProgressBar) m_ProgressBar->set_Value(1 - attackTimer / kSeconds);
    return;
  }
  // The frame after the time ran out: the check, once.
  std::function<void()> end = std::move(m_EndCall);
  // A moved-from std::function has no specified content, so it is emptied explicitly. Hiding comes
  // before the call, so a callback that starts the overlay again is not undone.
  m_EndCall = nullptr;
  gameObject()->SetActive(false);
  if (end) end();
}
