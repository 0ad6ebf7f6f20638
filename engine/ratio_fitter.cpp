/*
 * Keeps a rectangle at a set ratio of width to height. Setters, enabling and size changes all end
 * in UpdateRect, which does nothing while the component is inactive.
 */
#include "engine/ratio_fitter.h"

#include "engine/layout_fields.h"

namespace engine {

ZK_REGISTER_COMPONENT(AspectRatioFitter);

void AspectRatioFitter::Bind(TypeBuilder<AspectRatioFitter>& b) {
  b.Setter("aspectMode", &AspectRatioFitter::set_aspectMode)
      .Setter("aspectRatio", &AspectRatioFitter::set_aspectRatio);
}

void AspectRatioFitter::set_aspectMode(AspectMode m) {
  mode_ = m;
  UpdateRect();
}

void AspectRatioFitter::set_aspectRatio(float r) {
  // A NaN also fails the comparison and becomes 0.001.
  ratio_ = r > 0.001f ? r : 0.001f;  // a zero ratio has no height
  UpdateRect();
}

void AspectRatioFitter::OnEnable() {
  UpdateRect();
}
void AspectRatioFitter::OnRectTransformDimensionsChange() {
  UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
  RectTransform* rt = rectTransform();
  if (!rt || updating_ || !isActiveAndEnabled()) return;
  // Resizing below can report a dimension change, which leads back here; the flag stops that
  // recursion.
  updating_ = true;
  switch (mode_) {
    case AspectMode::None:
      break;
    case AspectMode::WidthControlsHeight:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / ratio_);
      break;
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * ratio_);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      Transform* p = rt->parent();
      RectTransform* pr = p ? p->AsRect() : nullptr;
      Vector2 parent_size = pr ? pr->rect().size() : Vector2();
      // Stretched over the whole parent, so that sizeDelta is the difference from the parent's
      // size.
      rt->set_anchorMin({0, 0});
      rt->set_anchorMax({1, 1});
      rt->set_anchoredPosition({0, 0});
      Vector2 delta;
      bool wider = parent_size.y * ratio_ < parent_size.x;
      // With a 200 by 100 parent and ratio 1, wider is true. FitInParent then sets delta.x = 100 -
      // 200 = -100, giving 100 by 100; EnvelopeParent sets delta.y = 200 - 100 = 100, giving 200
      // by 200.
      if (wider != (mode_ == AspectMode::FitInParent))
        delta.y = parent_size.x / ratio_ - parent_size.y;
      else
        delta.x = parent_size.y * ratio_ - parent_size.x;
      rt->set_sizeDelta(delta);
      break;
    }
  }
  updating_ = false;
}

}  // namespace engine
