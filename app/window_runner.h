#pragma once
// The window front-end: an SDL window showing the canvas scaled to fit,
// mouse and touch as pointer input, keys as key facts, 60 frames a second on
// the wall clock.
#include <memory>
#include <string>

#include "app/canvas_hooks.h"
#include "app/pointer_pacer.h"
#include "app/program_options.h"

struct SDL_Window;
namespace app {
class MixerOutput;
}
struct SDL_Renderer;

namespace app {

class WindowRunner {
 public:
  // nullptr with a reason when no window can be opened (no display).
  static std::unique_ptr<WindowRunner> Open(const ProgramOptions& options, std::string& error);
  ~WindowRunner();

  // Runs until the window closes, the game quits or --frames is reached.
  int Run(const ProgramOptions& options);

 private:
  WindowRunner() = default;
  void HandleEvents();
  // A finger position (0..1 of the window) in screen pixels.
  bool WindowToScreen(float wx, float wy, float& sx, float& sy) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool closed_ = false;
  PointerPacer pointer_{FeedPointer};
  int screen_w_ = 0, screen_h_ = 0;
  std::shared_ptr<MixerOutput> mixer_;
};

}  // namespace app
