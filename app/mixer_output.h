#pragma once
// Sound in the window: the sources' clips play through SDL_mixer. Each
// source has one channel for its clip and any number for its one-shots.
// The mixer has no pitch, so pitch changes are not heard.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_output.h"

struct Mix_Chunk;

namespace app {

class MixerOutput final : public engine::AudioOutput {
 public:
  // nullptr with a reason when there is no sound device.
  static std::shared_ptr<MixerOutput> Open(std::string& error);
  ~MixerOutput() override;

  void Play(const engine::AudioSource& source, const engine::AudioClip& clip,
            double from_seconds) override;
  void PlayOneShot(const engine::AudioSource& source, const engine::AudioClip& clip,
                   float volume) override;
  void Pause(const engine::AudioSource& source) override;
  void Resume(const engine::AudioSource& source) override;
  void Stop(const engine::AudioSource& source) override;
  void Changed(const engine::AudioSource& source) override;

 private:
  MixerOutput() = default;
  struct Voice {
    int channel;
    Mix_Chunk* chunk;
  };
  Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
  // The voice still plays what it was given (channels are reused).
  static bool Owns(const Voice& v);
  static int Volume(const engine::AudioSource& source, float scale = 1);

  struct ClipKey {
    const engine::AudioClip* clip;
    const char* bytes;
    size_t size;
    auto operator<=>(const ClipKey&) const = default;
  };
  std::map<ClipKey, Mix_Chunk*> chunks_;
  std::map<const engine::AudioSource*, Voice> main_;
  std::map<const engine::AudioSource*, std::vector<Voice>> shots_;
};

}  // namespace app
