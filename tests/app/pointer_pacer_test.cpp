/*
 * Checks that a press and its release reach the receiver in different frames. The fixture feeds
 * events to the pacer and records what comes out together with the frame number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/pointer_pacer.h"

namespace {

struct Fed {
  float x;
  bool down;
  int frame;
};

class PointerPacerTest : public ::testing::Test {
 protected:
  // The count goes up before BeginFrame, so a held release passed on from there is recorded under
  // the new frame.
  void Frame() {
    ++frame_;
    pacer_.BeginFrame();
  }
  std::vector<Fed> fed_;
  int frame_ = 0;
  app::PointerPacer pacer_{[this](engine::Vector2f at, bool down) {
    fed_.push_back({at.x, down, frame_});
  }};
};

TEST_F(PointerPacerTest, AQuickClickIsReleasedInTheNextFrame) {
  Frame();
  pacer_.Event({10, 0}, true);
  pacer_.Event({12, 0}, false);  // same frame
  ASSERT_EQ(fed_.size(), 1u);
  EXPECT_TRUE(fed_[0].down);
  EXPECT_TRUE(pacer_.down());
  Frame();
  ASSERT_EQ(fed_.size(), 2u);
  EXPECT_FALSE(fed_[1].down);
  EXPECT_EQ(fed_[1].frame, fed_[0].frame + 1);
  EXPECT_FLOAT_EQ(fed_[1].x, 12);  // where it was lifted
  EXPECT_FALSE(pacer_.down());
}

TEST_F(PointerPacerTest, SlowPressesPassAtOnce) {
  Frame();
  pacer_.Event({1, 0}, true);
  Frame();
  pacer_.Event({2, 0}, true);  // a drag
  // The press began a frame earlier, so this release is not held back.
  pacer_.Event({3, 0}, false);
  ASSERT_EQ(fed_.size(), 3u);
  EXPECT_FALSE(fed_[2].down);
  EXPECT_EQ(fed_[2].frame, 2);
  Frame();
  EXPECT_EQ(fed_.size(), 3u);
}

}  // namespace
