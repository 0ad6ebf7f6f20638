#pragma once
// The message box. Only the network presets the title screen uses so far.
#include <functional>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class Window_CW : public WindowBase {
  ZK_COMPONENT(Window_CW, WindowBase)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<Window_CW>& b);

  engine::Ref<engine::Text> m_TitleText;
  engine::Ref<engine::Text> m_ContentText;
  engine::Ref<engine::Text> m_OkText;
  engine::Ref<engine::Image> m_Mask;
  engine::Ref<engine::GameObject> m_CloseBtn;

  static Window_CW* ShowNoNetWork(Action callback);
  static Window_CW* ShowConntSeverError(Action callback);

  void Open() override;
  void Btn_Ok();

 private:
  static Window_CW* ShowNetworkBox(const char* content, Action callback);
  Action m_OkCall;
};
