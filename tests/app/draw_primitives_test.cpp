#include <gtest/gtest.h>

#include "app/draw_primitives.h"

namespace {

// A 100x50 quad at (10, 20) top left on screen.
app::Quad Box() {
  return {SDL_FPoint{10, 70}, SDL_FPoint{10, 20}, SDL_FPoint{110, 20}, SDL_FPoint{110, 70}};
}

TEST(NineSlice, BordersKeepTheirSizeAndTheCentreStretches) {
  app::NineSlice s{8, 4, 8, 4, 32, 16, 1};
  auto sliced = app::SliceQuad(Box(), s);
  const auto& bottom_left = sliced.quads[0];
  EXPECT_FLOAT_EQ(bottom_left[0].x, 10);
  EXPECT_FLOAT_EQ(bottom_left[0].y, 70);
  EXPECT_FLOAT_EQ(bottom_left[2].x, 18);  // 8 pixels of left border
  EXPECT_FLOAT_EQ(bottom_left[2].y, 66);  // 4 pixels of bottom border
  const auto& centre = sliced.quads[4];
  EXPECT_FLOAT_EQ(centre[0].x, 18);
  EXPECT_FLOAT_EQ(centre[2].x, 102);
  EXPECT_FLOAT_EQ(centre[2].y, 24);
  // The centre samples the texture inside its borders, half a texel in;
  // v grows downwards.
  EXPECT_FLOAT_EQ(sliced.uvs[4].u0, 8.5f / 32);
  EXPECT_FLOAT_EQ(sliced.uvs[4].u1, 1 - 8.5f / 32);
  EXPECT_FLOAT_EQ(sliced.uvs[4].v0, 1 - 4.5f / 16);
  EXPECT_FLOAT_EQ(sliced.uvs[4].v1, 4.5f / 16);
  // Corners keep their exact texels.
  EXPECT_FLOAT_EQ(sliced.uvs[0].u0, 0);
  EXPECT_FLOAT_EQ(sliced.uvs[0].u1, 8.0f / 32);
  EXPECT_FLOAT_EQ(sliced.uvs[8].v1, 0);
  const auto& top_right = sliced.quads[8];
  EXPECT_FLOAT_EQ(top_right[2].x, 110);
  EXPECT_FLOAT_EQ(top_right[2].y, 20);
}

TEST(NineSlice, BordersScaleWithTheCanvasAndShrinkToFit) {
  // Twice the screen pixels per sprite pixel: a 10-pixel border covers 20.
  auto scaled = app::SliceQuad(Box(), {10, 0, 10, 0, 40, 40, 2});
  EXPECT_FLOAT_EQ(scaled.quads[4][0].x, 30);
  EXPECT_FLOAT_EQ(scaled.quads[4][2].x, 90);
  // Borders wider than the quad share it in proportion.
  auto tight = app::SliceQuad(Box(), {150, 0, 50, 0, 400, 40, 1});
  EXPECT_FLOAT_EQ(tight.quads[4][0].x, 85);
  EXPECT_FLOAT_EQ(tight.quads[4][2].x, 85);
}

TEST(NineSlice, RotatedQuadsSliceAlongTheirOwnEdges) {
  // The box turned a quarter: its bottom edge now runs down the screen.
  app::Quad turned = {SDL_FPoint{0, 0}, SDL_FPoint{50, 0}, SDL_FPoint{50, 100}, SDL_FPoint{0, 100}};
  auto sliced = app::SliceQuad(turned, {10, 5, 10, 5, 40, 20, 1});
  EXPECT_FLOAT_EQ(sliced.quads[4][0].x, 5);
  EXPECT_FLOAT_EQ(sliced.quads[4][0].y, 10);
  EXPECT_FLOAT_EQ(sliced.quads[4][2].x, 45);
  EXPECT_FLOAT_EQ(sliced.quads[4][2].y, 90);
}

TEST(DrawColour, FloatsRoundToBytesAndClamp) {
  SDL_Color c = app::ToSdlColor(1.0f, 0.5f, -1.0f, 2.0f);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 128);
  EXPECT_EQ(c.b, 0);
  EXPECT_EQ(c.a, 255);
}

}  // namespace
