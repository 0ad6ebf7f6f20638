/*
 * Tests the two kinds of work TimeMgr runs each frame: countdown tasks and per-frame functions
 * that go on until they return true. Tests register callbacks, step frames of a chosen length with
 * Frames, and then read counters or call lists the callbacks changed. The two kinds differ when
 * something is added during a pass: a countdown takes part in the same frame, a per-frame function
 * only from the next.
 */
#include "core/timing/time_mgr.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "support/runtime_fixture.h"

namespace {

using Zelkor::Core::TimeMgr;
using Zelkor::Core::TimeTask;

class TimeMgrTest : public testing_support::RuntimeTest {
 protected:
  TimeMgr& mgr() { return *TimeMgr::Instance(); }
  // Steps frames and records the 1-based frames in which `count` grew.
  std::vector<int> FiringFrames(int frames, double dt, const int& count) {
    std::vector<int> out;
    // `count` refers to the callback's own counter, so it changes while Frames runs. Several
    // firings within one frame would still give a single entry.
    int last = count;
    for (int f = 1; f <= frames; ++f) {
      Frames(1, dt);
      if (count != last) out.push_back(f);
      last = count;
    }
    return out;
  }
};

TEST_F(TimeMgrTest, LivesUnderTheSdkRoot) {
  EXPECT_EQ(mgr().gameObject()->Path(), "Z_SDK/TimeMgr");
}

struct TimerCase {
  const char* what;
  float delay;
  bool repeat;
  double dt;
  int frames;
  std::vector<int> fires_at;
};

class TimeMgrTimerTest : public TimeMgrTest, public testing::WithParamInterface<TimerCase> {};

TEST_P(TimeMgrTimerTest, FiresInTheExpectedFrames) {
  const TimerCase& c = GetParam();
  int count = 0;
  mgr().AddTask(c.delay, c.repeat, [&] { ++count; });
  EXPECT_EQ(FiringFrames(c.frames, c.dt, count), c.fires_at) << c.what;
}

// With 0.4 s frames a 1 s timer is reached at frame 3, after 1.2 s. The extra 0.2 s is dropped and
// the full second starts again, giving 3, 6 and 9; carrying it over would move the third firing to
// frame 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeMgrTimerTest,
    testing::Values(TimerCase{"repeating 1 s with 0.4 s frames drops the overshoot", 1.0f, true, 0.4, 9, {3, 6, 9}},
                    TimerCase{"one-shot 30 s fires once", 30.0f, false, 1.0, 40, {30}},
                    TimerCase{"zero delay fires at the first frame", 0.0f, false, 0.1, 3, {1}},
                    TimerCase{"repeating with exact frames", 0.5f, true, 0.25, 6, {2, 4, 6}}));

TEST_F(TimeMgrTest, OneShotLeavesTheListAfterFiring) {
  int count = 0;
  mgr().AddTask(1.0f, false, [&] { ++count; });
  // Two frames of 0.6 s make 1.2 s, so the timer fires in the second.
  Frames(2, 0.6);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(mgr().TaskCount(), 0u);
}

TEST_F(TimeMgrTest, RemoveTaskBeforeItFiresReturnsTrueAndItNeverFires) {
  int count = 0;
  // Kept in a variable because RemoveTask finds a timer by its callback, so the same Action must
  // be passed to both calls.
  core::Action hide([&] { ++count; });
  mgr().AddTask(30.0f, false, hide);
  Frames(10, 1.0);
  EXPECT_TRUE(mgr().RemoveTask(hide));
  // Brings the total to 40 s, past the 30 s at which the timer would have fired.
  Frames(30, 1.0);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(mgr().RemoveTask(hide));
  // An empty Action matches no timer, and neither does one whose timer is already gone.
  EXPECT_FALSE(mgr().RemoveTask(core::Action{}));
}

TEST_F(TimeMgrTest, TwoTimersWithOneCallbackRemoveOnlyTheFirst) {
  int count = 0;
  core::Action cb([&] { ++count; });
  mgr().AddTask(1.0f, false, cb);
  mgr().AddTask(2.0f, false, cb);
  // Takes out the 1 s timer, the first one added. Three seconds later the count would be 2 if none
  // had been removed and 0 if both had.
  EXPECT_TRUE(mgr().RemoveTask(cb));
  Frames(3, 1.0);
  EXPECT_EQ(count, 1);  // the 2 s one
}

TEST_F(TimeMgrTest, CallbackThatRemovesItsOwnTimerDoesNotDisturbTheOthers) {
  std::vector<std::string> calls;
  core::Action self;
  // The lambda captures `self` by reference, so it sees the Action assigned here. That is why the
  // variable is declared beforehand.
  self = core::Action([&] {
    calls.push_back("self");
    mgr().RemoveTask(self);
  });
  mgr().AddTask(1.0f, false, self);
  mgr().AddTask(1.0f, false, [&] { calls.push_back("neighbour"); });
  mgr().AddTask(1.0f, false, [&] { calls.push_back("third"); });
  // All three are due in this frame, and the first removes itself while the manager is working
  // through them. A skipped neighbour would be missing from the list.
  Frames(1, 1.0);
  EXPECT_THAT(calls, testing::ElementsAre("self", "neighbour", "third"));
  EXPECT_EQ(mgr().TaskCount(), 0u);
}

TEST_F(TimeMgrTest, TimerAddedByACallbackCountsDownInTheSameFrame) {
  int inner = 0;
  // The inner timer is added during a 1 s frame and is charged that whole frame, so its 0.5 s run
  // out at once.
  mgr().AddTask(1.0f, false, [&] { mgr().AddTask(0.5f, false, [&] { ++inner; }); });
  Frames(1, 1.0);
  EXPECT_EQ(inner, 1);
}

TEST_F(TimeMgrTest, EmptyOrRepeatedTaskIsIgnored) {
  auto task = std::make_shared<TimeTask>(1.0f, false, core::Action([] {}));
  mgr().AddTask(task);
  // The same task object counts once however often it is added, and a null one is ignored, so
  // three calls leave one task.
  mgr().AddTask(task);
  mgr().AddTask(std::shared_ptr<TimeTask>());
  EXPECT_EQ(mgr().TaskCount(), 1u);
}

TEST_F(TimeMgrTest, ThrowingCallbacksDoNotBreakTheFrame) {
  int after = 0;
  // The exception must not stop the timer after it, and the task that threw still leaves the list.
  mgr().AddTask(0.1f, false, [] { throw std::runtime_error("timer boom"); });
  mgr().AddTask(0.1f, false, [&] { ++after; });
  Frames(1, 0.2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(mgr().TaskCount(), 0u);
}

TEST_F(TimeMgrTest, PerFrameFunctionRunsUntilDoneThenFinishesOnce) {
  int calls = 0;
  int finished = 0;
  auto task = std::make_shared<TimeTask>([&](float) { return ++calls == 3; }, core::Action([&] { ++finished; }));
  // Through a task of its own, to see Finish run.
  mgr().ActionUpdate([&, task](float dt) {
    task->ToUpdate(dt);
    if (task->IsFinish()) task->Finish();
    return task->IsFinish();
  });
  Frames(6);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(mgr().UpdateCount(), 0u);
}

TEST_F(TimeMgrTest, ThrowingPerFrameFunctionIsCalledAgainNextFrame) {
  int calls = 0;
  mgr().ActionUpdate([&](float) -> bool {
    // Throwing counts as not done, so the function stays registered. The second call returns true,
    // leaving nothing for the third frame: two calls in all.
    if (++calls == 1) throw std::runtime_error("first call fails");
    return true;
  });
  Frames(3);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(mgr().UpdateCount(), 0u);
}

TEST_F(TimeMgrTest, FunctionRegisteredDuringAPassJoinsTheNextFrame) {
  std::vector<std::string> calls;
  mgr().ActionUpdate([&](float) {
    calls.push_back("outer");
    // Registered while the manager is running its per-frame functions, so it first runs in the
    // following frame.
    mgr().ActionUpdate([&](float) {
      calls.push_back("inner");
      return true;
    });
    return true;
  });
  Frames(1);
  EXPECT_THAT(calls, testing::ElementsAre("outer"));
  Frames(1);
  EXPECT_THAT(calls, testing::ElementsAre("outer", "inner"));
}

TEST_F(TimeMgrTest, RemoveAllEmptiesBothLists) {
  int count = 0;
  mgr().AddTask(1.0f, true, [&] { ++count; });
  mgr().ActionUpdate([&](float) {
    ++count;
    return false;
  });
  // The timer repeats and the function never returns true, so neither would end by itself; any
  // count after five frames would come from an entry that survived.
  mgr().RemoveAll();
  Frames(5, 1.0);
  EXPECT_EQ(count, 0);
}

}  // namespace
