#pragma once
// Scrolls a content rect inside a viewport by dragging: clamped or elastic
// at the edges, gliding on with inertia after release. onValueChanged hears
// the normalized position (0..1 per axis; vertical 1 is the top) after each
// frame in which the content moved.
//
// Drags reach it from the elements inside it, which bubble them up; other
// components may also hand it drag events by calling the handlers directly.
#include "engine/event_handlers.h"
#include "engine/ui_behaviour.h"
#include "engine/unity_event.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ZK_COMPONENT(ScrollRect, UIBehaviour)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // The visible window; the scroll rect's own rect when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  UnityEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2(); }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition();
  void set_normalizedPosition(Vector2 v);
  float horizontalNormalizedPosition();
  void set_horizontalNormalizedPosition(float v);
  float verticalNormalizedPosition();
  void set_verticalNormalizedPosition(float v);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Bind(TypeBuilder<ScrollRect>& b);

 private:
  RectTransform* ViewRect() const;
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalized(float value, int axis);
  float Normalized(int axis);
  void UpdatePrevData();

  Rect view_bounds_;
  Rect content_bounds_;
  Vector2 pointer_start_;
  Vector2 content_start_;
  Vector2 velocity_;
  bool dragging_ = false;
  Rect prev_view_bounds_;
  Rect prev_content_bounds_;
  Vector2 prev_position_;
  bool has_prev_ = false;
};

}  // namespace engine
