/*
 * Holds one process-wide record of keys and pointer, which the feeding calls write and the query
 * calls read. SetKey and SetPointer turn changes of the held state into down and up edges.
 * EndFrame must run once after each frame, or those edges would be seen again in the next one.
 */
#include "engine/input.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
// Indexed by KeyCode, so the order must match the enum. The assertion below compares only the
// counts and would not notice two swapped names.
constexpr const char* kKeyNames[] = {
    "None", "Escape", "Return", "Space", "Backspace", "Tab", "Delete", "Home", "Menu",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Period", "Comma", "Slash"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(KeyCode::Count));

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
struct State {
  std::array<bool, kKeys> held{};
  std::array<bool, kKeys> down{};
  std::array<bool, kKeys> up{};
  std::array<bool, kKeys> release_after_frame{};
  Vector2 pointer;
  bool pressed = false, pressed_down = false, pressed_up = false;
};
State& state() {
  static State s;
  return s;
}
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is undefined for negative values other than EOF, which a plain char
  // can hold for non-ASCII bytes.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
size_t Index(KeyCode k) { return static_cast<size_t>(k); }
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (SameName(name, "back") || SameName(name, "esc")) return KeyCode::Escape;
  if (SameName(name, "enter")) return KeyCode::Return;
  // Starts past "None", so that name gives nullopt like an unknown one.
  for (size_t i = 1; i < kKeys; ++i)
    if (SameName(name, kKeyNames[i])) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
  size_t i = Index(key);
  return i < kKeys ? kKeyNames[i] : "None";
}

bool Input::GetKeyDown(KeyCode key) { return state().down[Index(key)]; }
bool Input::GetKey(KeyCode key) { return state().held[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return state().up[Index(key)]; }
bool Input::anyKeyDown() {
  for (bool d : state().down)
    if (d) return true;
  return state().pressed_down;
}

Vector2 Input::mousePosition() { return state().pointer; }
// Only button 0 is tracked; other numbers read as not pressed.
bool Input::GetMouseButton(int button) { return button == 0 && state().pressed; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && state().pressed_down; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().pressed_up; }
int Input::touchCount() { return state().pressed ? 1 : 0; }

void Input::PressKey(KeyCode key) {
  SetKey(key, true);
  state().release_after_frame[Index(key)] = true;
}

void Input::SetKey(KeyCode key, bool held) {
  auto& s = state();
  size_t i = Index(key);
  // Edges arise only on a change, so repeating a held key gives no second down. A press and
  // release within one frame leaves both edges set.
  if (held && !s.held[i]) s.down[i] = true;
  if (!held && s.held[i]) s.up[i] = true;
  s.held[i] = held;
}

void Input::SetPointer(Vector2 position, bool pressed) {
  auto& s = state();
  s.pointer = position;
  if (pressed && !s.pressed) s.pressed_down = true;
  if (!pressed && s.pressed) s.pressed_up = true;
  s.pressed = pressed;
}

// Edges are cleared before pending releases are handled, otherwise the new up edge would be lost.
// After PressKey(Space), frame 1 sees down and held; this call then drops held and sets up, which
// frame 2 sees and its own EndFrame clears.
void Input::EndFrame() {
  auto& s = state();
  s.down.fill(false);
  s.up.fill(false);
  s.pressed_down = s.pressed_up = false;
  for (size_t i = 0; i < kKeys; ++i)
    if (s.release_after_frame[i]) {
      s.release_after_frame[i] = false;
      s.held[i] = false;
      s.up[i] = true;  // seen as released during the next frame
    }
}

void Input::Reset() { state() = State{}; }

}  // namespace engine
