#pragma once
// The seven-day sign-in, window 11: the next day's gift can be claimed once
// more than 24 hours have passed since the last claim, seven times in all.
// Its first closing opens the notification window.
#include <vector>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class Image;
}
class DayGiftItem;

class Window_Gift : public WindowBase {
  ZK_COMPONENT(Window_Gift, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Gift>& b);
  static Window_Gift* OpenWindow();

  // Day 1 first.
  std::vector<engine::Ref<DayGiftItem>> mItems;
  // The claim button.
  engine::Ref<engine::Image> m_GetBtnObj;

  void Open() override;
  void Close() override;
  void Btn_GetGift();
  // Redraws the seven days.
  void RefUI();

 private:
  void SetClaimSprite(bool canClaim);
};
