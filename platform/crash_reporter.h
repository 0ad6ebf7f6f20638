#pragma once
// Stand-in for the crash-report service: it keeps the app id it was started
// with, so tests can see whether and how the SDK layer started it.
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class CrashReporter {
 public:
  static CrashReporter& Get();

  void Start(const std::string& appId);
  // The app id of the last start; nothing when it was never started.
  std::optional<std::string> StartedWith() const;
  int StartCount() const;
  void Reset();

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> appId_;
  int starts_ = 0;
};

}  // namespace platform
