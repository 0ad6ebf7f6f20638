/*
 * Checks when coroutines started on a component run, resume and stop. StartCoroutine runs a
 * routine at once up to its first wait, and each Step of the runtime then makes one pass that
 * resumes those whose wait is over. The small routines at the top record frames or count ticks
 * through references, so the variables they write to must outlive them. The tests step the runtime
 * by hand and compare the records, which makes every expected frame number exact.
 */
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/runtime.h"
#include "support/runtime_fixture.h"

using namespace engine;

namespace {

// Adds nothing to Behaviour; it only gives the tests a component to start coroutines on.
class Host : public Behaviour {};

struct Trace {
  std::vector<std::string> steps;
  long frame() const { return Runtime::Get().frameCount(); }
};

Routine WaitOneSecond(Trace& t) {
  t.steps.push_back("begin@" + std::to_string(t.frame()));
  co_await WaitSeconds(1.0);
  t.steps.push_back("end@" + std::to_string(t.frame()));
}

Routine Child(Trace& t) {
  t.steps.push_back("child begin");
  co_await NextFrame();
  t.steps.push_back("child end@" + std::to_string(t.frame()));
}

// Resumes once Child has finished, and the recorded frame shows whether that costs an extra frame.
Routine Parent(Trace& t) {
  co_await Child(t);
  t.steps.push_back("parent after@" + std::to_string(t.frame()));
}

// Counts before it waits, so the first tick falls inside StartCoroutine and the total is one more
// than the number of passes that resumed it.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

// The wait comes first so that the exception is thrown in a frame pass and not inside
// StartCoroutine.
Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("routine failed");
}

using RoutineTest = testing_support::RuntimeTest;

// After two steps 0.8 seconds have passed, still short of 1; the third brings 1.2, so the wait
// ends in frame 3 and not in between.
TEST_F(RoutineTest, OneSecondWaitWithFrameOf04ResumesOnTheThirdFrame) {
  Trace t;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  host->StartCoroutine(WaitOneSecond(t));
  EXPECT_EQ(t.steps, std::vector<std::string>{"begin@0"}) << "runs at once to its first wait";
  rt().Step(0.4);
  rt().Step(0.4);
  EXPECT_EQ(t.steps.size(), 1u);
  rt().Step(0.4);
  EXPECT_EQ(t.steps.back(), "end@3");
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsDiffer) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  bool scaled = false, real = false;
  // State goes in as parameters, not captures. The lambda object is a temporary that dies with
  // this statement, while parameters live in the coroutine's frame; a capture would dangle after
  // the first wait.
  host->StartCoroutine([](bool& done) -> Routine {
    co_await WaitSeconds(1);
    done = true;
  }(scaled));
  host->StartCoroutine([](bool& done) -> Routine {
    co_await WaitRealtime(1);
    done = true;
  }(real));
  rt().set_timeScale(0.5);
  // Ten steps of 0.1 make 1 second of real time but only 0.5 of scaled time, so the scaled wait
  // needs ten more.
  rt().StepFrames(10, 0.1);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  rt().StepFrames(10, 0.1);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  Trace t;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  host->StartCoroutine(Parent(t));
  rt().Step(0.01);
  // The child ends and the parent goes on in the same frame, 1.
  EXPECT_EQ(t.steps, (std::vector<std::string>{"child begin", "child end@1", "parent after@1"}));
}

TEST_F(RoutineTest, WaitUntilAndOperations) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  bool flag = false, after_flag = false, after_op = false;
  auto op = std::make_shared<AsyncOperation>();
  host->StartCoroutine([](bool& f, bool& out) -> Routine {
    co_await WaitUntil([&] { return f; });
    out = true;
  }(flag, after_flag));
  // The operation is passed by value, so the routine shares ownership of it for as long as it
  // waits.
  host->StartCoroutine([](std::shared_ptr<AsyncOperation> o, bool& out) -> Routine {
    co_await o;
    out = true;
  }(op, after_op));
  rt().StepFrames(3);
  EXPECT_FALSE(after_flag);
  // Both conditions are met between steps, and the single step that follows has to notice both.
  flag = true;
  op->Complete();
  rt().Step(0.01);
  EXPECT_TRUE(after_flag);
  EXPECT_TRUE(after_op);
}

TEST_F(RoutineTest, StoppedWithTheHostByHandleAndByName) {
  int destroyed_ticks = 0, deactivated_ticks = 0, handle_ticks = 0, named_ticks = 0;
  auto* a = GameObject::Create("a")->AddComponent<Host>();
  auto* b = GameObject::Create("b")->AddComponent<Host>();
  auto* c = GameObject::Create("c")->AddComponent<Host>();
  a->StartCoroutine(Forever(destroyed_ticks));
  b->StartCoroutine(Forever(deactivated_ticks));
  RoutineHandle handle = c->StartCoroutine(Forever(handle_ticks));
  c->StartCoroutine(Forever(named_ticks), "loop");
  rt().Step(0.01);
  // Destruction is deferred: a gets its start tick, one from the step above and one more in the
  // next frame, 3 in all. The other three stop at once and stay at 2.
  Destroy(a->gameObject());
  b->gameObject()->SetActive(false);
  handle.Stop();
  c->StopCoroutine("loop");
  rt().StepFrames(3);
  EXPECT_EQ(destroyed_ticks, 3) << "ran in the frame it was destroyed, then stopped";
  EXPECT_EQ(deactivated_ticks, 2);
  EXPECT_EQ(handle_ticks, 2);
  EXPECT_EQ(named_ticks, 2);
  EXPECT_FALSE(handle.IsRunning());
  // Stopped routines must also leave the scheduler, not just cease to tick.
  EXPECT_EQ(rt().routines().Count(), 0u);
}

TEST_F(RoutineTest, ANamedRoutineReplacesOneOfTheSameName) {
  int first = 0, second = 0;
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(Forever(first), "tick");
  h->StartCoroutine(Forever(second), "tick");
  rt().StepFrames(2);
  // The first routine had its start tick before it was replaced; the second has its start tick
  // plus two frames.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 3);
}

TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
  int ticks = 0;
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->gameObject()->SetActive(false);
  // Calling Forever only builds the routine; its body does not run until it is started. That is
  // why ticks stays 0 on an inactive host.
  EXPECT_FALSE(h->StartCoroutine(Forever(ticks)).IsRunning());
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(CountLogs(LogType::Error, "inactive"), 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  auto handle = h->StartCoroutine(Throws());
  // The first step throws. The second shows that the ended routine is not resumed, as the log must
  // hold exactly one entry.
  rt().StepFrames(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(CountLogs(LogType::Exception, "routine failed"), 1);
}

TEST_F(RoutineTest, ARoutineStartedDuringThePassWaitsForTheNextFrame) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  std::vector<long> frames;
  h->StartCoroutine([](Host* host, std::vector<long>& out) -> Routine {
    co_await NextFrame();
    host->StartCoroutine([](std::vector<long>& o) -> Routine {
      o.push_back(Time::frameCount());
      co_await NextFrame();
      o.push_back(Time::frameCount());
    }(out));
  }(h, frames));
  rt().StepFrames(3);
  // The inner routine begins in frame 1, in the middle of the pass. Its NextFrame must not be
  // satisfied by that same pass, so the second entry is 2.
  EXPECT_EQ(frames, (std::vector<long>{1, 2}));
}

}  // namespace

// Predicates that own state (a shared pointer, a long text), named before the
// co_await as engine/routine.h asks, survive the wait and are freed once.
TEST_F(RoutineTest, WaitUntilWithOwningCapturesFreesThemOnce) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto flag = std::make_shared<bool>(false);
  bool after = false;
  host->StartCoroutine([](std::shared_ptr<bool> f, bool& out) -> Routine {
    // At 64 characters the text outgrows the in-place buffer of the common string implementations,
    // so the capture owns heap memory as well as a share of the flag.
    auto set = [f, tag = std::string(64, 'x')] { return *f && tag.size() == 64; };
    co_await WaitUntil(set);
    auto unset = [f, tag = std::string(64, 'y')] { return !*f || tag.empty(); };
    co_await WaitWhile(unset);
    out = true;
  }(flag, after));
  rt().StepFrames(2);
  EXPECT_FALSE(after);
  *flag = true;
  rt().StepFrames(2);
  EXPECT_TRUE(after);
  // Only the test's own pointer is left: the parameter, both predicates and whatever copies the
  // wait made have been released. A leaked copy would leave the count above 1.
  EXPECT_EQ(flag.use_count(), 1);
}
