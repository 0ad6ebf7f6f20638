// Transfers run on worker threads; their results reach the callers on the
// main thread, however many run at once.
#include <gtest/gtest.h>

#include "cloud_fixture.h"

namespace {

using cloud_test::CloudTest;
using cloud_test::ReadFile;
using cloud_test::WriteFile;

// Starts eight uploads at once, then eight header requests, each with a callback that adds to
// counters captured by reference. RunUntil turns the main loop until a batch has succeeded. A
// callback on another thread is only counted, so a single check at the end covers both batches.
class CosTransferThreadTest : public CloudTest {};

TEST_F(CosTransferThreadTest, ConcurrentOperationsCallBackOnTheMainThread) {
  InitCos();
  WriteFile(PutZipPath(), std::string(200000, 'z'));
  constexpr int kPlayers = 8;
  int puts = 0, heads = 0, offMain = 0;
  for (int i = 0; i < kPlayers; ++i) {
    CosMgr::Instance()->PutData("p" + std::to_string(i), [&](const CosRet& r) {
      offMain += !Z_SDK::Loom::IsMainThread();
      puts += r.IsSuc();
    });
  }
  // The header requests need their objects in place, so every upload must have succeeded first.
  ASSERT_TRUE(RunUntil([&] { return puts == kPlayers; }, 20));
  for (int i = 0; i < kPlayers; ++i) {
    CosMgr::Instance()->HeadData("p" + std::to_string(i), [&](const CosHeadRet& r) {
      offMain += !Z_SDK::Loom::IsMainThread();
      heads += r.IsSuc();
    });
  }
  ASSERT_TRUE(RunUntil([&] { return heads == kPlayers; }, 20));
  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(cos_.ObjectCount(), static_cast<size_t>(kPlayers));
}

}  // namespace
