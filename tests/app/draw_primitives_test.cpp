#include <gtest/gtest.h>

#include <cmath>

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

namespace {

// Whether the unit point lies inside the fan (a star-shaped polygon around
// its first point).
bool InFan(const std::vector<app::UnitPoint>& fan, float s, float t) {
  auto cross = [](app::UnitPoint o, app::UnitPoint a, float px, float py) {
    return (a.s - o.s) * (py - o.t) - (a.t - o.t) * (px - o.s);
  };
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    app::UnitPoint o = fan[0], a = fan[i], b = fan[i + 1];
    if (std::abs(cross(o, a, b.s, b.t)) < 1e-9f) continue;  // no area
    float d1 = cross(o, a, s, t), d2 = cross(a, b, s, t), d3 = cross(b, o, s, t);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

bool p_on_edge(app::UnitPoint p) {
  auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
  return near(p.s, 0) || near(p.s, 1) || near(p.t, 0) || near(p.t, 1);
}

struct FanCase {
  int degrees, origin;
  bool clockwise;
  float amount;
  std::vector<std::pair<float, float>> inside, outside;
};

TEST(RadialFill, ShowsTheShareFromItsOriginInItsDirection) {
  const FanCase cases[] = {
      // A quarter from the bottom, clockwise: the lower-left quadrant.
      {360,
       0,
       true,
       0.25f,
       {{0.1f, 0.1f}, {0.4f, 0.2f}},
       {{0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}},
      // The same counter-clockwise: the lower-right quadrant.
      {360, 0, false, 0.25f, {{0.9f, 0.1f}}, {{0.1f, 0.1f}, {0.9f, 0.9f}}},
      // Half from the top, clockwise: the right half.
      {360, 2, true, 0.5f, {{0.9f, 0.9f}, {0.9f, 0.1f}}, {{0.1f, 0.5f}}},
      // Almost all: the sweep ends just short of where it began, right of the bottom.
      {360, 0, true, 0.99f, {{0.1f, 0.1f}, {0.9f, 0.9f}, {0.45f, 0.02f}}, {{0.51f, 0.02f}}},
      // 180 from the bottom edge, clockwise, half: the left quarter-disc side.
      {180, 0, true, 0.5f, {{0.1f, 0.3f}}, {{0.9f, 0.3f}}},
      // 90 from the lower-left corner, clockwise, half: the upper triangle.
      {90, 0, true, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
  };
  for (const auto& c : cases) {
    auto fan = app::RadialFan(c.degrees, c.origin, c.clockwise, c.amount);
    for (auto [s, t] : c.inside)
      EXPECT_TRUE(InFan(fan, s, t)) << c.degrees << "/" << c.origin << "/" << c.clockwise << "/"
                                    << c.amount << " at " << s << "," << t;
    for (auto [s, t] : c.outside)
      EXPECT_FALSE(InFan(fan, s, t)) << c.degrees << "/" << c.origin << "/" << c.clockwise << "/"
                                     << c.amount << " at " << s << "," << t;
  }
}

TEST(RadialFill, NothingShowsAtZeroAndTheEdgeIsFollowedThroughCorners) {
  EXPECT_TRUE(app::RadialFan(360, 0, true, 0).empty());
  auto fan = app::RadialFan(360, 0, true, 0.5f);
  bool corner = false;
  for (const auto& p : fan)
    if (std::abs(p.s) < 1e-5f && std::abs(p.t) < 1e-5f) corner = true;
  EXPECT_TRUE(corner) << "the lower-left corner is a point of the fan";
  for (size_t i = 1; i < fan.size(); ++i) {
    bool on_edge = p_on_edge(fan[i]);
    EXPECT_TRUE(on_edge) << fan[i].s << "," << fan[i].t;
  }
}

}  // namespace
