#pragma once
// Tween shortcuts of the canvas classes. Each tween's target is the
// component it animates, so DOKill / DOComplete on that component (or
// DOTween::Kill) reach it, and it stops silently when the component dies.
#include <memory>
#include <string>

#include "engine/dotween.h"
#include "engine/vector_math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class Text;
class Transform;

enum class RotateMode {
  Fast,           // the shortest way, never beyond 360 degrees
  FastBeyond360,  // straight to the given angle, whole turns included
  LocalAxisAdd,   // by the given angle from the current one
};

using TweenerPtr = std::shared_ptr<Tweener>;

// Rect and transform.
TweenerPtr DOAnchorPos(RectTransform* rect, Vector2 end, double duration, bool snapping = false);
TweenerPtr DOAnchorPosX(RectTransform* rect, float end, double duration, bool snapping = false);
TweenerPtr DOAnchorPosY(RectTransform* rect, float end, double duration, bool snapping = false);
TweenerPtr DOSizeDelta(RectTransform* rect, Vector2 end, double duration, bool snapping = false);
TweenerPtr DOLocalMove(Transform* t, Vector3 end, double duration, bool snapping = false);
TweenerPtr DOLocalMoveX(Transform* t, float end, double duration, bool snapping = false);
TweenerPtr DOLocalMoveY(Transform* t, float end, double duration, bool snapping = false);
TweenerPtr DOMove(Transform* t, Vector3 end, double duration, bool snapping = false);
TweenerPtr DOScale(Transform* t, Vector3 end, double duration);
TweenerPtr DOScale(Transform* t, float end, double duration);
// About the view axis (z); x and y of `end` are ignored on the flat canvas.
TweenerPtr DOLocalRotate(Transform* t, Vector3 end, double duration,
                         RotateMode mode = RotateMode::Fast);

// Colour and fill.
TweenerPtr DOFade(Graphic* g, float end, double duration);
TweenerPtr DOFade(CanvasGroup* group, float end, double duration);
TweenerPtr DOColor(Graphic* g, Color end, double duration);
TweenerPtr DOFillAmount(Image* image, float end, double duration);
TweenerPtr DOFloat(const std::shared_ptr<Material>& material, const std::string& property,
                   float end, double duration);

// The typewriter on a text.
TweenerPtr DOText(Text* text, std::string end, double duration, bool rich_text = true,
                  ScrambleMode scramble = ScrambleMode::None);

// Shakes around the current value, back to it at the end.
TweenerPtr DOShakePosition(Transform* t, double duration, Vector3 strength, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fade_out = true);
TweenerPtr DOShakePosition(Transform* t, double duration, float strength = 1, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fade_out = true);
TweenerPtr DOShakeAnchorPos(RectTransform* rect, double duration, Vector2 strength,
                            int vibrato = 10, float randomness = 90, bool snapping = false,
                            bool fade_out = true);
TweenerPtr DOShakeScale(Transform* t, double duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fade_out = true);
TweenerPtr DOShakeScale(Transform* t, double duration, float strength = 1, int vibrato = 10,
                        float randomness = 90, bool fade_out = true);

// Every tween of the target: killed (optionally completed first) or completed.
int DOKill(const Object* target, bool complete = false);
int DOComplete(const Object* target);

}  // namespace engine
