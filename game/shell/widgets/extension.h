#pragma once
// Text and image helpers of the screens: texts by id in the current
// language, fades and instant shows, and the "solved" tick of a code lock.
#include <string>

#include "game/state/text_id.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

class Extension {
 public:
  Extension() = delete;

  // The text of the id in the current language (the id itself when missing).
  static void SetText(engine::Text* text, const std::string& id);
  static void SetText(engine::Text* text, TextID id);
  static void SetText(engine::Text* text, int id);

  // Fades to alpha 1 / 0 over a second, finishing running tweens first.
  static void Show(engine::Graphic* graphic);
  static void Show(engine::Graphic* graphic, bool RaycastTarget);
  static void Hide(engine::Graphic* graphic);
  static void Hide(engine::Graphic* graphic, bool RaycastTarget);
  // Alpha 1 / 0 at once, finishing running tweens first.
  static void Visiable(engine::Graphic* graphic);
  static void Visiable(engine::Graphic* graphic, bool RaycastTarget);
  static void InVisiable(engine::Graphic* graphic);
  static void InVisiable(engine::Graphic* graphic, bool RaycastTarget);

  // Scrambles the text into "✓" over half a second.
  static void PasswordRight(engine::Text* text);

  static constexpr const char* kTick = "\xE2\x9C\x93";
};
