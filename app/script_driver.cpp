/*
 * Plays a parsed script command by command against the running game. Execute turns a command into
 * pointer, key or clock calls, and every frame the script causes goes through Step, which counts
 * it, enforces the frame limit and notices when the game asks to quit. Errors travel up as
 * optional strings, where nullopt means success; Run adds the line and the command's name and
 * stops at the first one. Log lines are collected from construction on, so that await-log can
 * search them between frames.
 */
#include "app/script_driver.h"

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "app/scene_dump.h"
#include "app/scene_paths.h"
#include "app/text_entry.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/runtime.h"

namespace app {

namespace {
// The process's peak resident memory in KB since the last reset (Linux).
long PeakMemoryKb() {
  // Gives -1 when the file cannot be read or has no such line. atol skips the blanks after the
  // label and stops at the unit.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}
// From here on the peak counts again from what is resident now.
void ResetPeakMemory() {
  // Where this file cannot be opened the write is silently lost, and the peak goes on counting
  // from before.
  std::ofstream("/proc/self/clear_refs") << "5";
}
// to_string gives six decimals, so 2.5 comes as "2.500000" and leaves as "2.5". The zeros stop at
// the dot, which goes separately: 10 becomes "10." and then "10", not "1".
std::string FormatSeconds(double s) {
  std::string text = std::to_string(s);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

// Shared by the driver and its log handler. Take the mutex for each access to the lines, since the
// handler may run on another thread.
struct ScriptDriver::LogLines {
  std::mutex mutex;
  std::vector<std::string> lines;
};

// Keeps a reference to `out`, so the stream must outlive the driver.
ScriptDriver::ScriptDriver(ScriptHooks hooks, std::ostream& out)
    : hooks_(std::move(hooks)), out_(out), log_(std::make_shared<LogLines>()) {
  // The handler captures the shared pointer and not `this`, so the lines stay alive for as long as
  // the handler holds them.
  log_handler_ = engine::Debug::AddHandler([log = log_](engine::LogType, const std::string& line) {
    std::lock_guard<std::mutex> lock(log->mutex);
    log->lines.push_back(line);
  });
  // Only stepping and the pointer have a fallback in the engine. The other hooks may stay empty,
  // and the code that uses them tests for that first.
  if (!hooks_.step) hooks_.step = [](double dt) { engine::Runtime::Get().Step(dt); };
  if (!hooks_.pointer)
    hooks_.pointer = [](engine::Vector2f p, bool down) { engine::Input::SetPointer(p, down); };
}

ScriptDriver::~ScriptDriver() {
  engine::Debug::RemoveHandler(log_handler_);
}

// The frame count and the quit flag belong to the driver and are not reset here: a second Run
// continues counting where the first ended.
ScriptResult ScriptDriver::Run(const ParsedScript& script) {
  ScriptResult result;
  if (script.error) {
    result.ok = false;
    result.line = script.error->line;
    result.message = script.error->message;
    return result;
  }
  for (const auto& command : script.commands) {
    bool quit = false;
    std::optional<std::string> error;
    try {
      // An exception out of the game or a hook counts as a failure of this command, with its line,
      // and does not end the process.
      error = Execute(command, quit);
    } catch (const std::exception& e) {
      error = std::string("exception: ") + e.what();
    }
    result.frames = frames_;
    if (error) {
      result.ok = false;
      result.line = command.line;
      result.message = std::string(ScriptOpName(command.op)) + ": " + *error;
      return result;
    }
    // A game that quits ends the script with `ok` still true, and the remaining commands are
    // skipped. The error test comes first, so an await cut short by the quit still fails the run.
    if (quit || game_quit_) {
      result.quit = true;
      return result;
    }
  }
  return result;
}

std::optional<std::string> ScriptDriver::Execute(const ScriptCommand& c, bool& quit) {
  switch (c.op) {
    case ScriptOp::Frames:
      return Frames(c.count);
    case ScriptOp::Wait:
      return Wait(c.seconds);
    case ScriptOp::Tap:
      return Tap(c.path);
    case ScriptOp::TapAt:
      return TapAt({c.x, c.y});
    case ScriptOp::Drag:
      return Drag({c.x, c.y}, {c.x2, c.y2});
    case ScriptOp::Key:
      // The key press needs a frame to be seen, so one is stepped at once.
      engine::Input::PressKey(c.key);
      return Step(kFrame);
    case ScriptOp::Type:
      if (!TypeIntoFocusedField(c.text)) return std::string("no input field is being edited");
      return Step(kFrame);
    case ScriptOp::Pause:
      engine::Runtime::Get().SetApplicationPause(true);
      return std::nullopt;
    case ScriptOp::Resume:
      engine::Runtime::Get().SetApplicationPause(false);
      return std::nullopt;
    case ScriptOp::Dump:
      return Dump(c.path);
    case ScriptOp::Screenshot:
      if (!hooks_.screenshot) return std::string("this run cannot draw");
      if (auto error = hooks_.screenshot(c.path)) return c.path + ": " + *error;
      out_ << "screenshot saved to " << c.path << std::endl;
      return std::nullopt;
    case ScriptOp::Expect:
      return Expect(c.path, c.text);
    case ScriptOp::Await:
      return Await(c.path, c.seconds);
    case ScriptOp::AwaitLog:
      return AwaitLog(c.text, c.seconds);
    case ScriptOp::Mark:
      Mark(c.text);
      return std::nullopt;
    case ScriptOp::Quit:
      quit = true;
      return std::nullopt;
  }
  return std::string("unknown command");
}

// After the game has quit this succeeds without stepping, so callers that loop must test the flag
// themselves. With a limit of 100, a hundred frames pass and the next call fails, leaving the
// count at 100.
std::optional<std::string> ScriptDriver::Step(double dt) {
  if (game_quit_) return std::nullopt;
  if (frame_limit_ && frames_ >= *frame_limit_)
    return "the run reached its limit of " + std::to_string(*frame_limit_) + " frames";
  hooks_.step(dt);
  ++frames_;
  if (engine::Application::QuitRequested()) game_quit_ = true;
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Frames(long n) {
  for (long i = 0; i < n && !game_quit_; ++i)
    if (auto error = Step(kFrame)) return error;
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Wait(double seconds) {
  // Whole frames, then one shorter frame so the clock moves by exactly
  // `seconds`.
  double left = seconds;
  // Waiting 0.04 s gives two frames of 1/60 s and one of about 0.0067 s. The small threshold
  // absorbs the rounding left by the subtractions, which could otherwise add a frame of almost no
  // length.
  while (left > 1e-9 && !game_quit_) {
    double dt = left < kFrame ? left : kFrame;
    if (auto error = Step(dt)) return error;
    left -= dt;
  }
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::OffScreen(engine::Vector2f point) const {
  if (!hooks_.screen_size) return std::nullopt;
  auto size = hooks_.screen_size();
  // The far edges are exclusive: on a screen 1280 wide, x 1279 passes and 1280 is refused.
  if (point.x < size.x && point.y < size.y) return std::nullopt;
  return "point " + std::to_string(static_cast<int>(point.x)) + "," +
         std::to_string(static_cast<int>(point.y)) + " is outside the " +
         std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
         " screen";
}

std::optional<std::string> ScriptDriver::TapAt(engine::Vector2f point) {
  if (auto error = OffScreen(point)) return error;
  // Down in one frame, up in the next: the event system sees a press and a
  // release, as from a finger.
  hooks_.pointer(point, true);
  if (auto error = Step(kFrame)) return error;
  hooks_.pointer(point, false);
  return Step(kFrame);
}

std::optional<std::string> ScriptDriver::Drag(engine::Vector2f from, engine::Vector2f to) {
  // Both ends are checked before the pointer goes down, so a refused drag touches nothing.
  for (auto p : {from, to})
    if (auto error = OffScreen(p)) return error;
  // A finger's swipe: down, a few frames of movement, a rest, then up where
  // it stopped, so scroll views see a drag and no click, and the list stays
  // where the finger left it instead of flying on.
  constexpr int kMoveFrames = 12;
  constexpr int kRestFrames = 30;
  hooks_.pointer(from, true);
  if (auto error = Step(kFrame)) return error;
  for (int i = 1; i <= kMoveFrames + kRestFrames; ++i) {
    // The fraction grows to 1 over the move frames and stays there for the rest. From x 100 to
    // 500, step 3 is at 3/12 and so x 200, step 12 reaches 500, and steps 13 to 42 hold it.
    const float f = static_cast<float>(std::min(i, kMoveFrames)) / kMoveFrames;
    hooks_.pointer({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, true);
    if (auto error = Step(kFrame)) return error;
  }
  hooks_.pointer(to, false);
  return Step(kFrame);
}

// The checks run before any frame is stepped, and each has its own message, so a failed tap tells
// a missing object from an inactive or unplaced one. TapAt still refuses a centre beyond the
// screen.
std::optional<std::string> ScriptDriver::Tap(const std::string& path) {
  engine::GameObject* object = FindByPath(path);
  if (!object) return "no object '" + path + "'";
  if (!object->activeInHierarchy()) return "'" + path + "' is inactive";
  if (!hooks_.screen_centre) return std::string("this run has no screen to tap on");
  auto centre = hooks_.screen_centre(*object);
  if (!centre) return "'" + path + "' has no place on screen";
  return TapAt(*centre);
}

// Compares the whole text exactly and steps no frame: it sees the state the previous command left.
std::optional<std::string> ScriptDriver::Expect(const std::string& path, const std::string& text) {
  engine::GameObject* object = FindByPath(path);
  if (!object) return "no object '" + path + "'";
  if (!hooks_.text_under) return std::string("this run has no texts");
  auto shown = hooks_.text_under(*object);
  if (!shown) return "'" + path + "' has no text";
  if (*shown != text)
    return "'" + path + "' reads " + QuoteText(*shown) + ", expected " + QuoteText(text);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::StepUntil(const std::function<bool()>& done,
                                                   double realSeconds, const std::string& what) {
  // Frames stay exact; only the outside world (sockets, worker threads) gets
  // real time between them.
  auto deadline = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(realSeconds));
  for (;;) {
    // The condition is tested before the deadline, so it can succeed with a limit of 0, and the
    // result of the last frame still counts.
    if (done()) return std::nullopt;
    if (game_quit_) return "the game quit before " + what;
    if (std::chrono::steady_clock::now() >= deadline)
      return "no " + what + " within " + FormatSeconds(realSeconds) + " s";
    if (auto error = Step(kFrame)) return error;
    // With at least 2 ms a round, one real second holds at most 500 frames, or about 8 s on the
    // game's clock. These frames count towards the frame limit too.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::optional<std::string> ScriptDriver::Await(const std::string& path, double realSeconds) {
  return StepUntil(
      [&] {
        // Looked up again each round, because the object may appear or go away between frames.
        engine::GameObject* object = FindByPath(path);
        return object && object->activeInHierarchy();
      },
      realSeconds, "'" + path + "' shown");
}

bool ScriptDriver::LogSeen(const std::string& text) {
  std::lock_guard<std::mutex> lock(log_->mutex);
  // Searches from the first line collected, so text logged before the await began satisfies it at
  // once.
  for (const auto& line : log_->lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

std::optional<std::string> ScriptDriver::AwaitLog(const std::string& text, double realSeconds) {
  return StepUntil([&] { return LogSeen(text); }, realSeconds,
                   "log line holding " + QuoteText(text));
}

std::optional<std::string> ScriptDriver::Dump(const std::string& path) {
  // Flushed, so that a test watching the output sees each dump at once.
  if (path.empty()) {
    out_ << DumpScene() << std::flush;
    return std::nullopt;
  }
  engine::GameObject* object = FindByPath(path);
  if (!object) return "no object '" + path + "'";
  out_ << DumpObject(*object) << std::flush;
  return std::nullopt;
}

void ScriptDriver::Mark(const std::string& name) {
  auto now = std::chrono::steady_clock::now();
  // The first lap starts when the driver is constructed, not at the first command.
  double seconds = std::chrono::duration<double>(now - last_mark_).count();
  last_mark_ = now;
  char wall[32];
  std::snprintf(wall, sizeof wall, "%.2f", seconds);
  out_ << "mark " << name << ": frame " << frames_ << ", " << wall << " s, peak " << PeakMemoryKb()
       << " KB" << std::endl;
  // Reset only after printing, so that the next mark reports the peak of its own lap.
  ResetPeakMemory();
}

}  // namespace app
