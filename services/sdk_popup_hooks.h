#pragma once
// Where the SDK's own pop-ups of feedback and rating go: onto the SDK pop-up
// overlay, and its toasts. The overlay is the compliance flow's; until a
// boot fills these hooks with it, a pop-up stays where it was made, is
// destroyed on closing, and a toast is a log line.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

struct SdkPopupHooks {
  std::function<void(engine::GameObject* popup, bool mask)> AddChild;
  std::function<void(engine::GameObject* popup)> RemoveChild;
  std::function<void(const std::string& text)> ShowMsg;

  static SdkPopupHooks& Get();
  static void AddChild_(engine::GameObject* popup, bool mask);
  static void RemoveChild_(engine::GameObject* popup);
  static void ShowMsg_(const std::string& text);
};

// Fills the hooks with the compliance flow's overlay, its toasts and its
// loading screen (the cloud save's too), and gives the SDK pop-ups the SDK
// facade's font. The boot calls it once.
void InstallSdkPopupOverlay();
