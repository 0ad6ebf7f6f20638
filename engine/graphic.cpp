/*
 * Links a drawable component to its object's rect and works out its final opacity. OnAttached
 * claims the rect's one graphic slot, which hit testing reads, while EffectiveAlpha walks up the
 * parents on each call.
 */
#include "engine/graphic.h"

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/debug.h"
#include "engine/layout_fields.h"

namespace engine {

ZK_REGISTER_COMPONENT(Graphic);

void Graphic::Bind(TypeBuilder<Graphic>& b) {
  b.Setter("color", &Graphic::set_color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Setter("material", &Graphic::set_material);
}

void Graphic::OnAttached() {
  UIBehaviour::OnAttached();
  RectTransform* rt = rectTransform();
  if (!rt) {
    Debug::LogError("'" + gameObject()->name() +
                    "' has a plain transform; its graphic is not drawn");
    return;
  }
  // The first graphic keeps the slot; replacing it would silently change what GraphicRaycaster
  // tests.
  if (rt->graphic() && rt->graphic() != this) {
    Debug::LogWarning("'" + gameObject()->name() +
                      "' already has a graphic; the new one is not hit-tested");
    return;
  }
  rt->AttachGraphic(this);
}

const std::shared_ptr<Material>& Graphic::material() {
  if (!material_) material_ = std::make_shared<Material>();
  return material_;
}

Canvas* Graphic::canvas() const {
  return Canvas::Of(gameObject());
}

// A group that ignores its parents still applies its own alpha before the walk stops: colour alpha
// 0.8 under such a group at 0.5 gives 0.4, whatever the groups higher up say.
float Graphic::EffectiveAlpha() const {
  float a = color_.a;
  for (GameObject* o = gameObject(); o; o = o->parent()) {
    RectTransform* rt = RectTransform::Of(o);
    CanvasGroup* g = rt ? rt->canvasGroup() : nullptr;
    if (g && g->enabled()) {
      a *= g->alpha;
      if (g->ignoreParentGroups) break;
    }
  }
  return a;
}

}  // namespace engine
