// SVG drawings built into bundles: rasterized at their declared size, their
// borders beside them, only redrawn when they change, and refused with the
// file and the fault when they cannot become a sprite.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bundle_test_util.h"
#include "engine/asset_bundle.h"
#include "engine/sprite.h"
#include "engine/text_asset.h"
#include "engine/zip_archive_reader.h"
#include "support/runtime_fixture.h"

namespace {

using namespace bundle_test;
namespace fs = std::filesystem;

// Builds a drawing with whole-pixel width and height; the body holds the shapes and may be empty.
std::string Svg(int w, int h, const std::string& body = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\">" + body + "</svg>";
}

// Gives each test its own temporary folder with the builder's two inputs, bundles and art, and its
// two results, out and cache. Keeping the cache in there means that a test's first build starts
// with nothing drawn.
class DrawingBundleTest : public testing_support::RuntimeTest {
 protected:
  testing_support::TempDir tmp;
  std::string bundles() const { return tmp.File("bundles"); }
  std::string art() const { return tmp.File("art"); }
  std::string out() const { return tmp.File("out"); }
  std::string cache() const { return tmp.File("cache"); }

  // Lays out a valid starting state: three drawings in two bundles, a border file for one of them,
  // and a placeholder sprite and a text asset that involve no drawing. The folder directly below
  // bundles or art names the bundle, so icons/star.svg still belongs to commtex.
  void WriteContent() {
    Put(bundles() + "/commtex/box.sprite.json", R"({"width": 20, "height": 10})");
    Put(bundles() + "/prefabs/Window_Start.json", "{}");
    Put(art() + "/commtex/badge.svg",
        Svg(40, 24, "<rect width=\"20\" height=\"24\" fill=\"#A8442E\"/>"));
    Put(art() + "/commtex/badge.sprite.json", R"({"border": [2, 3, 4, 5]})");
    Put(art() + "/commtex/icons/star.svg", Svg(16, 16, "<circle cx=\"8\" cy=\"8\" r=\"6\"/>"));
    Put(art() + "/prefabs/logo.svg", Svg(420, 180, "<rect width=\"420\" height=\"180\"/>"));
  }
  ToolRun Build(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {bundles(), art(), out(), "--cache", cache()};
    // Options follow the fixed arguments, so a case can add one, such as --rsvg, without repeating
    // the paths.
    args.insert(args.end(), extra.begin(), extra.end());
    return bundle_test::RunBuilder(args);
  }
  // What the last build says it rasterized.
  static std::string Drawn(const ToolRun& run) {
    auto at = run.output.find("bundle_builder: rasterized ");
    if (at == std::string::npos) return "(no line)";
    // The searched text is 27 characters long. The result starts behind it and stops before the
    // line end, for example "0 of 3 drawings".
    return run.output.substr(at + 27, run.output.find('\n', at) - at - 27);
  }
};

TEST_F(DrawingBundleTest, DrawingsBecomePngSpritesOfTheirDeclaredSizeInTheirBundle) {
  WriteContent();
  auto run = Build();
  ASSERT_EQ(run.exit_code, 0) << run.output;
  auto commtex = engine::AssetBundle::LoadFromFile(out() + "/commtex");
  ASSERT_TRUE(commtex);
  auto badge = commtex->LoadAsset<engine::Sprite>("badge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->size, engine::Vector2(40, 24));
  EXPECT_EQ(badge->border, engine::Vector4(2, 3, 4, 5));
  auto info = engine::ParsePngHeader(badge->png);
  ASSERT_TRUE(info);
  // Colour type 6 in a PNG header means red, green and blue with an alpha channel.
  EXPECT_EQ(info->colorType, 6) << "drawings keep their transparency";
  auto star = commtex->LoadAsset<engine::Sprite>("star");  // from a sub-folder
  ASSERT_TRUE(star);
  EXPECT_EQ(star->size, engine::Vector2(16, 16));
  EXPECT_TRUE(commtex->LoadAsset<engine::Sprite>("box"));  // placeholders still join in
  EXPECT_FALSE(commtex->LoadAsset("badge.sprite"));        // the border file is no asset
  auto prefabs = engine::AssetBundle::LoadFromFile(out() + "/prefabs");
  ASSERT_TRUE(prefabs);
  // The size comes from the width and height in the SVG, here 420 x 180.
  EXPECT_EQ(prefabs->LoadAsset<engine::Sprite>("logo")->size, engine::Vector2(420, 180));
  EXPECT_TRUE(prefabs->LoadAsset<engine::TextAsset>("Window_Start"));

  // The archive holds a PNG under the sprite's name; the SVG stays out.
  std::string error;
  // Opened as a plain zip because loading an asset by its name does not show which file it came
  // from.
  auto zip = engine::ZipArchiveReader::Open(*engine::ReadFile(out() + "/commtex"), &error);
  ASSERT_TRUE(zip) << error;
  EXPECT_TRUE(zip->Has("assets/badge.png"));
  // The archive path keeps the sub-folder, although the sprite is loaded above by its bare name
  // "star".
  EXPECT_TRUE(zip->Has("assets/icons/star.png"));
  EXPECT_FALSE(zip->Has("assets/badge.svg"));
}

TEST_F(DrawingBundleTest, OnlyDrawingsWhoseSourceChangedAreRasterizedAgain) {
  WriteContent();
  // Reads a picture from the cache, or gives an empty string if the file is not there.
  auto png = [&](const char* name) {
    return engine::ReadFile(cache() + "/" + name + ".png").value_or("");
  };
  // With an empty cache everything is drawn. Drawings are listed and cached as bundle and sprite
  // name, without the sub-folder: icons/star.svg appears as commtex/star.
  EXPECT_EQ(Drawn(Build()), "3 of 3 drawings: commtex/badge, commtex/star, prefabs/logo");
  EXPECT_TRUE(fs::exists(cache() + "/commtex/badge.sha256"));
  EXPECT_EQ(Drawn(Build()), "0 of 3 drawings");

  // Kept until the end of the test, where undoing the edit has to produce these bytes again.
  std::string first = png("commtex/badge");
  Put(art() + "/commtex/badge.svg", Svg(40, 24, "<rect width=\"40\" height=\"24\"/>"));
  EXPECT_EQ(Drawn(Build()), "1 of 3 drawings: commtex/badge");
  EXPECT_TRUE(png("commtex/badge") != first) << "the edited drawing is drawn again";
  auto bundle = engine::AssetBundle::LoadFromFile(out() + "/commtex");
  ASSERT_TRUE(bundle);
  // The bundle must carry the newly drawn picture byte for byte, not the one from the earlier
  // build.
  EXPECT_EQ(bundle->LoadAsset<engine::Sprite>("badge")->png, png("commtex/badge"));

  struct Step {
    const char* what;
    std::function<void()> change;
    const char* drawn;
  };
  // The steps run in this order on the same folders, and each build leaves the cache up to date
  // for the next step. That is why each expected line names just the drawing its own step touched.
  // What counts is the content of the SVG, the cached picture and the stored hash: rewriting the
  // same text draws nothing, while losing either cached file draws that picture again.
  const Step steps[] = {
      {"the same text written again",
       [&] { Put(art() + "/prefabs/logo.svg", *engine::ReadFile(art() + "/prefabs/logo.svg")); },
       "0 of 3 drawings"},
      {"a border edit alone",
       [&] { Put(art() + "/commtex/badge.sprite.json", R"({"border": [1, 1, 1, 1]})"); },
       "0 of 3 drawings"},
      {"the cached picture deleted", [&] { fs::remove(cache() + "/commtex/star.png"); },
       "1 of 3 drawings: commtex/star"},
      {"the cached picture damaged", [&] { Put(cache() + "/commtex/star.png", "junk"); },
       "1 of 3 drawings: commtex/star"},
      {"the stored hash lost", [&] { fs::remove(cache() + "/prefabs/logo.sha256"); },
       "1 of 3 drawings: prefabs/logo"},
      {"the edit undone",
       [&] {
         // Puts back the text from WriteContent. The cache has one picture per sprite name and
         // that is now the edited one, so the old picture has to be drawn again.
         Put(art() + "/commtex/badge.svg",
             Svg(40, 24, "<rect width=\"20\" height=\"24\" fill=\"#A8442E\"/>"));
       },
       "1 of 3 drawings: commtex/badge"},
  };
  for (auto& s : steps) {
    s.change();
    auto run = Build();
    EXPECT_EQ(run.exit_code, 0) << s.what << ": " << run.output;
    EXPECT_EQ(Drawn(run), s.drawn) << s.what;
  }
  EXPECT_EQ(png("commtex/badge"), first) << "the undone edit draws the first picture again";
  bundle = engine::AssetBundle::LoadFromFile(out() + "/commtex");
  ASSERT_TRUE(bundle);
  // The border edit among the steps drew nothing, yet it must still reach the built bundle.
  EXPECT_EQ(bundle->LoadAsset<engine::Sprite>("badge")->border, engine::Vector4(1, 1, 1, 1));
}

TEST_F(DrawingBundleTest, BadDrawingsFailTheBuildNamingTheFileAndTheFault) {
  // A stand-in rasterizer that ignores the drawing and writes an 8 x 8 PNG.
  Put(tmp.File("wrong.png"), Png(8, 8));
  // The builder passes the path of the picture to write as the third argument, so the script
  // copies its fixed PNG there.
  Put(tmp.File("wrong-size"), "#!/bin/sh\ncp '" + tmp.File("wrong.png") + "' \"$3\"\n");
  // The script was written as an ordinary file and has to be made executable before the builder
  // can run it.
  fs::permissions(tmp.File("wrong-size"), fs::perms::owner_all);
  // One faulty file, given by its path below the temporary folder, with its content, extra builder
  // arguments, and a part of the message that must appear.
  struct Case {
    const char* file;
    std::string data;
    std::vector<std::string> args;
    const char* expected;
  };
  const std::string ns = "xmlns=\"http://www.w3.org/2000/svg\"";
  const Case cases[] = {
      {"art/commtex/bad.svg", "<svg " + ns + " width=\"4\"", {}, "bad.svg: not valid XML"},
      {"art/commtex/bad.svg", "<svg " + ns + " height=\"4\"/>", {}, "bad.svg: <svg> has no width"},
      {"art/commtex/bad.svg",
       "<svg " + ns + " width=\"50%\" height=\"4\"/>",
       {},
       "bad.svg: <svg> width \"50%\" is not whole pixels"},
      {"art/commtex/bad.svg",
       "<svg " + ns + " width=\"4\" height=\"2.5\"/>",
       {},
       "<svg> height \"2.5\" is not whole pixels"},
      {"art/commtex/bad.svg",
       "<svg " + ns + " width=\"4\" height=\"9000\"/>",
       {},
       "is not whole pixels from 1 to 4096"},
      {"art/commtex/bad.svg", "<svg width=\"4\" height=\"4\"/>", {}, "<svg> needs xmlns"},
      {"art/commtex/bad.svg", "<html " + ns + "/>", {}, "the root element is not <svg>"},
      {"art/commtex/badge.sprite.json",
       R"({"width": 4, "height": 4, "border": [1, 1, 1, 1]})",
       {},
       "badge.sprite.json: \"height\" does not belong beside a drawing"},
      {"art/commtex/badge.sprite.json", R"({"border": [1, 1]})", {}, "\"border\" must be"},
      {"art/commtex/badge.sprite.json", "{}", {}, "badge.sprite.json: no \"border\""},
      {"art/commtex/bundle.json",
       R"({"borders": {"badge": [1, 1, 1, 1]}})",
       {},
       "badge.sprite.json: the border of \"badge\" is also in"},
      {"bundles/commtex/badge.sprite.json",
       R"({"width": 40, "height": 24})",
       {},
       "art/commtex/badge.svg: sprite \"badge\" of bundle commtex is drawn here and also defined "
       "by "},
      {"bundles/commtex/old/badge.sprite.json",
       R"({"width": 40, "height": 24})",
       {},
       "old/badge.sprite.json; delete that placeholder descriptor"},
      {"art/commtex/badge.png", Png(40, 24), {}, "a second Sprite named \"badge\""},
      {"art/commtex/fine.svg", Svg(4, 4), {"--rsvg", "/bin/false"}, ".svg: rsvg-convert failed"},
      {"art/commtex/fine.svg",
       Svg(4, 4),
       {"--rsvg", "/nowhere/rsvg-convert"},
       "cannot run /nowhere/rsvg-convert"},
      {"art/commtex/fine.svg",
       Svg(4, 4),
       {"--rsvg", tmp.File("wrong-size")},
       "rasterized at 8x8, not the declared "},
  };
  for (auto& c : cases) {
    // Both input folders are emptied because a faulty file from one case would make the following
    // ones fail for the wrong reason. The cache goes too, so no picture from an earlier case is
    // reused and the rasterizer has to run.
    fs::remove_all(bundles());
    fs::remove_all(art());
    fs::remove_all(cache());
    WriteContent();
    Put(tmp.File(c.file), c.data);
    auto run = Build(c.args);
    // Exactly 1 is expected: a crash gives -1 in ToolRun, and a builder the shell cannot find
    // gives 127.
    EXPECT_EQ(run.exit_code, 1) << c.file << " " << c.data;
    EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.file << ": " << run.output;
    // The output folder is not emptied between cases, so something written by an earlier case
    // would show up here as well.
    EXPECT_FALSE(fs::exists(out() + "/Android")) << "nothing written after " << c.file;
  }
}

}  // namespace
