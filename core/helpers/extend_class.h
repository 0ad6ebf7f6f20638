#pragma once
// Small static helpers: text colours, image alpha, anchored positions of UI
// elements and the empty-text test.
#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/transform.h"

class ExtendClass {
 public:
  ExtendClass() = delete;

  static void SetColor(engine::Text* text, int r, int g, int b, int a);
  // value / 255, not clamped.
  static void SetAlpha(engine::Image* image, float value);
  static bool IsNull(const std::string* str) { return !str || str->empty(); }
  static bool IsNull(const std::string& str) { return str.empty(); }
  static bool IsNull(const std::optional<std::string>& str) { return !str || str->empty(); }

  // Without a rectangle an error is logged and nothing changes.
  static void SetUIPositionAn(engine::Graphic* graphic, float x, float y);
  static engine::Vector2 GetUIPositionAn(engine::Graphic* graphic);
  static void SwapUIPositionAn(engine::Graphic* graphic1, engine::Graphic* graphic2);
  static engine::RectTransform* GetRectTransform(engine::GameObject* object);

  // The component on the object at the path under the transform.
  template <class T>
  static T* GetComponent(engine::Transform* transform, const std::string& path) {
    if (!transform || !transform->gameObject()) return nullptr;
    engine::GameObject* child = transform->gameObject()->FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
  }
};
