/*
 * Steps the runtime without a window in one of three modes: a script if one is named, otherwise a
 * fixed number of frames, otherwise real time until a quit request or a signal. With a script, the
 * frame count serves as the driver's limit instead. The result is 1 for a script that cannot be
 * read, parsed or passed, else 0.
 */
#include "app/headless_runner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>
#include <utility>

#include "app/canvas_hooks.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "engine/application.h"
#include "engine/file_io.h"
#include "engine/runtime.h"

namespace app {

namespace {

// The handler only sets this flag, since little else is allowed inside a signal handler; the
// real-time loop polls it between steps.
volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) {
  g_interrupted = 1;
}

// The crash tests' kill: the process dies on the spot once the frame has been
// stepped, nothing flushed or closed, as when the phone's system kills the
// game.
void KillAfterFrame(ScriptHooks& hooks, long frame) {
  // Wraps the present step hook, or the runtime's own step if there is none. Frame 3 dies right
  // after the third step.
  hooks.step = [inner = std::move(hooks.step), frame, stepped = 0L](double dt) mutable {
    if (inner)
      inner(dt);
    else
      engine::Runtime::Get().Step(dt);
    if (++stepped == frame) std::raise(SIGKILL);
  };
}

int RunScript(const ProgramOptions& options) {
  auto source = engine::ReadFile(options.script);
  if (!source) {
    std::fprintf(stderr, "detective: cannot read the script %s\n", options.script.c_str());
    return 1;
  }
  ParsedScript script = ParseScript(*source);
  if (script.error) {
    std::fprintf(stderr, "%s:%d: %s\n", options.script.c_str(), script.error->line,
                 script.error->message.c_str());
    return 1;
  }
  ScriptHooks hooks = MakeCanvasHooks();
  if (options.kill_at_frame) KillAfterFrame(hooks, *options.kill_at_frame);
  ScriptDriver driver(std::move(hooks), std::cout);
  driver.SetFrameLimit(options.frames);
  ScriptResult result = driver.Run(script);
  // Puts the driver's buffered output ahead of the verdict printed below.
  std::cout.flush();
  if (!result.ok) {
    std::fprintf(stderr, "%s:%d: %s\n", options.script.c_str(), result.line,
                 result.message.c_str());
    return 1;
  }
  std::printf("script %s passed after %ld frames\n", options.script.c_str(), result.frames);
  return 0;
}

}  // namespace

int RunHeadless(const ProgramOptions& options) {
  auto& runtime = engine::Runtime::Get();
  int code = 0;
  if (!options.script.empty()) {
    code = RunScript(options);
  } else if (options.frames) {
    for (long i = 0; i < *options.frames && !engine::Application::QuitRequested(); ++i)
      runtime.Step(ScriptDriver::kFrame);
  } else {
    // On the wall clock until the game quits or the program is interrupted.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    auto next = last;
    while (!g_interrupted && !engine::Application::QuitRequested()) {
      auto now = clock::now();
      double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      // A long stall moves the game on by at most a quarter second: a 2 s gap is stepped as 0.25.
      runtime.Step(dt > 0.25 ? 0.25 : dt);
      next += std::chrono::microseconds(16667);
      // After a late step the schedule restarts from now: a 40 ms step is followed by the next one
      // at once, without a burst to catch up.
      if (next < clock::now()) next = clock::now();
      std::this_thread::sleep_until(next);
    }
  }
  // Also reached after a failed script.
  runtime.Quit();
  return code;
}

}  // namespace app
