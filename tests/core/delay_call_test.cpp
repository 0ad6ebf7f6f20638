/*
 * These tests step a simulated runtime frame by frame and check when delayed calls, named routines
 * and per-frame actions run, and when they must not. A test registers work on a host fetched
 * through Instance(), advances time with Frames, then reads a flag, a frame number or the shared
 * calls list. Because Instance() makes a host again after its object is destroyed, tests can end a
 * host and go on. The later fixtures build on the first one, so its teardown applies to them too.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/timing/chacater_base.h"
#include "core/timing/delay_call_action.h"
#include "core/timing/routine_manager.h"
#include "core/timing/sdk_delay_call_action.h"
#include "engine/application.h"
#include "support/runtime_fixture.h"

namespace {

class DelayCallTest : public testing_support::RuntimeTest {
 protected:
  void TearDown() override {
    // The provider is static and one test installs a lambda that captures a local by reference.
    // Dropping it here keeps later tests from calling into a stack frame that is gone.
    RoutineManager::SetHostObjectProvider(nullptr);
    RuntimeTest::TearDown();
  }
  std::vector<std::string> calls;
};

// Pushes its tag before the first await, so starting the routine already adds one entry and each
// later frame adds another. The tag is taken by value because a coroutine keeps its parameters
// across suspensions, where a reference could dangle.
engine::Routine Forever(std::vector<std::string>* calls, std::string tag) {
  for (;;) {
    calls->push_back(tag);
    co_await engine::NextFrame();
  }
}

// Frames and seconds cannot be confused: only core::Frames means frames.
template <class Host, class Arg>
concept TakesDelay = requires(Host h, Arg a) { h.DelayStart(a, std::function<void()>{}); };
static_assert(TakesDelay<DelayCallAction, core::Frames>);
static_assert(TakesDelay<DelayCallAction, float>);
// With no implicit conversion from int, a bare number cannot silently pick the frame overload.
static_assert(!std::is_convertible_v<int, core::Frames>);
static_assert(TakesDelay<DelayCallAction, int>);  // a plain 3 is three seconds
static_assert(!std::is_convertible_v<double, core::Frames>);

TEST_F(DelayCallTest, HostLivesOnItsOwnPersistentObject) {
  DelayCallAction* host = DelayCallAction::Instance();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->gameObject()->name(), "[DelayCallAction]");
  EXPECT_TRUE(host->gameObject()->IsPersistent());
  EXPECT_EQ(DelayCallAction::Instance(), host);
}

TEST_F(DelayCallTest, NoHostWhileNotPlaying) {
  // The flag must be off before the first Instance() call, since the test is about a host being
  // refused, not about one that already exists.
  engine::Application::Facts().isPlaying = false;
  EXPECT_EQ(DelayCallAction::Instance(), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "placed in a scene by hand"), 1);
}

struct DelayCase {
  const char* what;
  bool frames;
  double delay;  // seconds, or the frame count
  double dt;
  int runs_at_frame;  // 1-based frame after the call in which the action runs
};

class DelayCallCaseTest : public DelayCallTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayCallCaseTest, RunsOnceInTheExpectedFrame) {
  const DelayCase& c = GetParam();
  // Zero stands for "never ran" or "ran inside the DelayStart call itself", because stepped frames
  // count from 1.
  int ran_at = 0;
  int frame = 0;
  auto action = [&] { ran_at = frame; };
  if (c.frames)
    DelayCallAction::Instance()->DelayStart(core::Frames(static_cast<int>(c.delay)), action);
  else
    DelayCallAction::Instance()->DelayStart(static_cast<float>(c.delay), action);
  // The action reads this same variable by reference, so it records the frame being stepped. A
  // second run in a later frame would overwrite ran_at and fail the comparison.
  for (frame = 1; frame <= 20; ++frame) Frames(1, c.dt);
  EXPECT_EQ(ran_at, c.runs_at_frame) << c.what;
}

// The expected frame is the delay divided by dt: 3 / 0.5 gives frame 6 and 1.0 / 0.25 gives frame
// 4. Frame counts and zero seconds both land in frame 1, so neither runs inside the call.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayCallCaseTest,
    testing::Values(DelayCase{"a count of 5 frames still means the next frame", true, 5, 0.1, 1},
                    DelayCase{"one frame", true, 1, 0.1, 1},
                    DelayCase{"a literal 3 means seconds", false, 3, 0.5, 6},
                    DelayCase{"1.0 means one second", false, 1.0, 0.25, 4},
                    DelayCase{"zero seconds is a later frame", false, 0, 0.1, 1}));

TEST_F(DelayCallTest, DelaysCountScaledTime) {
  bool ran = false;
  DelayCallAction::Instance()->DelayAction(1.0f, [&] { ran = true; });
  // The scale changes after the wait has begun, so the wait has to add up scaled time as it goes.
  // The fourth frame brings the total to 4 * 0.5 * 0.5 = 1.0.
  rt().set_timeScale(0.5);
  Frames(3, 0.5);  // 0.75 s of game time
  EXPECT_FALSE(ran);
  Frames(1, 0.5);
  EXPECT_TRUE(ran);
}

TEST_F(DelayCallTest, ThrowingDelayedCallEndsOnlyItself) {
  bool other = false;
  // Registered ahead of the harmless call with the same delay, so an exception that escaped could
  // keep the second one from running.
  DelayCallAction::Instance()->DelayStart(0.1f, [] { throw std::runtime_error("delayed boom"); });
  DelayCallAction::Instance()->DelayStart(0.1f, [&] { other = true; });
  Frames(2, 0.1);
  EXPECT_TRUE(other);
  EXPECT_EQ(CountLogs("delayed boom"), 1);
}

TEST_F(DelayCallTest, DestroyingTheHostEndsItsWaitsWithoutRunningThem) {
  bool ran = false;
  DelayCallAction* host = DelayCallAction::Instance();
  host->DelayStart(1.0f, [&] { ran = true; });
  engine::DestroyImmediate(host->gameObject());
  // Ten seconds of game time, far beyond the one-second delay, so a surviving wait would have
  // fired.
  Frames(100, 0.1);
  EXPECT_FALSE(ran);
  EXPECT_NE(DelayCallAction::Instance(), nullptr);  // made again
}

TEST_F(DelayCallTest, SameNameStopsTheFirstRoutineForGood) {
  DelayCallAction* host = DelayCallAction::Instance();
  host->AddRoutine("AutoHideWeakGuide", Forever(&calls, "first"));
  host->AddCoroutine("AutoHideWeakGuide", Forever(&calls, "second"));
  // "first" has just the entry from its start, as the second addition stopped it. "second" has its
  // start entry plus one for each of the two frames, which makes three.
  Frames(2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "first"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "second"), 3);
  host->RemoveCoroutine("AutoHideWeakGuide");
  calls.clear();
  Frames(2);
  EXPECT_TRUE(calls.empty());
  // Removing a name that was never added is allowed and does nothing visible.
  host->RemoveRoutine("never-recorded");
  EXPECT_FALSE(host->routines().Has("AutoHideWeakGuide"));
}

TEST_F(DelayCallTest, EndedRoutineStaysRecordedUntilRemoved) {
  DelayCallAction* host = DelayCallAction::Instance();
  // The list is passed as a parameter, not captured: the closure is a temporary that ends with
  // this statement, while coroutine parameters live on in the routine.
  host->AddRoutine("short", [](std::vector<std::string>* c) -> engine::Routine {
    c->push_back("ran");
    co_return;
  }(&calls));
  Frames(1);
  EXPECT_TRUE(host->routines().Has("short"));
  EXPECT_FALSE(host->routines().IsRunning("short"));
}

TEST_F(DelayCallTest, RoutineManagerUsesItsFallbackHostUntilTheShellProvidesOne) {
  RoutineManager* fallback = RoutineManager::Instance();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->gameObject()->name(), "[RoutineManager]");
  EXPECT_TRUE(fallback->gameObject()->IsPersistent());

  // The fallback goes first so that the next Instance() call has to find a host anew and ask the
  // provider, not hand back the existing one.
  engine::DestroyImmediate(fallback->gameObject());
  auto* game_manager = engine::GameObject::Create("GameManager");
  RoutineManager::SetHostObjectProvider([&] { return game_manager; });
  RoutineManager* hosted = RoutineManager::Instance();
  EXPECT_EQ(hosted->gameObject(), game_manager);

  bool ran = false;
  hosted->DelayStart(core::Frames(1), [&] { ran = true; });
  hosted->AddRoutine("HideTopText", Forever(&calls, "banner"));
  Frames(1);
  EXPECT_TRUE(ran);
  hosted->RemoveRoutine("HideTopText");
  calls.clear();
  Frames(1);
  EXPECT_TRUE(calls.empty());
}

class SdkDelayCallTest : public DelayCallTest {
 protected:
  // Looks the host up on each use. The result is dereferenced unchecked, so it may be called only
  // while playing.
  Z_SDK::DelayCallAction& host() { return *Z_SDK::DelayCallAction::Instance(); }
};

TEST_F(SdkDelayCallTest, SharesTheGameHostsObject) {
  DelayCallAction* game = DelayCallAction::Instance();
  EXPECT_EQ(host().gameObject(), game->gameObject());
}

TEST_F(SdkDelayCallTest, EmptyActionsAreSkippedAndNextFrameRuns) {
  host().DelayStart(0.5f, nullptr);
  host().NextFrame(nullptr);
  bool ran = false;
  host().NextFrame([&] { ran = true; });
  Frames(1);
  EXPECT_TRUE(ran);
}

TEST_F(SdkDelayCallTest, ActionAddedDuringAPassStartsNextFrame) {
  host().AddUpdateAction("outer", [&](float) {
    calls.push_back("outer");
    // The check keeps later passes from adding "inner" again. The addition waits for the next
    // pass, so the first frame yields "outer" alone.
    if (!host().HasUpdateAction("inner")) host().AddUpdateAction("inner", [&](float) { calls.push_back("inner"); });
  });
  Frames(1);
  EXPECT_THAT(calls, testing::ElementsAre("outer"));
  Frames(1);
  EXPECT_THAT(calls, testing::ElementsAre("outer", "outer", "inner"));
}

TEST_F(SdkDelayCallTest, ActionAddedAndRemovedInOnePassNeverStarts) {
  host().AddUpdateAction("outer", [&](float) {
    calls.push_back("outer");
    host().AddUpdateAction("late", [&](float) { calls.push_back("late"); });
    // Cancels an addition still waiting for the next pass. "outer" then removes itself, so three
    // frames leave a single entry.
    host().RemoveUpdateAction("late");
    host().RemoveUpdateAction("outer");
  });
  Frames(3);
  EXPECT_THAT(calls, testing::ElementsAre("outer"));
  EXPECT_FALSE(host().HasUpdateAction("late"));
}

TEST_F(SdkDelayCallTest, SecondAdditionOfOneNameInAPassIsRefused) {
  host().AddUpdateAction("outer", [&](float) {
    host().AddUpdateAction("twice", [&](float) { calls.push_back("first"); });
    // The first addition wins even though it has not started yet. The second is dropped with an
    // error line, and the next frame runs "first" once.
    host().AddUpdateAction("twice", [&](float) { calls.push_back("second"); });
    host().RemoveUpdateAction("outer");
  });
  Frames(2);
  EXPECT_THAT(calls, testing::ElementsAre("first"));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "already added"), 1);
}

// first lists the calls of the pass in which "a" removes something, second those of the pass after
// it.
struct RemovalCase {
  const char* what;
  std::string removes;  // what action "a" removes during the pass
  std::vector<std::string> first;
  std::vector<std::string> second;
};

class SdkDelayCallRemovalTest : public SdkDelayCallTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(SdkDelayCallRemovalTest, RemovalsDuringAPassAreSafe) {
  const RemovalCase& c = GetParam();
  bool done = false;
  host().AddUpdateAction("a", [&](float) {
    calls.push_back("a");
    // Limits the removal to the first pass, so the second shows its lasting effect.
    if (done) return;
    done = true;
    if (c.removes == "all")
      host().RemoveAllUpdateAction();
    else
      host().RemoveUpdateAction(c.removes);
  });
  host().AddUpdateAction("b", [&](float) { calls.push_back("b"); });
  host().AddUpdateAction("c", [&](float) { calls.push_back("c"); });
  Frames(1);
  EXPECT_EQ(calls, c.first) << c.what;
  calls.clear();
  Frames(1);
  EXPECT_EQ(calls, c.second) << c.what;
}

// A removal counts at once for actions not yet reached: when "a" removes "b", the same pass goes
// straight to "c". Removing everything ends the pass after "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkDelayCallRemovalTest,
    testing::Values(RemovalCase{"itself", "a", {"a", "b", "c"}, {"b", "c"}},
                    RemovalCase{"the next one", "b", {"a", "c"}, {"a", "c"}},
                    RemovalCase{"everything", "all", {"a"}, {}}));

TEST_F(SdkDelayCallTest, RemoveAllUpdateActionKeepsNamedRoutines) {
  host().AddUpdateAction("tick", [&](float) { calls.push_back("tick"); });
  host().AddRoutine("loop", Forever(&calls, "loop"));
  host().RemoveAllUpdateAction();
  // Starting the routine already pushed one "loop", which must not be counted with the two frames
  // below.
  calls.clear();
  Frames(2);
  EXPECT_THAT(calls, testing::ElementsAre("loop", "loop"));
  host().RemoveAllRoutine();
  calls.clear();
  Frames(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SdkDelayCallTest, PerFrameActionsGetTheScaledFrameTime) {
  float seen = 0;
  host().AddUpdateAction("dt", [&](float dt) { seen = dt; });
  rt().set_timeScale(2);
  Frames(1, 0.25);
  // 0.25 s of frame time at scale 2 reaches the action as 0.5.
  EXPECT_FLOAT_EQ(seen, 0.5f);
}

TEST_F(DelayCallTest, ChacaterBaseAccumulatesFrameTime) {
  auto* c = engine::GameObject::Create("c")->AddComponent<ChacaterBase>();
  // Four frames of 0.25 s add up to 1.0.
  Frames(4, 0.25);
  EXPECT_NEAR(c->timer(), 1.0f, 1e-5);
}

}  // namespace
