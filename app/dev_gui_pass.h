#pragma once
// The developer tools' immediate-mode layer over the canvas. The tools sit
// above the program's libraries, so they fill these hooks themselves when a
// developer build links them in; without them every call does nothing.
#include <functional>
#include <string>

struct SDL_Renderer;

namespace app {

struct DevGuiHooks {
  std::function<void(const std::string& fontFile)> install;
  std::function<void(SDL_Renderer*, bool transient)> draw;
  std::function<bool(float x, float y, bool down)> pointer;
  std::function<bool(const char* utf8)> text;
  std::function<bool()> backspace;
  std::function<bool()> enter;
  // The tools' own start, once the game's first scene is up.
  std::function<void()> boot;
};
void SetDevGuiHooks(DevGuiHooks hooks);

// Starts the tools' frames; the font file is the canvas's choice (one with CJK).
void InstallDevGui(const std::string& fontFile);
// Draws the tools' last frame on the renderer, after the canvas. A
// transient (off-screen) renderer gets its font texture made and freed there.
void DrawDevGui(SDL_Renderer* renderer, bool transient);
// The pointer in screen pixels from the top left; true when the tools take
// it, so the game's canvas should not get it.
bool FeedDevGuiPointer(float x, float y, bool down);
// Typing for the tools' text fields; false when none of theirs is focused.
bool FeedDevGuiText(const char* utf8);
bool FeedDevGuiBackspace();
bool FeedDevGuiEnter();
// Called by the game's boot in developer builds.
void BootDevTools();

struct DevGuiHooksRegistrar {
  explicit DevGuiHooksRegistrar(DevGuiHooks hooks) { SetDevGuiHooks(std::move(hooks)); }
};

}  // namespace app
