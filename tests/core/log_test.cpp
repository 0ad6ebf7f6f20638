#include "core/logging/log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "core/sdk_platform.h"
#include "support/runtime_fixture.h"

namespace {

class LogTest : public testing_support::RuntimeTest {
 protected:
  void TearDown() override {
    Z_SDK::Platform::SetDebugForTesting(std::nullopt);
    RuntimeTest::TearDown();
  }
};

TEST_F(LogTest, TaggedWarningAndErrorUseTheFrame) {
  Log::w("Ads", "no fill");
  Log::e("Clock", "no source");
  ASSERT_EQ(logs().size(), 2u);
  EXPECT_EQ(logs()[0].type, engine::LogType::Warning);
  EXPECT_EQ(logs()[0].text, "===[Ads]==:  no fill");
  EXPECT_EQ(logs()[1].type, engine::LogType::Error);
  EXPECT_EQ(logs()[1].text, "===[Clock]==:  no source");
}

TEST_F(LogTest, UntaggedLinesAreUnchangedAndInfoIsDropped) {
  Log::i("dropped");
  Log::i("tag", "dropped");
  Log::i("dropped", true);
  Log::w("plain {0} warning");
  Log::e("plain error");
  ASSERT_EQ(logs().size(), 2u);
  EXPECT_EQ(logs()[0].text, "plain {0} warning");
  EXPECT_EQ(logs()[1].text, "plain error");
}

TEST_F(LogTest, ReportWritesOnlyInDebugBuilds) {
  Z_SDK::Platform::SetDebugForTesting(false);
  Log::report("quiet");
  Z_SDK::Platform::SetDebugForTesting(true);
  Log::report("loud");
  EXPECT_EQ(CountLogs("quiet"), 0);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "loud"), 1);
}

TEST_F(LogTest, DebugFlagIsOffInThisBuildAndFixedByItsFirstRead) {
  Z_SDK::Platform::SetDebugForTesting(std::nullopt);
  EXPECT_FALSE(Z_SDK::Platform::IsDebug());
  EXPECT_FALSE(Z_SDK::Platform::IsDebug());
}

TEST(LogThreadTest, WorkersMayLogAtOnce) {
  int seen = 0;
  std::mutex m;
  int id = engine::Debug::AddHandler([&](engine::LogType, const std::string& text) {
    if (text.rfind("===[worker]==:  ", 0) == 0) {
      std::lock_guard lock(m);
      ++seen;
    }
  });
  engine::Debug::SetEchoLevel(engine::LogType::Error);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 100; ++i) Log::w("worker", "line");
    });
  for (auto& t : threads) t.join();
  engine::Debug::RemoveHandler(id);
  engine::Debug::SetEchoLevel(engine::LogType::Warning);
  EXPECT_EQ(seen, 400);
}

TEST(LogThreadTest, WorkersMayWorkOutTheDebugFlagAtOnce) {
  // Its first read may happen on any thread; every reader sees one value.
  Z_SDK::Platform::SetDebugForTesting(std::nullopt);
  std::vector<std::thread> threads;
  std::vector<int> seen(4, -1);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&seen, t] {
      for (int i = 0; i < 100; ++i) Log::report("never: not a debug build");
      seen[t] = Z_SDK::Platform::IsDebug() ? 1 : 0;
    });
  for (auto& t : threads) t.join();
  for (int v : seen) EXPECT_EQ(v, 0);
  Z_SDK::Platform::SetDebugForTesting(std::nullopt);
}

}  // namespace
