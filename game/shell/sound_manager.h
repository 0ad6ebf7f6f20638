#pragma once
// Music and effects from the bundle "sounds": one looping music source and
// one effect source that overlaps, on the game's root object. Clips are
// kept once loaded, music and effects in separate caches. Nothing is loaded
// or played while the player's sound setting is off.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "game/shell/sound_name.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
}  // namespace engine
class LoadAssetOperationBase;

class SoundManager : public engine::Behaviour {
  ZK_COMPONENT(SoundManager, engine::Behaviour)
 public:
  // Made on first use on the game's root object.
  static SoundManager* Instance();
  // True when the manager was made (the boot's pause handler asks).
  static bool Exists();

  // Once, from the canvas root's set-up: the listener and the sources, the
  // ad-closed hook and the early load of "dierole_s".
  void Init();

  // Music by name; a track already playing under that name goes on.
  void PlayBGM(SoundName name, bool isLoop);
  void PlayBGM(const std::string& SoundName, bool isLoop);
  // The same, loading the clip in the background when it is not cached yet.
  void PlayBGMAsync(SoundName soundName, bool isLoop);
  void PlayBGMAsync(const std::string& name, bool isLoop = true);
  // Resumes the music where it was paused.
  void PlayBGM();
  void PauseBGM();
  void StopBGM();

  // The detective room's tracks: a random one, and the next one (5 wraps to 1).
  void PlayDetectiveBGM();
  void PlayNextDetectiveBGM();
  void LoadDetectiveBGM();

  void PlayEffect(SoundName name);
  void PlayEffect(const std::string& SoundName);
  void PlayClickEffect();
  // The click of nearly every button.
  static void PlayClick();

  // The second music channel plays nothing (some callers still use it).
  void PlayBGM2Async(SoundName) {}
  void PlayBGM2(const std::string&) {}
  void PlayBGM2() {}
  void PauseBGM2() {}
  void StopBGM2() {}

  engine::Ref<engine::AudioListener> m_AudioListener;
  engine::Ref<engine::AudioSource> m_ASBGM;
  engine::Ref<engine::AudioSource> m_ASBGM2;
  engine::Ref<engine::AudioSource> m_ASEffect;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> m_ACDic;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> m_ACEffectDic;
  std::string m_NowPlayBgName;
  int detectiveIndex = 0;

  // Effects asked for (heard or not), newest last: a headless run's record.
  int effectCount = 0;
  std::string lastEffect;

  // The sources exist from the start, so pausing works before Init.
  void Awake() override { EnsureSources(); }
  void Update() override;
  void OnDestroy() override;

 private:
  static bool SoundOn();
  // The music start decision shared by both PlayBGM overloads.
  void PlayMusic(const std::string& name, bool isLoop);
  void EnsureSources();
  std::shared_ptr<engine::AudioClip> MusicClip(const std::string& name);
  // Background loads waiting for their clip, polled each frame.
  std::vector<std::shared_ptr<LoadAssetOperationBase>> m_Pending;
  bool m_EarlyLoadStarted = false;
  std::mutex m_ACDicLock;
};
