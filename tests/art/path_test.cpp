/*
 * Builds paths from lines, curves, arcs and ready-made shapes, flattens them to polylines and
 * compares the result with geometry worked out independently. Curves are checked by distance to
 * their exact formulas, filled shapes by the total area of their triangles, and contours by point
 * counts, end points and the sign of their area. The y axis points down, so clockwise on screen
 * means growing angles and positive signed area. The last test checks that refused input leaves a
 * path as it was.
 */
#include "art/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "art/tessellate.h"

namespace dusk::art {
namespace {

// Gives the shortest distance from p to the line's segments, not just to its points. An open line
// with fewer than two points has no segment and yields INFINITY.
float distanceToPolyline(Vec2 p, const Polyline& line) {
  float best = INFINITY;
  const size_t n = line.points.size();
  // A closed line has n segments, the last wrapping to point 0 through the modulo; an open one has
  // n - 1.
  for (size_t i = 0; i + (line.closed ? 0 : 1) < n; ++i) {
    const Vec2 a = line.points[i], b = line.points[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment: for (15, 5) against (0, 0)-(10, 0), t = 1.5
    // becomes 1 and the distance is about 7.07, not 5. A zero-length segment takes t = 0, avoiding
    // a division by zero.
    const float t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.f, 1.f) : 0;
    best = std::min(best, std::hypot(a.x + dx * t - p.x, a.y + dy * t - p.y));
  }
  return best;
}

// The exact formula need not run at the path's own pace or start at the same point, since each
// sample is measured against the whole polyline.
struct CurveCase {
  const char* name;
  Path path;
  std::function<Vec2(float)> exact;  // t in 0..1
};

TEST(Path, CurvesFlattenWithinTolerance) {
  const float pi = std::numbers::pi_v<float>;
  const std::vector<CurveCase> cases = {
      {"quad", Path().moveTo(0, 0).quadTo(100, 200, 300, 0),
       [](float t) {
         // The start point is the origin, so its s * s term drops out; t = 0.5 gives (125, 100).
         const float s = 1 - t;
         return Vec2{2 * s * t * 100 + t * t * 300, 2 * s * t * 200};
       }},
      {"cubic s-bend", Path().moveTo(0, 0).cubicTo(400, 0, -100, 300, 300, 300),
       [](float t) {
         const float s = 1 - t;
         return Vec2{3 * s * s * t * 400 + 3 * s * t * t * -100 + t * t * t * 300,
                     3 * s * t * t * 300 + t * t * t * 300};
       }},
      {"large arc", Path().arc(10, 20, 250, 30, 300),
       [pi](float t) {
         // The last two arc arguments are start and end angles, so the sweep is 300 - 30 = 270
         // degrees.
         const float a = (30 + 270 * t) * pi / 180;
         return Vec2{10 + 250 * std::cos(a), 20 + 250 * std::sin(a)};
       }},
      {"ellipse", Path().ellipse(0, 0, 300, 40),
       [pi](float t) { return Vec2{300 * std::cos(2 * pi * t), 40 * std::sin(2 * pi * t)}; }},
  };
  for (float tol : {0.2f, 0.05f}) {
    for (const CurveCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(tol));
      const std::vector<Polyline> lines = c.path.flatten(tol);
      ASSERT_EQ(lines.size(), 1u);
      // At tolerance 0.2 the limit is 0.21 for the quad and cubic, and 0.285 for the arc and
      // ellipse.
      float worst = 0;
      for (int i = 0; i <= 400; ++i) {
        worst = std::max(worst, distanceToPolyline(c.exact(i / 400.f), lines[0]));
      }
      // Arcs are stored as Béziers, whose own error is under 0.03 % of the radius.
      EXPECT_LE(worst, tol * 1.05f + 0.075f * (std::string(c.name) == "large arc" ||
                                                std::string(c.name) == "ellipse"));
      // Adaptive, not wasteful: no more points than a fine fixed subdivision would need.
      EXPECT_LT(lines[0].points.size(), 400u);
    }
  }
}

TEST(Path, ShapesAndArcsLandWhereAsked) {
  // Arc from 0 to 90 degrees clockwise on screen ends straight below the centre.
  const Path quarter = Path().arc(0, 0, 10, 0, 90);
  const Polyline q = quarter.flatten()[0];
  EXPECT_NEAR(q.points.front().x, 10, 1e-4);
  EXPECT_NEAR(q.points.back().x, 0, 1e-4);
  EXPECT_NEAR(q.points.back().y, 10, 1e-4);
  // The other way round goes through the top.
  const Polyline ccw = Path().arc(0, 0, 10, 0, 90, ArcDirection::CounterClockwise).flatten()[0];
  float minY = 0;
  for (Vec2 p : ccw.points) minY = std::min(minY, p.y);
  EXPECT_NEAR(minY, -10, 0.01);

  // arcTo rounds a corner with an arc tangent to both legs.
  const Polyline corner = Path().moveTo(0, 0).arcTo(100, 0, 100, 100, 20).lineTo(100, 100)
                              .flatten()[0];
  for (Vec2 p : corner.points) {
    EXPECT_LE(p.x, 100 + 1e-3);
    EXPECT_GE(p.y, -1e-3);
  }
  // At a right angle the tangent points lie one radius from the corner, so the arc must begin at x
  // = 100 - 20 = 80 on the top leg.
  bool tangentOnTop = false;
  for (Vec2 p : corner.points) tangentOnTop |= std::abs(p.x - 80) < 1e-3 && std::abs(p.y) < 1e-3;
  EXPECT_TRUE(tangentOnTop);

  // Rounding swaps four 5 by 5 corner squares for quarter circles, leaving about 778.5 of 800.
  // Scaling by 2 and 3 multiplies 100 by 6, while rotation and skew preserve area.
  const std::vector<std::pair<Path, double>> areas = {
      {Path().rect(10, 10, 30, 20), 600},
      {Path().roundedRect(0, 0, 40, 20, 5), 800 - (4 - std::numbers::pi) * 25},
      {Path().circle(0, 0, 50), std::numbers::pi * 2500},
      {Path().ellipse(0, 0, 50, 20), std::numbers::pi * 1000},
      {Path().rect(0, 0, 10, 10).transformed(Affine::rotate(30) * Affine::scale(2, 3)), 600},
      {Path().rect(0, 0, 10, 10).transformed(skew(40, 0)), 100},
  };
  for (const auto& [path, expected] : areas) {
    const double a = area(tessellateFill(path.flatten(0.05f), FillRule::NonZero).triangles);
    EXPECT_NEAR(a, expected, expected * 0.003);
  }
}

TEST(Path, ContoursAndDirections) {
  Path p;
  p.moveTo(0, 0).lineTo(10, 0).lineTo(10, 10).close().lineTo(0, 10).lineTo(-5, 5);
  p.circle(50, 50, 5, ArcDirection::CounterClockwise);
  const std::vector<Polyline> lines = p.flatten();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].closed);
  // The closing edge is implied by the flag; the start point is not repeated at the end.
  EXPECT_EQ(lines[0].points.size(), 3u);
  // After a close, drawing goes on from the contour's start.
  EXPECT_FALSE(lines[1].closed);
  EXPECT_EQ(lines[1].points.front().x, 0);
  EXPECT_EQ(lines[1].points.front().y, 0);
  EXPECT_LT(signedArea(lines[2].points), 0);
  EXPECT_GT(signedArea(Path().circle(0, 0, 5).flatten()[0].points), 0);
}

TEST(Path, NonFiniteInputIsRefusedAndChangesNothing) {
  Path p;
  p.moveTo(1, 2).lineTo(3, 4);
  const size_t verbs = p.verbs().size();
  const float nan = std::nanf("");
  EXPECT_THROW(p.lineTo(nan, 0), std::invalid_argument);
  EXPECT_THROW(p.cubicTo(0, 0, INFINITY, 0, 1, 1), std::invalid_argument);
  EXPECT_THROW(p.circle(0, 0, nan), std::invalid_argument);
  EXPECT_THROW(p.transform(Affine{nan, 0, 0, 1, 0, 0}), std::invalid_argument);
  try {
    p.quadTo(0, 0, nan, 1);
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("quadTo"), std::string::npos);
  }
  // An unchanged count shows that no refused call left verbs behind, and the end still at x = 3
  // that the refused transform moved nothing.
  EXPECT_EQ(p.verbs().size(), verbs);
  EXPECT_EQ(p.flatten()[0].points.back().x, 3);
}

}  // namespace
}  // namespace dusk::art
