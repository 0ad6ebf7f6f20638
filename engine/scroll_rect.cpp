/*
 * Moves a content rect under a view rect, from drags, from leftover velocity and from normalized
 * positions set in code. UpdateBounds puts both rects into the view's space, and the offset, drag
 * and normalized calculations all work on those two cached bounds, so it has to run after the
 * content or view has moved and before they are read. The drag handlers set the position at once,
 * while LateUpdate glides or springs the content when no drag is on, measures velocity during one,
 * and raises onValueChanged. Positions and bounds from the last reported state are kept to detect
 * a change.
 */
#include "engine/scroll_rect.h"

#include <cmath>

#include "engine/layout_fields.h"
#include "engine/runtime.h"

namespace engine {

ZK_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Bind(TypeBuilder<ScrollRect>& b) {
  b.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {
float Axis(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

// Turns a distance past the edge into the smaller distance shown, which keeps its sign and
// approaches view_size without reaching it. With a view of 200, a pull of 100 gives (1 - 1 /
// 1.275) * 200, about 43. The zero check avoids a division by zero.
float RubberDelta(float overstretching, float view_size) {
  if (view_size == 0) return 0;
  float sign = overstretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(overstretching) * 0.55f / view_size + 1)) * view_size * sign;
}

// The original's critically damped spring towards a target.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  float omega = 2 / smooth_time;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // The step passed the target, or started on it: landing exactly there with no velocity keeps the
  // spring from swinging around the edge.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return rectTransform();
}

// Without content or a view the content bounds become empty, so callers that go on to move the
// content check for null themselves.
void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* c = content.get();
  view_bounds_ = view ? view->rect() : Rect();
  if (!c || !view) {
    content_bounds_ = Rect();
    return;
  }
  // The content's corners in the view's space.
  auto corners = c->GetWorldCorners();
  Vector2 lo, hi;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vector2 p;
    if (!view->WorldToLocal(corners[i].xy(), p)) p = corners[i].xy();
    if (i == 0) lo = hi = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as filling it around its pivot.
  Vector2 size = hi - lo;
  // The missing size is split by the pivot, so content rests where its pivot puts it. With a view
  // of 100, content of 60 and pivot 0.25, the excess of 40 adds 10 below and 30 above. Afterwards
  // the bounds are at least as large as the view on both axes.
  Vector2 excess = view_bounds_.size() - size;
  Vector2 pivot = c->pivot();
  if (excess.x > 0) {
    lo.x -= excess.x * pivot.x;
    hi.x += excess.x * (1 - pivot.x);
  }
  if (excess.y > 0) {
    lo.y -= excess.y * pivot.y;
    hi.y += excess.y * (1 - pivot.y);
  }
  content_bounds_ = Rect::MinMax(lo, hi);
}

// Returns the correction that closes a gap at an edge once the content has moved by `delta`; zero
// on an axis means no gap or a disabled axis. With a view of 0..100, content of -50..150 and a
// delta of 70, the low edge lands at 20 and the result is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float lo = Axis(content_bounds_.min(), axis) + Axis(delta, axis);
    float hi = Axis(content_bounds_.max(), axis) + Axis(delta, axis);
    float view_lo = Axis(view_bounds_.min(), axis);
    float view_hi = Axis(view_bounds_.max(), axis);
    if (lo > view_lo)
      SetAxis(offset, axis, view_lo - lo);
    else if (hi < view_hi)
      SetAxis(offset, axis, view_hi - hi);
  }
  return offset;
}

// A disabled axis keeps its present value, whatever the caller worked out. The bounds are
// refreshed here because LateUpdate compares them with the previous ones after moving.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) {
    c->set_anchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // Stops a glide. Content beyond an elastic edge still springs back, since LateUpdate also acts
  // on a nonzero offset.
  velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!isActiveAndEnabled() || !content || !view) return;
  // The pointer and content positions noted here are the fixed reference for the whole drag. When
  // this returns early, dragging_ stays unset and OnDrag ignores the events that follow.
  UpdateBounds();
  pointer_start_ = Vector2();
  view->WorldToLocal(eventData.position, pointer_start_);
  content_start_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (!dragging_ || !isActiveAndEnabled() || !content || !view) return;
  Vector2 local;
  if (!view->WorldToLocal(eventData.position, local)) return;
  UpdateBounds();
  // Worked out from the start of the drag and not from the last event, so rounding and edge
  // corrections do not add up.
  Vector2 position = content_start_ + (local - pointer_start_);
  // The bounds describe the content where it is now, so the offset is asked for the move from
  // there to the wanted position.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  // The offset has just put the content on the edge; subtracting the damped part lets it stick out
  // again, by less than the pointer asked for.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view_bounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view_bounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  // Unscaled time keeps scrolling alive while the time scale is 0.
  float dt = static_cast<float>(Runtime::Get().unscaledDeltaTime());
  Vector2 offset = CalculateOffset(Vector2());
  if (!dragging_ && (offset != Vector2() || velocity_ != Vector2())) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float v = Axis(velocity_, axis);
      // Beyond an elastic edge the spring takes over from inertia, and it works with inertia
      // turned off too. Each axis is handled by itself, so one can spring back while the other
      // glides.
      if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
        float p = Axis(position, axis);
        SetAxis(position, axis, SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt));
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // at 0.135, a speed of 1000 falls to 135. Speeds under 1 are cut to zero, as the decay
        // alone would not end.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        SetAxis(position, axis, Axis(position, axis) + v * dt);
      } else {
        v = 0;
      }
      SetAxis(velocity_, axis, v);
    }
    if (movementType == MovementType::Clamped) {
      UpdateBounds();
      position += CalculateOffset(position - c->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  // Follows the drag's speed so that a release carries on with it. The blend takes a sixth of the
  // new value at 60 frames per second and all of it from 0.1 seconds up, which evens out jerky
  // pointer moves.
  if (dragging_ && inertia && dt > 0 && has_prev_) {
    Vector2 new_velocity = (c->anchoredPosition() - prev_position_) / dt;
    velocity_ = Vector2::Lerp(velocity_, new_velocity, std::min(1.0f, dt * 10));
  }
  if (!has_prev_ || view_bounds_ != prev_view_bounds_ || content_bounds_ != prev_content_bounds_ ||
      c->anchoredPosition() != prev_position_) {
    bool first = !has_prev_;
    // Recorded before the listeners run, so content moved by a listener differs from the record
    // and is reported in the next frame. The first pass after enabling only records.
    UpdatePrevData();
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  prev_position_ = content ? content->anchoredPosition() : Vector2();
  prev_view_bounds_ = view_bounds_;
  prev_content_bounds_ = content_bounds_;
  has_prev_ = true;
}

void ScrollRect::OnEnable() {
  has_prev_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2();
}

float ScrollRect::Normalized(int axis) {
  UpdateBounds();
  float content_size = Axis(content_bounds_.size(), axis);
  float view_size = Axis(view_bounds_.size(), axis);
  float view_lo = Axis(view_bounds_.min(), axis);
  float content_lo = Axis(content_bounds_.min(), axis);
  // Content that fits has no range to divide by, so the answer is just one end or the other.
  if (content_size <= view_size + 1e-4f) return view_lo > content_lo ? 1.0f : 0.0f;
  // With content of 300 starting at -50 and a view of 100 starting at 0, this is 50 / 200 = 0.25.
  // The result can leave 0..1 while content is pulled past an edge.
  return (view_lo - content_lo) / (content_size - view_size);
}

// The inverse of Normalized: for the same sizes, 0.25 puts the content's low edge at 0 - 0.25 *
// 200 = -50. The value is not clamped, and the position is set directly, so it also works on an
// axis where dragging is disabled. Listeners hear of it from the next LateUpdate.
void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float hidden = Axis(content_bounds_.size(), axis) - Axis(view_bounds_.size(), axis);
  float content_min_target = Axis(view_bounds_.min(), axis) - value * hidden;
  float move = content_min_target - Axis(content_bounds_.min(), axis);
  if (std::fabs(move) < 0.01f) return;
  Vector2 position = c->anchoredPosition();
  SetAxis(position, axis, Axis(position, axis) + move);
  c->set_anchoredPosition(position);
  velocity_ = Vector2();
  UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() {
  return {Normalized(0), Normalized(1)};
}
void ScrollRect::set_normalizedPosition(Vector2 v) {
  SetNormalized(v.x, 0);
  SetNormalized(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
  return Normalized(0);
}
void ScrollRect::set_horizontalNormalizedPosition(float v) {
  SetNormalized(v, 0);
}
float ScrollRect::verticalNormalizedPosition() {
  return Normalized(1);
}
void ScrollRect::set_verticalNormalizedPosition(float v) {
  SetNormalized(v, 1);
}

}  // namespace engine
