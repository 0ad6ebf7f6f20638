#include "game/shell/sound_manager.h"

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/shell_host.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(SoundManager);

namespace {
engine::Ref<SoundManager> g_instance;
}

SoundManager* SoundManager::Instance() {
  if (!g_instance) {
    engine::GameObject* host = ShellHostObject();
    g_instance = host->GetComponent<SoundManager>();
    if (!g_instance) g_instance = host->AddComponent<SoundManager>();
  }
  return g_instance.get();
}

bool SoundManager::Exists() {
  return static_cast<bool>(g_instance);
}

void SoundManager::Init() {
  if (!m_ASBGM) m_ASBGM = gameObject()->AddComponent<engine::AudioSource>();
  if (!m_ASEffect) m_ASEffect = gameObject()->AddComponent<engine::AudioSource>();
}

void SoundManager::PlayEffect(const std::string& name) {
  ++effectCount;
  lastEffect = name;
  if (!GameDataManager::IsSettingLoaded() || !GameDataManager::IsOpenSound()) return;
  Init();
  auto clip =
      AssetBundleManager::Instance().LoadAsset<engine::AudioClip>(AssetBundleNames::sounds, name);
  if (clip) m_ASEffect->PlayOneShot(clip);
}

void SoundManager::PlayBGMAsync(const std::string& name, bool loop) {
  Init();
  m_NowPlayBgName = name;
  auto clip =
      AssetBundleManager::Instance().LoadAsset<engine::AudioClip>(AssetBundleNames::sounds, name);
  m_ASBGM->Stop();
  m_ASBGM->set_clip(clip);
  m_ASBGM->set_loop(loop);
  if (clip && GameDataManager::IsSettingLoaded() && GameDataManager::IsOpenSound()) m_ASBGM->Play();
}

void SoundManager::PlayBGM() {
  Init();
  if (!m_ASBGM->clip()) return;
  if (GameDataManager::IsSettingLoaded() && !GameDataManager::IsOpenSound()) return;
  if (m_ASBGM->isPaused())
    m_ASBGM->UnPause();
  else if (!m_ASBGM->isPlaying())
    m_ASBGM->Play();
}

void SoundManager::PauseBGM() {
  if (m_ASBGM) m_ASBGM->Pause();
}
