/*
 * Drives the store window, which shows either five tabbed pages or, on the free channels, one page
 * of free entries. Awake picks the layout, and OpenType sends a request to whichever one is in
 * use. For the tabs it ends in Toggle_Sel, which opens the panel component of the chosen page,
 * shows that page alone and highlights its tab. Open refreshes the gold label and restarts the
 * endless shake of the gift icon, whose handle is kept so that reopening or destroying the window
 * can stop it.
 */
#include "game/shell/window_store.h"

#include <string>

#include "core/events/event_center.h"
#include "engine/button.h"
#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/shell/game_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/store/store_free_weak_guide.h"
#include "game/shell/store/store_hp_item.h"
#include "game/shell/store/store_panels.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(Window_Store);

void Window_Store::Bind(engine::TypeBuilder<Window_Store>& b) {
  b.Field("m_BuyHPPanel", &Window_Store::m_BuyHPPanel)
      .Field("m_BuyGoldPanel", &Window_Store::m_BuyGoldPanel)
      .Field("m_BuyTipPanel", &Window_Store::m_BuyTipPanel)
      .Field("m_BuyTicketPanel", &Window_Store::m_BuyTicketPanel)
      .Field("m_BuyGiftPanel", &Window_Store::m_BuyGiftPanel)
      .Field("m_FreePanel", &Window_Store::m_FreePanel)
      .Field("m_FreeGo", &Window_Store::m_FreeGo)
      .Field("m_OtherGo", &Window_Store::m_OtherGo)
      .Field("m_GiftImage", &Window_Store::m_GiftImage)
      .Field("m_Toggle", &Window_Store::m_Toggle)
      .Field("m_AppraiseObj", &Window_Store::m_AppraiseObj)
      .Field("m_GoldCount", &Window_Store::m_GoldCount)
      .Handler("OpenType", &Window_Store::OpenType)
      .Handler("Btn_ToggleClick", &Window_Store::Btn_ToggleClick)
      .Handler("Btn_OpenAppraise", &Window_Store::Btn_OpenAppraise);
}

Window_Store* Window_Store::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Store>(WindowName::Window_Store);
}

Window_Store* Window_Store::GetWindow() {
  return WindowManager::Instance()->GetWindow<Window_Store>(WindowName::Window_Store);
}

// Without a GameManager the answer is false, so the tabbed layout is the fallback.
bool Window_Store::IsFreeChannel() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return false;
  return gm->m_GameChannel == GameChannel::TapTap_Free ||
         gm->m_GameChannel == GameChannel::IOS_Free;
}

void Window_Store::Awake() {
  const bool free = IsFreeChannel();
  if (m_FreeGo) m_FreeGo->SetActive(free);
  if (m_OtherGo) m_OtherGo->SetActive(!free);
}

void Window_Store::Init(WindowName Name) {
  WindowBase::Init(Name);
}

void Window_Store::Open() {
  WindowBase::Open();
  if (m_AppraiseObj) m_AppraiseObj->SetActive(false);
  StartGiftShake();
  if (m_GoldCount) m_GoldCount->set_text(std::to_string(GameDataManager::Gold()));
  // The free page's entries read the saved state as the tabs' entries do.
  if (IsFreeChannel() && m_FreePanel) m_FreePanel->Open();
}

void Window_Store::Close() {
  WindowBase::Close();
  Z_SDK::EventCenter::SendEvent(StoreFreeWeakGuide::kHideEvent);
}

// The shake loops without end, so nothing but a Kill stops it from working on an icon that goes
// away with the window.
void Window_Store::OnDestroy() {
  if (m_GiftShake) m_GiftShake->Kill();
}

void Window_Store::StartGiftShake() {
  // One loop on the icon, however often the store opens.
  if (m_GiftShake) m_GiftShake->Kill();
  // Cleared before the early return below, so a missing icon does not leave the handle of a killed
  // sequence behind.
  m_GiftShake = nullptr;
  engine::RectTransform* icon =
      m_GiftImage ? engine::RectTransform::Of(m_GiftImage->gameObject()) : nullptr;
  if (!icon) return;
  auto shake = engine::DOShakeAnchorPos(icon, 1.3, {5, 1}, 50, 180, false, false);
  shake->SetEase(engine::Ease::Linear);
  m_GiftShake = engine::DOTween::Sequence();
  // The shake starts 1.5 s into the sequence and lasts 1.3 s, so each round is a 1.5 s rest and
  // then the shake, 2.8 s in all.
  m_GiftShake->Insert(1.5, shake);
  m_GiftShake->SetLoops(-1, engine::LoopType::Restart);
  m_GiftShake->SetTarget(m_GiftImage.get());
}

void Window_Store::OpenType(int index) {
  if (IsFreeChannel()) {
    if (m_FreePanel) m_FreePanel->ShowType(index);
    return;
  }
  // Forgetting the current tab makes Toggle_Sel treat any page index as a change. With tab 1
  // already shown, OpenType(1) therefore still runs the gold panel's Open again.
  toggleIndex = -1;
  Toggle_Sel(index);
}

void Window_Store::Btn_ToggleClick(int index) {
  SoundManager::PlayClick();
  OpenType(index);
}

engine::GameObject* Window_Store::Page(int index) const {
  switch (index) {
    case 0:
      return m_BuyHPPanel.get();
    case 1:
      return m_BuyGoldPanel.get();
    case 2:
      return m_BuyTipPanel.get();
    case 3:
      return m_BuyTicketPanel.get();
    case 4:
      return m_BuyGiftPanel.get();
    default:
      return nullptr;
  }
}

// Each page carries a panel component of its own type, hence the switch. An index outside 0 to 4,
// an unset page or a page without its component is passed over silently.
void Window_Store::OpenPanel(int index) {
  engine::GameObject* page = Page(index);
  if (!page) return;
  switch (index) {
    case 0:
      if (auto* p = page->GetComponent<StoreHpPanel>()) p->Open();
      break;
    case 1:
      if (auto* p = page->GetComponent<StoreGoldPanel>()) p->Open();
      break;
    case 2:
      if (auto* p = page->GetComponent<StoreTipPanel>()) p->Open();
      break;
    case 3:
      if (auto* p = page->GetComponent<StoreTicketsPanel>()) p->Open();
      break;
    case 4:
      if (auto* p = page->GetComponent<StoreGiftPanel>()) p->Open();
      break;
    default:
      break;
  }
}

// An index outside 0 to 4 leaves the pages as they are but is still stored; -1 matches no tab, so
// every highlight goes out.
void Window_Store::Toggle_Sel(int index) {
  if (index >= 0 && index <= 4 && index != toggleIndex) {
    // Open runs before the page is activated, so a panel's Open must not count on its page being
    // active.
    OpenPanel(index);
    for (int i = 0; i <= 4; ++i)
      if (engine::GameObject* page = Page(i)) page->SetActive(i == index);
  }
  toggleIndex = index;
  for (size_t i = 0; i < m_Toggle.size(); ++i) {
    engine::Button* tab = m_Toggle[i].get();
    auto* image = tab ? tab->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    // Finishes a tween still running on the tab image, which could otherwise overwrite the alpha
    // set next.
    engine::DOComplete(image);
    image->set_alpha(static_cast<int>(i) == index ? 1.0f : 0.0f);
  }
}

// Reaches the guided free item through the stamina page, whichever tab is showing, and does
// nothing if a link in that chain is missing.
void Window_Store::SetGuideBuyFree() {
  auto* panel = m_BuyHPPanel ? m_BuyHPPanel->GetComponent<StoreHpPanel>() : nullptr;
  if (panel && panel->m_GuideFreeItem) panel->m_GuideFreeItem->SetGuideBuyFree();
}

void Window_Store::BackSetGuideBuyFree() {
  auto* panel = m_BuyHPPanel ? m_BuyHPPanel->GetComponent<StoreHpPanel>() : nullptr;
  if (panel && panel->m_GuideFreeItem) panel->m_GuideFreeItem->BackSetGuideBuyFree();
}

void Window_Store::Btn_OpenAppraise() {
  WindowManager::Instance()->OpenWindow(WindowName::Window_Appraise);
}
