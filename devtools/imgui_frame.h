#pragma once
// The developer tools' immediate-mode drawing: one Dear ImGui frame per game
// frame, fed with the pointer and typed text by the front-end, drawn by
// whoever registered a drawer. The front-end draws the result over the
// canvas (developer builds only); headless, the frames still run, so tests
// can click through the panels.
#include <functional>
#include <string>

struct ImDrawData;

namespace Zelkor::Develope {

class ImGuiFrame {
 public:
  ImGuiFrame() = delete;
  // Makes the context (with the font file, when it opens; a CJK font shows
  // the panels' own texts) and runs a frame late in every runtime
  // frame. Installing again replaces the context.
  static void Install(const std::string& fontFile = "");
  // Drops the context and every drawer.
  static void Uninstall();
  static bool Installed();

  // Drawers run in registration order inside each frame.
  static int AddDrawer(std::function<void()> draw);
  static void RemoveDrawer(int id);

  // One frame of `dt` seconds: new frame, drawers, render. Install runs it
  // from the runtime; tests may call it directly.
  static void RunFrame(float dt);

  // The pointer in screen pixels from the top left.
  static void SetPointer(float x, float y, bool down);
  static void AddText(const std::string& utf8);
  // Backspace and Enter for the text fields.
  static void PressBackspace();
  static void PressEnter();
  // Whether the last frame's panels are under the pointer or take typing;
  // the front-end keeps such input from the game then.
  static bool WantsPointer();
  static bool WantsText();

  // The last frame's drawing, or null; valid until the next frame.
  static const ImDrawData* DrawData();
  // The font atlas as RGBA pixels; false before Install.
  static bool FontPixels(const unsigned char** pixels, int* width, int* height);
};

}  // namespace Zelkor::Develope
