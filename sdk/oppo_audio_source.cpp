/*
 * Fades the volume through a tween whose getter and setter share a Ref to this component. An empty
 * Ref reads as 0 and drops writes. DOKill finds the tween by the target given here.
 */
#include "sdk/oppo_audio_source.h"

#include "engine/dotween.h"

ZK_REGISTER_COMPONENT(OppoAudioSource);

std::shared_ptr<engine::Tweener> OppoAudioSource::DOFade(float endValue, float duration) {
  engine::Ref<OppoAudioSource> self(this);
  return engine::DOTween::To<float>([self] { return self ? self->volume_ : 0.0f; },
                                    [self](float v) {
                                      if (self) self->volume_ = v;
                                    },
                                    endValue, duration, this);
}

void OppoAudioSource::DOKill(bool complete) {
  engine::DOTween::Kill(static_cast<const engine::Object*>(this), complete);
}
