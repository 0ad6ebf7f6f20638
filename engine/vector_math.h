/*
 * Does the canvas geometry with plain structs that are passed by value and share no state. TRS
 * turns an object's position, angle and scale into a matrix, operator* chains such matrices,
 * MultiplyPoint carries a point through the result and Inverse leads back. Angles are given in
 * degrees and become radians only inside TRS. The Lerp functions do not clamp t, so easing that
 * overshoots passes beyond the end value.
 */
#pragma once
// Small value types of the canvas and input: 2D/3D/4D vectors, colours,
// rectangles and the 2D affine matrix that places a rect in the world.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  // Exact comparison of floats, without a tolerance; values reached by different arithmetic may
  // differ in the last bit.
  constexpr bool operator==(const Vector2&) const = default;
  // Component-wise product.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // With t = 1.5, going from (0, 0) to (10, 0) gives (15, 0).
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // Implicit on purpose of use: a Vector2 can be passed wherever a Vector3 is taken, with depth 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: as the original converts
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr bool operator==(const Vector4&) const = default;
};

struct Color {
  // Starts as opaque white, the neutral value for the channel-wise product, whereas the vectors
  // start at zero.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is multiplied too: two colours of alpha 0.5 give 0.25.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : x(x), y(y), width(w), height(h) {}
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // Edges included, as the original's hit tests.
  constexpr bool Contains(Vector2 p) const {
    // A point on the border shared by two adjacent rects is in both, and a rect of zero size still
    // contains its corner. A negative width or height contains nothing.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons, unlike Contains: rects spanning 0 to 10 and 10 to 20 touch but do not
    // overlap.
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
  static constexpr Rect MinMax(Vector2 lo, Vector2 hi) {
    // The corners are not sorted, so lo must be the lower-left one: (2, 3) and (10, 8) give a size
    // of 8 by 5, while swapped corners give negative sizes.
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

// A 2D affine map (rotation about the view axis, scale, translation), with
// the depth carried along unchanged: canvases are flat.
struct Matrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty
  float tz = 0;

  // Scales first, then rotates, then translates; scale.z has no effect. With position (5, 0), 90
  // degrees and scale (2, 1), the point (1, 0) is stretched to (2, 0), turned to (0, 2) and moved
  // to (5, 2).
  static Matrix2D TRS(Vector3 position, float rotation_degrees, Vector3 scale) {
    float rad = rotation_degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    if (rotation_degrees == 0) cs = 1, sn = 0;
    Matrix2D m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
  }
  // The right-hand map is applied first, so a parent goes on the left of its child. Order matters:
  // a move by 10 times a scale of 2 takes x = 1 to 12, the reverse order takes it to 22. Depths
  // simply add up.
  Matrix2D operator*(const Matrix2D& o) const {
    Matrix2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.tz = tz + o.tz;
    return m;
  }
  Vector2 MultiplyPoint(Vector2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  // Leaves out the translation, as suits directions and offsets, which have no position.
  Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The factor by which areas grow: scale (2, 3) gives 6 at any angle. Mirroring one axis makes it
  // negative.
  float Determinant() const { return a * d - b * c; }
  // False when the map is degenerate (a zero scale), which no point can invert.
  bool Inverse(Matrix2D& out) const {
    float det = Determinant();
    // On failure `out` is left untouched, so the result must be checked before it is used.
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    // `out` must be a different matrix from this one, whose fields are still read while `out` is
    // being filled.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Needs the inverted a to d from above, since the old translation has to pass through them.
    // For scale 2 and tx 10, out.a is 0.5 and out.tx is -5, so 12 maps back to 1.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    out.tz = -tz;
    return true;
  }
};

inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine
