#include "core/threading/loom.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

using Z_SDK::Loom;

class LoomTest : public testing_support::RuntimeTest {
 protected:
  std::vector<std::string> calls;
};

// Tests that start threads; the ThreadSanitizer run picks them by this name.
class LoomThreadTest : public LoomTest {};

TEST_F(LoomTest, InitializeMakesOnePersistentDispatcher) {
  Loom::Initialize();
  Loom::Initialize();
  Loom* loom = Loom::Current();
  ASSERT_NE(loom, nullptr);
  EXPECT_EQ(loom->gameObject()->name(), "Loom");
  EXPECT_TRUE(loom->gameObject()->IsPersistent());
  int count = 0;
  for (auto& r : rt().roots())
    if (r->name() == "Loom") ++count;
  EXPECT_EQ(count, 1);
}

TEST_F(LoomTest, NothingIsMadeWhileTheApplicationIsNotPlaying) {
  engine::Application::Facts().isPlaying = false;
  EXPECT_EQ(Loom::Current(), nullptr);
  EXPECT_FALSE(Loom::QueueOnMainThread([] {}));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "no dispatcher"), 1);
}

TEST_F(LoomThreadTest, ThreeActionsFromAWorkerRunNextFrameInOrderWithTheirArguments) {
  Loom::Initialize();
  std::thread worker2([this] {
    for (int i = 1; i <= 3; ++i)
      Loom::QueueOnMainThread(
          [this](const std::any& p) { calls.push_back(std::any_cast<std::string>(p)); },
          std::string("item") + std::to_string(i));
  });
  worker2.join();
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_THAT(calls, testing::ElementsAre("item1", "item2", "item3"));
}

TEST_F(LoomTest, ActionQueuedFromAnActionRunsOneFrameLater) {
  Loom::QueueOnMainThread([this] {
    calls.push_back("outer");
    Loom::QueueOnMainThread([this] { calls.push_back("inner"); });
  });
  Frames(1);
  EXPECT_THAT(calls, testing::ElementsAre("outer"));
  Frames(1);
  EXPECT_THAT(calls, testing::ElementsAre("outer", "inner"));
}

TEST_F(LoomTest, ThrowingActionIsLoggedAndTheRestOfTheBatchRuns) {
  Loom::QueueOnMainThread([] { throw std::runtime_error("broken action"); });
  Loom::QueueOnMainThread([this] { calls.push_back("second"); });
  Loom::QueueOnMainThread([this](const std::any&) { calls.push_back("delayed"); }, {}, 0.01);
  Frames(1, 0.02);
  EXPECT_THAT(calls, testing::ElementsAre("second", "delayed"));
  EXPECT_EQ(CountLogs("broken action"), 1);
}

TEST_F(LoomTest, DelayedItemRunsInTheFirstFrameAtOrAfterItsTime) {
  Loom::Initialize();
  Frames(10, 1.0);  // game time 10
  ASSERT_NEAR(rt().time(), 10.0, 1e-9);
  Loom::QueueOnMainThread([this](const std::any&) { calls.push_back("due"); }, {}, 2.0);
  Frames(1, 1.0);
  EXPECT_TRUE(calls.empty());
  Frames(1, 0.5);
  EXPECT_TRUE(calls.empty());  // 11.5
  Frames(1, 0.5);              // 12.0
  EXPECT_THAT(calls, testing::ElementsAre("due"));
  Frames(3, 1.0);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(LoomTest, DisabledDispatcherTakesNothingAndIsNotRemade) {
  Loom* loom = Loom::Current();
  loom->gameObject()->SetActive(false);
  EXPECT_EQ(Loom::Current(), nullptr);
  EXPECT_FALSE(Loom::QueueOnMainThread([] {}));
  EXPECT_TRUE(Loom::initialized());
}

TEST_F(LoomThreadTest, WorkerCannotMakeTheDispatcherAndIsToldSo) {
  bool queued = true;
  std::thread worker([&] { queued = Loom::QueueOnMainThread([] {}); });
  worker.join();
  EXPECT_FALSE(queued);
  EXPECT_EQ(engine::GameObject::Find("Loom"), nullptr);  // no object made off the main thread
  EXPECT_EQ(CountLogs(engine::LogType::Error, "no dispatcher"), 1);
}

TEST_F(LoomTest, DispatcherPlacedInTheSceneIsUsed) {
  auto* placed = engine::GameObject::Create("placed")->AddComponent<Loom>();
  EXPECT_EQ(Loom::Current(), placed);
  EXPECT_EQ(engine::GameObject::Find("Loom"), nullptr);
}

TEST_F(LoomTest, NewRunGetsANewDispatcher) {
  Loom* first = Loom::Current();
  ASSERT_NE(first, nullptr);
  engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
  Loom* second = Loom::Current();
  ASSERT_NE(second, nullptr);
  bool ran = false;
  Loom::QueueOnMainThread([&] { ran = true; });
  engine::Runtime::Get().Step(0.1);
  EXPECT_TRUE(ran);
}

TEST_F(LoomThreadTest, ThrowingBackgroundJobIsCountedAsFinished) {
  const int before = Loom::numThreads();
  std::atomic<bool> ran{false};
  Loom::RunAsync([&] {
    ran = true;
    throw std::runtime_error("job failed");
  });
  for (int i = 0; i < 200 && (Loom::numThreads() != before || !ran); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(ran);
  EXPECT_EQ(Loom::numThreads(), before);
}

TEST_F(LoomThreadTest, NinthJobWaitsForOneOfEightToFinish) {
  std::atomic<bool> release{false};
  std::atomic<int> started{0};
  for (int i = 0; i < Loom::maxThreads; ++i)
    Loom::RunAsync([&] {
      ++started;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  EXPECT_EQ(Loom::numThreads(), Loom::maxThreads);
  std::atomic<bool> ninth_returned{false};
  std::thread caller([&] {
    Loom::RunAsync([] {});
    ninth_returned = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_FALSE(ninth_returned);
  const auto released_at = std::chrono::steady_clock::now();
  release = true;
  caller.join();
  const auto waited = std::chrono::steady_clock::now() - released_at;
  EXPECT_TRUE(ninth_returned);
  EXPECT_LE(waited, std::chrono::milliseconds(600));  // the next 100 ms check, with slack
  for (int i = 0; i < 200 && Loom::numThreads() != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(Loom::numThreads(), 0);
}

// Workers post while the main thread steps frames.
TEST_F(LoomThreadTest, WorkersPostingRunOnceInOrderOnTheMainThread) {
  constexpr int kWorkers = 8;
  constexpr int kTotal = 100000;
  constexpr int kPerWorker = kTotal / kWorkers;
  Loom::Initialize();
  const auto main_id = std::this_thread::get_id();
  std::vector<int> next(kWorkers, 0);
  int ran = 0;
  int out_of_order = 0;
  int off_main = 0;
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&, w] {
      for (int i = 0; i < kPerWorker; ++i)
        Loom::QueueOnMainThread(
            [&, w, i](const std::any&) {
              if (std::this_thread::get_id() != main_id) ++off_main;
              if (next[w] != i) ++out_of_order;
              next[w] = i + 1;
              ++ran;
            },
            {});
    });
  for (int frame = 0; frame < 100000 && ran < kTotal; ++frame) {
    rt().Step(1.0 / 60);
    if (ran < kTotal) std::this_thread::yield();
  }
  for (auto& t : workers) t.join();
  rt().Step(1.0 / 60);
  EXPECT_EQ(ran, kTotal);
  EXPECT_EQ(out_of_order, 0);
  EXPECT_EQ(off_main, 0);
  for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(next[w], kPerWorker);
}

}  // namespace
