#pragma once
// The store, window 8: five tabs of entries (0 stamina, 1 gold, 2 hints,
// 3 tickets, 4 the gift pack). On the two free channels a single page of
// video entries replaces the tabs, and opening a tab points at the matching
// free entry instead.
#include <memory>
#include <vector>

#include "engine/object.h"
#include "game/shell/window_base.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sequence;
class Text;
}  // namespace engine
class StoreFreePanel;

class Window_Store : public WindowBase {
  ZK_COMPONENT(Window_Store, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Store>& b);
  static Window_Store* OpenWindow();
  static Window_Store* GetWindow();
  // Whether the build's channel is one of the free ones.
  static bool IsFreeChannel();

  engine::Ref<engine::GameObject> m_BuyHPPanel;
  engine::Ref<engine::GameObject> m_BuyGoldPanel;
  engine::Ref<engine::GameObject> m_BuyTipPanel;
  engine::Ref<engine::GameObject> m_BuyTicketPanel;
  engine::Ref<engine::GameObject> m_BuyGiftPanel;
  engine::Ref<StoreFreePanel> m_FreePanel;
  engine::Ref<engine::GameObject> m_FreeGo;
  engine::Ref<engine::GameObject> m_OtherGo;
  engine::Ref<engine::Image> m_GiftImage;
  std::vector<engine::Ref<engine::Button>> m_Toggle;
  engine::Ref<engine::GameObject> m_AppraiseObj;
  // The gold label the message box's reward steps refresh.
  engine::Ref<engine::Text> m_GoldCount;
  // The tab shown; -1 makes the next selection refresh.
  int toggleIndex = -1;

  void Awake() override;
  void Init(WindowName Name) override;
  void Open() override;
  void Close() override;
  void OnDestroy() override;

  void OpenType(int index);
  void Btn_ToggleClick(int index);
  void Toggle_Sel(int index);
  void SetGuideBuyFree();
  void BackSetGuideBuyFree();
  void Btn_OpenAppraise();

 private:
  engine::GameObject* Page(int index) const;
  void OpenPanel(int index);
  void StartGiftShake();

  std::shared_ptr<engine::Sequence> m_GiftShake;
};
