#pragma once
// The audio source of a mini-game platform this build does not run on: its
// playback calls do nothing, its volume and loop flag are plain values, and
// the volume can be faded like a real source's.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class Tweener;
}

class OppoAudioSource : public engine::Behaviour {
  ZK_COMPONENT(OppoAudioSource, engine::Behaviour)
 public:
  std::string soundName;
  bool isPlaying = false;
  std::function<void()> onEnded;
  bool isCanPlay = false;

  bool loop() const { return loop_; }
  void set_loop(bool value) { loop_ = value; }
  float volume() const { return volume_; }
  void set_volume(float value) { volume_ = value; }

  void CreateAudio() {}
  void doPlay() {}
  void SetLoop(bool /*isLoop*/) {}
  void Play(const std::string& /*soundName*/) {}
  void Play() {}
  void Pause() {}
  void Stop() {}
  void Destroy() {}

  // Fades the volume from where it is to `endValue`; the tween's target is
  // this component.
  std::shared_ptr<engine::Tweener> DOFade(float endValue, float duration);
  // Stops every tween of this component, completing it first when asked.
  void DOKill(bool complete);

 private:
  bool loop_ = false;
  float volume_ = 1;
};
