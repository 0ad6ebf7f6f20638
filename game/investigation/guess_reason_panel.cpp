/*
 * Shows one guess with its texts, its price and its reasoning map, and takes the HP payment before
 * a check. Open reuses the current map if it belongs to the same guess and otherwise replaces it,
 * then links the map back to the panel. From there the map drives the panel: it switches the
 * verify button and swaps the texts as nodes are tapped. The panel in turn passes a paid tap on to
 * the map's Verify.
 */
#include "game/investigation/guess_reason_panel.h"

#include "core/events/notification_center.h"
#include "engine/button.h"
#include "engine/debug.h"
#include "engine/dotween.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/investigation/analyze_rules.h"
#include "game/investigation/case_progress.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guess_reason_map.h"
#include "game/investigation/prefab_layouts.h"
#include "game/investigation/reason_sel_pop.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(GuessReasonPanel);

void GuessReasonPanel::Bind(engine::TypeBuilder<GuessReasonPanel>& b) {
  b.Field("m_ReasonSelPop", &GuessReasonPanel::m_ReasonSelPop)
      .Field("m_IconImage", &GuessReasonPanel::m_IconImage)
      .Field("m_NameText", &GuessReasonPanel::m_NameText)
      .Field("m_DesText", &GuessReasonPanel::m_DesText)
      .Field("m_BtnText", &GuessReasonPanel::m_BtnText)
      .Field("m_HPText", &GuessReasonPanel::m_HPText)
      .Field("m_ActionBtnObj", &GuessReasonPanel::m_ActionBtnObj)
      .Field("m_VerifyScuImage", &GuessReasonPanel::m_VerifyScuImage)
      .Field("m_RedIcon", &GuessReasonPanel::m_RedIcon)
      .Field("m_MapParent", &GuessReasonPanel::m_MapParent)
      .Handler("Btn_Verify", &GuessReasonPanel::Btn_Verify)
      .Handler("Btn_Help", &GuessReasonPanel::Btn_Help)
      .Handler("Btn_Close", &GuessReasonPanel::Btn_Close);
}

void GuessReasonPanel::Awake() {
  // Registered with this panel as the owner, the key by which OnDestroy removes it; an observer
  // left behind would be called on a destroyed panel.
  NotificationCenter::Instance().addObserver(
      core::ObserverAction(this, &GuessReasonPanel::OnNotify), this,
      NotificationName::RefreshRedIcon);
}

void GuessReasonPanel::Start() {
  // A refresh posted before the panel existed did not reach it, so the first state of the red icon
  // is worked out here.
  OnNotify();
}

void GuessReasonPanel::OnDestroy() {
  NotificationCenter::Instance().RemoveObserver(this);
}

// One new guess in the mission is enough to show the icon; null entries are skipped.
void GuessReasonPanel::OnNotify(const std::any&) {
  bool anyNew = false;
  for (const auto& g : GameDataManager::Instance().GetMissionGuess())
    anyNew = anyNew || (g && g->isNew);
  if (m_RedIcon) m_RedIcon->SetActive(anyNew);
}

void GuessReasonPanel::Open(const std::shared_ptr<GuessDataInfo>& guess) {
  gameObject()->SetActive(true);
  m_GuessInfo = guess;
  if (!guess) return;
  if (m_HPText) m_HPText->set_text(analyze_rules::IsReplay() ? "0" : guess->VerificationHp);
  GuessReasonMap* map = m_GuessReasonMap.get();
  if (!map || !map->m_GuessInfo || map->m_GuessInfo->GuessID != guess->GuessID) {
    // One map at a time: the old one goes before the new one is made.
    if (map) engine::DestroyImmediate(map->gameObject());
    // Emptied before the new map is made, so a failed creation leaves no map behind and Btn_Verify
    // does nothing.
    m_GuessReasonMap = engine::Ref<GuessReasonMap>();
    engine::GameObject* parent = m_MapParent ? m_MapParent.get() : gameObject();
    engine::GameObject* made = InstantiatePrefab(guess->GuessID, parent);
    map = made ? made->GetComponent<GuessReasonMap>() : nullptr;
    // Covers a layout that could not be made and one without the map component. The guess's texts
    // still appear, with the button visible but disabled.
    if (!map) {
      engine::Debug::LogError("猜想推理图缺失: " + guess->GuessID);
      if (made) engine::DestroyImmediate(made);
      SetActionBtnActive(true, false);
      SetActionBtnEnabled(false);
      ShowGuessInfo();
      return;
    }
    if (auto* rt = engine::RectTransform::Of(made)) rt->set_anchoredPosition({-100, 0});
    m_GuessReasonMap = engine::Ref<GuessReasonMap>(map);
  }
  // The link must be set before the map opens: its Open calls UpdateActionBtn, which returns early
  // without a panel and would leave the button in its former state.
  map->m_GuessReasonPanel = engine::Ref<GuessReasonPanel>(this);
  map->Open(guess, m_ReasonSelPop.get());
  ShowGuessInfo();
}

void GuessReasonPanel::ShowGuessInfo() {
  if (!m_GuessInfo) return;
  if (m_NameText) m_NameText->set_text(LanguageManager::GetText(m_GuessInfo->GuessName));
  if (m_DesText) m_DesText->set_text(LanguageManager::GetText(m_GuessInfo->GuessDescription));
  GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName), m_IconImage.get(),
                                 m_GuessInfo->GuessID);
}

// Puts a reason's texts in place of the guess's until ShowGuessInfo restores them. An unknown id
// changes nothing.
void GuessReasonPanel::ShowReasonInfo(const std::string& reasonID) {
  auto reason = GameDataManager::Instance().GetReasonById(reasonID);
  if (!reason) return;
  if (m_NameText) m_NameText->set_text(LanguageManager::GetText(reason->NameID));
  if (m_DesText) m_DesText->set_text(LanguageManager::GetText(reason->DescribeID));
  // The picture's name is the id without its first letter, so "R1114" asks for "1114".
  GameFactory::ChangeImageSprite(MissionNameText(MissionManager::nowMissionName), m_IconImage.get(),
                                 reasonID.substr(1));
}

// Button and verified mark exclude each other: true shows the button, false the mark. The
// animation needs active false and showAnim true, which the map passes right after a success;
// reopening a verified guess shows the mark still.
void GuessReasonPanel::SetActionBtnActive(bool active, bool showAnim) {
  if (m_ActionBtnObj) m_ActionBtnObj->SetActive(active);
  if (!m_VerifyScuImage) return;
  m_VerifyScuImage->gameObject()->SetActive(!active);
  if (active || !showAnim) return;
  if (auto* rt = engine::RectTransform::Of(m_VerifyScuImage->gameObject())) {
    engine::DOKill(rt);
    // Starts oversized and shrinks to 148 by 140 in half a second. InBack first swings a little
    // the other way, so the mark grows slightly past 350 before it drops.
    rt->set_sizeDelta({350, 350});
    engine::DOSizeDelta(rt, {148, 140}, 0.5)->SetEase(engine::Ease::InBack);
  }
}

void GuessReasonPanel::SetActionBtnEnabled(bool enabled) {
  if (m_ActionBtnObj)
    if (auto* button = m_ActionBtnObj->GetComponent<engine::Button>())
      button->set_interactable(enabled);
  // The mark is hidden whatever enabled is, so this call belongs to guesses that are not verified
  // yet and must not follow SetActionBtnActive(false, ...).
  if (m_VerifyScuImage) m_VerifyScuImage->gameObject()->SetActive(false);
}

void GuessReasonPanel::UpdateMap() {
  if (m_GuessReasonMap) m_GuessReasonMap->UpdateMap();
}

// Charges for the check and starts it. With a price of 3, HP 10 becomes 7 and HP 3 becomes 0,
// while HP 2 opens the not-enough window and nothing is taken or checked. A replay skips the
// payment, matching the "0" shown by Open.
void GuessReasonPanel::Btn_Verify() {
  SoundManager::Instance()->PlayClickEffect();
  GuessReasonMap* map = m_GuessReasonMap.get();
  // A second tap while a check runs would pay and check again.
  if (!map || !m_GuessInfo || map->IsVerifyOver) return;
  if (!analyze_rules::IsReplay()) {
    const int price = case_progress::PriceOf(m_GuessInfo->VerificationHp,
                                             "VerificationHp " + m_GuessInfo->GuessID);
    if (GameDataManager::HP() < price) {
      if (auto* cw = Window_CW::OpenWindow()) cw->ShowHpNotEnough();
      return;
    }
    // Paid before the outcome is known; the map's check gives nothing back for a wrong answer.
    GameDataManager::set_HP(GameDataManager::HP() - price);
  }
  map->Verify();
}

void GuessReasonPanel::Btn_Help() {
  SoundManager::Instance()->PlayClickEffect();
  if (auto* tip = Window_UnLockTip::OpenWindow()) tip->ShowVerifyTip(nullptr);
}

void GuessReasonPanel::Btn_Close() {
  SoundManager::Instance()->PlayClickEffect();
  // The panel is hidden, not destroyed, so its map survives and Open can reuse it for the same
  // guess. The callback runs last, when the panel is already out of the way.
  gameObject()->SetActive(false);
  if (OnCloseCallBack) OnCloseCallBack();
}
