#pragma once
// On a button: a tap plays an effect and, a tenth of a second later,
// switches the music.
#include "engine/component.h"
#include "engine/event_handlers.h"
#include "game/shell/sound_name.h"

class ClickSound : public engine::Behaviour, public engine::IPointerClickHandler {
  ZK_COMPONENT(ClickSound, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ClickSound>& b);

  SoundName m_EffectSoundName = SoundName::none;
  SoundName m_BgSoundName = SoundName::none;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  // The tap's work, for callers without a pointer.
  void Click();
};
