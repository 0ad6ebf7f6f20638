#pragma once
// An on-screen console for developer builds: every log line the program
// writes, in a window across the top quarter of the screen. A developer
// puts it on a scene object; nothing of the game does.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devtools/develope/dev_gui_interfaces.h"
#include "engine/component.h"
#include "engine/debug.h"

class LogToScreen : public engine::Behaviour {
  ZK_COMPONENT(LogToScreen, engine::Behaviour)
 public:
  enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
  struct Log {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
  };

 private:
  // The list and the shown flag are shared with the log handler, which any
  // thread may run, so a line logged while the console goes away still has
  // somewhere to go.
  struct Sink {
    std::mutex mutex;
    std::vector<Log> logs;
    std::atomic<bool> drawWindow{true};
  };
  std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();

 public:
  struct Color {
    float r, g, b, a;
  };

  ~LogToScreen() override;
  void Awake() override;
  void OnDestroy() override;

  // A hidden window opens again on an Error or Exception; every entry is kept.
  void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
  // Draws the window, when shown; run by the immediate-mode frame.
  void OnGUI();

  // What the entry list shows, in order: indexes into logs (with collapse
  // on, an entry repeating the message just before it is left out).
  std::vector<size_t> VisibleEntries() const;
  // An Error shows its stack trace under the message; other types do not.
  static std::string EntryText(const Log& log);
  static Color ColorOf(LogType type);
  static LogType FromEngine(engine::LogType type);

  void Clear();
  std::vector<Log> Logs() const;

  bool collapse = false;
  std::atomic<bool>& m_DrawWindow = sink_->drawWindow;
  static Zelkor::Develope::DevRect windowRect;
  static const std::map<LogType, Color> logTypeColors;

 private:
  float scrollPositionX = 0, scrollPositionY = 0;
  int logHandler_ = 0;
  int drawer_ = 0;
};
