#pragma once
// TEMPORARY until the core's Log lands.
#include <string>
#include <fmt/format.h>
#include "engine/debug.h"
struct Log {
  static void i(const std::string&) {}
  static void w(const std::string& tag, const std::string& m) { engine::Debug::LogWarning(fmt::format("===[{0}]==:  {1}", tag, m)); }
  static void w(const std::string& m) { engine::Debug::LogWarning(m); }
  static void e(const std::string& tag, const std::string& m) { engine::Debug::LogError(fmt::format("===[{0}]==:  {1}", tag, m)); }
  static void e(const std::string& m) { engine::Debug::LogError(m); }
};
