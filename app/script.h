#pragma once
// The script language of headless runs: one command a line, "#" starts a
// comment line. Arguments with spaces go in double quotes ("\"" and "\\"
// escape inside them).
//
//   frames N          step N frames of 1/60 s
//   wait SECONDS      step the frame clock by exactly SECONDS
//   tap PATH          pointer down and up at the centre of the object
//   tap-at X Y        pointer down and up at a screen pixel (0,0 top left)
//   key NAME          press and release a key for one frame
//   type TEXT         type the text into the input field being edited
//   pause / resume    the application goes to the background / comes back
//   dump [PATH]       print the live scene tree (or the subtree at PATH)
//   screenshot F.png  render the screen off-screen into a PNG file
//   expect PATH TEXT  the text under PATH must read TEXT, else the run fails
//   await SECONDS PATH  step frames until PATH is active, for at most SECONDS
//                     of real time (for answers from outside: services,
//                     worker threads)
//   await-log SECONDS TEXT  the same until a log line holding TEXT has been
//                     written since the run began
//   mark NAME         print the frame, the real seconds and the peak memory
//                     since the last mark (the benchmarks' laps)
//   quit              end the run here
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"

namespace app {

enum class ScriptOp {
  Frames,
  Wait,
  Tap,
  TapAt,
  Drag,
  Key,
  Type,
  Pause,
  Resume,
  Dump,
  Screenshot,
  Expect,
  Await,
  AwaitLog,
  Mark,
  Quit
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Quit;
  int line = 0;
  long count = 0;        // frames
  double seconds = 0;    // wait; await: the real-time limit
  float x = 0, y = 0;    // tap-at; drag: where the finger goes down
  float x2 = 0, y2 = 0;  // drag: where it lifts
  engine::KeyCode key = engine::KeyCode::None;
  std::string path;  // tap, dump, expect, await; screenshot: the file
  std::string text;  // expect, await-log, type; mark: its name
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;  // the first bad line; commands is then empty
};

ParsedScript ParseScript(std::string_view source);
const char* ScriptOpName(ScriptOp op);

}  // namespace app
