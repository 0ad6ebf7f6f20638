/*
 * Tracks what a source is playing, and tells the current AudioOutput about starts, stops and
 * setting changes. Its own clock decides when sounds end: Update advances it on frames that are
 * not paused. playing_ belongs to the clip, while paused_ holds the clip and the one-shots
 * together. One-shots live in their own list, so they can overlap and outlast the clip. Disabling
 * or destroying the source goes through Stop, which resets playback but keeps the clip.
 */
#include "engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_output.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/runtime.h"

namespace engine {

ZK_REGISTER_COMPONENT(AudioSource);
ZK_REGISTER_COMPONENT(AudioListener);

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves playback and position untouched.
  if (clip == clip_) return;
  if (playing_) {
    playing_ = false;
    paused_ = false;
    AudioOutput::Current().Stop(*this);
  }
  time_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  AudioOutput::Current().Changed(*this);
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = pitch;
  AudioOutput::Current().Changed(*this);
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioOutput::Current().Changed(*this);
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  AudioOutput::Current().Changed(*this);
}

void AudioSource::Record(const AudioClip& clip, bool one_shot) {
  AudioPlayLog::Add({gameObject() ? gameObject()->Path() : "", clip.name(), one_shot,
                     Runtime::Get().unscaledTime()});
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  // A paused clip goes on from time_ and is not logged as a new play.
  if (playing_ && paused_) {
    UnPause();
    return;
  }
  // Playing again starts over.
  playing_ = true;
  paused_ = false;
  time_ = 0;
  Record(*clip_, false);
  AudioOutput::Current().Play(*this, *clip_, 0);
}

void AudioSource::Pause() {
  if (paused_ || (!playing_ && one_shots_.empty())) return;
  paused_ = true;
  AudioOutput::Current().Pause(*this);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  AudioOutput::Current().Resume(*this);
}

void AudioSource::Stop() {
  // Read before the flags are cleared, so a second Stop, as when OnDestroy follows OnDisable, does
  // not reach the output again.
  bool sounding = playing_ || !one_shots_.empty();
  playing_ = false;
  paused_ = false;
  time_ = 0;
  one_shots_.clear();
  if (sounding) AudioOutput::Current().Stop(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale) {
  if (!clip) {
    Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
    return;
  }
  if (!isActiveAndEnabled()) return;
  Record(*clip, true);
  // Mute passes volume 0, yet the voice is still listed and counts for isPlaying.
  AudioOutput::Current().PlayOneShot(*this, *clip,
                                     std::clamp(volume_scale, 0.0f, 1.0f) * (mute_ ? 0 : volume_));
  one_shots_.push_back({std::move(clip), 0});
  // The parameter was moved from, so the length has to be read through the stored voice.
  one_shots_.back().left = one_shots_.back().clip->length();
}

bool AudioSource::isPlaying() const {
  return !paused_ && (playing_ || !one_shots_.empty());
}

void AudioSource::set_time(double seconds) {
  double length = clip_ ? clip_->length() : 0;
  time_ = std::clamp(seconds, 0.0, length);
}

void AudioSource::OnEnable() {
  if (play_on_awake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

void AudioSource::Update() {
  if (paused_) return;
  // A negative pitch counts as 0, so time never runs backwards; at pitch 1.5 a 0.02 s frame adds
  // 0.03 s.
  double step = Runtime::Get().unscaledDeltaTime() * std::max(pitch_, 0.0f);
  if (playing_ && clip_) {
    double length = clip_->length();
    time_ += step;
    if (time_ >= length) {
      // The remainder carries over: 2.2 s into a 2 s loop becomes 0.2 s. A zero length ends
      // instead, since fmod by 0 gives NaN.
      if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
      } else {
        // A clip that is not looped ends by itself.
        playing_ = false;
        time_ = 0;
      }
    }
  }
  for (auto& v : one_shots_) v.left -= step;
  std::erase_if(one_shots_, [](const Voice& v) { return v.left <= 0; });
}

}  // namespace engine
