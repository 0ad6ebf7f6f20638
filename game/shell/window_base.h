#pragma once
// Base of every window: the root component of the window's layout.
#include "engine/component.h"
#include "engine/type_info.h"
#include "game/shell/window_name.h"

class WindowBase : public engine::Behaviour {
  ZK_COMPONENT(WindowBase, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<WindowBase>& b);

  Depth m_Depth = Depth::Down;
  WindowName m_WindowName() const { return m_WindowName_; }
  bool IsOpen = false;

  // Once, right after the instance is made.
  virtual void Init(WindowName Name);
  // Shows the window in front of its layer; also when already open.
  virtual void Open();
  virtual void Close();
  // The close button: the click, then Close.
  void Btn_CloseWindow();

 private:
  WindowName m_WindowName_ = WindowName::Window_Start;
};
