#pragma once
// Music and effects from the bundle "sounds": one music source and one
// effect source on the game's root object. Only what the boot, the title
// screen and the hub use so far.
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class AudioSource;
}

class SoundManager : public engine::Behaviour {
  ZK_COMPONENT(SoundManager, engine::Behaviour)
 public:
  // Made on first use on the game's root object.
  static SoundManager* Instance();
  // True when the manager was made (the boot's pause handler asks).
  static bool Exists();

  void Init();
  // An effect, heard only while sound is on.
  void PlayEffect(const std::string& name);
  void PlayClick() { PlayEffect("button"); }
  // Starts a music track (kept and resumed when sound is switched on).
  void PlayBGMAsync(const std::string& name, bool loop = true);
  // Resumes the current music when sound is on.
  void PlayBGM();
  void PauseBGM();

  std::string m_NowPlayBgName;
  engine::Ref<engine::AudioSource> m_ASBGM;
  engine::Ref<engine::AudioSource> m_ASEffect;
  // Effects asked for, newest last (the log of a headless run).
  int effectCount = 0;
  std::string lastEffect;
};
