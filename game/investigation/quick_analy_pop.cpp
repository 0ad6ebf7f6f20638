/*
 * Offers to end, for gold, the running analysis that is due first. ShowSelPop picks the clue,
 * keeps the caller's action and calls FixedUpdate once, so time and price are right before the
 * first tick. FixedUpdate keeps them current and completes by itself when the analysis has ended.
 * Btn_QuickcComplete charges PriceNow, ends the analysis and runs the action a moment later.
 */
#include "game/investigation/quick_analy_pop.h"

#include "core/timing/delay_call_action.h"
#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/analyze_rules.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(QuickAnalyPop);

void QuickAnalyPop::Bind(engine::TypeBuilder<QuickAnalyPop>& b) {
  b.Field("m_PopTran", &QuickAnalyPop::m_PopTran)
      .Field("m_IconImage", &QuickAnalyPop::m_IconImage)
      .Field("m_NameText", &QuickAnalyPop::m_NameText)
      .Field("m_TimeText", &QuickAnalyPop::m_TimeText)
      .Field("m_NeedGoldText", &QuickAnalyPop::m_NeedGoldText)
      .Field("m_ImageGoldIcon", &QuickAnalyPop::m_ImageGoldIcon)
      .Field("m_FreeText", &QuickAnalyPop::m_FreeText)
      .Handler("Btn_QuickcComplete", &QuickAnalyPop::Btn_QuickcComplete)
      .Handler("Btn_ClosePop", &QuickAnalyPop::Btn_ClosePop);
}

bool QuickAnalyPop::IsShown() const {
  return gameObject()->activeSelf();
}

void QuickAnalyPop::ShowPrice(int price) {
  // The number shown is also the one PriceNow charges, so it is stored together with the labels. A
  // price of 0 swaps the gold icon and number for the free label.
  speedUpAnalyzeGold = price;
  const bool free = price <= 0;
  if (m_ImageGoldIcon) m_ImageGoldIcon->SetActive(!free);
  if (m_NeedGoldText) {
    m_NeedGoldText->gameObject()->SetActive(!free);
    m_NeedGoldText->set_text(std::to_string(price));
  }
  if (m_FreeText) m_FreeText->SetActive(free);
}

void QuickAnalyPop::ShowSelPop(std::function<void()> action) {
  if (m_ImageGoldIcon) m_ImageGoldIcon->SetActive(true);
  if (m_NeedGoldText) m_NeedGoldText->gameObject()->SetActive(true);
  if (m_FreeText) m_FreeText->SetActive(false);
  m_Action = std::move(action);
  m_ClueInfo = GameDataManager::Instance().GetAnalyzeingLeastFinishTime();
  // With no running analysis there is nothing to offer: the pop-up hides and the action is not run
  // here.
  if (!m_ClueInfo) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  if (m_PopTran) {
    // A tween left from an earlier opening would fight the new one over the same scale, so it is
    // killed before the scale returns to zero.
    engine::DOKill(m_PopTran.get());
    m_PopTran->set_localScale({0, 0, 1});
    engine::DOScale(m_PopTran.get(), 1.0f, 0.5)->SetEase(engine::Ease::OutBack);
  }
  SetImageSprite(MissionNameText(MissionManager::nowMissionName), m_IconImage.get(),
                 m_ClueInfo->ID);
  if (m_NameText) m_NameText->set_text(LanguageManager::GetText(m_ClueInfo->NameID));
  FixedUpdate();
}

// Checked again at the moment of payment: an ended analysis or the free rule gives 0, otherwise
// the price is the one last shown to the player.
int QuickAnalyPop::PriceNow() const {
  if (!m_ClueInfo || !m_ClueInfo->IsAnalyze) return 0;
  if (analyze_rules::FinishNowIsFree()) return 0;
  return speedUpAnalyzeGold;
}

void QuickAnalyPop::FixedUpdate() {
  if (!IsShown()) return;
  if (!m_ClueInfo || !m_ClueInfo->IsAnalyze) {
    // It ended while the pop-up was open: the place is free at no cost.
    Btn_QuickcComplete();
    return;
  }
  int64_t t = analyze_rules::WholeSecondsLeft(analyze_rules::RemainingSeconds(*m_ClueInfo));
  std::string text = analyze_rules::CountdownText(t);
  // The countdown is in whole seconds, so many ticks give the same string; the text is set only
  // when it differs.
  if (m_TimeText && m_TimeText->text() != text) m_TimeText->set_text(text);
  const int price = analyze_rules::FinishNowGold(t);
  // The second test catches labels that disagree with an unchanged price. ShowSelPop puts the
  // labels back to paid but keeps the stored price: if that is 0 and the new price is 0 too, only
  // the hidden free label reveals that ShowPrice(0) is due.
  if (price != speedUpAnalyzeGold || (m_FreeText && m_FreeText->activeSelf() != (price <= 0)))
    ShowPrice(price);
}

void QuickAnalyPop::Btn_QuickcComplete() {
  SoundManager::Instance()->PlayClickEffect();
  if (!m_ClueInfo) return;
  const int price = PriceNow();
  // Too little gold leaves the clue, the action and the pop-up as they are, so the player can
  // press again later. With 30 gold and a price of 50 nothing is deducted.
  if (GameDataManager::Gold() < price) {
    if (auto* cw = Window_CW::OpenWindow()) cw->ShowGoldNotEnough();
    return;
  }
  if (price > 0) GameDataManager::set_Gold(GameDataManager::Gold() - price);
  // Taking the clue out of the member makes a second press return early instead of charging twice.
  // The local pointer keeps the clue alive for its ID below.
  std::shared_ptr<Clue> clue = std::move(m_ClueInfo);
  m_ClueInfo.reset();
  // Only an analysis that is still running is cut short and saved; one that ended by itself needs
  // no change.
  if (clue->IsAnalyze) {
    clue->ReasoningFinishTime = -1;
    GameDataManager::Instance().SaveMissionClues();
  }
  Btn_ClosePop();
  std::function<void()> action = std::move(m_Action);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly to keep the
  // action from running again.
  m_Action = nullptr;
  if (action) DelayCallAction::Instance()->DelayStart(0.1f, std::move(action));
  if (price > 0) GameAnalysis::OnPurchase("加速分析_" + clue->ID, 1, price);
}

void QuickAnalyPop::Btn_ClosePop() {
  SoundManager::Instance()->PlayClickEffect();
  gameObject()->SetActive(false);
}
