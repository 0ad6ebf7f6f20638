/*
 * The text of m_Text is itself the typed entry, so there is no second buffer to keep in step with
 * the screen. Digits are appended until the entry is as long as the key, then BtnEnter either
 * empties it or opens the lock and gives the clues. The key handlers do nothing once m_Decided is
 * set or when there is no text.
 */
#include "game/investigation/lock_text_spr_click.h"

#include "engine/layout_fields.h"
#include "engine/text.h"
#include "engine/text_metrics.h"
#include "game/investigation/clue_gain.h"
#include "game/shell/ui_root.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(LockTextSprClick);

void LockTextSprClick::Bind(engine::TypeBuilder<LockTextSprClick>& b) {
  b.Field("m_Text", &LockTextSprClick::m_Text)
      .Field("m_Key", &LockTextSprClick::m_Key)
      .Field("m_GetClueNames", &LockTextSprClick::m_GetClueNames)
      .Handler("BtnEnter", &LockTextSprClick::BtnEnter)
      .Handler("Btn_Clear", &LockTextSprClick::Btn_Clear)
      .Handler("Btn_Delete", &LockTextSprClick::Btn_Delete);
}

std::string LockTextSprClick::Entry() const {
  return m_Text ? m_Text->text() : std::string();
}

void LockTextSprClick::OpenInit() {
  if (m_Text) m_Text->set_text(m_Key);
  LockBase::OpenInit();
}

void LockTextSprClick::CloseInit() {
  // The entry starts over whenever the close-up is made.
  if (m_Text) m_Text->set_text("");
  LockBase::CloseInit();
}

void LockTextSprClick::Btn_TriggerClick(int index) {
  // The keys are the ten digits.
  if (m_Decided || !m_Text || index < 0 || index > 9) return;
  m_Text->set_text(m_Text->text() + std::to_string(index));
  // Length is counted in code points: with the key "407", the digits 4 and 0 only extend the
  // entry, and the 7 makes it three long and has it checked.
  if (engine::TextMetrics::CodePointCount(m_Text->text()) >=
      engine::TextMetrics::CodePointCount(m_Key))
    BtnEnter();
}

void LockTextSprClick::BtnEnter() {
  if (m_Decided || !m_Text) return;
  if (m_Text->text() != m_Key) {
    m_Text->set_text("");
    return;
  }
  LockOpen();
  GameDataManager::Instance().AddClues(m_GetClueNames);
  if (!m_GetClueNames.empty())
    if (auto* root = UIRoot::Instance()) root->ShowGetClueEffect(m_GetClueNames);
}

void LockTextSprClick::Btn_Clear() {
  if (m_Decided || !m_Text) return;
  m_Text->set_text("");
}

void LockTextSprClick::Btn_Delete() {
  if (m_Decided || !m_Text) return;
  std::string text = m_Text->text();
  // Removing one byte removes one whole character here, because the keys type only the digits 0 to
  // 9.
  if (!text.empty()) text.pop_back();
  m_Text->set_text(text);
}
