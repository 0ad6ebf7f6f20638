#include "app/draw_primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// SDL's software renderer overflows its fixed-point sums on large textured
// triangles (a full-screen 1136 x 640 picture crashes it), so a textured quad
// is drawn as a grid of pieces at most this many pixels across, on the screen
// and in the texture. Neighbours share their edge vertices exactly.
constexpr float kMaxPiece = 256;

void Pieces(SDL_Renderer* r, const Quad& quad, SDL_Texture* texture, SDL_Color color, UvRect uv,
            int cols, int rows) {
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<size_t>((cols + 1) * (rows + 1)));
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= cols; ++i) {
      float s = static_cast<float>(i) / static_cast<float>(cols);
      float t = static_cast<float>(j) / static_cast<float>(rows);
      SDL_FPoint tex{uv.u0 + (uv.u1 - uv.u0) * s, uv.v0 + (uv.v1 - uv.v0) * t};
      v.push_back(SDL_Vertex{At(quad, s, t), color, tex});
    }
  std::vector<int> indices;
  indices.reserve(static_cast<size_t>(cols * rows * 6));
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      int a = j * (cols + 1) + i, b = a + cols + 1;  // b is the row above a
      indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  SDL_RenderGeometry(r, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Geometry(SDL_Renderer* r, Quad quad, SDL_Texture* texture, SDL_Color color, UvRect uv) {
  // A mirrored quad (a portrait turned round) winds its triangles the other
  // way, and the software renderer then leaves a line of pixels unfilled
  // where they meet. The same picture, walked from its other side, winds as
  // usual.
  const float winding = (quad[3].x - quad[0].x) * (quad[1].y - quad[0].y) -
                        (quad[3].y - quad[0].y) * (quad[1].x - quad[0].x);
  if (winding > 0) {
    quad = Quad{quad[3], quad[2], quad[1], quad[0]};
    std::swap(uv.u0, uv.u1);
  }
  int tw = 0, th = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
    float across = std::max({Length(quad[0], quad[3]), Length(quad[1], quad[2]),
                             std::abs(uv.u1 - uv.u0) * static_cast<float>(tw)});
    float up = std::max({Length(quad[0], quad[1]), Length(quad[3], quad[2]),
                         std::abs(uv.v1 - uv.v0) * static_cast<float>(th)});
    int cols = std::clamp(static_cast<int>(std::ceil(across / kMaxPiece)), 1, 64);
    int rows = std::clamp(static_cast<int>(std::ceil(up / kMaxPiece)), 1, 64);
    if (cols > 1 || rows > 1) return Pieces(r, quad, texture, color, uv, cols, rows);
  }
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

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where the ray from `c` at `angle` (radians, 0 = right, counter-clockwise)
// leaves the unit square.
UnitPoint Exit(UnitPoint c, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float k = 1e9f;
  if (dx > 1e-6f) k = std::min(k, (1 - c.s) / dx);
  if (dx < -1e-6f) k = std::min(k, -c.s / dx);
  if (dy > 1e-6f) k = std::min(k, (1 - c.t) / dy);
  if (dy < -1e-6f) k = std::min(k, -c.t / dy);
  return {std::clamp(c.s + k * dx, 0.0f, 1.0f), std::clamp(c.t + k * dy, 0.0f, 1.0f)};
}

}  // namespace

std::vector<UnitPoint> RadialFan(int degrees, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  origin = ((origin % 4) + 4) % 4;
  UnitPoint centre;
  float start = 0;  // degrees, where a clockwise fill starts
  if (degrees == 90) {
    const UnitPoint corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float starts[4] = {90, 0, -90, 180};
    centre = corners[origin];
    start = starts[origin];
  } else if (degrees == 180) {
    const UnitPoint edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    const float starts[4] = {180, 90, 0, -90};
    centre = edges[origin];
    start = starts[origin];
  } else {
    degrees = 360;
    const float starts[4] = {-90, 0, 90, 180};
    centre = {0.5f, 0.5f};
    start = starts[origin];
  }
  float sweep = degrees * amount;
  // Clockwise runs towards smaller angles; the other way starts at the far
  // end of the full sweep and comes back.
  float from = clockwise ? start - sweep : start - degrees;
  float to = clockwise ? start : start - degrees + sweep;
  // Sample every few degrees and at the square's corners, so the edge is
  // followed exactly.
  std::vector<float> angles;
  for (float a = from; a < to; a += 3) angles.push_back(a);
  angles.push_back(to);
  const UnitPoint corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (auto corner : corners) {
    float dx = corner.s - centre.s, dy = corner.t - centre.t;
    if (std::abs(dx) < 1e-6f && std::abs(dy) < 1e-6f) continue;
    float a = std::atan2(dy, dx) * 180 / kPi;
    for (float turn = -720; turn <= 720; turn += 360)
      if (a + turn > from && a + turn < to) angles.push_back(a + turn);
  }
  std::sort(angles.begin(), angles.end());
  std::vector<UnitPoint> fan{centre};
  for (float a : angles) fan.push_back(Exit(centre, a * kPi / 180));
  return fan;
}

void DrawFan(SDL_Renderer* r, const Quad& quad, const std::vector<UnitPoint>& fan,
             SDL_Texture* texture, SDL_Color color, UvRect uv) {
  if (fan.size() < 3 || color.a == 0) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(fan.size());
  for (const auto& p : fan) {
    SDL_FPoint tex{uv.u0 + (uv.u1 - uv.u0) * p.s, uv.v0 + (uv.v1 - uv.v0) * p.t};
    vertices.push_back(SDL_Vertex{At(quad, p.s, p.t), color, tex});
  }
  std::vector<int> indices;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    indices.push_back(0);
    indices.push_back(static_cast<int>(i));
    indices.push_back(static_cast<int>(i + 1));
  }
  SDL_RenderGeometry(r, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace app
