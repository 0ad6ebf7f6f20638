#pragma once
// The root of a tree of canvas elements. A root canvas covers the screen:
// its rect is the screen size divided by the scale factor of its scaler, so
// world space under it is screen pixels with the origin at the lower left.
#include "engine/component.h"
#include "engine/vector_math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  ZK_COMPONENT(Canvas, Behaviour)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  // Draw and hit order between canvases: higher is in front.
  int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int order) { sorting_order_ = order; }
  // A nested canvas sorts on its own only with this set.
  bool overrideSorting() const { return override_sorting_; }
  void set_overrideSorting(bool value) { override_sorting_ = value; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The canvas whose sorting order applies to this one's elements.
  const Canvas* SortingCanvas() const;
  // From the canvas scaler on the root canvas's object, else 1.
  float scaleFactor() const;

  // The screen-covering size and scale when this canvas drives its rect.
  bool DrivesRect(Vector2& size, float& scale) const;

  // The nearest canvas at or above the object.
  static Canvas* Of(const GameObject* object);

  void OnAttached() override;
  static void Bind(TypeBuilder<Canvas>& b);

 private:
  int sorting_order_ = 0;
  bool override_sorting_ = false;
};

}  // namespace engine
