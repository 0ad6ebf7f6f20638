/*
 * Makes sure an object has a rect transform once attached.
 */
#include "engine/ui_behaviour.h"

namespace engine {

ZK_REGISTER_COMPONENT(UIBehaviour);

void UIBehaviour::OnAttached() {
  RectTransform::Require(*gameObject());
}

}  // namespace engine
