/*
 * Runs digit wheels shown as strips that scroll to the chosen digit. A solving tap calls OnSolved
 * at once and OnRolledOpen when the strip has stopped. The base class opens the lock and starts a
 * chat in the second step, while LockSliderTextGetClube hands out a clue in the first and just
 * opens in the second.
 */
#include "game/investigation/lock_slider_text.h"

#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/investigation/clue_gain.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/lock_digits.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(LockSliderText);
ZK_REGISTER_COMPONENT(LockSliderTextGetClube);

namespace {
constexpr double kRoll = 0.1;
// The line the strip lock of case 2 says once it opens.
constexpr const char* kOpenedParagraph = "SS2032";
}  // namespace

void LockSliderText::Bind(engine::TypeBuilder<LockSliderText>& b) {
  b.Field("m_ContentTrans", &LockSliderText::m_ContentTrans)
      .Field("m_Key", &LockSliderText::m_Key)
      .Field("m_MaxKey", &LockSliderText::m_MaxKey)
      .Field("m_ItemSpace", &LockSliderText::m_ItemSpace)
      .Field("m_MyKey", &LockSliderText::m_MyKey);
}

void LockSliderTextGetClube::Bind(engine::TypeBuilder<LockSliderTextGetClube>& b) {
  b.Field("m_UnLockGetClue", &LockSliderTextGetClube::m_UnLockGetClue);
}

void LockSliderText::OpenInit() {
  for (size_t i = 0; i < m_ContentTrans.size() && i < m_Key.size(); ++i) {
    auto* strip = m_ContentTrans[i].get();
    if (!strip) continue;
    auto pos = strip->anchoredPosition();
    // A digit stands at its value times the spacing: with 60 units per item, digit 3 puts the
    // strip at y 180.
    pos.y = m_ItemSpace * static_cast<float>(m_Key[i]);
    strip->set_anchoredPosition(pos);
  }
  LockBase::OpenInit();
}

void LockSliderText::CloseInit() {
  // One wheel per key digit, all at 0; taps on triggers past the key's length then fail the range
  // check.
  m_MyKey.assign(m_Key.size(), 0);
  LockBase::CloseInit();
}

void LockSliderText::Btn_TriggerClick(int index) {
  if (m_Decided || index < 0 || index >= static_cast<int>(m_MyKey.size())) return;
  if (auto* sound = SoundManager::Instance()) sound->PlayEffect(SoundName::button);
  // With ten digits a 9 turns to 0, and the strip rolls back to y 0.
  m_MyKey[index] = lock_digits::Turn(m_MyKey[index], m_MaxKey);
  const bool solved = lock_digits::Matches(m_MyKey, m_Key);
  // Decided now: taps during the last roll would turn the wheels past the key.
  if (solved) {
    m_Decided = true;
    OnSolved();
  }
  engine::RectTransform* strip =
      index < static_cast<int>(m_ContentTrans.size()) ? m_ContentTrans[index].get() : nullptr;
  if (!strip) {
    // Without a strip there is no roll to wait for, so the lock opens now.
    if (solved) OnRolledOpen();
    return;
  }
  auto roll = engine::DOAnchorPosY(strip, m_ItemSpace * static_cast<float>(m_MyKey[index]), kRoll);
  if (!solved) return;
  engine::Ref<LockSliderText> self(this);
  roll->OnComplete([self] {
    if (self) self->OnRolledOpen();
  });
}

void LockSliderText::OnRolledOpen() {
  LockOpen();
  GameFactory::StartChat(kOpenedParagraph, nullptr, true);
}

void LockSliderTextGetClube::OnSolved() {
  // A lock may have no clue set; it still opens after the roll.
  if (m_UnLockGetClue.empty()) return;
  GameDataManager::Instance().AddClue(m_UnLockGetClue, true);
  GameDataManager::SaveOperationData("GetClue" + m_UnLockGetClue, "1");
  ShowCluesGained({m_UnLockGetClue});
}

void LockSliderTextGetClube::OnRolledOpen() {
  LockOpen();
}
