/*
 * Passes calls on to one shared set of hooks; an empty hook is skipped, and the input calls then
 * return false. Setting hooks replaces the whole set.
 */
#include "app/dev_gui_pass.h"

namespace app {

namespace {
// Built on first use, so a registrar that runs before main finds it ready.
DevGuiHooks& Hooks() {
  static DevGuiHooks hooks;
  return hooks;
}
}  // namespace

void SetDevGuiHooks(DevGuiHooks hooks) {
  Hooks() = std::move(hooks);
}

void BootDevTools() {
  if (Hooks().boot) Hooks().boot();
}

void InstallDevGui(const std::string& fontFile) {
  if (Hooks().install) Hooks().install(fontFile);
}

void DrawDevGui(SDL_Renderer* renderer, bool transient) {
  if (Hooks().draw) Hooks().draw(renderer, transient);
}

bool FeedDevGuiPointer(float x, float y, bool down) {
  return Hooks().pointer && Hooks().pointer(x, y, down);
}

bool FeedDevGuiText(const char* utf8) {
  return Hooks().text && Hooks().text(utf8);
}

bool FeedDevGuiBackspace() {
  return Hooks().backspace && Hooks().backspace();
}

bool FeedDevGuiEnter() {
  return Hooks().enter && Hooks().enter();
}

}  // namespace app
