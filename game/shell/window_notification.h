#pragma once
// The notification window, window 28: asks the player to allow
// notifications and rewards it once with stamina. The first tap sends a
// test notification; later taps claim the reward when notifications are on
// and open the system's settings otherwise.
#include <string>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
}

class Window_Notification : public WindowBase {
  ZK_COMPONENT(Window_Notification, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Notification>& b);
  static Window_Notification* OpenWindow();
  // The window when it was made, else null (no warning).
  static Window_Notification* GetWindow();

  // The stamina reward of the button (layout).
  int m_AddHP = 0;
  // The reward badge.
  engine::Ref<engine::GameObject> m_AwordGo;

  void Open() override;
  void Btn_OpenNotification();
  // Grants the reward once when notifications are on, then closes the window.
  void AddNotitficationAward(int addHP);
  // The same, the amount as text (the resume step sends it by name).
  void AddNotitficationAwardText(const std::string& addHP);
};
