/*
 * Runs the demo scene's sprite lookup, its layout loading and its complete load under the runtime
 * fixture. The sprite and layout tests each build a throwaway content folder and pass its path in,
 * so the outcome depends on the files written there. The last test loads the content folder of the
 * source tree instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/demo_scene.h"
#include "engine/file_io.h"
#include "engine/sprite.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace {

class DemoSceneTest : public testing_support::RuntimeTest {};

TEST_F(DemoSceneTest, SpritesComeFromTheSpritesFolderOrAreDrawn) {
  testing_support::TempDir content;
  std::filesystem::create_directories(content.path() + "/demo/sprites");
  ASSERT_TRUE(engine::WriteFileAtomic(content.path() + "/demo/sprites/seal.png", "png bytes"));
  auto seal = app::DemoSprite(content.path(), "seal");
  ASSERT_NE(seal, nullptr);
  EXPECT_EQ(seal->png, "png bytes");
  // No panel_bg file was written, so this sprite has to be made in code, yet it must carry a
  // border and encoded bytes like a loaded one.
  auto panel = app::DemoSprite(content.path(), "panel_bg");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->HasBorder());
  EXPECT_FALSE(panel->png.empty());
  EXPECT_EQ(app::DemoSprite(content.path(), "unknown"), nullptr);
}

TEST_F(DemoSceneTest, SpriteNamesCannotLeaveTheSpritesFolder) {
  testing_support::TempDir content;
  std::filesystem::create_directories(content.path() + "/demo/sprites");
  // The target really exists one level above the sprites folder, so a null for "../secret" shows
  // that the name was refused and not that the file was missing.
  ASSERT_TRUE(engine::WriteFileAtomic(content.path() + "/demo/secret.png", "secret"));
  for (const char* name : {"../secret", "..", ".", "a/b", "..\\secret", ""})
    EXPECT_EQ(app::DemoSprite(content.path(), name), nullptr) << name;
}

TEST_F(DemoSceneTest, AMissingOrBrokenLayoutIsAnErrorNotACrash) {
  testing_support::TempDir content;
  std::string error;
  EXPECT_EQ(app::LoadDemoLayout(content.path(), error), nullptr);
  EXPECT_NE(error.find("cannot load the demo layout"), std::string::npos) << error;
  std::filesystem::create_directories(content.path() + "/demo");
  ASSERT_TRUE(engine::WriteFileAtomic(
      content.path() + "/demo/demo_layout.json",
      R"({"root": {"name": "X", "components": [{"type": "NoSuchType"}]}})"));
  error.clear();
  EXPECT_EQ(app::LoadDemoLayout(content.path(), error), nullptr);
  EXPECT_NE(error.find("NoSuchType"), std::string::npos) << error;
}

TEST_F(DemoSceneTest, TheShippedDemoLoads) {
  std::string error;
  app::GameOptions options;
  options.content_folder = std::string(ZK_SOURCE_DIR) + "/content";
  ASSERT_TRUE(app::LoadDemoScene(options, error)) << error;
  // A load can succeed and still log warnings about the layout, so success alone is not enough
  // here.
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "demo layout"), 0);
}

}  // namespace
