/*
 * Shows the hint count by reading GameDataManager afresh on each refresh, so the text holds no
 * state of its own that could drift from the store.
 */
#include "game/shell/counters/tip_item.h"

#include <string>

#include "core/events/notification_center.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/counters/counter_taps.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(TipItem);

void TipItem::Bind(engine::TypeBuilder<TipItem>& b) {
  b.Field("m_TipNumText", &TipItem::m_TipNumText);
}

void TipItem::Awake() {
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &TipItem::RefreshTip), this,
                                             NotificationName::RefreshTipNum);
}

void TipItem::Start() {
  AddStoreTap(gameObject(), 2);
}

void TipItem::OnEnable() {
  // A notification and an enable share this one path; the argument is unused, so an empty one
  // serves.
  RefreshTip({});
}

void TipItem::OnDestroy() {
  // Undoes the registration made in Awake, which refers to this object.
  NotificationCenter::Instance().RemoveObserver(this);
}

void TipItem::RefreshTip(const std::any&) {
  if (!m_TipNumText) return;
  m_TipNumText->set_text(GameDataManager::GetSetttingData("BuyAllTip", false)
                             ? std::string(kInfinity)
                             : std::to_string(GameDataManager::TipNum()));
}
