// Every pop-up layout the SDK ships builds without an error, and every
// sprite it names is drawn in the shared pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/layout.h"
#include "engine/sprite.h"
#include "support/runtime_fixture.h"

namespace {

class SdkLayoutsTest : public testing_support::RuntimeTest {};

TEST_F(SdkLayoutsTest, EveryShippedPopUpLayoutBuilds) {
  const std::filesystem::path folder = std::string(ZK_SOURCE_DIR) + "/content/resources/Prefab";
  // The shared bundle's drawings stand for its sprites.
  engine::LayoutAssets drawn;
  drawn.sprite = [](const std::string& name) -> std::shared_ptr<engine::Sprite> {
    if (!std::filesystem::exists(std::string(ZK_SOURCE_DIR) + "/content/art/commtex/" + name +
                                 ".svg"))
      return nullptr;
    return std::make_shared<engine::Sprite>();
  };
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    ++count;
    std::string error;
    auto layout = engine::Layout::Load(entry.path().string(), &error);
    ASSERT_TRUE(layout) << error;
    engine::LayoutInstance made = layout->Instantiate(nullptr, &drawn);
    ASSERT_TRUE(made) << entry.path() << ": " << made.error;
    EXPECT_TRUE(made.warnings.empty()) << entry.path() << ": " << made.warnings.front();
  }
  EXPECT_GE(count, 9);
}

}  // namespace
