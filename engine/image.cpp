/*
 * Binds an image's layout fields and sizes its rect to its sprite.
 */
#include "engine/image.h"

#include "engine/layout_fields.h"

namespace engine {

ZK_REGISTER_COMPONENT(Image);

void Image::Bind(TypeBuilder<Image>& b) {
  b.Setter("sprite", &Image::set_sprite)
      .Field("imageType", &Image::type)  // "type" names the component in a layout
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Setter("fillAmount", &Image::set_fillAmount);
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  // Bringing the anchors together makes sizeDelta the whole size instead of an addition to the
  // anchored area, so a 64 by 32 sprite gives a 64 by 32 rect.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta(sprite_->size);
}

}  // namespace engine
