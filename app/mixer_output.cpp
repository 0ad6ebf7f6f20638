/*
 * Plays clips on SDL_mixer channels and remembers, per source, which channel and chunk each sound
 * was given. A clip is decoded once, on its first play, and its chunk stays cached until the
 * output is destroyed. Channels return to a common pool when a sound ends, so a remembered voice
 * may be out of date; the methods compare chunks before they touch a channel.
 */
#include "app/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/debug.h"

namespace app {

std::shared_ptr<MixerOutput> MixerOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // Undoes the successful init above, as no object exists yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // All sources share these 32 channels, for clips and one-shots alike.
  Mix_AllocateChannels(32);
  return std::shared_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
  // Playback stops before the chunks are freed, and they are freed before the mixer that made them
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::ChunkFor(const engine::AudioClip& clip) {
  // The data address and size are part of the key, so a clip whose bytes were replaced is decoded
  // anew.
  ClipKey key{&clip, clip.bytes().data(), clip.bytes().size()};
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (!clip.bytes().empty()) {
    // The mixer decodes into its own buffer; the clip's bytes are not kept.
    SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
    chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
      engine::Debug::LogWarning("sound " + clip.name() + " does not play: " + Mix_GetError());
  }
  chunks_[key] = chunk;  // a clip without sound stays silent, and is not retried
  return chunk;
}

bool MixerOutput::Owns(const Voice& v) {
  // Mix_Playing also counts paused channels, so a paused voice is still owned and can be stopped.
  // If the channel has since been given another chunk, the voice no longer owns it.
  return v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk;
}

int MixerOutput::Volume(const engine::AudioSource& source, float scale) {
  if (source.mute()) return 0;
  // The product is clamped before scaling to the mixer's 0 to 128: a source at 0.5 with a one-shot
  // at 0.5 gives 0.25, so 32.
  return static_cast<int>(
      std::lround(std::clamp(source.volume() * scale, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerOutput::Play(const engine::AudioSource& source, const engine::AudioClip& clip,
                       double /*from_seconds*/) {
  // Chunks cannot start part-way, so a clip always starts from its beginning.
  Stop(source);
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, source.loop() ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this one is not heard
  // A channel keeps the volume of its previous sound, so it is set on each play.
  Mix_Volume(channel, Volume(source));
  main_[&source] = Voice{channel, chunk};
}

void MixerOutput::PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip,
                              float volume) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;
  Mix_Volume(channel, Volume(source, volume));
  auto& voices = shots_[&source];
  // Finished one-shots are dropped here, so the list does not grow with every sound played.
  std::erase_if(voices, [](const Voice& v) { return !Owns(v); });
  voices.push_back(Voice{channel, chunk});
}

void MixerOutput::Pause(const engine::AudioSource& source) {
  if (auto it = main_.find(&source); it != main_.end() && Owns(it->second))
    Mix_Pause(it->second.channel);
}

void MixerOutput::Resume(const engine::AudioSource& source) {
  if (auto it = main_.find(&source);
      it != main_.end() && Mix_GetChunk(it->second.channel) == it->second.chunk)
    Mix_Resume(it->second.channel);
}

void MixerOutput::Stop(const engine::AudioSource& source) {
  if (auto it = main_.find(&source); it != main_.end()) {
    if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
    main_.erase(it);
  }
  if (auto it = shots_.find(&source); it != shots_.end()) {
    for (const auto& v : it->second)
      if (Owns(v)) Mix_HaltChannel(v.channel);
    shots_.erase(it);
  }
}

// Reaches only the source's main clip; one-shots keep the volume they started with.
void MixerOutput::Changed(const engine::AudioSource& source) {
  if (auto it = main_.find(&source); it != main_.end() && Owns(it->second))
    Mix_Volume(it->second.channel, Volume(source));
}

}  // namespace app
