/*
 * Opens the entries wired into each store tab and handles the few extras a tab has: an overlay, an
 * owned note or a pointing hand. Each page's Open passes its list to OpenAll, and the entries then
 * read their own state. The gift page also listens for a notification while it exists, so its note
 * can appear without the page being opened again.
 */
#include "game/shell/store/store_panels.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/shell/store/store_free_weak_guide.h"
#include "game/shell/store/store_hp_item.h"
#include "game/shell/store/store_item.h"
#include "game/shell/store/store_tickets_item.h"
#include "game/shell/store/store_tip_item.h"
#include "game/state/game_data_manager.h"
#include "game/state/setting_keys.h"

ZK_REGISTER_COMPONENT(StoreHpPanel);
ZK_REGISTER_COMPONENT(StoreGoldPanel);
ZK_REGISTER_COMPONENT(StoreTipPanel);
ZK_REGISTER_COMPONENT(StoreTicketsPanel);
ZK_REGISTER_COMPONENT(StoreGiftPanel);
ZK_REGISTER_COMPONENT(StoreFreePanel);

namespace {
// Opens entries in list order and skips empty references, so a slot left unwired does not stop the
// ones after it.
template <class T>
void OpenAll(const std::vector<engine::Ref<T>>& items) {
  for (const auto& item : items)
    if (item) item->Open();
}
}  // namespace

void StoreHpPanel::Bind(engine::TypeBuilder<StoreHpPanel>& b) {
  b.Field("m_StoreHpItem", &StoreHpPanel::m_StoreHpItem)
      .Field("m_GuideFreeItem", &StoreHpPanel::m_GuideFreeItem);
}
void StoreHpPanel::Open() {
  OpenAll(m_StoreHpItem);
}

void StoreGoldPanel::Bind(engine::TypeBuilder<StoreGoldPanel>& b) {
  b.Field("m_StoreGoldItem", &StoreGoldPanel::m_StoreGoldItem);
}
void StoreGoldPanel::Open() {
  OpenAll(m_StoreGoldItem);
}

void StoreTipPanel::Bind(engine::TypeBuilder<StoreTipPanel>& b) {
  b.Field("m_StoreTipItem", &StoreTipPanel::m_StoreTipItem);
}
void StoreTipPanel::Open() {
  OpenAll(m_StoreTipItem);
}

void StoreTicketsPanel::Bind(engine::TypeBuilder<StoreTicketsPanel>& b) {
  b.Field("m_TicketsTipItem", &StoreTicketsPanel::m_TicketsTipItem)
      .Field("m_TipObj", &StoreTicketsPanel::m_TipObj)
      .Handler("Btn_TipClick", &StoreTicketsPanel::Btn_TipClick);
}
void StoreTicketsPanel::Open() {
  OpenAll(m_TicketsTipItem);
  // Runs after OpenAll, so the first entry is refreshed and then hidden on each opening. The empty
  // check must come first, because front() on an empty vector is undefined.
  if (!m_TicketsTipItem.empty() && m_TicketsTipItem.front())
    m_TicketsTipItem.front()->gameObject()->SetActive(false);
}
void StoreTicketsPanel::Btn_TipClick() {
  if (m_TipObj) m_TipObj->SetActive(true);
}

void StoreGiftPanel::Bind(engine::TypeBuilder<StoreGiftPanel>& b) {
  b.Field("m_StoreItem", &StoreGiftPanel::m_StoreItem)
      .Field("m_tipText", &StoreGiftPanel::m_tipText);
}
void StoreGiftPanel::Awake() {
  // Registered with this panel as the owner; OnDestroy removes by the same pointer, so the center
  // keeps no callback into a destroyed panel.
  NotificationCenter::Instance().addObserver(
      core::ObserverAction(this, &StoreGiftPanel::OnRefreshGiftAll), this,
      NotificationName::RefreshGiftAll);
}
void StoreGiftPanel::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}
void StoreGiftPanel::OnRefreshGiftAll(const std::any&) {
  ShowOwnedNote();
}
// This step can show the note but does not hide it: while the flag is unset, the object stays as
// it was.
void StoreGiftPanel::ShowOwnedNote() {
  if (m_tipText && GameDataManager::GetSetttingData(SettingKeys::BuyAllGift, false))
    m_tipText->SetActive(true);
}
void StoreGiftPanel::Open() {
  ShowOwnedNote();
  OpenAll(m_StoreItem);
}

void StoreFreePanel::Bind(engine::TypeBuilder<StoreFreePanel>& b) {
  b.Field("m_FreeItem", &StoreFreePanel::m_FreeItem)
      .Handler("OnValueVhanged", &StoreFreePanel::OnValueVhanged);
}
void StoreFreePanel::Open() {
  OpenAll(m_FreeItem);
}
void StoreFreePanel::ShowType(int type) {
  // The size test must come before the indexing. With two entries wired, type 2 is within 0 to 3
  // but is still refused here.
  if (type < 0 || type > 3 || type >= static_cast<int>(m_FreeItem.size()) || !m_FreeItem[type])
    return;
  // An entry without the guide component is left alone.
  if (auto* guide = m_FreeItem[type]->gameObject()->GetComponent<StoreFreeWeakGuide>())
    guide->ShowWeakGuide();
}
