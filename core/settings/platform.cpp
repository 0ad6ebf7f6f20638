/*
 * Caches the debug flag in two atomics, storing the value before the marker that says it is known,
 * so a reader that sees the marker also sees the value.
 */
#include "core/settings/platform.h"

#include <atomic>

namespace Z_SDK {

namespace {
std::atomic<bool> g_is_debug{false};
std::atomic<bool> g_is_check{false};

// This build is never a developer build.
bool IsDevBuild() { return false; }
}  // namespace

bool Platform::IsDebug() {
  if (g_is_check.load()) return g_is_debug.load();
  g_is_debug.store(IsDevBuild());
  g_is_check.store(true);
  return g_is_debug.load();
}

void Platform::SetDebugForTesting(std::optional<bool> value) {
  g_is_debug.store(value.value_or(false));
  g_is_check.store(value.has_value());
}

}  // namespace Z_SDK
