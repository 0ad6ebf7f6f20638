#pragma once
// The few shapes the canvas is drawn with, in screen pixels (top left
// origin): a filled or textured quad of any rotation, and the nine quads of
// a sliced sprite.
#include <SDL.h>

#include <array>
#include <vector>

namespace app {

// Corners in the canvas's order: lower-left, upper-left, upper-right,
// lower-right (as seen on screen).
using Quad = std::array<SDL_FPoint, 4>;

// Texture coordinates of a quad's lower-left and upper-right corners.
struct UvRect {
  float u0 = 0, v0 = 1, u1 = 1, v1 = 0;  // v grows downwards in textures
};

void FillQuad(SDL_Renderer* r, const Quad& quad, SDL_Color color);
void DrawTexturedQuad(SDL_Renderer* r, const Quad& quad, SDL_Texture* texture, SDL_Color tint,
                      UvRect uv = {});

// Borders of a sliced sprite: in its texture's pixels (left, bottom, right,
// top) and the texture size; `units_per_pixel` turns a border pixel into
// screen pixels. Borders wider than the quad shrink to fit, as they do in
// the original.
struct NineSlice {
  float left = 0, bottom = 0, right = 0, top = 0;
  float texture_w = 1, texture_h = 1;
  float units_per_pixel = 1;
};
// The nine sub-quads with their texture coordinates, row by row from the
// bottom; the centre is index 4.
struct SlicedQuads {
  std::array<Quad, 9> quads;
  std::array<UvRect, 9> uvs;
};
SlicedQuads SliceQuad(const Quad& quad, const NineSlice& slice);

SDL_Color ToSdlColor(float r, float g, float b, float a);

}  // namespace app

namespace app {

// The part of a radially filled image that shows, as a fan: the first point
// is the centre, the rest run along the rect's edge. Points are fractions of
// the rect (0,0 lower left, 1,1 upper right). `degrees` is 90, 180 or 360;
// `origin` is where the fill starts as the original counts it (360: bottom,
// right, top, left; 180: bottom, left, top, right; 90: the corners from the
// lower left, clockwise).
struct UnitPoint {
  float s = 0, t = 0;
};
std::vector<UnitPoint> RadialFan(int degrees, int origin, bool clockwise, float amount);

// Draws a fan of unit points inside the quad, with the texture's matching
// part (or a plain colour without a texture).
void DrawFan(SDL_Renderer* r, const Quad& quad, const std::vector<UnitPoint>& fan,
             SDL_Texture* texture, SDL_Color color, UvRect uv = {});

}  // namespace app
