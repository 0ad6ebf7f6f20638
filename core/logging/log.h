#pragma once
// The SDK layer's log front: info lines are dropped, warnings and errors go to
// the engine log, tagged lines get the "===[tag]==:  message" frame. Safe to
// call from any thread.
#include <concepts>
#include <string>
#include <string_view>

class Log {
 public:
  template <std::same_as<bool> B>
  static void i(std::string_view /*message*/, B /*isForce*/) {}
  static void i(std::string_view /*message*/) {}
  static void i(std::string_view /*tag*/, std::string_view /*message*/) {}

  static void w(const std::string& message);
  static void w(const std::string& tag, const std::string& message);
  static void e(const std::string& message);
  static void e(const std::string& tag, const std::string& message);
  // An error line, in debug builds only.
  static void report(const std::string& message);

  // The tagged frame, as both w and e write it.
  static std::string Tagged(const std::string& tag, const std::string& message);
};
