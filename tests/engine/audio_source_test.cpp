/*
 * Drives a single AudioSource through playing, pausing, looping, one-shots and disabling while the
 * test steps the clock by hand. SetUp makes a fresh source on an object named "Sound", and Seconds
 * moves the runtime on, so clip positions can be compared with plain arithmetic. Results are read
 * in three places: the source's own state, the AudioPlayLog of started plays, and, in one test,
 * the calls that reach an installed RecordingOutput. The output is installed through a static
 * call, which is why TearDown takes it out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio_output.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayLog;
using engine::AudioPlayRecord;
using engine::AudioSource;

// Writes each call down as a short text, so a test can compare the whole sequence, order included,
// with one vector.
class RecordingOutput : public engine::AudioOutput {
 public:
  std::vector<std::string> calls;
  void Play(const AudioSource&, const AudioClip& c, double from) override {
    calls.push_back("play " + c.name() + " " + std::to_string(int(from)));
  }
  void PlayOneShot(const AudioSource&, const AudioClip& c, float volume) override {
    // The cast cuts off decimals rather than rounding. A volume of 0.25 is exact in a float and
    // gives "25".
    calls.push_back("shot " + c.name() + " " + std::to_string(int(volume * 100)));
  }
  void Pause(const AudioSource&) override { calls.push_back("pause"); }
  void Resume(const AudioSource&) override { calls.push_back("resume"); }
  void Stop(const AudioSource&) override { calls.push_back("stop"); }
};

class AudioSourceTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    source = engine::GameObject::Create("Sound")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    // Removed before the base class tears the runtime down, so a recorder installed by one test is
    // not still in place for the next.
    engine::AudioOutput::Install(nullptr);
    RuntimeTest::TearDown();
  }
  static std::shared_ptr<AudioClip> Clip(const std::string& name, double length) {
    return std::make_shared<AudioClip>(name, length, 2, 44100);
  }
  // Advances in steps of 0.1, so positions are sums of small steps and the tests compare them with
  // a tolerance.
  void Seconds(double s) { rt().StepSeconds(s, 0.1); }
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipEndsByItselfAfterItsLength) {
  source->set_clip(Clip("stopcar_e", 1.0));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.5);
  EXPECT_NEAR(source->time(), 0.5, 1e-9);
  // Together with the first half second this makes 1.1 s, a full step past the 1.0 s length, so
  // rounding in the summed steps cannot decide whether the clip has ended.
  Seconds(0.6);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  EXPECT_EQ(AudioPlayLog::Entries(),
            (std::vector<AudioPlayRecord>{{"Sound", "stopcar_e", false, 0}}));
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlaysOn) {
  source->set_clip(Clip("Home_s", 2.0));
  source->set_loop(true);
  source->Play();
  Seconds(5);
  EXPECT_TRUE(source->isPlaying());
  // Five seconds of a 2 s clip are two full passes (4 s) and 1 s into the third.
  EXPECT_NEAR(source->time(), 1.0, 1e-6);
}

TEST_F(AudioSourceTest, PlayAfterPauseResumesAndPlayAfterStopStartsOver) {
  source->set_clip(Clip("zhentanshi1", 10));
  source->Play();
  Seconds(3);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Seconds(2);
  EXPECT_NEAR(source->time(), 3, 1e-6);  // paused time stands still
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Seconds(1);
  EXPECT_NEAR(source->time(), 4, 1e-6);
  source->Stop();
  EXPECT_EQ(source->time(), 0);
  source->Play();
  Seconds(1);
  EXPECT_NEAR(source->time(), 1, 1e-6);
  source->Play();  // while playing: from the start again
  EXPECT_EQ(source->time(), 0);
  // The three plays are the first start, the start after Stop and the restart while playing.
  EXPECT_EQ(AudioPlayLog::Count("zhentanshi1"), 3);  // the resume is no new play
}

TEST_F(AudioSourceTest, UnPauseOnlyResumesAPausedClip) {
  source->set_clip(Clip("a", 5));
  // Nothing has been played or paused yet, so this must not start the clip.
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->Pause();
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  source->Stop();  // a stopped source is no longer paused
  EXPECT_FALSE(source->isPaused());
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
  auto button = Clip("button", 0.3);
  source->PlayOneShot(button);
  source->PlayOneShot(button);
  source->PlayOneShot(Clip("shake_e", 1.0));
  // No clip is set on the source, so one-shots alone make it count as playing.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->oneShotsPlaying(), 3);
  // Both 0.3 s buttons are over after 0.5 s while the 1.0 s shake goes on. The next 0.6 s reach
  // 1.1 s and end that too.
  Seconds(0.5);
  EXPECT_EQ(source->oneShotsPlaying(), 1);
  Seconds(0.6);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioPlayLog::Count("button"), 2);
  EXPECT_TRUE(AudioPlayLog::Entries()[2].oneShot);
  // A null clip is reported in the log and does not throw.
  source->PlayOneShot(nullptr);
  EXPECT_EQ(CountLogs("null AudioClip"), 1);
}

TEST_F(AudioSourceTest, PitchSpeedsTheClipAndTimeScaleDoesNot) {
  source->set_clip(Clip("a", 10));
  source->set_pitch(2);
  // If the time scale counted, one second would move the clip by 2 * 0.25 = 0.5 and not by 2.
  rt().set_timeScale(0.25);
  source->Play();
  Seconds(1);
  EXPECT_NEAR(source->time(), 2, 1e-6);
}

TEST_F(AudioSourceTest, MuteAndVolumeReachTheOutput) {
  auto out = std::make_shared<RecordingOutput>();
  engine::AudioOutput::Install(out);
  source->set_volume(3);  // clamped
  EXPECT_EQ(source->volume(), 1);
  source->set_volume(0.5f);
  // The source's volume and the shot's own scale multiply: 0.5 * 0.5 = 0.25, recorded as "shot e
  // 25".
  source->PlayOneShot(Clip("e", 1), 0.5f);
  source->set_mute(true);
  // A muted shot is still passed on, with volume 0. In "play m 0" below, the 0 is the start
  // position and not a volume.
  source->PlayOneShot(Clip("f", 1));
  source->set_clip(Clip("m", 4));
  source->Play();
  Seconds(1);
  source->Pause();
  // Play on a paused source reaches the output as "resume", not as a second "play".
  source->Play();
  source->Stop();
  EXPECT_EQ(out->calls, (std::vector<std::string>{"shot e 25", "shot f 0", "play m 0", "pause",
                                                  "resume", "stop"}));
  EXPECT_TRUE(source->mute());
}

TEST_F(AudioSourceTest, DisablingStopsAndNothingPlaysWhileInactive) {
  source->set_clip(Clip("a", 5));
  source->Play();
  source->set_enabled(false);
  EXPECT_FALSE(source->isPlaying());
  // Both requests are dropped while the source is disabled and leave no log entry, so the log
  // keeps its one record from before.
  source->Play();
  source->PlayOneShot(Clip("b", 1));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioPlayLog::Entries().size(), 1u);
  // With playOnAwake off, enabling neither starts the clip nor picks up the play that disabling
  // had stopped.
  source->set_playOnAwake(false);
  source->set_enabled(true);
  EXPECT_FALSE(source->isPlaying());
  source->set_playOnAwake(true);
  source->gameObject()->SetActive(false);
  source->gameObject()->SetActive(true);  // enabling with a clip plays it
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsWhatPlays) {
  source->set_clip(Clip("a", 5));
  source->Play();
  Seconds(1);
  source->set_clip(Clip("b", 5));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  source->set_time(9);
  EXPECT_EQ(source->time(), 5);  // clamped to the clip
}

TEST_F(AudioSourceTest, PlayLogIsPerRuntime) {
  source->PlayOneShot(Clip("x", 1));
  EXPECT_EQ(AudioPlayLog::Entries().size(), 1u);
  // The source belongs to the runtime replaced here, so it must not be used after this line.
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  EXPECT_TRUE(AudioPlayLog::Entries().empty());
}

}  // namespace
