/*
 * Records pen commands as a list of verbs and a flat list of points, builds arcs and shapes out of
 * those same commands, and flattens the result to polylines. The two lists must stay in step,
 * because flatten walks them together and takes as many points as each verb owns. The open flag,
 * current point and start point carry the pen from one call to the next: drawing with no contour
 * open first stores a Move, and closing returns the pen to the contour's start. Commands that take
 * coordinates check them before they append anything.
 */
#include "art/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace dusk::art {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

void requireFinite(const char* what, std::initializer_list<float> values) {
  for (float v : values) {
    if (std::isfinite(v)) continue;
    std::ostringstream msg;
    msg << "Path::" << what << ": coordinates must be finite, got";
    for (float w : values) msg << ' ' << w;
    throw std::invalid_argument(msg.str());
  }
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

float length(Vec2 v) { return std::hypot(v.x, v.y); }

// Segments for a uniform subdivision whose chords stay within `tol` of the curve, from the
// bound on the second derivative.
int segmentsFor(float secondDifference, float factor, float tol) {
  // The chord error shrinks with the square of the count. A quadratic with second difference 40,
  // factor 0.25 and tolerance 0.2 needs sqrt(50) = 7.07, so 8 segments.
  const float n = std::ceil(std::sqrt(factor * secondDifference / tol));
  // Covers a zero second difference, and NaN through the negated test.
  if (!(n >= 1)) return 1;
  // The cap bounds the work and is applied before the cast, so an infinite count never reaches the
  // integer conversion.
  return static_cast<int>(std::min(n, 1024.0f));
}

// Dropping exact repeats spares users of the polyline zero-length segments, such as the one left
// when a path begins with lineTo.
void push(Polyline& line, Vec2 p) {
  if (!finite(p)) return;
  if (!line.points.empty() && line.points.back().x == p.x && line.points.back().y == p.y) return;
  line.points.push_back(p);
}

// Normalised sweep in degrees: positive clockwise, in (0, 360] unless start == end.
double sweepOf(double start, double end, ArcDirection dir) {
  double sweep = dir == ArcDirection::Clockwise ? end - start : start - end;
  // Full turns are caught before fmod, which would reduce 360 to 0. Clockwise from 350 to 10 is
  // -340, which wraps to 20.
  if (sweep >= 360) {
    sweep = 360;
  } else {
    sweep = std::fmod(sweep, 360.0);
    if (sweep < 0) sweep += 360;
  }
  return dir == ArcDirection::Clockwise ? sweep : -sweep;
}

}  // namespace

Affine skew(float degreesX, float degreesY) {
  // x gains y * tan(degreesX) and y gains x * tan(degreesY), so skew(45, 0) takes (0, 10) to about
  // (10, 10).
  return Affine{1, static_cast<float>(std::tan(degreesY * kDegToRad)),
                static_cast<float>(std::tan(degreesX * kDegToRad)), 1, 0, 0};
}

void Path::ensureOpen(Vec2 p) {
  // After close the new contour starts at the old one's start; on a path with no pen position it
  // starts at the command's own first point.
  if (!open_) moveTo(hasCurrent_ ? current_ : p);
}

Path& Path::moveTo(float x, float y) {
  requireFinite("moveTo", {x, y});
  verbs_.push_back(Verb::Move);
  points_.push_back({x, y});
  open_ = hasCurrent_ = true;
  current_ = start_ = {x, y};
  return *this;
}

Path& Path::lineTo(float x, float y) {
  requireFinite("lineTo", {x, y});
  // Has to run before the verb is stored, since it may add a Move that must come first.
  ensureOpen({x, y});
  verbs_.push_back(Verb::Line);
  points_.push_back({x, y});
  current_ = {x, y};
  return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y) {
  requireFinite("quadTo", {cx, cy, x, y});
  ensureOpen({cx, cy});
  verbs_.push_back(Verb::Quad);
  points_.push_back({cx, cy});
  points_.push_back({x, y});
  current_ = {x, y};
  return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
  requireFinite("cubicTo", {c1x, c1y, c2x, c2y, x, y});
  ensureOpen({c1x, c1y});
  verbs_.push_back(Verb::Cubic);
  points_.push_back({c1x, c1y});
  points_.push_back({c2x, c2y});
  points_.push_back({x, y});
  current_ = {x, y};
  return *this;
}

Path& Path::close() {
  // Makes a repeated close harmless: flatten never meets a Close without a contour.
  if (!open_) return *this;
  verbs_.push_back(Verb::Close);
  open_ = false;
  current_ = start_;
  return *this;
}

// One Bézier of at most 90 degrees; the usual 4/3 tan(θ/4) handles keep the radial error
// under 0.03 % of the radius.
void Path::arcSegment(Vec2 c, float rx, float ry, float a0, float a1) {
  const double t0 = a0 * kDegToRad, t1 = a1 * kDegToRad;
  // The handle length on a unit circle, about 0.5523 for 90 degrees. It turns negative with a
  // counter-clockwise sweep, which points the handles the other way.
  const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4);
  const double c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
  auto pt = [&](double x, double y) {
    return Vec2{static_cast<float>(c.x + rx * x), static_cast<float>(c.y + ry * y)};
  };
  // Each handle lies on the tangent at its end point; pt scales the unit circle by rx and ry only
  // afterwards, so the same handles serve an ellipse.
  const Vec2 p1 = pt(c0 - k * s0, s0 + k * c0);
  const Vec2 p2 = pt(c1 + k * s1, s1 - k * c1);
  const Vec2 p3 = pt(c1, s1);
  cubicTo(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

Path& Path::ellipticalArc(float cx, float cy, float rx, float ry, float startDeg, float endDeg,
                          ArcDirection dir) {
  requireFinite("arc", {cx, cy, rx, ry, startDeg, endDeg});
  rx = std::abs(rx);
  ry = std::abs(ry);
  const double t0 = startDeg * kDegToRad;
  const Vec2 first{static_cast<float>(cx + rx * std::cos(t0)),
                   static_cast<float>(cy + ry * std::sin(t0))};
  // Unlike lineTo, an arc after close does not continue from the old pen position but starts
  // afresh at its own first point.
  if (!open_) {
    moveTo(first);
  } else if (current_.x != first.x || current_.y != first.y) {
    lineTo(first);
  }
  const double sweep = sweepOf(startDeg, endDeg, dir);
  // The small allowance stops rounding from adding a piece: a sweep of 90 gives one and 270 gives
  // three.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90.0 - 1e-9)));
  // Equal angles leave just the start point, and any line drawn to it.
  if (sweep == 0) return *this;
  for (int i = 0; i < pieces; ++i) {
    // Angles are worked out from i rather than accumulated, so rounding does not build up and
    // neighbouring pieces share the same end angle.
    const double a0 = startDeg + sweep * i / pieces, a1 = startDeg + sweep * (i + 1) / pieces;
    arcSegment({cx, cy}, rx, ry, static_cast<float>(a0), static_cast<float>(a1));
  }
  return *this;
}

Path& Path::arc(float cx, float cy, float radius, float startDeg, float endDeg, ArcDirection dir) {
  return ellipticalArc(cx, cy, radius, radius, startDeg, endDeg, dir);
}

Path& Path::arcTo(float x1, float y1, float x2, float y2, float radius) {
  requireFinite("arcTo", {x1, y1, x2, y2, radius});
  ensureOpen({x1, y1});
  const Vec2 p0 = current_, p1{x1, y1}, p2{x2, y2};
  // Both legs point away from the corner, so the angle between them is the interior one.
  const Vec2 u{p0.x - p1.x, p0.y - p1.y}, v{p2.x - p1.x, p2.y - p1.y};
  const float lu = length(u), lv = length(v);
  const float r = std::abs(radius);
  const double cross = static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
  // With a leg of no length, no radius or legs in one line there is no usable tangent circle, and
  // the divisions below would break down; the corner is then kept sharp.
  if (lu == 0 || lv == 0 || r == 0 || std::abs(cross) < 1e-9 * lu * lv) return lineTo(x1, y1);
  const Vec2 du{u.x / lu, u.y / lu}, dv{v.x / lv, v.y / lv};
  const double cosTheta = std::clamp(double(du.x) * dv.x + double(du.y) * dv.y, -1.0, 1.0);
  const double theta = std::acos(cosTheta);
  // Corner, tangent point and centre form a right triangle with angle theta / 2 at the corner. For
  // a right angle and radius 10 the tangent points lie 10 from the corner and the centre 14.14.
  // The leg lengths set no limit, so a large radius can put a tangent point past the end of a leg.
  const double along = r / std::tan(theta / 2);
  const double toCentre = r / std::sin(theta / 2);
  const Vec2 bis{du.x + dv.x, du.y + dv.y};
  const float lb = length(bis);
  const Vec2 c{static_cast<float>(p1.x + bis.x / lb * toCentre),
               static_cast<float>(p1.y + bis.y / lb * toCentre)};
  const Vec2 t1{static_cast<float>(p1.x + du.x * along), static_cast<float>(p1.y + du.y * along)};
  const Vec2 t2{static_cast<float>(p1.x + dv.x * along), static_cast<float>(p1.y + dv.y * along)};
  const float a0 = static_cast<float>(std::atan2(t1.y - c.y, t1.x - c.x) / kDegToRad);
  const float a1 = static_cast<float>(std::atan2(t2.y - c.y, t2.x - c.x) / kDegToRad);
  // The rounding arc spans 180 degrees minus theta, so the right direction is the one that sweeps
  // less than half a turn.
  const ArcDirection dir =
      sweepOf(a0, a1, ArcDirection::Clockwise) < 180 ? ArcDirection::Clockwise
                                                     : ArcDirection::CounterClockwise;
  lineTo(t1);
  return arc(c.x, c.y, r, a0, a1, dir);
}

Path& Path::rect(float x, float y, float w, float h, ArcDirection dir) {
  requireFinite("rect", {x, y, w, h});
  moveTo(x, y);
  if (dir == ArcDirection::Clockwise) {
    lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h);
  } else {
    lineTo(x, y + h).lineTo(x + w, y + h).lineTo(x + w, y);
  }
  return close();
}

Path& Path::roundedRect(float x, float y, float w, float h, float radius, ArcDirection dir) {
  requireFinite("roundedRect", {x, y, w, h, radius});
  // Moving the origin keeps the box in place with positive sides, so the arc centres fall inside
  // it and dir still gives the true winding. rect takes its sides as given, and there one negative
  // side reverses the winding.
  if (w < 0) x += w, w = -w;
  if (h < 0) y += h, h = -h;
  // Half the shorter side is the limit at which neighbouring arcs meet: 100 by 20 with radius 15
  // uses 10, and the short ends become half circles.
  const float r = std::min({std::abs(radius), w / 2, h / 2});
  if (r <= 0) return rect(x, y, w, h, dir);
  // Only the corners are spelled out below; each arc call draws the straight edge from the pen to
  // its own start.
  moveTo(x + r, y);
  if (dir == ArcDirection::Clockwise) {
    arc(x + w - r, y + r, r, -90, 0, dir);
    arc(x + w - r, y + h - r, r, 0, 90, dir);
    arc(x + r, y + h - r, r, 90, 180, dir);
    arc(x + r, y + r, r, 180, 270, dir);
  } else {
    arc(x + r, y + r, r, 270, 180, dir);
    arc(x + r, y + h - r, r, 180, 90, dir);
    arc(x + w - r, y + h - r, r, 90, 0, dir);
    arc(x + w - r, y + r, r, 0, -90, dir);
  }
  return close();
}

Path& Path::ellipse(float cx, float cy, float rx, float ry, ArcDirection dir) {
  requireFinite("ellipse", {cx, cy, rx, ry});
  // Without this the arc would begin with a line from the current pen. A contour in progress is
  // left unclosed.
  open_ = false;  // always its own contour
  // The sign has to match dir, or sweepOf would reduce the full turn to zero.
  const float end = dir == ArcDirection::Clockwise ? 360.0f : -360.0f;
  return ellipticalArc(cx, cy, rx, ry, 0, end, dir).close();
}

Path& Path::polygon(const std::vector<Vec2>& points, bool closed) {
  // Every point is checked before the first is stored, so a bad one late in the list cannot leave
  // half a polygon behind.
  for (const Vec2& p : points) requireFinite("polygon", {p.x, p.y});
  if (points.empty()) return *this;
  moveTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
  if (closed) close();
  return *this;
}

Path& Path::append(const Path& other) {
  verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
  // The pen moves to where the other path left it, so later commands continue the appended
  // contour; a path without a pen position leaves this one's alone.
  if (other.hasCurrent_) {
    open_ = other.open_;
    hasCurrent_ = true;
    current_ = other.current_;
    start_ = other.start_;
  }
  return *this;
}

Path& Path::transform(const Affine& m) {
  requireFinite("transform", {m.a, m.b, m.c, m.d, m.tx, m.ty});
  for (Vec2& p : points_) p = m.apply(p);
  // The pen state is mapped too, so commands that follow start from the transformed position.
  current_ = m.apply(current_);
  start_ = m.apply(start_);
  return *this;
}

Path Path::transformed(const Affine& m) const {
  Path copy = *this;
  copy.transform(m);
  return copy;
}

std::vector<Polyline> Path::flatten(float tolerance) const {
  // The floor keeps a zero or negative tolerance from asking for endless subdivision.
  const float tol = std::isfinite(tolerance) ? std::max(tolerance, 1e-3f) : 0.2f;
  std::vector<Polyline> out;
  Polyline line;
  auto finish = [&](bool closed) {
    // Drops an end point that landed exactly on the start, because the closing edge is implied.
    if (closed && line.points.size() > 1 && line.points.front().x == line.points.back().x &&
        line.points.front().y == line.points.back().y) {
      line.points.pop_back();
    }
    line.closed = closed;
    if (!line.points.empty()) out.push_back(std::move(line));
    line = Polyline{};
  };
  Vec2 pen;
  size_t k = 0;
  for (Verb verb : verbs_) {
    switch (verb) {
      case Verb::Move:
        // A Move ends the contour before it as an open one; with nothing collected yet, nothing is
        // emitted.
        finish(false);
        pen = points_[k++];
        push(line, pen);
        break;
      case Verb::Line:
        pen = points_[k++];
        push(line, pen);
        break;
      case Verb::Quad: {
        const Vec2 p0 = pen, p1 = points_[k], p2 = points_[k + 1];
        k += 2;
        const float dd = length({p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y});
        // The second derivative is twice dd, and a chord over 1/n of the curve strays by at most
        // an eighth of that over n squared, hence the factor 0.25.
        const int n = segmentsFor(dd, 0.25f, tol);
        for (int i = 1; i <= n; ++i) {
          // At i == n, s is exactly 0, so the last point is the curve's end without rounding
          // error.
          const float t = static_cast<float>(i) / n, s = 1 - t;
          push(line, {s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x,
                      s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
        }
        pen = p2;
        break;
      }
      case Verb::Cubic: {
        const Vec2 p0 = pen, p1 = points_[k], p2 = points_[k + 1], p3 = points_[k + 2];
        k += 3;
        const float d1 = length({p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y});
        const float d2 = length({p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y});
        // A cubic's second derivative is at most six times the larger difference, and an eighth of
        // six is 0.75.
        const int n = segmentsFor(std::max(d1, d2), 0.75f, tol);
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / n, s = 1 - t;
          const float b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
          push(line, {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
                      b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y});
        }
        pen = p3;
        break;
      }
      case Verb::Close:
        // The pen needs no reset, since a drawing command after close stores its own Move.
        finish(true);
        break;
    }
  }
  finish(false);
  return out;
}

Rect Path::controlBounds() const {
  Rect r;
  // A Bézier stays within the hull of its control points, so the box holds every curve but may be
  // larger than it.
  for (const Vec2& p : points_) r.include(p);
  return r;
}

}  // namespace dusk::art
