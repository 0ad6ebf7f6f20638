/*
 * Plays the game's looping music and its one-shot effects from the sounds bundle. Music requests
 * end in PlayMusic, which takes its clip from m_ACDic through MusicClip; PlayBGMAsync fills that
 * cache first so that the load does not block. Effects have a cache of their own and a separate
 * source. The sound setting is checked when playback is requested, and audio sources are created
 * on demand. Loads in progress are held in m_Pending until Update sees them finished.
 */
#include "game/shell/sound_manager.h"

#include <cstdlib>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/shell_host.h"
#include "game/state/game_data_manager.h"
#include "sdk/ad_manager.h"

ZK_REGISTER_COMPONENT(SoundManager);

namespace {
engine::Ref<SoundManager> g_soundManager;

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name) {
  return AssetBundleManager::Instance().LoadAsset<engine::AudioClip>(AssetBundleNames::sounds,
                                                                     name);
}
}  // namespace

SoundManager* SoundManager::Instance() {
  // Looks for an existing component on the host before adding one, so a manager already placed
  // there is adopted, not doubled.
  if (!g_soundManager) {
    engine::GameObject* host = ShellHostObject();
    g_soundManager = host->GetComponent<SoundManager>();
    if (!g_soundManager) g_soundManager = host->AddComponent<SoundManager>();
  }
  return g_soundManager.get();
}

bool SoundManager::Exists() {
  // Does not create the manager, unlike Instance.
  return static_cast<bool>(g_soundManager);
}

bool SoundManager::SoundOn() {
  return GameDataManager::IsOpenSound();
}

void SoundManager::EnsureSources() {
  auto make = [this](bool loop) {
    auto* s = gameObject()->AddComponent<engine::AudioSource>();
    s->set_playOnAwake(false);
    s->set_loop(loop);
    return engine::Ref<engine::AudioSource>(s);
  };
  // Each member is tested on its own, so repeated calls add only what is absent.
  if (!m_AudioListener) m_AudioListener = gameObject()->AddComponent<engine::AudioListener>();
  if (!m_ASBGM) m_ASBGM = make(true);
  if (!m_ASBGM2) m_ASBGM2 = make(true);
  if (!m_ASEffect) m_ASEffect = make(false);
}

void SoundManager::Init() {
  EnsureSources();
  engine::Ref<SoundManager> self(this);
  // Music resumes when an advert closes; the Ref keeps the handler harmless once the manager is
  // gone.
  AdManager::OnAdClose = [self] {
    engine::Debug::Log("===关闭广告 播放背景音乐");
    if (self) self->PlayBGM();
  };
  const std::string early = SoundNameText(SoundName::dierole_s);
  // A repeated Init renews the advert handler above but does not start the early load again.
  if (m_EarlyLoadStarted) return;
  m_EarlyLoadStarted = true;
  auto op = AssetBundleManager::Instance().LoadAssetAsync(
      AssetBundleNames::sounds, early, engine::AssetType::AudioClip,
      [self, early](const engine::AssetRef& asset) {
        if (!self) return;
        std::lock_guard<std::mutex> lock(self->m_ACDicLock);
        // Keeps a clip that MusicClip may have cached while this load was running.
        if (!self->m_ACDic.count(early)) self->m_ACDic[early] = asset.As<engine::AudioClip>();
      });
  if (op) m_Pending.push_back(op);
}

void SoundManager::Update() {
  if (m_Pending.empty()) return;
  // A callback may start another load: walk a copy.
  auto pending = m_Pending;
  m_Pending.clear();
  // Only unfinished loads go back in the list, which releases the finished ones.
  for (auto& op : pending)
    if (op && !op->IsDown()) m_Pending.push_back(op);
}

void SoundManager::OnDestroy() {
  // Only the registered instance clears the shared state; destroying another copy leaves the
  // handler and the pointer alone.
  if (g_soundManager.get() == this) {
    AdManager::OnAdClose = nullptr;
    g_soundManager.reset();
  }
}

std::shared_ptr<engine::AudioClip> SoundManager::MusicClip(const std::string& name) {
  // The lock is held through the load, so callers must not already hold m_ACDicLock.
  std::lock_guard<std::mutex> lock(m_ACDicLock);
  auto it = m_ACDic.find(name);
  if (it != m_ACDic.end()) return it->second;
  auto clip = LoadClip(name);
  m_ACDic[name] = clip;  // a missing clip stays cached as none
  return clip;
}

void SoundManager::PlayBGM(SoundName name, bool isLoop) {
  PlayMusic(SoundNameText(name), isLoop);
}

void SoundManager::PlayBGM(const std::string& SoundName, bool isLoop) {
  engine::Debug::Log("PlayBGM--->" + SoundName);
  PlayMusic(SoundName, isLoop);
}

void SoundManager::PlayMusic(const std::string& SoundName, bool isLoop) {
  if (!SoundOn()) return;
  EnsureSources();
  auto clip = MusicClip(SoundName);
  // Asking again for the track that is already playing lets it run on instead of restarting it;
  // isLoop is then ignored.
  if (m_ASBGM->isPlaying() && m_ASBGM->clip() == clip && m_NowPlayBgName == SoundName) return;
  m_ASBGM->set_clip(clip);
  m_NowPlayBgName = SoundName;
  m_ASBGM->Stop();
  m_ASBGM->Play();
  m_ASBGM->set_loop(isLoop);
}

void SoundManager::PlayBGMAsync(SoundName soundName, bool isLoop) {
  if (soundName == SoundName::none || !SoundOn()) return;
  const std::string name = SoundNameText(soundName);
  bool cached;
  {
    std::lock_guard<std::mutex> lock(m_ACDicLock);
    cached = m_ACDic.count(name) > 0;
  }
  // The lock is released by now, as PlayBGM reaches MusicClip, which takes it again.
  if (cached) {
    PlayBGM(soundName, isLoop);
    return;
  }
  engine::Ref<SoundManager> self(this);
  auto op = AssetBundleManager::Instance().LoadAssetAsync(
      AssetBundleNames::sounds, name, engine::AssetType::AudioClip,
      [self, name, isLoop](const engine::AssetRef& asset) {
        if (!self) return;
        std::unique_lock<std::mutex> lock(self->m_ACDicLock);
        // A successful load is cached under the asset's own name, a failed one under the requested
        // name.
        std::string key = asset ? asset.name : name;
        if (!self->m_ACDic.count(key)) self->m_ACDic[key] = asset.As<engine::AudioClip>();
        // Must come before PlayBGM: MusicClip locks the same std::mutex, which is not recursive,
        // so holding it here would deadlock.
        lock.unlock();
        self->PlayBGM(key, isLoop);
      });
  if (op) {
    m_Pending.push_back(op);
  } else {
    PlayBGM(name, isLoop);  // the bundle is not open: the plain load logs why
  }
}

void SoundManager::PlayBGMAsync(const std::string& name, bool isLoop) {
  // Only names that match a SoundName member load in the background; any other text goes to the
  // blocking PlayBGM.
  if (auto member = SoundNameFromText(name)) {
    PlayBGMAsync(*member, isLoop);
    return;
  }
  PlayBGM(name, isLoop);
}

void SoundManager::PlayBGM() {
  if (!SoundOn() || !m_ASBGM || m_ASBGM->isPlaying()) return;
  engine::Debug::Log("播放游戏背景声音");
  // A paused track continues from where it stopped, while a stopped one starts from the beginning.
  if (m_ASBGM->isPaused())
    m_ASBGM->UnPause();
  else
    m_ASBGM->Play();
}

void SoundManager::PauseBGM() {
  engine::Debug::Log("===暂停游戏背景声音");
  if (m_ASBGM) m_ASBGM->Pause();
}

void SoundManager::StopBGM() {
  if (m_ASBGM) m_ASBGM->Stop();
}

void SoundManager::PlayDetectiveBGM() {
  // The remainder is 0 to 4, so i is 1 to 5; a remainder of 2 plays "zhentanshi3".
  int i = 1 + std::rand() % 5;
  PlayBGM("zhentanshi" + std::to_string(i), true);
  detectiveIndex = i;
}

void SoundManager::PlayNextDetectiveBGM() {
  // Steps 2 to 3 and wraps 5 to 1; an index below 1 also starts at 1.
  detectiveIndex = detectiveIndex >= 5 || detectiveIndex < 1 ? 1 : detectiveIndex + 1;
  PlayBGM("zhentanshi" + std::to_string(detectiveIndex), true);
}

void SoundManager::LoadDetectiveBGM() {
  // Loads the five tracks into the cache without playing them, so a later PlayBGM finds them
  // there.
  for (int i = 1; i <= 5; ++i) MusicClip("zhentanshi" + std::to_string(i));
}

void SoundManager::PlayEffect(SoundName name) {
  PlayEffect(SoundNameText(name));
}

void SoundManager::PlayEffect(const std::string& SoundName) {
  // Counted and recorded before the sound check, so both change even when sound is off.
  ++effectCount;
  lastEffect = SoundName;
  if (!SoundOn()) return;
  EnsureSources();
  std::shared_ptr<engine::AudioClip> clip;
  if (auto it = m_ACEffectDic.find(SoundName); it != m_ACEffectDic.end()) {
    clip = it->second;
  } else {
    clip = LoadClip(SoundName);
    // A failed load is cached as well, so a missing effect is looked up once and then stays
    // silent.
    m_ACEffectDic[SoundName] = clip;
  }
  if (clip) m_ASEffect->PlayOneShot(clip);
}

void SoundManager::PlayClickEffect() {
  PlayEffect(SoundName::button);
}

void SoundManager::PlayClick() {
  Instance()->PlayClickEffect();
}
