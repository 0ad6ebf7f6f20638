/*
 * Runs the game in an SDL window. Open sets up video, window, renderer and optional sound, and
 * must succeed before Run. Each round of Run feeds the waiting events to the engine, steps the
 * runtime by the measured time, draws the canvas with the developer tools on top, presents the
 * picture and sleeps off the rest of the frame. The destructor takes down what Open built.
 */
#include "app/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/canvas_hooks.h"
#include "app/canvas_renderer.h"
#include "app/dev_gui_pass.h"
#include "app/font_library.h"
#include "app/mixer_output.h"
#include "app/sdl_context.h"
#include "app/sdl_keys.h"
#include "app/text_entry.h"
#include "engine/application.h"
#include "engine/audio_output.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/runtime.h"

namespace app {

std::unique_ptr<WindowRunner> WindowRunner::Open(const ProgramOptions& options,
                                                 std::string& error) {
  // Touch arrives as finger events of its own; no doubled mouse events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  // A driver named in the environment skips both display checks, so "dummy" or "offscreen" can be
  // chosen on purpose. An empty value counts as none.
  bool explicit_driver = chosen && *chosen;
  if (!explicit_driver && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL falls back to drivers that show nothing; that is no display either.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!explicit_driver && (driver == "offscreen" || driver == "dummy")) {
    // No runner exists yet whose destructor would do this, so the subsystems are given back by
    // hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display";
    return nullptr;
  }
  // From here on an early return leaves the cleanup to the destructor, which copes with a missing
  // window or renderer.
  std::unique_ptr<WindowRunner> w(new WindowRunner());
  w->screen_w_ = options.game.screen_width;
  w->screen_h_ = options.game.screen_height;

  // The window starts at the game's screen size, shrunk to fit the display.
  int win_w = w->screen_w_, win_h = w->screen_h_;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Never above 1, so the window is not enlarged. A 1080x2160 game on a usable area of 1920x1200
    // gets min(1, 1.69, 0.5) and opens at 540x1080.
    double scale = std::min({1.0, usable.w * 0.95 / win_w, usable.h * 0.9 / win_h});
    win_w = std::max(64, static_cast<int>(win_w * scale));
    win_h = std::max(64, static_cast<int>(win_h * scale));
  }
  w->window_ = SDL_CreateWindow(engine::Application::productName().c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, win_w, win_h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  w->renderer_ =
      SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software renderer comes without vsync; the delay in Run then sets the pace alone.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  // The canvas is drawn in screen pixels and scaled to the window, with bars
  // where the shapes differ.
  SDL_RenderSetLogicalSize(w->renderer_, w->screen_w_, w->screen_h_);
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  // SDL reads this hint when a texture is created, so it must be set before the canvas makes its
  // first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  EnsureSdlDrawing();
  // Sound is optional: a failure here is logged, and the game runs silent.
  if (!options.mute) {
    std::string why;
    w->mixer_ = MixerOutput::Open(why);
    if (w->mixer_)
      engine::AudioOutput::Install(w->mixer_);
    else
      engine::Debug::LogWarning("no sound: " + why);
  }
  return w;
}

WindowRunner::~WindowRunner() {
  if (mixer_) {
    // The engine lets go of the output before the mixer is released, so it is not left installed.
    // After that the renderer goes before its window, and the video subsystem last.
    engine::AudioOutput::Install(nullptr);
    mixer_.reset();
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Takes wx and wy as fractions of the window and undoes the centred scaling. A 1000x500 screen in
// a 1000x1000 window has bars of 250: wy 0.5 gives y 250, while wy 0.1 gives -150 and false. The
// results are written even then, but not when the window has no size.
bool WindowRunner::WindowToScreen(float wx, float wy, float& sx, float& sy) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return false;
  double scale = std::min(static_cast<double>(ww) / screen_w_, static_cast<double>(wh) / screen_h_);
  double off_x = (ww - screen_w_ * scale) / 2, off_y = (wh - screen_h_ * scale) / 2;
  sx = static_cast<float>((wx * ww - off_x) / scale);
  sy = static_cast<float>((wy * wh - off_y) / scale);
  return sx >= 0 && sy >= 0 && sx < screen_w_ && sy < screen_h_;
}

// Empties the whole event queue once a frame, before the runtime's step, so that the step sees all
// input up to now.
void WindowRunner::HandleEvents() {
  pointer_.BeginFrame();
  auto& runtime = engine::Runtime::Get();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_TEXTINPUT:
        if (!FeedDevGuiText(e.text.text)) TypeIntoFocusedField(e.text.text);
        break;
      case SDL_KEYDOWN:
        // Editing keys go to a focused field first, the developer tools' before the game's.
        if (e.key.keysym.sym == SDLK_BACKSPACE && (FeedDevGuiBackspace() || EraseInFocusedField()))
          break;
        if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
            FeedDevGuiEnter())
          break;
        // Only the first press of Enter may end the edit; the repeats of a held key fall through
        // and are dropped below.
        if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
            !e.key.repeat && EndEditInFocusedField())
          break;
        [[fallthrough]];
      case SDL_KEYUP:
        // A held key reaches the game as one press. Backspace still repeats in a text field,
        // because it is handled above this test.
        if (e.key.repeat) break;
        if (auto key = KeyFromSdl(e.key.keysym.sym))
          engine::Input::SetKey(*key, e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // With a logical size set, SDL already gives screen pixels.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        pointer_.Event({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                       e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Movement passes on the current pressed state, so hovering moves the pointer without
        // pressing it.
        pointer_.Event({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                       pointer_.down());
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        float sx = 0, sy = 0;
        // The answer is not used: a finger over the bars still moves or lifts the pointer, at
        // coordinates outside the screen.
        WindowToScreen(e.tfinger.x, e.tfinger.y, sx, sy);
        pointer_.Event({sx, sy},
                       e.type == SDL_FINGERMOTION ? pointer_.down() : e.type == SDL_FINGERDOWN);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            runtime.SetApplicationPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            // A window is also restored from being maximized, with no pause before it; the test
            // keeps the game from getting a resume it has no pause for.
            if (runtime.isPaused()) runtime.SetApplicationPause(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime.SetApplicationFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            runtime.SetApplicationFocus(false);
            break;
          default:
            break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        runtime.SetApplicationPause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (runtime.isPaused()) runtime.SetApplicationPause(false);
        break;
      default:
        break;
    }
  }
}

int WindowRunner::Run(const ProgramOptions& options) {
  auto& runtime = engine::Runtime::Get();
  CanvasRenderer canvas(renderer_, FontLibrary::Shared());
  SDL_StartTextInput();
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double frame = 1.0 / 60.0;
  Uint64 last = SDL_GetPerformanceCounter();
  long frames = 0;
  while (!closed_ && !engine::Application::QuitRequested()) {
    HandleEvents();
    // Leaves before another step and drawing once the window has been closed.
    if (closed_) break;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / freq;
    last = now;
    // After a stall of 3 s the game advances by only 0.25 s instead of taking the whole gap in one
    // step.
    runtime.Step(std::clamp(dt, 0.0, 0.25));
    ++frames;

    canvas.Draw(screen_w_, screen_h_);
    DrawDevGui(renderer_, false);
    SDL_RenderPresent(renderer_);
    if (options.frames && frames >= *options.frames) break;

    // Pace to 60 frames a second, also where vsync is faster or missing.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
    // With 4 ms spent, 12.67 ms remain and the cast makes it 12, so the request never exceeds the
    // time left. With 1 ms or less to go it does not sleep.
    if (spent + 0.001 < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
  }
  // Each way out of the loop comes through here: a closed window, the game's own quit and the
  // frame limit.
  runtime.Quit();
  return 0;
}

}  // namespace app
