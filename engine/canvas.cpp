/*
 * Finds the canvases around an object and works out the scale and size of a root canvas.
 * OnAttached registers the canvas with its object's rect transform, which is where Of looks for
 * it. The other lookups climb by calling Of on the parent. DrivesRect builds on scaleFactor, which
 * takes its scaler from the topmost canvas.
 */
#include "engine/canvas.h"

#include "engine/application.h"
#include "engine/canvas_scaler.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(Canvas);

void Canvas::Bind(TypeBuilder<Canvas>& b) {
  b.Field("renderMode", &Canvas::renderMode)
      .Setter("sortingOrder", &Canvas::set_sortingOrder)
      .Setter("overrideSorting", &Canvas::set_overrideSorting);
}

void Canvas::OnAttached() {
  if (RectTransform* rt = RectTransform::Require(*gameObject())) rt->AttachCanvas(this);
}

Canvas* Canvas::Of(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    if (RectTransform* rt = RectTransform::Of(o))
      if (Canvas* c = rt->canvas()) return c;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  GameObject* o = gameObject();
  // Of also tests the object it is given, so the search starts at the parent; otherwise a canvas
  // would find itself.
  return !o || !Of(o->parent());
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Canvas* c = this; c; c = c->gameObject() ? Of(c->gameObject()->parent()) : nullptr) root = c;
  return root;
}

const Canvas* Canvas::SortingCanvas() const {
  const Canvas* c = this;
  // Stops at the first canvas that overrides sorting, or at the topmost one if none does.
  while (!c->override_sorting_ && c->gameObject()) {
    const Canvas* up = Of(c->gameObject()->parent());
    if (!up) break;
    c = up;
  }
  return c;
}

float Canvas::scaleFactor() const {
  const Canvas* root = this;
  while (root->gameObject()) {
    const Canvas* up = Of(root->gameObject()->parent());
    if (!up) break;
    root = up;
  }
  const GameObject* o = root->gameObject();
  const CanvasScaler* scaler = o ? o->GetComponent<CanvasScaler>() : nullptr;
  if (!scaler) return 1;
  return scaler->ComputeScaleFactor(Application::Facts().screenWidth,
                                    Application::Facts().screenHeight);
}

bool Canvas::DrivesRect(Vector2& size, float& scale) const {
  if (!IsAlive() || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return false;
  scale = scaleFactor();
  // Keeps the divisions below from meeting 0. At scale 2 a 1920x1080 screen gives a 960x540 rect.
  if (scale <= 0) scale = 1;
  size = {Application::Facts().screenWidth / scale, Application::Facts().screenHeight / scale};
  return true;
}

}  // namespace engine
