#pragma once
// Plain 2D geometry in stage pixels: x right, y down, angles in degrees.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dusk {

struct Vec2 {
  float x = 0;
  float y = 0;
};

// Axis-aligned box. An empty box (no content) has empty == true and unions as nothing.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool empty = true;

  static Rect of(float x, float y, float w, float h) { return Rect{x, y, w, h, false}; }
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  void include(Vec2 p) {
    if (empty) {
      *this = Rect{p.x, p.y, 0, 0, false};
      return;
    }
    const float r = std::max(right(), p.x), b = std::max(bottom(), p.y);
    x = std::min(x, p.x);
    y = std::min(y, p.y);
    w = r - x;
    h = b - y;
  }
  void include(const Rect& o) {
    if (o.empty) return;
    include(Vec2{o.x, o.y});
    include(Vec2{o.right(), o.bottom()});
  }
  // Overlap test as the display runtime does it: touching edges count as a hit.
  bool intersects(const Rect& o) const {
    if (empty || o.empty) return false;
    return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  bool contains(Vec2 p) const {
    return !empty && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
  }
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(float x, float y) { return Affine{1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return Affine{sx, 0, 0, sy, 0, 0}; }
  static Affine rotate(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return Affine{cs, sn, -sn, cs, 0, 0};
  }
  // Scale, then rotate, then translate: the order display objects use.
  static Affine fromParts(float x, float y, float rotation, float sx, float sy) {
    const float r = rotation * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return Affine{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // (this * o): apply o first, then this.
  Affine operator*(const Affine& o) const {
    return Affine{a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
                  b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return Vec2{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return Affine{0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Box of a transformed box.
  Rect apply(const Rect& r) const {
    Rect out;
    if (r.empty) return out;
    out.include(apply(Vec2{r.x, r.y}));
    out.include(apply(Vec2{r.right(), r.y}));
    out.include(apply(Vec2{r.x, r.bottom()}));
    out.include(apply(Vec2{r.right(), r.bottom()}));
    return out;
  }
};

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  // 0xRRGGBB with an optional alpha.
  static constexpr Color hex(uint32_t rgb, uint8_t alpha = 255) {
    return Color{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace dusk
