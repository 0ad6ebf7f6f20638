#pragma once
// The consent, login and real-name flow, started once by the boot. Builds
// without real-name rules (every build so far) agree at once with the fixed
// adult identity and continue straight away.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

class Authentication_Flow {
 public:
  using EndCall = std::function<void()>;
  // Whether this build runs the real-name flow (a build setting, off).
  static bool& RealNameRequired();
  // Starts the flow once; later calls do nothing. `endCall` runs as soon as
  // consent is given; an exception it throws is logged and dropped.
  static void Init(EndCall endCall);
  static bool IsStarted();
  static void OpenAgeTip(const std::string& text);
  // The SDK pop-up overlay: pop-ups sit under one persistent root above
  // the game; `mask` darkens what lies below while the pop-up is open.
  static void AddChild(engine::GameObject* child, bool mask = true);
  static void RemoveChild(engine::GameObject* child);
  static engine::GameObject* OverlayRoot();

  // For tests: the flow may start again.
  static void ResetForTests();

  static constexpr const char* kAdultIdentityKey = "Auth_UserAge";
};
