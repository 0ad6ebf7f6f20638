#pragma once
// The consent, login and real-name flow, started once by the boot. Builds
// without real-name rules (every build so far) agree at once with the fixed
// adult identity and continue straight away.
#include <functional>
#include <string>

class Authentication_Flow {
 public:
  using EndCall = std::function<void()>;
  // Whether this build runs the real-name flow (a build setting, off).
  static bool& RealNameRequired();
  // Starts the flow once; later calls do nothing. `endCall` runs as soon as
  // consent is given; an exception it throws is logged and dropped.
  static void Init(EndCall endCall);
  static bool IsStarted();
  // Google Play, or an authentication stored by an earlier run.
  static bool isAuth();
  static void OpenAgeTip(const std::string& text);
  // For tests: the flow may start again.
  static void ResetForTests();

  static constexpr const char* kAdultIdentityKey = "Auth_UserAge";
};
