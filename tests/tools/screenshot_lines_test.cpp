#include "tools/screenshot-lines/screenshot_lines.h"

#include <gtest/gtest.h>

namespace {

using screenshot_lines::Line;
using screenshot_lines::LinesAcross;
using screenshot_lines::Picture;

constexpr uint32_t kSky = 0x1A2433, kSkyLow = 0x2A3447, kRoad = 0x262A33, kInk = 0x1E1A18;

// A small backdrop: two bands of sky, a street of houses (no row of one
// colour), the road.
Picture Backdrop() {
  Picture p{16, 12, {}};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      uint32_t c = y < 2 ? kSky : y < 4 ? kSkyLow : y < 10 ? (x % 5 ? 0xA8442E : 0x6B4A2F) : kRoad;
      p.rgb.push_back(c);
    }
  return p;
}

// The backdrop drawn at three times its size, with a bar of black on the
// left and right as the canvas fit leaves.
Picture Shot(const Picture& backdrop, int bar = 2) {
  Picture p{backdrop.width * 3 + 2 * bar, backdrop.height * 3, {}};
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      int bx = x - bar;
      p.rgb.push_back(bx < 0 || bx >= backdrop.width * 3 ? 0 : backdrop.At(bx / 3, y / 3));
    }
  return p;
}

// A line across the drawing, between the bars.
void DrawRow(Picture& p, int y, uint32_t colour, int bar = 2) {
  for (int x = bar; x < p.width - bar; ++x) p.rgb[static_cast<size_t>(y) * p.width + x] = colour;
}

std::vector<int> Rows(const std::vector<Line>& lines) {
  std::vector<int> rows;
  for (auto& l : lines) rows.push_back(l.row);
  return rows;
}

TEST(ScreenshotLines, TheSkyAndTheRoadAreNoLines) {
  EXPECT_TRUE(LinesAcross(Shot(Backdrop()), Backdrop()).empty());
}

TEST(ScreenshotLines, ALineAcrossTheStreetIsFoundWithItsColour) {
  Picture shot = Shot(Backdrop());
  // Over the houses.
  DrawRow(shot, 15, kInk);
  DrawRow(shot, 16, kInk);
  auto lines = LinesAcross(shot, Backdrop());
  EXPECT_EQ(Rows(lines), (std::vector<int>{15, 16}));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].colour, kInk);
}

TEST(ScreenshotLines, AnythingOverTheLineBreaksIt) {
  Picture shot = Shot(Backdrop());
  DrawRow(shot, 15, kInk);
  shot.rgb[15 * shot.width + 20] = 0xF2C14E;
  EXPECT_TRUE(LinesAcross(shot, Backdrop()).empty());
}

TEST(ScreenshotLines, ALineOverTheSkyInAnotherColourIsFound) {
  Picture shot = Shot(Backdrop());
  DrawRow(shot, 1, kInk);   // within the top band
  DrawRow(shot, 33, kInk);  // within the road
  EXPECT_EQ(Rows(LinesAcross(shot, Backdrop())), (std::vector<int>{1, 33}));
}

TEST(ScreenshotLines, ABlendBetweenTwoBandsOfSkyIsTheSky) {
  Picture shot = Shot(Backdrop());
  DrawRow(shot, 6, 0x222C3D);  // between kSky and kSkyLow, where they meet
  EXPECT_TRUE(LinesAcross(shot, Backdrop()).empty());
}

TEST(ScreenshotLines, BarsAboveAndBelowAreNotTheScreen) {
  Picture backdrop = Backdrop();
  Picture inner = Shot(backdrop, 0);
  // The same drawing with four black rows above and below it.
  Picture shot{inner.width, inner.height + 8, std::vector<uint32_t>(inner.width * 4, 0)};
  shot.rgb.insert(shot.rgb.end(), inner.rgb.begin(), inner.rgb.end());
  shot.rgb.insert(shot.rgb.end(), inner.width * 4, 0);
  auto area = screenshot_lines::InsideLetterbox(shot);
  EXPECT_EQ(area.top, 4);
  EXPECT_EQ(area.bottom, shot.height - 4);
  EXPECT_TRUE(LinesAcross(shot, backdrop).empty());
}

TEST(ScreenshotLines, AllBlackHasNothingInsideItsBars) {
  Picture shot{8, 8, std::vector<uint32_t>(64, 0)};
  EXPECT_TRUE(screenshot_lines::InsideLetterbox(shot).empty());
}

}  // namespace
