#pragma once
// What the canvases draw this frame, back to front, in the same order the
// hit tests use front to back: root canvases by sorting order (then by their
// place among the roots), nested canvases with their own sorting apart,
// hierarchy order within. The window front-end and screenshots draw from it.
#include <array>
#include <vector>

#include "engine/vector_math.h"

namespace engine {

class Graphic;

struct CanvasDrawItem {
  Graphic* graphic = nullptr;      // an Image or a Text; valid for the frame
  std::array<Vector3, 4> corners;  // world (screen) corners: lower-left first, clockwise
  Color color;                     // with the canvas groups' alpha applied
  bool clipped = false;            // a rect mask above cuts it to `clip`
  Rect clip;
  int sortingOrder = 0;
};

std::vector<CanvasDrawItem> CollectCanvasDrawItems();

}  // namespace engine
