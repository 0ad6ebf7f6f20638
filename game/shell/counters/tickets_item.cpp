/*
 * Shows the ticket count through one method, RefreshTip, which both the notification and OnEnable
 * lead to. The count stays in GameDataManager and no copy is kept here.
 */
#include "game/shell/counters/tickets_item.h"

#include <string>

#include "core/events/notification_center.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/counters/counter_taps.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(TicketsItem);

void TicketsItem::Bind(engine::TypeBuilder<TicketsItem>& b) {
  b.Field("m_TipNumText", &TicketsItem::m_TipNumText);
}

void TicketsItem::Awake() {
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &TicketsItem::RefreshTip),
                                             this, NotificationName::RefreshTicketNum);
}

void TicketsItem::Start() {
  AddStoreTap(gameObject(), 3);
}

void TicketsItem::OnEnable() {
  // Fills the text without waiting for a notification; the empty argument will do, as RefreshTip
  // ignores it.
  RefreshTip({});
}

void TicketsItem::OnDestroy() {
  // Pairs with addObserver in Awake, whose registration points at this object.
  NotificationCenter::Instance().RemoveObserver(this);
}

void TicketsItem::RefreshTip(const std::any&) {
  if (!m_TipNumText) return;
  m_TipNumText->set_text(GameDataManager::GetSetttingData("BuyAllTickets", false)
                             ? std::string(kInfinity)
                             : std::to_string(GameDataManager::Tickets()));
}
