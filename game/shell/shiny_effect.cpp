/*
 * Plays one sweep of a highlight band with a linear tween, then hides the band and calls the
 * caller's callback.
 */
#include "game/shell/shiny_effect.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"

ZK_REGISTER_COMPONENT(ShinyEffect);

void ShinyEffect::Bind(engine::TypeBuilder<ShinyEffect>& b) {
  b.Field("m_Band", &ShinyEffect::m_Band).Field("m_Duration", &ShinyEffect::m_Duration);
}

void ShinyEffect::Play(std::function<void()> onEnd) {
  auto* self = engine::RectTransform::Of(gameObject());
  // With nothing to animate, the callback still runs, at once, so a sequence waiting on it goes
  // on.
  if (!m_Band || !self || m_Duration <= 0) {
    if (onEnd) onEnd();
    return;
  }
  // A width of 200 moves the band from x = -100 to x = 100.
  float half = self->rect().width * 0.5f;
  m_Band->gameObject()->SetActive(true);
  m_Band->set_anchoredPosition({-half, 0});
  engine::Ref<engine::RectTransform> band = m_Band;
  engine::DOAnchorPosX(m_Band.get(), half, m_Duration)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([band, onEnd = std::move(onEnd)] {
        if (band) band->gameObject()->SetActive(false);
        if (onEnd) onEnd();
      });
}
