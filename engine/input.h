#pragma once
// Key and pointer facts of the current frame. The window front-end and the
// script driver feed them; a key pressed counts as down for one frame.
#include <optional>
#include <string>
#include <string_view>

#include "engine/vector_math.h"

namespace engine {

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, Delete, Home, Menu,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Period, Comma, Slash,
  Count
};

std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string KeyCodeName(KeyCode key);

// The pointer position is a canvas vector; the old name stays for callers.
using Vector2f = Vector2;

class Input {
 public:
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static int touchCount();

  // Feeding, by the front-end or the script driver.
  static void PressKey(KeyCode key);  // down now, up after the next frame
  static void SetKey(KeyCode key, bool held);
  static void SetPointer(Vector2 position, bool pressed);
  // Called by the runtime after each frame: clears this frame's edges.
  static void EndFrame();
  static void Reset();
};

}  // namespace engine
