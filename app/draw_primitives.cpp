#include "app/draw_primitives.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Length(SDL_FPoint a, SDL_FPoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The point at fractions (s along the bottom edge, t up the left edge).
SDL_FPoint At(const Quad& q, float s, float t) {
  SDL_FPoint bottom = Lerp(q[0], q[3], s);
  SDL_FPoint top = Lerp(q[1], q[2], s);
  return Lerp(bottom, top, t);
}

void Geometry(SDL_Renderer* r, const Quad& quad, SDL_Texture* texture, SDL_Color color, UvRect uv) {
  SDL_Vertex v[4];
  const SDL_FPoint tex[4] = {{uv.u0, uv.v0}, {uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}};
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{quad[i], color, tex[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, texture, v, 4, indices, 6);
}

}  // namespace

SDL_Color ToSdlColor(float r, float g, float b, float a) {
  auto byte = [](float f) {
    return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
  };
  return SDL_Color{byte(r), byte(g), byte(b), byte(a)};
}

void FillQuad(SDL_Renderer* r, const Quad& quad, SDL_Color color) {
  if (color.a == 0) return;
  Geometry(r, quad, nullptr, color, {});
}

void DrawTexturedQuad(SDL_Renderer* r, const Quad& quad, SDL_Texture* texture, SDL_Color tint,
                      UvRect uv) {
  if (tint.a == 0) return;
  Geometry(r, quad, texture, tint, uv);
}

SlicedQuads SliceQuad(const Quad& quad, const NineSlice& s) {
  float width = Length(quad[0], quad[3]);
  float height = Length(quad[0], quad[1]);
  float left = s.left * s.units_per_pixel, right = s.right * s.units_per_pixel;
  float bottom = s.bottom * s.units_per_pixel, top = s.top * s.units_per_pixel;
  if (left + right > width && left + right > 0) {
    float k = width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > height && bottom + top > 0) {
    float k = height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  // Fractions along each edge, and the matching texture coordinates.
  const float xs[4] = {0, width > 0 ? left / width : 0, width > 0 ? 1 - right / width : 1, 1};
  const float ys[4] = {0, height > 0 ? bottom / height : 0, height > 0 ? 1 - top / height : 1, 1};
  const float us[4] = {0, s.left / s.texture_w, 1 - s.right / s.texture_w, 1};
  const float vs[4] = {1, 1 - s.bottom / s.texture_h, s.top / s.texture_h, 0};
  SlicedQuads out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      int i = row * 3 + col;
      out.quads[i] = Quad{At(quad, xs[col], ys[row]), At(quad, xs[col], ys[row + 1]),
                          At(quad, xs[col + 1], ys[row + 1]), At(quad, xs[col + 1], ys[row])};
      UvRect uv{us[col], vs[row], us[col + 1], vs[row + 1]};
      // The stretched middle samples half a texel inside its edges, so a
      // smoothing filter does not smear the border's colour across it.
      float hu = 0.5f / s.texture_w, hv = 0.5f / s.texture_h;
      if (col == 1 && uv.u1 - uv.u0 > 2 * hu) uv.u0 += hu, uv.u1 -= hu;
      if (row == 1 && uv.v0 - uv.v1 > 2 * hv) uv.v0 -= hv, uv.v1 += hv;
      out.uvs[i] = uv;
    }
  return out;
}

}  // namespace app
