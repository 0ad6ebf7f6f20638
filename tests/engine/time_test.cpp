/*
 * Checks frame time, the manual clock and the system clock, mostly by stepping the runtime by
 * known amounts.
 */
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "support/runtime_fixture.h"

using namespace engine;

namespace {

using TimeTest = testing_support::RuntimeTest;

TEST_F(TimeTest, StepAdvancesFrameTimeExactly) {
  // The scale doubles only the scaled values: 0.25 s becomes 0.5.
  rt().set_timeScale(2);
  rt().Step(0.25);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime(), 0.25);
  EXPECT_DOUBLE_EQ(Time::deltaTime(), 0.5);
  EXPECT_DOUBLE_EQ(Time::time(), 0.5);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.25);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.25);
}

TEST_F(TimeTest, ManualClockDeviceTimeRunsOnWithFrames) {
  clock().SetUtcSeconds(1'700'000'000);
  clock().SetLocalUtcOffsetSeconds(8 * 3600);
  // Four frames of 0.5 s move the device clock on by 2000 ms.
  rt().StepFrames(4, 0.5);
  EXPECT_EQ(clock().UtcNowMilliseconds(), 1'700'000'002'000);
  EXPECT_EQ(clock().LocalUtcOffsetSeconds(), 28800);
}

TEST_F(TimeTest, StepSecondsLandsOnTheTotal) {
  // Three steps of 0.3 reach 0.9, and a shorter fourth covers the rest.
  rt().StepSeconds(1.0, 0.3);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
  EXPECT_EQ(Time::frameCount(), 4);
}

TEST(SystemClockTest, RealtimeMovesForward) {
  SystemClock c;
  double a = c.RealtimeSinceStartup();
  double b = c.RealtimeSinceStartup();
  // Two quick reads may return the same value.
  EXPECT_GE(b, a);
  EXPECT_GT(c.UtcNowMilliseconds(), 1'600'000'000'000);
}

}  // namespace
