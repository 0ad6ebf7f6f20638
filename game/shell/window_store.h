#pragma once
// The store window, window 8. Its least form: it opens on a tab (0 stamina,
// 1 gold, 2 hints, 3 tickets) and shows the gold; the tabs' goods come with
// the store itself.
#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class Text;
}

class Window_Store : public WindowBase {
  ZK_COMPONENT(Window_Store, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Store>& b);
  static Window_Store* OpenWindow();
  static Window_Store* GetWindow();

  engine::Ref<engine::Text> m_GoldCount;
  int m_OpenType = 0;

  void Open() override;
  void OpenType(int type);
};
