/*
 * Plays the effect at once and hands the music change to the delay runner, or makes it directly
 * when there is none.
 */
#include "game/shell/click_sound.h"

#include "core/timing/delay_call_action.h"
#include "engine/layout_fields.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(ClickSound);

void ClickSound::Bind(engine::TypeBuilder<ClickSound>& b) {
  b.Field("m_EffectSoundName", &ClickSound::m_EffectSoundName)
      .Field("m_BgSoundName", &ClickSound::m_BgSoundName);
}

void ClickSound::OnPointerClick(engine::PointerEventData&) {
  Click();
}

void ClickSound::Click() {
  SoundManager::Instance()->PlayEffect(m_EffectSoundName);
  // Copied to a local so the delayed lambda holds no pointer to this component, which may be gone
  // by then.
  SoundName bg = m_BgSoundName;
  auto later = [bg] { SoundManager::Instance()->PlayBGMAsync(bg, true); };
  if (DelayCallAction* d = DelayCallAction::Instance())
    d->DelayAction(0.1f, later);
  else
    later();
}
