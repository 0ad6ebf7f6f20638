/*
 * Grants one day's reward and switches that day's marks. Granting and marking are separate steps:
 * GetSignGift changes the player's totals but no picture, so the caller also has to call
 * ShowAlreadySign.
 */
#include "game/shell/day_gift_item.h"

#include <string>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(DayGiftItem);

void DayGiftItem::Bind(engine::TypeBuilder<DayGiftItem>& b) {
  b.Field("m_GiftType", &DayGiftItem::m_GiftType)
      .Field("m_GetNum", &DayGiftItem::m_GetNum)
      .Field("m_ImageGet", &DayGiftItem::m_ImageGet)
      .Field("m_Text", &DayGiftItem::m_Text)
      .Field("m_GetNumText", &DayGiftItem::m_GetNumText)
      .Field("m_CanGetImg", &DayGiftItem::m_CanGetImg);
}

void DayGiftItem::Awake() {
  // Written once on waking, so a later change of m_GetNum does not reach the label.
  if (m_GetNumText) m_GetNumText->set_text("X" + std::to_string(m_GetNum));
}

namespace {
void Toast(const std::string& id, int n) {
  std::string text = LanguageManager::GetText(id);
  const std::string value = std::to_string(n);
  // The search resumes behind the inserted number, so that is never scanned again: "+{0}" with 20
  // becomes "+20" and the search goes on at index 3. A text with no placeholder is shown as it is.
  for (size_t at = text.find("{0}"); at != std::string::npos;
       at = text.find("{0}", at + value.size()))
    text.replace(at, 3, value);
  if (UIRoot* root = UIRoot::Instance()) root->ShowFloatingText(text);
}
}  // namespace

// Does not check for an earlier claim: each call adds m_GetNum again. The toast comes before the
// total changes, and only gold is reported to the analytics.
void DayGiftItem::GetSignGift() {
  const int n = m_GetNum;
  switch (m_GiftType) {
    case GiftType::Gift_HP:
      Toast("SYS1057", n);
      GameDataManager::set_HP(GameDataManager::HP() + n);
      break;
    case GiftType::Gift_Gold:
      Toast("110", n);
      GameDataManager::set_Gold(GameDataManager::Gold() + n);
      GameAnalysis::SignInGet(1, n);
      break;
    case GiftType::Gift_Tip:
      Toast("SYS1055", n);
      GameDataManager::set_TipNum(GameDataManager::TipNum() + n);
      break;
    case GiftType::Gift_Ticket:
      Toast("128", n);
      GameDataManager::set_Tickets(GameDataManager::Tickets() + n);
      break;
  }
}

void DayGiftItem::ShowAlreadySign() {
  if (m_ImageGet) m_ImageGet->gameObject()->SetActive(true);
}

void DayGiftItem::ShowCanGet() {
  if (m_CanGetImg) m_CanGetImg->gameObject()->SetActive(true);
}

void DayGiftItem::Clear() {
  if (m_ImageGet) m_ImageGet->gameObject()->SetActive(false);
  if (m_Text) m_Text->gameObject()->SetActive(true);
  if (m_CanGetImg) m_CanGetImg->gameObject()->SetActive(false);
}
