/*
 * Turns lines into filled shapes of a given width. strokeOutline drops unusable and repeated
 * points, then strokeOne emits a quad per segment and extra pieces for joins and caps, all through
 * Builder::piece into one output list. The pieces overlap and are not merged, but they share one
 * winding direction, so they must be filled with the nonzero rule; under even-odd the overlaps
 * would turn into holes.
 */
#include "art/stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/tessellate.h"

namespace dusk::art {
namespace {

constexpr double kPi = std::numbers::pi;

struct Builder {
  std::vector<Polyline>& out;
  float tolerance;

  // Reverses pieces of negative area so that all wind the same way. The negated comparison also
  // rejects a NaN area, along with slivers too small to fill.
  void piece(std::vector<Vec2> pts) {
    const double a = signedArea(pts);
    if (!(std::abs(a) > 1e-9)) return;
    if (a < 0) std::reverse(pts.begin(), pts.end());
    out.push_back({std::move(pts), true});
  }

  // The step is the angle at which a chord strays from the arc by exactly the tolerance. Radius 10
  // with tolerance 0.2 gives about 0.40 radians, so a half circle takes 8 steps. For a radius
  // within the tolerance acos could leave its domain, so a quarter turn is used.
  int arcSteps(float radius, double sweep) const {
    const double step =
        radius > tolerance ? 2 * std::acos(1 - tolerance / radius) : kPi / 2;
    return std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 1, 256);
  }

  // A pie slice at `p` from angle `start` through `sweep` radians.
  void wedge(Vec2 p, float radius, double start, double sweep) {
    if (!(radius > 0)) return;
    const int n = arcSteps(radius, sweep);
    std::vector<Vec2> pts{p};
    for (int i = 0; i <= n; ++i) {
      const double a = start + sweep * i / n;
      pts.push_back({static_cast<float>(p.x + radius * std::cos(a)),
                     static_cast<float>(p.y + radius * std::sin(a))});
    }
    piece(std::move(pts));
  }

  void disc(Vec2 p, float radius) {
    if (!(radius > 0)) return;
    const int n = std::max(arcSteps(radius, 2 * kPi), 8);
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * kPi * i / n;
      pts.push_back({static_cast<float>(p.x + radius * std::cos(a)),
                     static_cast<float>(p.y + radius * std::sin(a))});
    }
    piece(std::move(pts));
  }
};

// Coinciding points give the direction (1, 0), which avoids a division by zero.
Vec2 unit(Vec2 a, Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return l > 0 ? Vec2{dx / l, dy / l} : Vec2{1, 0};
}

Vec2 normalOf(Vec2 d) { return {-d.y, d.x}; }

void strokeOne(Builder& b, std::vector<Vec2> pts, bool closed, const StrokeStyle& style) {
  const float w0 = std::isfinite(style.width) ? std::abs(style.width) : 0.f;
  // A negative or non-finite end width means no taper. Closed lines never taper, since their start
  // and end meet.
  const float w1 =
      style.endWidth >= 0 && std::isfinite(style.endWidth) && !closed ? style.endWidth : w0;
  if (closed && pts.size() > 2 && pts.front().x == pts.back().x &&
      pts.front().y == pts.back().y) {
    pts.pop_back();
  }
  // A single point has no direction: round gives a disc, square an upright square, and any other
  // cap nothing.
  if (pts.size() < 2) {
    if (pts.empty() || w0 <= 0) return;
    const float h = w0 / 2;
    if (style.cap == LineCap::Round) b.disc(pts[0], h);
    if (style.cap == LineCap::Square) {
      const Vec2 p = pts[0];
      b.piece({{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}});
    }
    return;
  }
  if (closed && pts.size() < 3) closed = false;

  // Half widths along the length.
  std::vector<float> half(pts.size());
  {
    // Width follows distance, not point count. Tapering from 4 to 2, a point halfway along gets
    // width 3, so a half width of 1.5.
    std::vector<double> along(pts.size(), 0);
    for (size_t i = 1; i < pts.size(); ++i) {
      along[i] = along[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    }
    const double total = along.back();
    for (size_t i = 0; i < pts.size(); ++i) {
      const double t = total > 0 ? along[i] / total : 0;
      half[i] = static_cast<float>((w0 + (w1 - w0) * t) / 2);
    }
  }
  // Runs after the half widths are set, so lengthening the ends does not alter the taper.
  if (style.cap == LineCap::Square && !closed) {
    const Vec2 d0 = unit(pts[1], pts[0]), d1 = unit(pts[pts.size() - 2], pts.back());
    pts.front() = {pts.front().x + d0.x * half.front(), pts.front().y + d0.y * half.front()};
    pts.back() = {pts.back().x + d1.x * half.back(), pts.back().y + d1.y * half.back()};
  }

  const size_t n = pts.size();
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const size_t j = (i + 1) % n;
    const Vec2 a = pts[i], c = pts[j];
    const Vec2 nn = normalOf(unit(a, c));
    const float ha = half[i], hc = half[j];
    b.piece({{a.x + nn.x * ha, a.y + nn.y * ha},
             {c.x + nn.x * hc, c.y + nn.y * hc},
             {c.x - nn.x * hc, c.y - nn.y * hc},
             {a.x - nn.x * ha, a.y - nn.y * ha}});
  }

  // Joins fill the gap on the outer side of every turn.
  for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
    const Vec2 prev = pts[(i + n - 1) % n], p = pts[i], next = pts[(i + 1) % n];
    const Vec2 d0 = unit(prev, p), d1 = unit(p, next);
    // The sign tells which way the line turns. The dot product separates straight on from doubling
    // back, where the cross product is also near zero but a join is still wanted.
    const double cross = double(d0.x) * d1.y - double(d0.y) * d1.x;
    const double dot = double(d0.x) * d1.x + double(d0.y) * d1.y;
    if (std::abs(cross) < 1e-7 && dot > 0) continue;  // straight on
    const float h = half[i];
    if (!(h > 0)) continue;
    Vec2 n0 = normalOf(d0), n1 = normalOf(d1);
    // normalOf points to the inner side when cross is positive, so both normals are flipped
    // outwards.
    if (cross > 0) n0 = {-n0.x, -n0.y}, n1 = {-n1.x, -n1.y};
    const Vec2 e0{p.x + n0.x * h, p.y + n0.y * h}, e1{p.x + n1.x * h, p.y + n1.y * h};
    if (style.join == LineJoin::Round) {
      const double start = std::atan2(n0.y, n0.x);
      const double sweep = std::atan2(double(n0.x) * n1.y - double(n0.y) * n1.x,
                                      double(n0.x) * n1.x + double(n0.y) * n1.y);
      b.wedge(p, h, start, sweep);
    } else if (style.join == LineJoin::Miter) {
      const float mx = n0.x + n1.x, my = n0.y + n1.y, ml = std::hypot(mx, my);
      // Cosine of half the turn. A right angle gives about 0.707, so the miter tip lies 1.41 half
      // widths from the point; beyond miterLimit the corner is cut flat.
      const float cosHalf = ml > 0 ? (mx / ml * n0.x + my / ml * n0.y) : 0;
      if (cosHalf > 0 && 1 / cosHalf <= style.miterLimit) {
        const float len = h / cosHalf;
        b.piece({p, e0, {p.x + mx / ml * len, p.y + my / ml * len}, e1});
      } else {
        b.piece({p, e0, e1});
      }
    } else {
      b.piece({p, e0, e1});
    }
  }

  if (!closed && style.cap == LineCap::Round) {
    const Vec2 dStart = unit(pts[0], pts[1]), dEnd = unit(pts[n - 2], pts[n - 1]);
    const Vec2 nStart = normalOf(dStart), nEnd = normalOf(dEnd);
    // Both wedges start at the left normal. Sweeping by plus pi passes behind the start, and minus
    // pi passes ahead of the end.
    b.wedge(pts[0], half.front(), std::atan2(nStart.y, nStart.x), kPi);
    b.wedge(pts[n - 1], half.back(), std::atan2(nEnd.y, nEnd.x), -kPi);
  }
}

}  // namespace

std::vector<Polyline> strokeOutline(const std::vector<Polyline>& lines, const StrokeStyle& style,
                                    float tolerance) {
  std::vector<Polyline> out;
  Builder b{out, std::isfinite(tolerance) ? std::max(tolerance, 1e-3f) : 0.2f};
  for (const Polyline& line : lines) {
    std::vector<Vec2> pts;
    for (Vec2 p : line.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
      // Repeated neighbours would have no direction of their own and would produce false joins.
      if (!pts.empty() && pts.back().x == p.x && pts.back().y == p.y) continue;
      pts.push_back(p);
    }
    strokeOne(b, std::move(pts), line.closed, style);
  }
  return out;
}

}  // namespace dusk::art
