#pragma once
// What the state store needs from the layers above it (shell, cases, SDK
// facade) and from the crash reporter. The boot installs the real one; tests
// install a recording fake. Every member has a harmless default.
#include <string>

class StateHooks {
 public:
  virtual ~StateHooks() = default;

  // A handled failure for the crash-report service.
  virtual void ReportHandledException(const std::string& name, const std::string& message,
                                      const std::string& detail) {
    (void)name, (void)message, (void)detail;
  }
  // The analytics point of a key (no effect in this build, kept for the hook).
  virtual void SetAnalyticsPoint(const std::string& key) { (void)key; }
};

// The installed hooks; a default set until the boot installs its own.
StateHooks& Hooks();
// Installs `hooks` (not owned; nullptr restores the defaults).
void SetStateHooks(StateHooks* hooks);
