/*
 * Shows health against its maximum, with a countdown while it is below that. Notifications and
 * enabling refresh the count, while Update drives the countdown. The BuyAllHP setting overrides
 * both with the infinity mark and no countdown.
 */
#include "game/shell/counters/hp_item.h"

#include <string>

#include "core/events/notification_center.h"
#include "core/zelkor_tools_time.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/shell/counters/counter_taps.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(HpItem);

namespace {
bool AllHpBought() {
  return GameDataManager::GetSetttingData("BuyAllHP", false);
}
}  // namespace

void HpItem::Bind(engine::TypeBuilder<HpItem>& b) {
  b.Field("m_Text", &HpItem::m_Text)
      .Field("m_TimeText", &HpItem::m_TimeText)
      .Field("m_TimeObj", &HpItem::m_TimeObj);
}

void HpItem::Awake() {
  NotificationCenter::Instance().addObserver(core::ObserverAction(this, &HpItem::RefreshHP), this,
                                             NotificationName::RefreshHP);
}

void HpItem::Start() {
  AddStoreTap(gameObject(), 0);
}

void HpItem::OnEnable() {
  RefreshHP({});
}

void HpItem::RefreshHP(const std::any&) {
  if (AllHpBought()) {
    if (m_Text) m_Text->set_text(kInfinity);
    if (m_TimeObj) m_TimeObj->SetActive(false);
    isShowTime = true;
    return;
  }
  if (m_Text)
    m_Text->set_text(std::to_string(GameDataManager::HP()) + "/" +
                     std::to_string(GameDataManager::maxHp));
}

void HpItem::Update() {
  if (!m_TimeObj || AllHpBought()) {
    // Update runs each frame, so the object is switched off only if it is still active.
    if (m_TimeObj && m_TimeObj->activeSelf()) m_TimeObj->SetActive(false);
    return;
  }
  // The timer restarts at 1 after each refresh: with frames of 0.25 it falls to 0.75, 0.5, 0.25
  // and 0, so every fourth frame refreshes.
  if (OnceTimer > 0) {
    OnceTimer -= static_cast<float>(engine::Time::deltaTime());
    if (OnceTimer > 0) return;
    OnceTimer = 0;
  }
  RefreshTime();
  OnceTimer = 1;
}

void HpItem::RefreshTime() {
  if (GameDataManager::HP() < GameDataManager::maxHp) {
    if (m_TimeObj && !m_TimeObj->activeSelf()) {
      m_TimeObj->SetActive(true);
      isShowTime = true;
    }
    // The text shows what is left: an mfOverTime 90 beyond the current timestamp passes 90 to
    // FormatTime.
    if (m_TimeText)
      m_TimeText->set_text(Zelkor::SDK::Tools::FormatTime(GameDataManager::mfOverTime -
                                                          Zelkor::SDK::Tools::Timestamp()));
  } else if (isShowTime) {
    // The flag lets this run once when health fills up; later ticks at full health skip it.
    if (m_TimeObj) m_TimeObj->SetActive(false);
    isShowTime = false;
  }
}
