#pragma once
// The panel's look: text sizes and the label background, made on first
// drawing, and the scale from design units to screen pixels while it draws.
#include <imgui.h>

namespace Zelkor::Develope {

class DevDrawStyle {
 public:
  struct Scale {
    float x = 1, y = 1;
  };
  struct Style {
    float fontSize = 15;
    ImVec4 textColor{1, 1, 1, 1};
    ImVec4 background{0, 0, 0, 0};
    bool centred = false;
  };

  static Style buttonStyle;
  static Style labelStyle;
  static Style labelBackgroundStyle;
  static bool made;
  static void MakeIfNeeded();

  static Scale CurrentScale() { return current; }
  static void SetScale(Scale s) { current = s; }
  // Design rectangle size in pixels.
  static ImVec2 ToPixels(float w, float h) { return {w * current.x, h * current.y}; }
  // The font scale for a text of `size` design units.
  static float FontScale(float size);

 private:
  static Scale current;
};

}  // namespace Zelkor::Develope
