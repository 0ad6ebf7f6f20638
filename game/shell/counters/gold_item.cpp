/*
 * Shows the player's gold as text. Awake subscribes RefreshGlod to its notification, Start adds
 * the store tap, and OnEnable refreshes without waiting for a notification.
 */
#include "game/shell/counters/gold_item.h"

#include <string>

#include "core/events/notification_center.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/counters/counter_taps.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(GoldItem);

void GoldItem::Bind(engine::TypeBuilder<GoldItem>& b) {
  b.Field("m_GlodText", &GoldItem::m_GlodText);
}

void GoldItem::Awake() {
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &GoldItem::RefreshGlod),
                                             this, NotificationName::RefreshGlod);
}

void GoldItem::Start() {
  AddStoreTap(gameObject(), 1);
}

void GoldItem::OnEnable() {
  // The empty argument is enough, since RefreshGlod ignores it and reads the gold from
  // GameDataManager.
  RefreshGlod({});
}

void GoldItem::RefreshGlod(const std::any&) {
  if (m_GlodText) m_GlodText->set_text(std::to_string(GameDataManager::Gold()));
}
