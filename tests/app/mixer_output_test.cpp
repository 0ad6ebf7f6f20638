// Sound through the mixer, on SDL's silent audio driver.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

#include "app/mixer_output.h"
#include "engine/audio_clip.h"
#include "engine/audio_output.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

// `seconds` of a quiet 16-bit mono tone as a WAV file.
std::string Wav(double seconds) {
  const int rate = 22050;
  const auto samples = static_cast<uint32_t>(seconds * rate);
  // Two bytes per sample, all zero; the loop then fills only the high byte, at i * 2 + 1, because
  // WAV samples are little-endian. A high byte of 8 or -8 makes the sample 2048 or -2048, and it
  // flips every 50 samples, which is a square wave of 22050 / 100 = 220.5 Hz.
  std::string data(samples * 2, '\0');
  for (uint32_t i = 0; i < samples; ++i) data[i * 2 + 1] = static_cast<char>((i / 50) % 2 ? 8 : -8);
  // Copies the integer's bytes as they lie in memory, which is the order RIFF wants on a
  // little-endian machine.
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size counts what follows its own field: 36 header bytes plus the data. Three seconds
  // give 66150 samples, 132300 data bytes and a size of 132336.
  return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVE" + "fmt " + u32(16) +
         u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
         u32(static_cast<uint32_t>(data.size())) + data;
}

class MixerOutputTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Must come before Open, because SDL picks its audio driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    mixer_ = app::MixerOutput::Open(error);
    // GoogleTest still calls TearDown after a skip here, so TearDown has to cope with an empty
    // mixer_.
    if (!mixer_) GTEST_SKIP() << "no audio: " << error;
    engine::AudioOutput::Install(mixer_);
  }
  void TearDown() override {
    // The output is taken out of the engine before this reference is dropped, so that it does not
    // stay installed for the next test.
    engine::AudioOutput::Install(nullptr);
    mixer_.reset();
    RuntimeTest::TearDown();
  }
  std::shared_ptr<app::MixerOutput> mixer_;
};

TEST_F(MixerOutputTest, SourcesPlayPauseResumeAndStopTheirChannel) {
  auto clip = engine::AudioClip::FromWav("tone", Wav(3));
  ASSERT_NE(clip, nullptr);
  auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
  source->set_playOnAwake(false);
  source->set_clip(clip);
  source->set_loop(true);
  source->Play();
  // Channel -1 makes SDL_mixer count over all its channels.
  EXPECT_EQ(Mix_Playing(-1), 1);
  source->Pause();
  EXPECT_EQ(Mix_Paused(-1), 1);
  source->UnPause();
  EXPECT_EQ(Mix_Paused(-1), 0);
  // The one-shot takes a second channel beside the looping clip, and the Stop below has to end
  // both.
  source->PlayOneShot(clip, 0.5f);
  EXPECT_EQ(Mix_Playing(-1), 2);
  source->Stop();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerOutputTest, MutingSilencesTheChannelAndDestroyingStopsIt) {
  auto clip = engine::AudioClip::FromWav("tone", Wav(3));
  auto* object = engine::GameObject::Create("Effect");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->set_playOnAwake(false);
  source->set_clip(clip);
  source->Play();
  ASSERT_EQ(Mix_Playing(-1), 1);
  int channel = -1;
  // The source does not tell its channel, so the test looks for the one that is playing.
  // Mix_AllocateChannels(-1) only returns the number of channels.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) channel = c;
  ASSERT_GE(channel, 0);
  // A volume of -1 reads the channel's volume without changing it.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
  source->set_volume(0.5f);
  EXPECT_NEAR(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2, 1);
  source->set_mute(true);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  engine::DestroyImmediate(object);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerOutputTest, ClipsWithoutSoundStaySilentAndSayWhyOnce) {
  auto silent = std::make_shared<engine::AudioClip>("placeholder", 1.0, 1, 22050);
  auto broken =
      std::make_shared<engine::AudioClip>("broken", 1.0, 1, 22050, std::string("RIFFjunk"));
  auto* source = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
  source->set_playOnAwake(false);
  source->set_clip(silent);
  source->Play();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Played twice so that the two counts differ: one warning, but two entries in the play log.
  source->PlayOneShot(broken);
  source->PlayOneShot(broken);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "sound broken does not play"), 1);
  // The play log still records them, as headless.
  EXPECT_EQ(engine::AudioPlayLog::Count("broken"), 2);
}

}  // namespace
