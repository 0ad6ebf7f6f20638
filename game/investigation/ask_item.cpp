/*
 * Shows the question that belongs to one clue and carries out the paid asking of it. SetClueItem
 * stores the clue and picks the look for a known or an unknown suspect, and UpdateInfo then
 * switches between ask button and answer by StateAsk. Btn_Click charges stamina and marks the clue
 * as asked before any dialogue starts; it then finishes at once or leaves the last steps to the
 * dialogue's callback. The widget and that callback share the clue object.
 */
#include "game/investigation/ask_item.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/investigation/analyze_panel.h"
#include "game/investigation/analyze_rules.h"
#include "game/investigation/clue_item.h"
#include "game/investigation/game_factory.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(AskItem);

namespace {
bool StaminaGuideDone() {
  return GameDataManager::GetSetttingData("ShowGuideHP", false);
}
// The stamina tutorial waits while a question plays, and no longer.
void HoldStaminaGuide(bool hold) {
  // Once the tutorial has been shown the flag is not written at all, neither for a hold nor for a
  // release.
  if (!StaminaGuideDone()) GameDataManager::Instance().guideing = hold;
}
}  // namespace

void AskItem::Bind(engine::TypeBuilder<AskItem>& b) {
  b.Field("m_RoleImage", &AskItem::m_RoleImage)
      .Field("m_InfoBg", &AskItem::m_InfoBg)
      .Field("m_DesText", &AskItem::m_DesText)
      .Field("m_HpText", &AskItem::m_HpText)
      .Field("m_ActionBtn", &AskItem::m_ActionBtn)
      .Field("m_AnalyzePanel", &AskItem::m_AnalyzePanel)
      .Handler("Btn_Click", &AskItem::Btn_Click);
}

void AskItem::SetClueItem(ClueItem* clueItem) {
  m_ClueItem = engine::Ref<ClueItem>(clueItem);
  // A null item clears the clue, and the other methods then return early.
  m_ClueInfo = clueItem ? clueItem->m_Info : nullptr;
  if (!m_ClueInfo) return;
  // A replay shows 0 because Btn_Click skips the charge there.
  if (m_HpText) m_HpText->set_text(analyze_rules::IsReplay() ? "0" : m_ClueInfo->AskHp);
  if (m_ClueInfo->RoleID.empty()) return;
  if (GameDataManager::Instance().GetMissionRoleByID(m_ClueInfo->RoleID)) {
    if (m_RoleImage) {
      m_RoleImage->gameObject()->SetActive(true);
      GameFactory::ChangeImageSprite("commtex", m_RoleImage.get(), m_ClueInfo->RoleID + "Head");
    }
    if (m_InfoBg) m_InfoBg->SetActive(true);
    UpdateInfo();
    return;
  }
  if (m_ActionBtn) m_ActionBtn->SetActive(false);
  if (m_DesText) m_DesText->gameObject()->SetActive(false);
  if (m_InfoBg) m_InfoBg->SetActive(false);
  if (m_RoleImage) {
    m_RoleImage->gameObject()->SetActive(false);
    GameFactory::ChangeImageSprite("commtex", m_RoleImage.get(), "NoRole");
  }
}

void AskItem::ShowAnswer() {
  if (!m_DesText || !m_ClueInfo) return;
  auto reason = GameDataManager::Instance().GetMissionReasonByID(m_ClueInfo->ReasonID);
  m_DesText->set_text(reason ? LanguageManager::GetText(reason->DescribeID) : std::string());
}

void AskItem::UpdateInfo() {
  if (!m_ClueInfo) return;
  const bool asked = m_ClueInfo->StateAsk == 1;
  if (asked) ShowAnswer();
  if (m_DesText) m_DesText->gameObject()->SetActive(asked);
  if (m_ActionBtn) m_ActionBtn->SetActive(!asked);
}

void AskItem::Btn_Click() {
  SoundManager::Instance()->PlayClickEffect();
  // The StateAsk test keeps an answered clue from being charged again.
  if (m_Asking || !m_ClueInfo || m_ClueInfo->StateAsk == 1) return;
  auto& data = GameDataManager::Instance();
  // A suspect not met yet cannot be asked: nothing is charged.
  if (!data.GetMissionRoleByID(m_ClueInfo->RoleID)) return;
  if (!analyze_rules::IsReplay()) {
    const int price = analyze_rules::PriceOf(m_ClueInfo->AskHp);
    // Stamina equal to the price is enough: with 5 left and a price of 5 the question is asked and
    // 0 remains.
    if (GameDataManager::HP() < price) {
      if (auto* cw = Window_CW::OpenWindow()) cw->ShowHpNotEnough();
      return;
    }
    GameDataManager::set_HP(GameDataManager::HP() - price);
  }
  HoldStaminaGuide(true);
  // The local pointer keeps this clue alive and fixed, since SetClueItem may put another one into
  // m_ClueInfo while the dialogue plays.
  std::shared_ptr<Clue> clue = m_ClueInfo;
  clue->StateAsk = 1;
  data.AddReason(clue->ReasonID, true);
  if (clue->ChatID.empty()) {
    UpdateInfo();
    if (m_AnalyzePanel) m_AnalyzePanel->ShowConfirmImage(true);
    analyze_rules::CheckCase1SecondRoomGuide(clue->ID);
    HoldStaminaGuide(false);
  } else {
    m_Asking = true;
    // The callback may run after the widget is gone, so it reaches the widget through a reference
    // it can test.
    engine::Ref<AskItem> self(this);
    GameFactory::UnLockGuess(clue->ChatID, clue->GuessID, [self, clue] {
      if (self) {
        self->m_Asking = false;
        // Refreshes only if the widget still shows the clue that was asked; otherwise another
        // clue's view stays as it is.
        if (self->m_ClueInfo == clue) {
          self->UpdateInfo();
          if (self->m_AnalyzePanel) self->m_AnalyzePanel->ShowConfirmImage(true);
        }
      }
      SoundManager::Instance()->PlayEffect(SoundName::stamp_e);
      if (clue->ID == "1114")
        analyze_rules::CheckCase1SecondRoomGuide(clue->ID);
      else
        HoldStaminaGuide(false);
    });
  }
  // Runs without waiting for the dialogue: the text is filled in now, but its object is shown by
  // UpdateInfo.
  ShowAnswer();
  GameFactory::UnLockPanelByReasonID(clue->ReasonID);
  analyze_rules::CaseAnalyzeOk(clue->ID);
  NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshClueItem);
  data.SaveMissionClues();
}
