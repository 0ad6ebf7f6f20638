/*
 * Checks screenshots written to disk, the choice and opening of fonts, and the mapping from
 * language names to languages. Locate only picks a font file, while a FontLibrary object opens
 * fonts, caches them by size and falls back when one does not open. Font tests that need a real
 * font skip themselves when the machine has none.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

#include "app/font_library.h"
#include "app/language_names.h"
#include "app/offscreen.h"
#include "engine/file_io.h"
#include "engine/font.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace {

class OffscreenTest : public testing_support::RuntimeTest {};

TEST_F(OffscreenTest, ScreenshotIsAPngOfTheScreenSize) {
  testing_support::TempDir dir;
  std::string file = dir.path() + "/shots/empty.png";  // the folder is made
  auto error = app::SaveScreenshot(file, 320, 200);
  ASSERT_FALSE(error) << *error;
  SDL_Surface* image = IMG_Load(file.c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->w, 320);
  EXPECT_EQ(image->h, 200);
  SDL_FreeSurface(image);
  // The temporary name must be gone once the screenshot stands under its final name.
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(OffscreenTest, UnwritableTargetIsAnErrorNotACrash) {
  testing_support::TempDir dir;
  // A regular file stands where a folder would be needed, so the write fails whatever rights the
  // user running the test has.
  std::string blocker = dir.path() + "/file";
  ASSERT_TRUE(engine::WriteFileAtomic(blocker, "x"));
  auto error = app::SaveScreenshot(blocker + "/shot.png", 64, 64);
  EXPECT_TRUE(error);
  EXPECT_TRUE(app::SaveScreenshot(dir.path() + "/zero.png", 0, 10));
}

TEST(FontLibrary, APreferredFileWinsAndAMissingOneFallsBack) {
  testing_support::TempDir dir;
  std::string mine = dir.path() + "/mine.ttf";
  // Locate goes by the file being there and does not open it, so bytes that are no font still win.
  ASSERT_TRUE(engine::WriteFileAtomic(mine, "not really a font"));
  EXPECT_EQ(app::FontLibrary::Locate(mine), mine);
  std::string fallback = app::FontLibrary::Locate(dir.path() + "/missing.ttf");
  // An empty result is allowed and means that no fallback file was found; any other result must
  // come from the list.
  if (!fallback.empty()) {
    const auto& list = app::FontLibrary::FallbackFiles();
    EXPECT_NE(std::find(list.begin(), list.end(), fallback), list.end());
  }
}

TEST(LanguageNames, CodesAndNamesMapToTheSystemLanguage) {
  using L = engine::SystemLanguage;
  // An empty language means that the name is not known. Plain "zh" gives the simplified script,
  // while the word "Chinese" gives the general value, and "jp" is refused because the code for
  // Japanese is "ja".
  struct Case {
    const char* name;
    std::optional<L> language;
  } cases[] = {{"en", L::English},
               {"EN", L::English},
               {"English", L::English},
               {"zh", L::ChineseSimplified},
               {"zh-CN", L::ChineseSimplified},
               {"zh_TW", L::ChineseTraditional},
               {"Chinese", L::Chinese},
               {"ja", L::Japanese},
               {"japanese", L::Japanese},
               {"", std::nullopt},
               {"jp", std::nullopt},
               {"english!", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(app::LanguageFromName(c.name), c.language) << c.name;
}

}  // namespace

namespace {

class FontLibraryTest : public testing_support::RuntimeTest {};

TEST_F(FontLibraryTest, BundleFontsOpenFromTheirBytesAndBadOnesFallBackOnce) {
  std::string system = app::FontLibrary::Locate("");
  if (system.empty()) GTEST_SKIP() << "no font on this machine";
  app::FontLibrary fonts;
  auto good = engine::Font::Make("Bundled");
  // The same bytes as the system font, so only the pointers can tell whether the font was opened
  // from its own data or came from the fallback.
  good->data = *engine::ReadFile(system);
  TTF_Font* own = fonts.Get(good, 20);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(fonts.Get(good, 20), own);  // cached
  EXPECT_NE(own, fonts.Get(20));

  auto bad = engine::Font::Make("Broken");
  bad->data = "not a font";
  EXPECT_EQ(fonts.Get(bad, 20), fonts.Get(20));
  // A second size meets the same broken data again, yet the warning must not be repeated.
  EXPECT_EQ(fonts.Get(bad, 24), fonts.Get(24));
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "font Broken does not open"), 1);
  // A font without outlines is the system font.
  EXPECT_EQ(fonts.Get(engine::Font::Make("NameOnly"), 20), fonts.Get(20));
}

TEST_F(FontLibraryTest, NoFontAtAllWarnsOnceAndGivesNothing) {
  // The list given here takes the place of the usual search list, so the result does not depend on
  // the fonts installed.
  app::FontLibrary fonts(std::vector<std::string>{"/no/such/system.ttc"});
  fonts.SetFile("/no/such/font.ttf");
  EXPECT_EQ(fonts.Get(16), nullptr);
  EXPECT_EQ(fonts.Get(18), nullptr);
  EXPECT_EQ(fonts.Get(engine::Font::Make("NameOnly"), 18), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "texts are not drawn"), 1);
}

TEST_F(FontLibraryTest, AMissingChosenFontFallsBackToTheSearchList) {
  std::string system = app::FontLibrary::Locate("");
  if (system.empty()) GTEST_SKIP() << "no font on this machine";
  app::FontLibrary fonts(std::vector<std::string>{"/no/such/system.ttc", system});
  fonts.SetFile("/no/such/font.ttf");
  EXPECT_NE(fonts.Get(16), nullptr);
  // file() names the font in use, not the one that was asked for.
  EXPECT_EQ(fonts.file(), system);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "font /no/such/font.ttf not found"), 1);
}

}  // namespace
