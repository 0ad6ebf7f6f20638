#pragma once
// The closing pages, window 14: three pages stacked 640 units apart. Type 0
// scrolls through all of them (25 s), type 1 opens at the second page, any
// other type at the third; the close button shows once the scroll is done.
#include <memory>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class Window_End : public WindowBase {
  ZK_COMPONENT(Window_End, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_End>& b);
  static Window_End* OpenWindow();

  engine::Ref<engine::GameObject> m_Obj1;
  engine::Ref<engine::GameObject> m_Obj2;
  engine::Ref<engine::GameObject> m_Obj3;
  engine::Ref<engine::RectTransform> m_Content;
  engine::Ref<engine::GameObject> m_CloseBtn;

  static constexpr float kPageHeight = 640;

  void Open() override { WindowBase::Open(); }
  void OpenTyep(int type);
  // Destroys the window: every opening builds it afresh.
  void Btn_Close();
  void Btn_Link();
  void Btn_Taptap() {}
  void Btn_Weibo() {}

 private:
  void ShowClose();
};
