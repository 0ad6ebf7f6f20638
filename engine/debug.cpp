/*
 * Sends a log line to the registered handlers first and then, if echo is on and the level is high
 * enough, to standard error. The logging calls all funnel into Write, and every function that
 * touches handlers or echo settings works on one shared state, whose mutex guards the handler
 * table.
 */
#include "engine/debug.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::map<int, Debug::Handler> handlers;
  int next_id = 1;
  std::atomic<bool> echo{true};
  std::atomic<int> echo_level{static_cast<int>(LogType::Log)};
};
LogState& state() {
  // Built on first use, so code that logs during static initialisation finds it ready.
  static LogState s;
  return s;
}
}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
  }
  return "?";
}

void Debug::Write(LogType type, const std::string& message) {
  auto& s = state();
  std::vector<Handler> handlers;
  {
    // Handlers are copied under the lock and run after it is released. The mutex is not recursive,
    // so a handler that logs or adds or removes handlers would otherwise deadlock. A handler
    // removed meanwhile may still get this line.
    std::lock_guard lock(s.mutex);
    handlers.reserve(s.handlers.size());
    for (auto& [_, h] : s.handlers) handlers.push_back(h);
  }
  for (auto& h : handlers) {
    try {
      h(type, message);
    } catch (...) {
      // A failing listener must not take the logger down.
    }
  }
  // The levels compare by enum order: with the level at Error (2), a Warning (1) is dropped and an
  // Exception (3) is printed.
  if (s.echo && static_cast<int>(type) >= s.echo_level) {
    std::lock_guard lock(s.mutex);
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
  }
}

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(const std::string& what) { Write(LogType::Exception, what); }

int Debug::AddHandler(Handler handler) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.next_id++;
  s.handlers.emplace(id, std::move(handler));
  return id;
}

void Debug::RemoveHandler(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.handlers.erase(id);
}

void Debug::SetEcho(bool echo) { state().echo = echo; }
void Debug::SetEchoLevel(LogType lowest) { state().echo_level = static_cast<int>(lowest); }

}  // namespace engine
