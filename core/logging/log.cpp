#include "core/logging/log.h"

#include <fmt/format.h>

#include "core/sdk_platform.h"
#include "engine/debug.h"

std::string Log::Tagged(const std::string& tag, const std::string& message) {
  return fmt::format(fmt::runtime("===[{0}]==:  {1}"), tag, message);
}

void Log::w(const std::string& message) { engine::Debug::LogWarning(message); }
void Log::w(const std::string& tag, const std::string& message) {
  engine::Debug::LogWarning(Tagged(tag, message));
}
void Log::e(const std::string& message) { engine::Debug::LogError(message); }
void Log::e(const std::string& tag, const std::string& message) {
  engine::Debug::LogError(Tagged(tag, message));
}
void Log::report(const std::string& message) {
  if (Z_SDK::Platform::IsDebug()) e(message);
}
