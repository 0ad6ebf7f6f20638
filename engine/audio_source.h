#pragma once
// A sound player on a scene object: one clip that plays, pauses, resumes
// and stops (looping or ending by itself after its length), plus one-shot
// voices laid over it. Time runs on the unscaled frame clock times the pitch.
#include <memory>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/component.h"

namespace engine {

class AudioSource final : public Behaviour {
  ZK_COMPONENT(AudioSource, Behaviour)
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops what plays.
  void set_clip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  float volume() const { return volume_; }
  void set_volume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  bool playOnAwake() const { return play_on_awake_; }
  void set_playOnAwake(bool play) { play_on_awake_ = play; }

  // From the start, or on from where a pause left it.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale = 1);

  // True while the clip or a one-shot is sounding (not paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  double time() const { return time_; }
  void set_time(double seconds);
  int oneShotsPlaying() const { return static_cast<int>(one_shots_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Record(const AudioClip& clip, bool one_shot);
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double left;
  };
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float pitch_ = 1;
  float volume_ = 1;
  bool mute_ = false;
  bool play_on_awake_ = true;
  bool playing_ = false;  // the clip plays or is paused mid-way
  bool paused_ = false;
  double time_ = 0;
  std::vector<Voice> one_shots_;
};

// Marks the object that hears the sources; headless it only has to exist.
class AudioListener final : public Behaviour {
  ZK_COMPONENT(AudioListener, Behaviour)
};

}  // namespace engine
