/*
 * Keeps one number per wheel in m_MyKey and mirrors it in the text of the same index. CloseInit
 * sizes m_MyKey to the key with zeros; a trigger then turns one wheel and compares the whole
 * setting with the key. OpenInit writes the key itself into the texts and leaves m_MyKey alone.
 */
#include "game/investigation/lock_text_base.h"

#include <string>

#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/investigation/lock_digits.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(LockTextBase);

void LockTextBase::Bind(engine::TypeBuilder<LockTextBase>& b) {
  b.Field("m_Texts", &LockTextBase::m_Texts)
      .Field("m_Key", &LockTextBase::m_Key)
      .Field("m_MaxKey", &LockTextBase::m_MaxKey)
      .Field("m_MyKey", &LockTextBase::m_MyKey);
}

void LockTextBase::OpenInit() {
  for (size_t i = 0; i < m_Texts.size() && i < m_Key.size(); ++i)
    if (m_Texts[i]) m_Texts[i]->set_text(std::to_string(m_Key[i]));
  LockBase::OpenInit();
}

void LockTextBase::CloseInit() {
  m_MyKey.assign(m_Key.size(), 0);
  LockBase::CloseInit();
}

void LockTextBase::Btn_TriggerClick(int index) {
  // The bound is the setting, not the texts: a wheel without a text still turns and counts towards
  // the match.
  if (index < 0 || index >= static_cast<int>(m_MyKey.size())) return;
  SoundManager::PlayClick();
  m_MyKey[index] = lock_digits::Turn(m_MyKey[index], m_MaxKey);
  if (index < static_cast<int>(m_Texts.size()) && m_Texts[index])
    m_Texts[index]->set_text(std::to_string(m_MyKey[index]));
  if (lock_digits::Matches(m_MyKey, m_Key)) LockOpen();
}
