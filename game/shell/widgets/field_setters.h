#pragma once
// Setters of layout fields that a layout may leave unset: a missing field is
// passed over.
#include <string>

#include "engine/object.h"
#include "engine/text.h"

namespace field_setters {

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& s) {
  if (text) text->set_text(s);
}

}  // namespace field_setters
