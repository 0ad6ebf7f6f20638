#pragma once
// The engine's log: every line goes to the registered handlers (tests and the
// log console listen here) and, unless muted, to standard error.
#include <exception>
#include <functional>
#include <string>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

class Debug {
 public:
  using Handler = std::function<void(LogType, const std::string&)>;

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::exception& e);
  static void LogException(const std::string& what);
  static void Write(LogType type, const std::string& message);

  // Handlers may be called from any thread that logs.
  static int AddHandler(Handler handler);
  static void RemoveHandler(int id);

  static void SetEcho(bool echo);
  // Lines below this level are not echoed to standard error.
  static void SetEchoLevel(LogType lowest);
};

const char* LogTypeName(LogType type);

}  // namespace engine
