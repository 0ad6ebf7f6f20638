/*
 * Keeps the last app id and a start count under one mutex: a second Start overwrites the id but
 * still counts, so two starts read back as 2.
 */
#include "platform/crash_reporter.h"

namespace platform {

CrashReporter& CrashReporter::Get() {
  static CrashReporter reporter;
  return reporter;
}

void CrashReporter::Start(const std::string& appId) {
  std::lock_guard lock(mutex_);
  appId_ = appId;
  ++starts_;
}

std::optional<std::string> CrashReporter::StartedWith() const {
  std::lock_guard lock(mutex_);
  return appId_;
}

int CrashReporter::StartCount() const {
  std::lock_guard lock(mutex_);
  return starts_;
}

void CrashReporter::Reset() {
  std::lock_guard lock(mutex_);
  appId_.reset();
  starts_ = 0;
}

}  // namespace platform
