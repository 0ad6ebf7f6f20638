#pragma once
// Runs a parsed script against the live runtime, stepping frames of 1/60 s
// on its clock. What needs the canvas (where an object is on screen, the text
// under it, drawing) comes in through the hooks, so the driver itself knows
// only the runtime.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/script.h"
#include "engine/input.h"

namespace engine {
class GameObject;
}

namespace app {

struct ScriptHooks {
  // Steps one frame of `dt` seconds (default: the runtime's Step).
  std::function<void(double dt)> step;
  // The object's centre in screen pixels, top left (0,0); nullopt when it
  // has no place on screen.
  std::function<std::optional<engine::Vector2f>(engine::GameObject&)> screen_centre;
  // Pointer down (true) or up at a screen pixel, top left (0,0).
  std::function<void(engine::Vector2f, bool down)> pointer;
  // The text shown under the object; nullopt when there is none.
  std::function<std::optional<std::string>(engine::GameObject&)> text_under;
  // Renders the screen into a PNG file; an error message on failure.
  std::function<std::optional<std::string>(const std::string& file)> screenshot;
  // Screen size, to refuse taps outside it.
  std::function<engine::Vector2f()> screen_size;
};

struct ScriptResult {
  bool ok = true;
  int line = 0;         // of the failing command
  std::string message;  // why it failed
  bool quit = false;    // ended by "quit" or by the game asking to quit
  long frames = 0;      // frames stepped
};

class ScriptDriver {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  ScriptDriver(ScriptHooks hooks, std::ostream& out);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;
  // Fail the run once the script has stepped more than this many frames.
  void SetFrameLimit(std::optional<long> limit) { frame_limit_ = limit; }

  ScriptResult Run(const ParsedScript& script);

 private:
  // Each returns an error message, or nullopt when the command succeeded.
  std::optional<std::string> Execute(const ScriptCommand& c, bool& quit);
  std::optional<std::string> Step(double dt);
  std::optional<std::string> Frames(long n);
  std::optional<std::string> Wait(double seconds);
  // Why a point cannot be touched, when it lies off the screen.
  std::optional<std::string> OffScreen(engine::Vector2f point) const;
  std::optional<std::string> TapAt(engine::Vector2f point);
  std::optional<std::string> Drag(engine::Vector2f from, engine::Vector2f to);
  std::optional<std::string> Tap(const std::string& path);
  std::optional<std::string> Expect(const std::string& path, const std::string& text);
  std::optional<std::string> Dump(const std::string& path);
  std::optional<std::string> Await(const std::string& path, double realSeconds);
  std::optional<std::string> AwaitLog(const std::string& text, double realSeconds);
  // Steps frames, giving the outside world real time between them, until
  // `done` holds or the real-time limit passes.
  std::optional<std::string> StepUntil(const std::function<bool()>& done, double realSeconds,
                                       const std::string& what);
  bool LogSeen(const std::string& text);
  void Mark(const std::string& name);

  ScriptHooks hooks_;
  std::ostream& out_;
  std::optional<long> frame_limit_;
  long frames_ = 0;
  bool game_quit_ = false;
  std::chrono::steady_clock::time_point last_mark_ = std::chrono::steady_clock::now();
  // Log lines of the run, for await-log (handlers may run on any thread).
  struct LogLines;
  std::shared_ptr<LogLines> log_;
  int log_handler_ = -1;
};

}  // namespace app
