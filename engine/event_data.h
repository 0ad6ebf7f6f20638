#pragma once
// What pointer events carry: the hit under the pointer and the pointer's
// state across a press (who got the press, who is dragged, who is hovered).
#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/vector_math.h"

namespace engine {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
  GameObject* gameObject = nullptr;  // valid within the frame of the hit
  Graphic* graphic = nullptr;
  GraphicRaycaster* module = nullptr;
  int depth = 0;         // draw order within the canvas: higher is in front
  int sortingOrder = 0;  // of the canvas the element sorts with
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  double clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // Kept across frames, so they read null once their object is destroyed.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
