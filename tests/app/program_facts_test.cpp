/*
 * Checks how start options become the global facts that the game reads. Each test fills a
 * GameOptions, calls ApplyOptionsToFacts, and looks at the result, the error text or the values in
 * Application, Screen and Resources.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program.h"
#include "engine/application.h"
#include "engine/file_io.h"
#include "engine/resources.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace {

class ProgramFactsTest : public testing_support::RuntimeTest {};

TEST_F(ProgramFactsTest, OptionsBecomeTheFactsTheGameReads) {
  testing_support::TempDir dir;
  app::GameOptions o;
  o.data_folder = dir.path() + "/new/data";  // made when missing
  o.content_folder = dir.path() + "/content";
  o.language = "ja";
  o.screen_width = 720;
  o.screen_height = 1280;
  std::string error;
  ASSERT_TRUE(app::ApplyOptionsToFacts(o, error)) << error;
  const auto& f = engine::Application::Facts();
  EXPECT_TRUE(std::filesystem::is_directory(o.data_folder));
  EXPECT_EQ(std::filesystem::path(f.persistentDataPath), std::filesystem::path(o.data_folder));
  EXPECT_EQ(f.streamingAssetsPath, o.content_folder);
  EXPECT_EQ(f.systemLanguage, engine::SystemLanguage::Japanese);
  EXPECT_EQ(engine::Screen::width(), 720);
  EXPECT_EQ(engine::Screen::height(), 1280);
  // No option names the orientation; it follows from the size, 720 wide by 1280 high.
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Resources::Root(), o.content_folder + "/resources");
}

TEST_F(ProgramFactsTest, RelativeFoldersBecomeAbsoluteAndNoLanguageKeepsTheSystemOne) {
  testing_support::TempDir dir;
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  app::GameOptions o;
  o.data_folder = "data";
  o.content_folder = "content";
  std::string error;
  // The result is kept and the old folder restored before the assertion. The working folder
  // belongs to the whole process, and a failing ASSERT leaves the test at once, which would strand
  // later tests in a temporary folder.
  bool ok = app::ApplyOptionsToFacts(o, error);
  std::filesystem::current_path(old);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(std::filesystem::path(engine::Application::persistentDataPath()),
            std::filesystem::path(dir.path()) / "data");
  // No language was given, so the value already in the facts stays, which is English under this
  // fixture.
  EXPECT_EQ(engine::Application::systemLanguage(), engine::SystemLanguage::English);
}

TEST_F(ProgramFactsTest, ADataFolderThatIsAFileIsAnError) {
  testing_support::TempDir dir;
  // A regular file holds the name, so no folder can be made there.
  std::string file = dir.path() + "/taken";
  ASSERT_TRUE(engine::WriteFileAtomic(file, "x"));
  app::GameOptions o;
  o.data_folder = file;
  std::string error;
  EXPECT_FALSE(app::ApplyOptionsToFacts(o, error));
  EXPECT_NE(error.find("cannot use the data folder"), std::string::npos) << error;
}

}  // namespace
