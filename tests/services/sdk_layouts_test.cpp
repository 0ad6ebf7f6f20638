// Every pop-up layout the SDK ships builds without an error or a missing
// asset.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/layout.h"
#include "support/runtime_fixture.h"

namespace {

class SdkLayoutsTest : public testing_support::RuntimeTest {};

TEST_F(SdkLayoutsTest, EveryShippedPopUpLayoutBuilds) {
  const std::filesystem::path folder = std::string(ZK_SOURCE_DIR) + "/content/resources/Prefab";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    ++count;
    std::string error;
    auto layout = engine::Layout::Load(entry.path().string(), &error);
    ASSERT_TRUE(layout) << error;
    engine::LayoutInstance made = layout->Instantiate();
    ASSERT_TRUE(made) << entry.path() << ": " << made.error;
    EXPECT_TRUE(made.warnings.empty()) << entry.path() << ": " << made.warnings.front();
  }
  EXPECT_GE(count, 9);
}

}  // namespace
