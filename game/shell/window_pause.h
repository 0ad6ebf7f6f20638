#pragma once
// Window 9: one cross-promotion button over a full-screen background.
// Nothing in the game opens it.
#include <string>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class RectTransform;
}

class Window_Pause : public WindowBase {
  ZK_COMPONENT(Window_Pause, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Pause>& b);

  engine::Ref<engine::RectTransform> m_BgTrans;

  // The store page of the maker's other game.
  static inline const std::string kOtherGameUrl =
      "https://play.google.com/store/apps/dev?id=zelkor";

  void Init(WindowName Name) override;
  void Open() override { WindowBase::Open(); }
  void Close() override { WindowBase::Close(); }
  void Btn_AdClick();
};
