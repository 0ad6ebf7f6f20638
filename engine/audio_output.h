#pragma once
// Where sources send their sound. Headless (the default) nothing is heard;
// the window front-end installs an output that plays through the mixer.
// Every play, headless or not, is also written to the current runtime's
// play log, which tests read.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // The source's clip from `from_seconds` on (looping per the source).
  virtual void Play(const AudioSource& /*source*/, const AudioClip& /*clip*/,
                    double /*from_seconds*/) {}
  // One more voice over whatever the source plays.
  virtual void PlayOneShot(const AudioSource& /*source*/, const AudioClip& /*clip*/,
                           float /*volume*/) {}
  virtual void Pause(const AudioSource& /*source*/) {}
  virtual void Resume(const AudioSource& /*source*/) {}
  // Ends every voice of the source.
  virtual void Stop(const AudioSource& /*source*/) {}
  // Volume (0 when muted), pitch or loop changed.
  virtual void Changed(const AudioSource& /*source*/) {}

  // nullptr restores the silent default.
  static void Install(std::shared_ptr<AudioOutput> output);
  static AudioOutput& Current();
};

struct AudioPlayRecord {
  std::string source;  // path of the source's object
  std::string clip;
  bool oneShot = false;
  double time = 0;  // unscaled runtime time when it started
  bool operator==(const AudioPlayRecord&) const = default;
};

// What played on the current runtime, oldest first.
class AudioPlayLog {
 public:
  static const std::vector<AudioPlayRecord>& Entries();
  static void Add(AudioPlayRecord record);
  static void Clear();
  // Plays of that clip (main plays and one-shots).
  static int Count(const std::string& clip);
};

}  // namespace engine
