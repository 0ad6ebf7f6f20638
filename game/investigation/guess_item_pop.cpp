/*
 * Fills a card with a guess's name, description and picture, scales it open, and hands control
 * back through the callback given to ShowItemPop. isShow turns true when the opening tween ends,
 * and until then a tap on the background is ignored. The action button instead works at once: it
 * hides the card, makes sure the guess has a map entry, then runs the callback.
 */
#include "game/investigation/guess_item_pop.h"

#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(GuessItemPop);

namespace {
constexpr const char* kVerifyStep = "点击验证猜想";
}

void GuessItemPop::Bind(engine::TypeBuilder<GuessItemPop>& b) {
  b.Field("m_IconImage", &GuessItemPop::m_IconImage)
      .Field("m_NameText", &GuessItemPop::m_NameText)
      .Field("m_DesText", &GuessItemPop::m_DesText)
      .Field("m_BtnText", &GuessItemPop::m_BtnText)
      .Field("m_BtnTran", &GuessItemPop::m_BtnTran)
      .Field("m_PopTran", &GuessItemPop::m_PopTran)
      .Field("m_HpObj", &GuessItemPop::m_HpObj)
      .Handler("Btn_ActionClick", &GuessItemPop::Btn_ActionClick)
      .Handler("Btn_MaskBg", &GuessItemPop::Btn_MaskBg);
}

void GuessItemPop::ShowItemPop(const std::shared_ptr<GuessDataInfo>& guess, Action action) {
  OnBtnClick = std::move(action);
  m_GuessInfo = guess;
  isShow = false;
  gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  if (!guess) return;
  if (m_NameText) m_NameText->set_text(LanguageManager::GetText(guess->GuessName));
  if (m_DesText) m_DesText->set_text(LanguageManager::GetText(guess->GuessDescription));
  GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName), m_IconImage.get(),
                                 guess->GuessID);
  m_ItemData = GameDataManager::Instance().GetMissionGuessMapDataByID(guess->GuessID);
  // The tween can end after the card is gone, so its callback holds a Ref and tests it instead of
  // using a bare this.
  engine::Ref<GuessItemPop> self(this);
  auto opened = [self] {
    if (!self) return;
    self->isShow = true;
    if (GameDataManager::GetGuideData(kVerifyStep, false) || !self->m_BtnTran) return;
    if (Guide* guide = Guide::Instance())
      guide->InitClick(self->m_BtnTran.get(), 60, kVerifyStep, nullptr);
  };
  if (!m_PopTran) {
    opened();
    return;
  }
  // A reopened card may still be growing. The old tween is stopped before the scale returns to 0,
  // otherwise two tweens would drive the same scale.
  engine::DOKill(m_PopTran.get());
  m_PopTran->set_localScale({0, 0, 1});
  engine::DOScale(m_PopTran.get(), engine::Vector3{1, 1, 1}, 0.5)
      ->SetEase(engine::Ease::OutBack)
      ->OnComplete(opened);
}

void GuessItemPop::Btn_MaskBg() {
  if (!isShow) return;
  SoundManager::Instance()->PlayClickEffect();
  isShow = false;
  gameObject()->SetActive(false);
}

void GuessItemPop::Btn_ActionClick() {
  SoundManager::Instance()->PlayClickEffect();
  isShow = false;
  gameObject()->SetActive(false);
  // The callback is copied, so it stays alive through the call even if that call shows the card
  // again and replaces OnBtnClick.
  Action action = OnBtnClick;
  if (!action) return;
  auto& data = GameDataManager::Instance();
  // An entry is made just when the guess has none, so saved picks are kept, and it is there before
  // the callback runs.
  if (m_GuessInfo && !data.GetMissionGuessMapDataByID(m_GuessInfo->GuessID))
    data.NewGuessMap(m_GuessInfo->GuessID);
  action();
}
