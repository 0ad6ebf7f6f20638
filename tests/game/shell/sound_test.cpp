// Music and effects: what restarts a track, the hub tracks, the caches and
// the sound switch.
#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "game/shell/click_sound.h"
#include "game/shell/sound_manager.h"
#include "screen_fixture.h"
#include "sdk/ad_manager.h"

namespace shell_testing {
namespace {

// Both helpers look the manager up again at each call and return references, so a test reads the
// current state of the one music source.
class SoundTest : public ScreenTest {
 protected:
  SoundManager& sm() { return *SoundManager::Instance(); }
  engine::AudioSource& music() { return *sm().m_ASBGM; }
};

// Three requests are told apart: naming the track that is playing leaves its position alone,
// naming it while paused starts it from 0, and PlayBGM() without a name resumes at the paused
// position.
TEST_F(SoundTest, MusicAlreadyPlayingGoesOnAndAPausedTrackStartsAgain) {
  sm().PlayBGM(SoundName::Home_s, true);
  ASSERT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip()->name(), "Home_s");
  // At 60 frames a second, 30 frames are about 0.5 s of music, which leaves some slack above the
  // 0.4 checked below. No frame runs between the two time readings, so they can be compared
  // exactly.
  Frames(30);
  double played = music().time();
  EXPECT_GT(played, 0.4);
  sm().PlayBGM(SoundName::Home_s, true);
  EXPECT_DOUBLE_EQ(music().time(), played);

  sm().PauseBGM();
  sm().PlayBGM(SoundName::Home_s, true);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_DOUBLE_EQ(music().time(), 0);

  // Resuming after a pause goes on from where it was.
  Frames(12);
  played = music().time();
  sm().PauseBGM();
  sm().PlayBGM();
  EXPECT_DOUBLE_EQ(music().time(), played);
  EXPECT_TRUE(music().isPlaying());
}

// The loop flag belongs to the latest request: the second call passes false and must clear the
// true left by the first.
TEST_F(SoundTest, AnotherTrackReplacesTheOneThatPlays) {
  sm().PlayBGM("Home_s", true);
  sm().PlayBGM("start_s", false);
  EXPECT_EQ(sm().m_NowPlayBgName, "start_s");
  EXPECT_EQ(CountLogs("PlayBGM--->start_s"), 1);
  EXPECT_EQ(music().clip()->name(), "start_s");
  EXPECT_FALSE(music().loop());
}

// Hub tracks are numbered 1 to 5 and 0 means none played yet. The step equals index % 5 + 1: 0
// gives 1, 4 gives 5, and 5 gives 1 again.
TEST_F(SoundTest, TheNextHubTrackWraps) {
  struct Case {
    int before, after;
  };
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{4, 5}, Case{5, 1}}) {
    sm().detectiveIndex = c.before;
    sm().PlayNextDetectiveBGM();
    EXPECT_EQ(sm().detectiveIndex, c.after);
    EXPECT_EQ(sm().m_NowPlayBgName, "zhentanshi" + std::to_string(c.after));
    EXPECT_TRUE(music().loop());
  }
  // The choice of track is left open; 20 calls check that the index stays within 1 to 5 and that
  // the name is built from that same index.
  for (int i = 0; i < 20; ++i) {
    sm().PlayDetectiveBGM();
    EXPECT_GE(sm().detectiveIndex, 1);
    EXPECT_LE(sm().detectiveIndex, 5);
    EXPECT_EQ(sm().m_NowPlayBgName, "zhentanshi" + std::to_string(sm().detectiveIndex));
  }
}

// Switching sound off blocks loading, playing and resuming, but PauseBGM still acts on the track
// that was started earlier. The last PlayBGM() must therefore leave it paused.
TEST_F(SoundTest, WithSoundOffNothingIsLoadedOrPlayedButPausingStillWorks) {
  sm().PlayBGM(SoundName::Home_s, true);
  GameDataManager::set_IsOpenSound(false);
  auto cachedMusic = sm().m_ACDic.size();
  sm().PlayBGM(SoundName::comedy, true);
  sm().PlayBGMAsync(SoundName::escape, true);
  sm().PlayEffect(SoundName::pickup);
  // A background load would need some frames to finish, so the caches are compared after giving it
  // three.
  Frames(3);
  EXPECT_EQ(sm().m_ACDic.size(), cachedMusic);
  EXPECT_TRUE(sm().m_ACEffectDic.empty());
  EXPECT_EQ(sm().m_NowPlayBgName, "Home_s");
  EXPECT_EQ(sm().m_ASEffect->oneShotsPlaying(), 0);
  sm().PauseBGM();
  EXPECT_TRUE(music().isPaused());
  sm().PlayBGM();
  EXPECT_TRUE(music().isPaused());
}

TEST_F(SoundTest, EffectsAndMusicHaveCachesOfTheirOwn) {
  sm().PlayEffect(SoundName::button);
  sm().PlayEffect(SoundName::button);
  EXPECT_EQ(sm().m_ASEffect->oneShotsPlaying(), 2);  // effects overlap
  sm().PlayBGM("button", false);
  ASSERT_TRUE(sm().m_ACEffectDic.count("button"));
  ASSERT_TRUE(sm().m_ACDic.count("button"));
  // With the entry erased from the music cache, playing the effect again must be served from the
  // effect cache and must not put the entry back.
  sm().m_ACDic.erase("button");
  sm().PlayEffect(SoundName::button);
  EXPECT_FALSE(sm().m_ACDic.count("button"));

  // A clip that is not in the bundle is kept as none and plays nothing.
  sm().PlayBGM("no_such_track", true);
  // The key is checked before the lookup below, because operator[] on a map inserts an empty entry
  // for a missing key and would make the null check pass by itself.
  ASSERT_TRUE(sm().m_ACDic.count("no_such_track"));
  EXPECT_EQ(sm().m_ACDic["no_such_track"], nullptr);
  // The request for a missing clip also ends the track that was playing before it.
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(SoundTest, BackgroundLoadsPlayWhenTheClipArrives) {
  sm().PlayBGMAsync(SoundName::none, true);
  EXPECT_TRUE(sm().m_NowPlayBgName.empty() || sm().m_NowPlayBgName != "none");
  sm().PlayBGMAsync(SoundName::talkabout, true);
  // The name changes when the clip arrives, not when it is asked for, so the test polls for up to
  // 10 frames.
  for (int i = 0; i < 10 && sm().m_NowPlayBgName != "talkabout"; ++i) Frames(1);
  EXPECT_EQ(sm().m_NowPlayBgName, "talkabout");
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(sm().m_ACDic.count("talkabout"));
  // The early load of the death theme is in the cache by now.
  EXPECT_NE(sm().m_ACDic["dierole_s"], nullptr);
}

// The effect sounds within the click itself, while the music name is still the old one right after
// it. Nine frames, 0.15 s, pass the tenth of a second, and up to five more are allowed for the new
// track to start.
TEST_F(SoundTest, AButtonsClickSoundSwitchesTheMusicATenthLater) {
  auto* o = engine::GameObject::Create("Door");
  auto* click = o->AddComponent<ClickSound>();
  click->m_EffectSoundName = SoundName::openDoor_e;
  click->m_BgSoundName = SoundName::escape;
  sm().PlayBGM(SoundName::Home_s, true);
  click->Click();
  EXPECT_EQ(sm().lastEffect, "openDoor_e");
  EXPECT_EQ(sm().m_NowPlayBgName, "Home_s");
  Frames(9);
  for (int i = 0; i < 5 && sm().m_NowPlayBgName != "escape"; ++i) Frames(1);
  EXPECT_EQ(sm().m_NowPlayBgName, "escape");
}

// The track is paused by hand, as it would be during an ad, and the close notification alone has
// to resume it.
TEST_F(SoundTest, ClosingAnAdResumesTheMusic) {
  sm().PlayBGM(SoundName::Home_s, true);
  sm().PauseBGM();
  AdManager::NotifyAdClosed();
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(CountLogs("===关闭广告 播放背景音乐"), 1);
}

}  // namespace
}  // namespace shell_testing
