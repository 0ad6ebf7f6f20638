#pragma once
// The chapter unlock windows of missions 4 to 10: the mission's title
// artwork in the current language, its ticket price, and a button that pays
// it and records the unlock. What follows (starting the mission, closing
// the window) is the opener's OnOpenAction.
#include <functional>
#include <string>

#include "engine/object.h"
#include "game/shell/window_base.h"
#include "game/state/mission_name.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Window_UnlockTipBase : public WindowBase {
  ZK_COMPONENT(Window_UnlockTipBase, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_UnlockTipBase>& b);

  engine::Ref<engine::Text> m_TicketText;

  // The ticket price of the mission with that MissionName value: the free
  // or paid column of its row by channel, 3 without a row.
  static int GetUnlockTicketNum(int missionName);
};

// What tells the seven windows apart.
struct UnlockTipArt {
  MissionName mission;
  WindowName window;
  const char* titleCN;
  const char* titleJP;
  const char* titleEN;
  const char* textCN;  // null: the second image keeps the layout's artwork
  const char* textJP;
  const char* textEN;
};

class Window_MUnlockTip : public Window_UnlockTipBase {
  ZK_COMPONENT(Window_MUnlockTip, Window_UnlockTipBase)
 public:
  using Action = std::function<void()>;
  static void Bind(engine::TypeBuilder<Window_MUnlockTip>& b);

  engine::Ref<engine::Image> m_TitleImage;
  engine::Ref<engine::Image> m_TitleImage2;
  engine::Ref<engine::Text> m_BtnText;
  Action OnOpenAction;

  void Start() override;
  void Open() override;
  void Btn_Unlock();

  virtual const UnlockTipArt& Art() const = 0;
  // The sprite name of the current language among three.
  static const char* ForLanguage(const char* cn, const char* jp, const char* en);
};

#define ZK_UNLOCK_WINDOW(N)                                 \
  class Window_M##N##UnlockTip : public Window_MUnlockTip { \
    ZK_COMPONENT(Window_M##N##UnlockTip, Window_MUnlockTip) \
   public:                                                  \
    static Window_M##N##UnlockTip* OpenWindow();            \
    static void CloseWindow();                              \
    const UnlockTipArt& Art() const override;               \
  };
ZK_UNLOCK_WINDOW(4)
ZK_UNLOCK_WINDOW(5)
ZK_UNLOCK_WINDOW(6)
ZK_UNLOCK_WINDOW(7)
ZK_UNLOCK_WINDOW(8)
ZK_UNLOCK_WINDOW(9)
ZK_UNLOCK_WINDOW(10)
#undef ZK_UNLOCK_WINDOW
