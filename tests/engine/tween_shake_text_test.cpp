/*
 * Checks two special tweens: shakes of a position and text that types itself. Shake tests record
 * the position after each frame and compare whole runs, limits or strength over time. Text tests
 * step in tenths of a second, chosen so that a known number of characters is due, and read the
 * string the tween has written. The last test covers the splitting of UTF-8 text into characters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/dotween.h"
#include "support/runtime_fixture.h"

namespace {

using engine::DOTween;
using engine::Ease;
using engine::ShakeSettings;
using engine::ShakeVector;

class TweenShakeTest : public testing_support::RuntimeTest {
 protected:
  ShakeVector pos{100, 50, 0};
  // The position is reset first so that runs can be compared value by value. A frame is 1/60 s, so
  // 30 frames cover a shake of 0.5 s to its end. With fewer frames the tween is still active on
  // return.
  std::vector<ShakeVector> Record(double duration, ShakeSettings s, int frames) {
    pos = {100, 50, 0};
    DOTween::Shake([this] { return pos; }, [this](const ShakeVector& v) { pos = v; }, duration, s)
        ->SetEase(Ease::Linear);
    std::vector<ShakeVector> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      seen.push_back(pos);
    }
    return seen;
  }
};

TEST_F(TweenShakeTest, SameSeedSameShakeOtherSeedOtherShake) {
  ShakeSettings s;
  s.strength = {8, 8, 0};
  s.vibrato = 20;
  s.seed = 42;
  auto a = Record(0.5, s, 30);
  auto b = Record(0.5, s, 30);
  // Exact equality is meant: one seed must give the same floats in each frame.
  EXPECT_EQ(a, b);
  s.seed = 43;
  EXPECT_NE(Record(0.5, s, 30), a);
  // Unseeded shakes follow the manager's seed.
  s.seed = 0;
  // Setting the manager's seed before both runs starts them from the same random state.
  DOTween::SetRandomSeed(7);
  auto c = Record(0.5, s, 30);
  DOTween::SetRandomSeed(7);
  EXPECT_EQ(Record(0.5, s, 30), c);
}

TEST_F(TweenShakeTest, StaysWithinStrengthOnItsAxesAndComesBack) {
  // The screen shake: horizontal only, 50 kicks a second, no fading.
  ShakeSettings s;
  s.strength = {8, 0, 0};
  s.vibrato = 50;
  s.randomness = 180;
  s.fadeOut = false;
  s.seed = 3;
  float widest = 0;
  for (auto& p : Record(0.5, s, 30)) {
    // The small margin allows for float rounding around 100.
    EXPECT_LE(std::abs(p[0] - 100), 8.0001f);
    EXPECT_EQ(p[1], 50);
    widest = std::max(widest, std::abs(p[0] - 100));
  }
  // Without this check a shake that hardly moves would pass the limit above.
  EXPECT_GT(widest, 4);
  // The last recorded frame ends the shake, which must put back the exact start position.
  EXPECT_EQ(pos, (ShakeVector{100, 50, 0}));
}

TEST_F(TweenShakeTest, FadeOutWeakensTheKicks) {
  ShakeSettings s;
  s.strength = {10, 10, 0};
  s.vibrato = 10;
  s.randomness = 90;
  s.fadeOut = true;
  s.seed = 11;
  auto seen = Record(2, s, 120);
  auto amplitude = [&](size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to; ++i)
      m = std::max(m, std::hypot(seen[i][0] - 100, seen[i][1] - 50));
    return m;
  };
  // Compares the first half second of the two with the last half second.
  EXPECT_GT(amplitude(0, 30), 2 * amplitude(90, 120));
  s.fadeOut = false;
  seen = Record(2, s, 120);
  // Without fading the kicks stay strong to the end. The last five frames are left out because the
  // shake returns to its start there.
  EXPECT_GT(amplitude(90, 115), 5);
}

TEST_F(TweenShakeTest, SnappingGivesWholeNumbers) {
  ShakeSettings s;
  s.strength = {5, 5, 0};
  s.snapping = true;
  s.seed = 5;
  pos = {0.5f, 0, 0};
  // With 29 frames the recording stops one frame short of the end, so the values are those of the
  // running shake.
  for (auto& p : Record(0.5, s, 29))
    for (float c : p) EXPECT_EQ(c, std::round(c));
}

class TweenTextTest : public testing_support::RuntimeTest {
 protected:
  std::string text;
  // Linear easing gives each character the same share of the duration, which is what the expected
  // strings rely on.
  std::shared_ptr<engine::Tweener> Type(std::string end, double d, bool rich = true,
                                        engine::ScrambleMode m = engine::ScrambleMode::None) {
    return DOTween::ToText([this] { return text; }, [this](const std::string& t) { text = t; },
                           std::move(end), d, rich, m)
        ->SetEase(Ease::Linear);
  }
};

TEST_F(TweenTextTest, TypesChineseOneCharacterAtATime) {
  const std::string line = "侦探来到了现场";  // 7 characters, 21 bytes
  bool typed = false;
  // Seven characters in 0.7 s make one per 0.1 s step. Counting the 21 bytes instead would show
  // broken characters.
  Type(line, 0.7)->OnComplete([&] { typed = true; });
  std::vector<std::string> shown;
  for (int i = 0; i < 7; ++i) {
    rt().StepSeconds(0.1, 0.1);
    shown.push_back(text);
  }
  EXPECT_EQ(shown[0], "侦");
  EXPECT_EQ(shown[2], "侦探来");
  EXPECT_EQ(shown[5], "侦探来到了现");
  EXPECT_EQ(shown[6], line);
  EXPECT_TRUE(typed);
}

TEST_F(TweenTextTest, CompleteShowsTheWholeLineAtOnce) {
  auto t = Type("你好，世界", 5);
  Frames(3);
  t->Complete();
  EXPECT_EQ(text, "你好，世界");
}

TEST_F(TweenTextTest, ReplacesTheStartTextFromItsBeginning) {
  text = "abcdef";
  Type("XYZ", 0.3);
  // One of three characters is due, and it replaces the first letter while the rest of the old
  // text stays.
  rt().StepSeconds(0.1, 0.1);
  EXPECT_EQ(text, "Xbcdef");
  rt().StepSeconds(0.2, 0.1);
  EXPECT_EQ(text, "XYZ");
}

TEST_F(TweenTextTest, RichTextTagsStayWholeAndDoNotCount) {
  Type("<color=red>红色</color>字", 0.3);
  // Three characters are visible, so one is due per step. The closing tag is added while the
  // colour is still open, so each partial text is well formed.
  rt().StepSeconds(0.1, 0.1);
  EXPECT_EQ(text, "<color=red>红</color>");
  rt().StepSeconds(0.1, 0.1);
  EXPECT_EQ(text, "<color=red>红色</color>");
  text.clear();
  // The first tween still has a step to go and would write into the same string as the next one.
  DOTween::KillAll();
  Type("<b>x</b>", 0.2, false);
  // Half the time shows four of the eight characters, tags included.
  rt().StepSeconds(0.1, 0.1);
  EXPECT_EQ(text, "<b>x");  // plain text: every character counts
}

TEST_F(TweenTextTest, ScrambleFillsTheRestWithRandomCharacters) {
  Type("1234", 0.4, true, engine::ScrambleMode::Numerals);
  rt().StepSeconds(0.1, 0.1);
  // The text has its full length from the first step: one typed digit and three random ones.
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[0], '1');
  for (char c : text) EXPECT_TRUE(c >= '0' && c <= '9');
  rt().StepSeconds(0.3, 0.1);
  EXPECT_EQ(text, "1234");
}

TEST(CodePointTest, SplitsUtf8AndKeepsBadBytes) {
  EXPECT_EQ(engine::SplitCodePoints("a中😀"), (std::vector<std::string>{"a", "中", "😀"}));
  // A cut sequence comes back as single bytes, so joining the pieces gives the input again.
  EXPECT_EQ(engine::SplitCodePoints("\xE4\xB8"), (std::vector<std::string>{"\xE4", "\xB8"}));
  EXPECT_TRUE(engine::SplitCodePoints("").empty());
}

}  // namespace
