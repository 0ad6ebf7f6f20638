// The canvas drawn off-screen: colours where images are, glyph pixels where
// texts are, group alpha, masks and sorting.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/canvas_hooks.h"
#include "app/demo_scene.h"
#include "app/font_library.h"
#include "app/offscreen.h"
#include "app/png_bytes.h"
#include "engine/application.h"
#include "engine/asset_bundle.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/file_io.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "support/runtime_fixture.h"
#include "support/temp_dir.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

struct Rgba {
  int r, g, b, a;
};
Rgba Split(uint32_t p) {
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
          static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}
void ExpectColour(const app::Pixels& px, int x, int y, Rgba want, const char* what,
                  int tolerance = 3) {
  Rgba got = Split(px.At(x, y));
  EXPECT_NEAR(got.r, want.r, tolerance) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, tolerance) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, tolerance) << what << " at " << x << "," << y;
}

class CanvasRenderTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Application::Facts().screenWidth = 400;
    engine::Application::Facts().screenHeight = 300;
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  // A rect of `size` whose lower-left corner is at `pos` in screen pixels
  // counted from the lower left.
  GameObject* Box(const char* name, GameObject* parent, float x, float y, float w, float h) {
    auto* o = GameObject::Create(name, parent);
    auto* rt = RectTransform::Require(*o);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_sizeDelta({w, h});
    rt->set_anchoredPosition({x, y});
    return o;
  }
  engine::Image* Paint(GameObject* o, Color c) {
    auto* image = o->AddComponent<engine::Image>();
    image->set_color(c);
    return image;
  }
  app::Pixels Render() {
    Frames(1);
    auto px = app::RenderOffscreen(400, 300);
    EXPECT_TRUE(px);
    return px ? *px : app::Pixels{};
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(CanvasRenderTest, ImagesFillTheirRectWithTheirColour) {
  Paint(Box("Red", canvas_, 10, 20, 100, 50), Color(1, 0, 0));
  auto px = Render();
  ASSERT_EQ(px.width, 400);
  // Lower-left origin in the canvas, top-left in the picture.
  ExpectColour(px, 60, 300 - 45, {255, 0, 0, 255}, "inside");
  ExpectColour(px, 10, 300 - 21, {255, 0, 0, 255}, "first column");
  ExpectColour(px, 9, 300 - 45, {0, 0, 0, 255}, "left of it");
  ExpectColour(px, 111, 300 - 45, {0, 0, 0, 255}, "right of it");
  ExpectColour(px, 60, 300 - 71, {0, 0, 0, 255}, "above it");
}

TEST_F(CanvasRenderTest, PlaceholderSpritesShowTheirColourTintedByTheImage) {
  auto sprite = engine::Sprite::Make("card", {32, 32});
  sprite->placeholder = Color(0, 1, 1);
  Paint(Box("Card", canvas_, 0, 0, 50, 50), Color(1, 1, 1))->set_sprite(sprite);
  auto* tinted = Paint(Box("Tinted", canvas_, 100, 0, 50, 50), Color(0.5f, 0.5f, 1));
  tinted->set_sprite(sprite);
  auto px = Render();
  ExpectColour(px, 25, 275, {0, 255, 255, 255}, "placeholder");
  ExpectColour(px, 125, 275, {0, 128, 255, 255}, "tinted placeholder");
}

TEST_F(CanvasRenderTest, LaterSiblingsDrawOverEarlierOnesAndSortingOrderWins) {
  Paint(Box("Back", canvas_, 0, 0, 100, 100), Color(1, 0, 0));
  Paint(Box("Front", canvas_, 50, 0, 100, 100), Color(0, 1, 0));
  // A second root canvas, earlier in the scene but sorted above.
  auto* top = GameObject::Create("Top");
  top->AddComponent<engine::Canvas>()->set_sortingOrder(5);
  Paint(Box("Over", top, 120, 0, 100, 100), Color(0, 0, 1));
  canvas_->GetComponent<engine::Canvas>()->set_sortingOrder(1);
  auto px = Render();
  ExpectColour(px, 25, 250, {255, 0, 0, 255}, "back only");
  ExpectColour(px, 75, 250, {0, 255, 0, 255}, "front over back");
  ExpectColour(px, 130, 250, {0, 0, 255, 255}, "higher canvas over both");
}

TEST_F(CanvasRenderTest, GroupAlphaFadesEverythingBelow) {
  Paint(Box("White", canvas_, 0, 0, 200, 200), Color(1, 1, 1));
  auto* group = Box("Group", canvas_, 0, 0, 200, 200);
  group->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  Paint(Box("Black", group, 0, 0, 100, 100), Color(0, 0, 0));
  auto* hidden = Box("Hidden", canvas_, 100, 0, 100, 100);
  hidden->AddComponent<engine::CanvasGroup>()->alpha = 0;
  Paint(Box("Blue", hidden, 0, 0, 100, 100), Color(0, 0, 1));
  auto px = Render();
  ExpectColour(px, 50, 250, {128, 128, 128, 255}, "half faded black on white", 4);
  ExpectColour(px, 150, 250, {255, 255, 255, 255}, "fully faded");
}

TEST_F(CanvasRenderTest, RectMaskCutsWhatLiesOutside) {
  auto* window = Box("Window", canvas_, 100, 100, 50, 50);
  window->AddComponent<engine::RectMask2D>();
  Paint(Box("Wide", window, -100, 0, 250, 50), Color(1, 1, 0));
  Paint(Box("Outside", canvas_, 300, 100, 50, 50), Color(0, 1, 0));
  auto px = Render();
  ExpectColour(px, 125, 300 - 125, {255, 255, 0, 255}, "inside the mask");
  ExpectColour(px, 90, 300 - 125, {0, 0, 0, 255}, "cut on the left");
  ExpectColour(px, 170, 300 - 125, {0, 0, 0, 255}, "cut on the right");
  ExpectColour(px, 325, 300 - 125, {0, 255, 0, 255}, "a sibling of the mask is not cut");
}

TEST_F(CanvasRenderTest, InactiveAndDisabledGraphicsAreNotDrawn) {
  Box("Off", canvas_, 0, 0, 50, 50)->SetActive(false);
  Paint(canvas_->FindChild("Off"), Color(1, 0, 0));
  Paint(Box("Disabled", canvas_, 100, 0, 50, 50), Color(0, 1, 0))->set_enabled(false);
  auto px = Render();
  ExpectColour(px, 25, 275, {0, 0, 0, 255}, "inactive object");
  ExpectColour(px, 125, 275, {0, 0, 0, 255}, "disabled image");
}

TEST_F(CanvasRenderTest, FilledImagesShowTheirShare) {
  auto* bar = Paint(Box("Bar", canvas_, 0, 0, 200, 20), Color(0, 1, 0));
  bar->type = engine::Image::ImageType::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->set_fillAmount(0.25f);
  auto px = Render();
  ExpectColour(px, 25, 290, {0, 255, 0, 255}, "filled part");
  ExpectColour(px, 75, 290, {0, 0, 0, 255}, "empty part");
}

TEST_F(CanvasRenderTest, PreserveAspectKeepsTheSpritesShapeCentred) {
  auto wide = engine::Sprite::Make("wide", {40, 20});
  wide->placeholder = Color(1, 0, 1);
  auto* image = Paint(Box("Photo", canvas_, 0, 0, 100, 100), Color(1, 1, 1));
  image->set_sprite(wide);
  image->preserveAspect = true;
  auto px = Render();
  // A 100x50 band across the middle of the 100x100 rect.
  ExpectColour(px, 50, 300 - 50, {255, 0, 255, 255}, "middle");
  ExpectColour(px, 50, 300 - 30, {255, 0, 255, 255}, "inside the band");
  ExpectColour(px, 50, 300 - 20, {0, 0, 0, 255}, "below the band");
  ExpectColour(px, 50, 300 - 80, {0, 0, 0, 255}, "above the band");
}

TEST_F(CanvasRenderTest, RadialFillsShowTheirFan) {
  auto* clock = Paint(Box("Clock", canvas_, 0, 0, 100, 100), Color(0, 1, 0));
  clock->type = engine::Image::ImageType::Filled;
  clock->fillMethod = engine::Image::FillMethod::Radial360;
  clock->fillOrigin = 0;  // bottom
  clock->set_fillAmount(0.25f);
  auto px = Render();
  // Clockwise from the bottom: a quarter is the lower-left quadrant.
  ExpectColour(px, 20, 300 - 20, {0, 255, 0, 255}, "filled quarter");
  ExpectColour(px, 80, 300 - 20, {0, 0, 0, 255}, "lower right");
  ExpectColour(px, 80, 300 - 80, {0, 0, 0, 255}, "upper right");
  ExpectColour(px, 20, 300 - 80, {0, 0, 0, 255}, "upper left");
}

TEST_F(CanvasRenderTest, TextsDrawGlyphsInTheirColourInsideTheirRect) {
  if (app::FontLibrary::Locate("").empty()) GTEST_SKIP() << "no font on this machine";
  Paint(Box("Back", canvas_, 0, 0, 400, 300), Color(0, 0, 0.5f));
  auto* label = Box("Label", canvas_, 100, 100, 200, 60);
  auto* text = label->AddComponent<engine::Text>();
  text->set_text("侦探 Detective");
  text->fontSize = 30;
  text->set_color(Color(1, 1, 0));
  text->alignment = engine::TextAnchor::MiddleCenter;
  auto px = Render();
  int yellow = 0, yellow_outside = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      Rgba c = Split(px.At(x, y));
      if (c.r > 200 && c.g > 200 && c.b < 60) {
        bool inside = x >= 100 && x < 300 && y >= 300 - 160 && y < 300 - 100;
        (inside ? yellow : yellow_outside)++;
      }
    }
  EXPECT_GT(yellow, 200) << "glyph pixels in the text's rect";
  EXPECT_EQ(yellow_outside, 0);
}

TEST_F(CanvasRenderTest, TheDemoLayoutShowsItsButtonAndItsLabel) {
  engine::Application::Facts().screenWidth = 1280;
  engine::Application::Facts().screenHeight = 720;
  std::string error;
  ASSERT_NE(app::LoadDemoLayout(std::string(ZK_SOURCE_DIR) + "/content", error), nullptr) << error;
  Frames(1);
  auto px = app::RenderOffscreen(1280, 720);
  ASSERT_TRUE(px);
  auto* button = engine::GameObject::Find("DemoCanvas/Panel/CloseButton");
  ASSERT_NE(button, nullptr);
  auto centre = app::ScreenCentre(*button);
  ASSERT_TRUE(centre);
  int cx = static_cast<int>(centre->x), cy = static_cast<int>(centre->y);
  // The button's colour inside its frame, left of its label.
  ExpectColour(*px, cx - 100, cy, {0x8C, 0x2F, 0x2F, 255}, "button");
  ExpectColour(*px, 5, 5, {0x1B, 0x24, 0x30, 255}, "background");
  if (app::FontLibrary::Locate("").empty()) return;
  int white = 0;
  for (int y = cy - 25; y < cy + 25; ++y)
    for (int x = cx - 90; x < cx + 90; ++x) {
      Rgba c = Split(px->At(x, y));
      if (c.r > 230 && c.g > 230 && c.b > 230) ++white;
    }
  EXPECT_GT(white, 100) << "the label's glyphs";
}

}  // namespace

namespace {

// A 30x30 sprite: a 10-pixel red border around a green centre, with a blue
// pixel in its top-left corner.
std::shared_ptr<engine::Sprite> FrameSprite() {
  std::vector<uint32_t> px(30 * 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
      px[y * 30 + x] = border ? 0xFF0000FFu : 0x00FF00FFu;
    }
  px[0] = 0x0000FFFFu;
  auto sprite = engine::Sprite::Make("frame", {30, 30});
  sprite->png = app::EncodePng(30, 30, px);
  sprite->border = engine::Vector4(10, 10, 10, 10);
  return sprite;
}

TEST_F(CanvasRenderTest, SlicedSpritesKeepTheirBordersAndStretchTheCentre) {
  auto sprite = FrameSprite();
  ASSERT_FALSE(sprite->png.empty());
  auto* sliced = Paint(Box("Sliced", canvas_, 0, 0, 200, 100), Color(1, 1, 1));
  sliced->set_sprite(sprite);
  sliced->type = engine::Image::ImageType::Sliced;
  auto* simple = Paint(Box("Simple", canvas_, 250, 0, 60, 60), Color(1, 1, 1));
  simple->set_sprite(sprite);
  auto px = Render();
  // Sliced: 10 pixels of border on every side whatever the size.
  ExpectColour(px, 100, 300 - 50, {0, 255, 0, 255}, "stretched centre");
  ExpectColour(px, 5, 300 - 50, {255, 0, 0, 255}, "left border", 40);
  ExpectColour(px, 14, 300 - 50, {0, 255, 0, 255}, "just inside the left border", 40);
  ExpectColour(px, 195, 300 - 50, {255, 0, 0, 255}, "right border", 40);
  ExpectColour(px, 100, 300 - 95, {255, 0, 0, 255}, "top border", 40);
  ExpectColour(px, 0, 300 - 100, {0, 0, 255, 255}, "the texture's top-left pixel at the top left",
               60);
  // Simple: the whole sprite scaled, so the border is twice as wide.
  ExpectColour(px, 250 + 15, 300 - 30, {255, 0, 0, 255}, "scaled border", 40);
  ExpectColour(px, 250 + 30, 300 - 30, {0, 255, 0, 255}, "scaled centre", 40);
}

}  // namespace

namespace {

// The bundle builder's rasterized drawings reach the screen as drawn: opaque
// where painted, the background through where transparent, blended where half.
TEST_F(CanvasRenderTest, DrawingsFromTheBundleBuilderKeepTheirTransparency) {
  testing_support::TempDir dir;
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
      "<rect width=\"20\" height=\"40\" fill=\"#FF0000\"/>"
      "<rect x=\"20\" y=\"20\" width=\"20\" height=\"20\" fill=\"#FF0000\" fill-opacity=\"0.5\"/>"
      "</svg>";
  ASSERT_TRUE(engine::WriteFileAtomic(dir.File("art/pics/half.svg"), svg));
  std::string cmd = std::string(ZK_BINARY_DIR) + "/tools/bundle_builder/bundle_builder '" +
                    dir.File("art") + "' '" + dir.File("out") + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto bundle = engine::AssetBundle::LoadFromFile(dir.File("out/pics"));
  ASSERT_TRUE(bundle);
  auto sprite = bundle->LoadAsset<engine::Sprite>("half");
  ASSERT_TRUE(sprite);
  Paint(Box("Back", canvas_, 0, 0, 400, 300), Color(0, 0, 1));
  Paint(Box("Half", canvas_, 0, 0, 160, 160), Color(1, 1, 1))->set_sprite(sprite);
  auto px = Render();
  // Screen rows count from the top; the drawing's top is at 300 - 160.
  ExpectColour(px, 40, 300 - 80, {255, 0, 0, 255}, "opaque half");
  ExpectColour(px, 120, 300 - 120, {0, 0, 255, 255}, "transparent quarter");
  ExpectColour(px, 120, 300 - 40, {128, 0, 128, 255}, "half-transparent quarter", 6);
  ExpectColour(px, 200, 300 - 80, {0, 0, 255, 255}, "beside the sprite");
}

}  // namespace

namespace {

// A full-screen background is one large textured quad: both of its triangles
// show the picture where it belongs.
TEST_F(CanvasRenderTest, AFullScreenPictureIsDrawnWholeInBothHalves) {
  const int w = 1136, h = 640;
  std::vector<uint32_t> rgba(static_cast<size_t>(w) * h);
  // Red grows to the right, green downwards: each pixel tells where it came from.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba[static_cast<size_t>(y) * w + x] = (static_cast<uint32_t>(x * 255 / (w - 1)) << 24) |
                                             (static_cast<uint32_t>(y * 255 / (h - 1)) << 16) |
                                             0x40FF;
  auto sprite = engine::Sprite::Make("room", {static_cast<float>(w), static_cast<float>(h)});
  sprite->png = app::EncodePng(w, h, rgba);
  ASSERT_FALSE(sprite->png.empty());
  engine::Application::Facts().screenWidth = 1280;
  engine::Application::Facts().screenHeight = 720;
  Paint(Box("Room", canvas_, 0, 0, 1280, 720), Color(1, 1, 1))->set_sprite(sprite);
  Frames(1);
  auto px = app::RenderOffscreen(1280, 720);
  ASSERT_TRUE(px);
  // Points of the upper-left and the lower-right triangle, screen rows from the top.
  for (auto [x, y] : {std::pair{200, 100}, std::pair{640, 200}, std::pair{1100, 600},
                      std::pair{900, 400}, std::pair{1260, 700}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    ExpectColour(*px, x, y, {x * 255 / 1279, y * 255 / 719, 0x40, 255}, "picture", 6);
  }
}

// A large picture drawn over the whole screen: it once crashed the software
// renderer, and it is now drawn in pieces that must meet without a seam (a
// gap or a doubly blended line shows in a half-transparent picture).
TEST_F(CanvasRenderTest, AScreenSizedPictureDrawsWholeAndWithoutSeams) {
  engine::Application::Facts().screenWidth = 1280;
  engine::Application::Facts().screenHeight = 720;
  const int w = 1136, h = 640;
  std::vector<uint32_t> pixels(w * h, 0x2F6F7380u);
  auto sprite = engine::Sprite::Make("backdrop", {w, h});
  sprite->png = app::EncodePng(w, h, pixels);
  Paint(Box("Back", canvas_, 1, 0, 1278, 720), Color(1, 1, 1))->set_sprite(sprite);
  Frames(1);
  auto px = app::RenderOffscreen(1280, 720);
  ASSERT_TRUE(px);
  const Rgba half{0x18, 0x38, 0x3A, 255};  // over the black clear colour
  int off = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 1; x < 1279; ++x) {
      Rgba c = Split(px->At(x, y));
      if (std::abs(c.r - half.r) > 3 || std::abs(c.g - half.g) > 3 || std::abs(c.b - half.b) > 3)
        ++off;
    }
  EXPECT_EQ(off, 0) << "pixels off the picture's colour";
  ExpectColour(*px, 0, 360, {0, 0, 0, 255}, "left of it");
}

TEST_F(CanvasRenderTest, AMirroredPictureDrawsWithoutASeamWhereItsPiecesMeet) {
  // A portrait turned to face the other way: negative x scale.
  const int w = 360, h = 260;
  std::vector<uint32_t> pixels(w * h, 0xD9A27AFFu);
  auto sprite = engine::Sprite::Make("portrait", {w, h});
  sprite->png = app::EncodePng(w, h, pixels);
  GameObject* o = Box("Face", canvas_, 389.6f, 20, 300, 200);
  Paint(o, Color(1, 1, 1))->set_sprite(sprite);
  o->transform()->set_localScale({-1.127f, 1.127f, 1});
  auto px = Render();
  const Rgba face{0xD9, 0xA2, 0x7A, 255};
  int off = 0;
  for (int y = 60; y < 240; ++y)
    for (int x = 60; x < 380; ++x) {
      Rgba c = Split(px.At(x, y));
      if (std::abs(c.r - face.r) > 3 || std::abs(c.g - face.g) > 3 || std::abs(c.b - face.b) > 3)
        ++off;
    }
  EXPECT_EQ(off, 0) << "pixels off the picture's colour";
}

}  // namespace

namespace {

class MissingSpriteShotTest : public CanvasRenderTest {};

// A sprite no bundle holds is drawn magenta; a shot says how much of it shows.
TEST_F(MissingSpriteShotTest, AShotCountsThePixelsOfTheMissingSpriteColour) {
  testing_support::TempDir dir;
  auto missing = engine::Sprite::Make("nowhere", {0, 0});
  missing->placeholder = Color(1, 0, 1, 1);
  Paint(Box("Shown", canvas_, 0, 0, 20, 10), Color(1, 1, 1))->set_sprite(missing);
  Paint(Box("Pink", canvas_, 40, 0, 20, 10), Color(1, 0.4f, 1));  // near it, but drawn
  Frames(1);
  int count = -1;
  ASSERT_FALSE(app::SaveScreenshot(dir.path() + "/shot.png", 400, 300, &count));
  EXPECT_EQ(count, 200);
  EXPECT_FALSE(app::IsMissingSpriteColour(0xFF66FFFFu));
  EXPECT_TRUE(app::IsMissingSpriteColour(0xFB04FCFFu));
}

}  // namespace
