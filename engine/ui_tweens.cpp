/*
 * Turns a component and an end value into a tween. A typical shortcut wraps the component's getter
 * and setter in lambdas and hands them to DOTween, with the component as target; rotation has a
 * tweener class of its own, because its end angle can only be worked out from the start angle. A
 * null component takes the same early exit everywhere, giving back a killed tween instead of a
 * null pointer. The lambdas hold plain pointers to components, so the target is what ties a tween
 * to its component's life.
 */
#include "engine/ui_tweens.h"

#include <cmath>

#include "engine/canvas_group.h"
#include "engine/debug.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/material.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/transform.h"

namespace engine {

namespace {

// Rounds only what is written, not the tween's own start and end, so progress stays smooth
// underneath: from 1 to 2, a value of 1.3 is written as 1 and 1.6 as 2. Halves go away from zero,
// so 2.5 gives 3 and -2.5 gives -3.
float Snap(float v, bool snapping) {
  return snapping ? std::round(v) : v;
}
Vector2 Snap(Vector2 v, bool snapping) {
  return snapping ? Vector2(std::round(v.x), std::round(v.y)) : v;
}
Vector3 Snap(Vector3 v, bool snapping) {
  return snapping ? Vector3(std::round(v.x), std::round(v.y), std::round(v.z)) : v;
}

// A tween of a null component is a killed one: callers may still chain on
// it, and none of its callbacks ever runs.
template <class V>
TweenerPtr Nothing(V end) {
  Debug::LogWarning("DOTween: a tween of a missing component is ignored");
  // Getter and setter touch no component, which makes the tween harmless whatever the caller
  // chains on it. V only has to suit To; the result is a plain TweenerPtr, so callers without a
  // simple end value pass 0.0f.
  auto t = DOTween::To<V>([end] { return end; }, [](const V&) {}, end, 0);
  t->Kill();
  return t;
}

// The z angle, whose end depends on the start for the shortest way.
class RotateTweener final : public Tweener {
 public:
  RotateTweener(Transform* t, float end, double duration, RotateMode mode)
      : t_(t), end_(end), mode_(mode) {
    // A negative duration counts as zero.
    duration_ = duration < 0 ? 0 : duration;
  }

 protected:
  void Startup() override {
    if (TargetGone()) return;
    // The start angle is read here and not in the constructor, so a tween that starts late begins
    // from the angle the transform has by then.
    start_ = t_->rotationZ();
    if (mode_ == RotateMode::LocalAxisAdd) {
      // From 350 with an end of 30 this goes to 380, a forward turn of 30 degrees.
      to_ = start_ + end_;
    } else if (mode_ == RotateMode::FastBeyond360) {
      // No reduction: from 0 to 720 makes two full turns.
      to_ = end_;
    } else {
      // fmod keeps the sign of the difference and leaves it within one turn; the two corrections
      // then bring it into -180 to 180. From 350 to 10 the difference is -340, which becomes 20,
      // so the tween runs to 370 instead of back through 340 degrees. Exactly half a turn keeps
      // its direction.
      float delta = std::fmod(end_ - start_, 360.0f);
      if (delta > 180) delta -= 360;
      if (delta < -180) delta += 360;
      to_ = start_ + delta;
    }
  }
  void Render(double t) override {
    // At t == 1 the stored end is written as it is, free of the rounding error of the
    // interpolation. The angle may end outside 0 to 360, as with 370 above.
    t_->set_rotationZ(t == 1 ? to_ : start_ + (to_ - start_) * static_cast<float>(t));
  }

 private:
  Transform* t_;
  float end_;
  RotateMode mode_;
  float start_ = 0;
  float to_ = 0;
};

ShakeVector ToShake(Vector3 v) {
  return {v.x, v.y, v.z};
}
Vector3 FromShake(const ShakeVector& v) {
  return {v[0], v[1], v[2]};
}

// Shared body of the position and scale shakes; `scale` picks which property the lambdas read and
// write. Positions are shaken in local space, so a moving parent still carries the object along.
TweenerPtr Shake(Transform* t, double duration, Vector3 strength, int vibrato, float randomness,
                 bool snapping, bool fade_out, bool scale) {
  if (!t) return Nothing(0.0f);
  ShakeSettings s;
  s.strength = ToShake(strength);
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = snapping;
  s.fadeOut = fade_out;
  if (scale)
    return DOTween::Shake([t] { return ToShake(t->localScale()); },
                          [t](const ShakeVector& v) { t->set_localScale(FromShake(v)); }, duration,
                          s, t);
  return DOTween::Shake([t] { return ToShake(t->localPosition()); },
                        [t](const ShakeVector& v) { t->set_localPosition(FromShake(v)); }, duration,
                        s, t);
}

}  // namespace

TweenerPtr DOAnchorPos(RectTransform* r, Vector2 end, double d, bool snapping) {
  if (!r) return Nothing(end);
  // r goes in twice: captured by the lambdas, which don't own it, and as the target, by which the
  // tween is found and stopped.
  return DOTween::To<Vector2>(
      [r] { return r->anchoredPosition(); },
      [r, snapping](const Vector2& v) { r->set_anchoredPosition(Snap(v, snapping)); }, end, d, r);
}

TweenerPtr DOAnchorPosX(RectTransform* r, float end, double d, bool snapping) {
  if (!r) return Nothing(end);
  return DOTween::To<float>([r] { return r->anchoredPosition().x; },
                            [r, snapping](float v) {
                              // Only x comes from the tween; y is read afresh on each write. An X
                              // and a Y tween can therefore run on the same rect without undoing
                              // each other's work.
                              r->set_anchoredPosition({Snap(v, snapping), r->anchoredPosition().y});
                            },
                            end, d, r);
}

TweenerPtr DOAnchorPosY(RectTransform* r, float end, double d, bool snapping) {
  if (!r) return Nothing(end);
  return DOTween::To<float>([r] { return r->anchoredPosition().y; },
                            [r, snapping](float v) {
                              r->set_anchoredPosition({r->anchoredPosition().x, Snap(v, snapping)});
                            },
                            end, d, r);
}

TweenerPtr DOSizeDelta(RectTransform* r, Vector2 end, double d, bool snapping) {
  if (!r) return Nothing(end);
  return DOTween::To<Vector2>(
      [r] { return r->sizeDelta(); },
      [r, snapping](const Vector2& v) { r->set_sizeDelta(Snap(v, snapping)); }, end, d, r);
}

TweenerPtr DOLocalMove(Transform* t, Vector3 end, double d, bool snapping) {
  if (!t) return Nothing(end);
  // Works relative to the parent, whereas DOMove reads and writes the position in the world.
  return DOTween::To<Vector3>(
      [t] { return t->localPosition(); },
      [t, snapping](const Vector3& v) { t->set_localPosition(Snap(v, snapping)); }, end, d, t);
}

TweenerPtr DOLocalMoveX(Transform* t, float end, double d, bool snapping) {
  if (!t) return Nothing(end);
  return DOTween::To<float>([t] { return t->localPosition().x; },
                            [t, snapping](float v) {
                              // Read on each write, not captured once, so that changes made to y
                              // and z during the tween survive.
                              Vector3 p = t->localPosition();
                              t->set_localPosition({Snap(v, snapping), p.y, p.z});
                            },
                            end, d, t);
}

TweenerPtr DOLocalMoveY(Transform* t, float end, double d, bool snapping) {
  if (!t) return Nothing(end);
  return DOTween::To<float>([t] { return t->localPosition().y; },
                            [t, snapping](float v) {
                              Vector3 p = t->localPosition();
                              t->set_localPosition({p.x, Snap(v, snapping), p.z});
                            },
                            end, d, t);
}

TweenerPtr DOMove(Transform* t, Vector3 end, double d, bool snapping) {
  if (!t) return Nothing(end);
  return DOTween::To<Vector3>(
      [t] { return t->position(); },
      [t, snapping](const Vector3& v) { t->set_position(Snap(v, snapping)); }, end, d, t);
}

TweenerPtr DOScale(Transform* t, Vector3 end, double d) {
  if (!t) return Nothing(end);
  return DOTween::To<Vector3>([t] { return t->localScale(); },
                              [t](const Vector3& v) { t->set_localScale(v); }, end, d, t);
}

TweenerPtr DOScale(Transform* t, float end, double d) {
  // Uniform on all three axes, z included; the null check is left to the overload it calls.
  return DOScale(t, Vector3(end, end, end), d);
}

TweenerPtr DOLocalRotate(Transform* t, Vector3 end, double d, RotateMode mode) {
  if (!t) return Nothing(end);
  // Built by hand instead of through DOTween::To, so the target and the manager entry have to be
  // set up here as well. Without Add nothing would advance the tween; without SetTarget it could
  // not be found by its transform. Only end.z is used.
  auto tw = std::make_shared<RotateTweener>(t, end.z, d, mode);
  tw->SetTarget(t);
  TweenManager::Get().Add(tw);
  return tw;
}

TweenerPtr DOFade(Graphic* g, float end, double d) {
  if (!g) return Nothing(end);
  return DOTween::To<float>([g] { return g->alpha(); }, [g](float a) { g->set_alpha(a); }, end, d,
                            g);
}

TweenerPtr DOFade(CanvasGroup* group, float end, double d) {
  if (!group) return Nothing(end);
  // alpha is a public field of the group, so it is assigned directly.
  return DOTween::To<float>([group] { return group->alpha; },
                            [group](float a) { group->alpha = a; }, end, d, group);
}

TweenerPtr DOColor(Graphic* g, Color end, double d) {
  if (!g) return Nothing(end);
  // Alpha is tweened along with the colour. A Color made from three numbers has alpha 1, so such
  // an end also makes the graphic opaque.
  return DOTween::To<Color>([g] { return g->color(); }, [g](const Color& c) { g->set_color(c); },
                            end, d, g);
}

TweenerPtr DOFillAmount(Image* image, float end, double d) {
  if (!image) return Nothing(end);
  return DOTween::To<float>([image] { return image->fillAmount(); },
                            [image](float v) { image->set_fillAmount(v); }, end, d, image);
}

TweenerPtr DOFloat(const std::shared_ptr<Material>& material, const std::string& property,
                   float end, double d) {
  if (!material) return Nothing(end);
  auto m = material;  // the tween keeps the material alive
  // The lambdas copy the property name too, because the caller's string may be gone before the
  // tween ends. No target object is passed; the material's address becomes the key by which the
  // tween is found.
  return DOTween::To<float>([m, property] { return m->GetFloat(property); },
                            [m, property](float v) { m->SetFloat(property, v); }, end, d)
      ->SetTargetKey(material.get());
}

TweenerPtr DOText(Text* text, std::string end, double d, bool rich_text, ScrambleMode scramble) {
  // The tween type is hidden behind TweenerPtr, so a float one serves for the missing text.
  if (!text) return Nothing(0.0f);
  return DOTween::ToText([text] { return text->text(); },
                         [text](const std::string& s) { text->set_text(s); }, std::move(end), d,
                         rich_text, scramble, text);
}

TweenerPtr DOShakePosition(Transform* t, double d, Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fade_out) {
  return Shake(t, d, strength, vibrato, randomness, snapping, fade_out, false);
}

TweenerPtr DOShakePosition(Transform* t, double d, float strength, int vibrato, float randomness,
                           bool snapping, bool fade_out) {
  // A single strength shakes x and y and leaves the depth alone: 5 becomes (5, 5, 0).
  return Shake(t, d, Vector3(strength, strength, 0), vibrato, randomness, snapping, fade_out,
               false);
}

TweenerPtr DOShakeAnchorPos(RectTransform* r, double d, Vector2 strength, int vibrato,
                            float randomness, bool snapping, bool fade_out) {
  if (!r) return Nothing(0.0f);
  ShakeSettings s;
  s.strength = {strength.x, strength.y, 0};
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = snapping;
  s.fadeOut = fade_out;
  return DOTween::Shake(
      [r] {
        Vector2 p = r->anchoredPosition();
        // The shake works on three components; the third is padded with zero here, has zero
        // strength, and is dropped again when the position is written.
        return ShakeVector{p.x, p.y, 0};
      },
      [r](const ShakeVector& v) {
        r->set_anchoredPosition({v[0], v[1]});
      },
      d, s, r);
}

TweenerPtr DOShakeScale(Transform* t, double d, Vector3 strength, int vibrato, float randomness,
                        bool fade_out) {
  // Snapping is off for scales, since rounding would allow only whole sizes: a scale of 1.3 would
  // be written as 1.
  return Shake(t, d, strength, vibrato, randomness, false, fade_out, true);
}

TweenerPtr DOShakeScale(Transform* t, double d, float strength, int vibrato, float randomness,
                        bool fade_out) {
  // Unlike the position shake, one strength here covers z as well.
  return Shake(t, d, Vector3(strength, strength, strength), vibrato, randomness, false, fade_out,
               true);
}

int DOKill(const Object* target, bool complete) {
  return DOTween::Kill(target, complete);
}
int DOComplete(const Object* target) {
  return DOTween::Complete(target);
}

}  // namespace engine
