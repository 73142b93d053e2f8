/*
 * Measures tessellated fills against known geometry. Paths are flattened and tessellated under a
 * fill rule; then the triangles' area, the boundary loops' length and signed area, and the length
 * of edges used by a single triangle must agree. That last measure catches T-junctions which leave
 * the area unchanged. Curves are compared with their own flattened loops, while degenerate
 * contours must give finite points and valid indices.
 */
#include "art/tessellate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "art/path.h"

namespace dusk::art {
namespace {

double perimeter(const std::vector<Polyline>& loops) {
  double sum = 0;
  for (const Polyline& l : loops) {
    const size_t n = l.points.size();
    // A closed loop has n edges, an open one n - 1. The 1 is added to i because n is unsigned: an
    // empty open line tests 0 + 1 < 0 and stops, where n - 1 would wrap round.
    for (size_t i = 0; i + (l.closed ? 0 : 1) < n; ++i) {
      const Vec2 a = l.points[i], b = l.points[(i + 1) % n];
      sum += std::hypot(b.x - a.x, b.y - a.y);
    }
  }
  return sum;
}

// Edges used by one triangle only must be the region's outline: with a T-junction an edge
// and its two halves would each be used once, and the sum would exceed the perimeter.
double openEdgeLength(const Triangles& t) {
  std::map<std::pair<int, int>, int> uses;
  for (size_t i = 0; i < t.indices.size(); i += 3) {
    for (int k = 0; k < 3; ++k) {
      int a = t.indices[i + k], b = t.indices[i + (k + 1) % 3];
      // Two triangles may name a shared edge from opposite ends; with the smaller index first, 7-3
      // and 3-7 count as one key. Points are matched by index, so coincident points under two
      // indices would leave their edges open.
      if (a > b) std::swap(a, b);
      ++uses[{a, b}];
    }
  }
  double sum = 0;
  for (const auto& [e, n] : uses) {
    if (n != 1) continue;
    const Vec2 a = t.points[e.first], b = t.points[e.second];
    sum += std::hypot(b.x - a.x, b.y - a.y);
  }
  return sum;
}

// Each step turns 720 / points degrees, so five points are visited at -90, 54, 198, 342 and 486
// degrees, skipping one each time. An even count gives no star: six would step by 120 and trace
// one triangle twice.
Path star(float r, int points = 5) {
  Path p;
  for (int i = 0; i < points; ++i) {
    const double a = (-90 + i * 720.0 / points) * std::numbers::pi / 180;
    const float x = float(r * std::cos(a)), y = float(r * std::sin(a));
    i == 0 ? p.moveTo(x, y) : p.lineTo(x, y);
  }
  return p.close();
}

struct AreaCase {
  const char* name;
  Path path;
  FillRule rule;
  double area;
  double perimeter;  // of the filled region's outline
};

// A regular pentagram of circumradius r: its inner pentagon and the whole star.
constexpr double kPentagonR = 0.38196601125;  // inner radius / outer radius
// Five triangles from the centre, each r * r / 2 * sin(72 degrees), so r reaches to a corner and
// not to the middle of a side.
double pentagonArea(double r) { return 2.5 * r * r * std::sin(2 * std::numbers::pi / 5); }

TEST(Tessellate, AreaAndOutlineMatchThePolygon) {
  // The overlapping squares share a 5 x 5 patch. Non-zero counts it once, 200 - 25 = 175, inside
  // an outline of 60; even-odd leaves it out, 200 - 2 * 25 = 150, and both full outlines remain,
  // 80. The bow tie's halves wind in opposite directions, yet non-zero fills both, 100 each.
  const std::vector<AreaCase> cases = {
      {"square", Path().rect(0, 0, 10, 10), FillRule::NonZero, 100, 40},
      {"concave L", Path().polygon({{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}),
       FillRule::NonZero, 175, 80},
      {"concave zigzag",
       Path().polygon({{0, 0}, {10, 8}, {20, 0}, {30, 8}, {40, 0}, {40, 20}, {0, 20}}),
       FillRule::NonZero, 800 - 2 * 80, 40 + 20 + 20 + 4 * std::hypot(10, 8)},
      {"hole drawn the other way, non-zero",
       Path().rect(0, 0, 30, 30).rect(10, 10, 10, 10, ArcDirection::CounterClockwise),
       FillRule::NonZero, 800, 160},
      {"hole drawn the same way, non-zero fills it",
       Path().rect(0, 0, 30, 30).rect(10, 10, 10, 10), FillRule::NonZero, 900, 120},
      {"hole drawn the same way, even-odd", Path().rect(0, 0, 30, 30).rect(10, 10, 10, 10),
       FillRule::EvenOdd, 800, 160},
      {"overlapping squares, non-zero", Path().rect(0, 0, 10, 10).rect(5, 5, 10, 10),
       FillRule::NonZero, 175, 60},
      {"overlapping squares, even-odd", Path().rect(0, 0, 10, 10).rect(5, 5, 10, 10),
       FillRule::EvenOdd, 150, 80},
      {"squares sharing a side leave no seam", Path().rect(0, 0, 10, 10).rect(10, 0, 10, 10),
       FillRule::NonZero, 200, 60},
      {"nested three deep, even-odd",
       Path().rect(0, 0, 40, 40).rect(10, 10, 20, 20).rect(15, 15, 10, 10), FillRule::EvenOdd,
       1600 - 400 + 100, 160 + 80 + 40},
      {"self-crossing bow tie",
       Path().polygon({{0, 0}, {20, 20}, {20, 0}, {0, 20}}), FillRule::NonZero, 200,
       40 + 4 * std::hypot(10, 10)},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FillResult r = tessellateFill(c.path.flatten(), c.rule, true);
    EXPECT_NEAR(area(r.triangles), c.area, 1e-3);
    EXPECT_NEAR(perimeter(r.boundary), c.perimeter, 1e-3);
    double outline = 0;
    for (const Polyline& l : r.boundary) {
      EXPECT_TRUE(l.closed);
      // A hole's loop runs the other way and subtracts: 900 - 100 = 800 for the square with a
      // hole.
      outline += signedArea(l.points);
    }
    // Loops run with the outside on their left: their signed areas add up to the area.
    EXPECT_NEAR(outline, area(r.triangles), 1e-3);
    EXPECT_NEAR(openEdgeLength(r.triangles), perimeter(r.boundary), 1e-3);
  }
}

// The outline winds twice round the inner pentagon, so non-zero fills it and even-odd leaves it
// empty. For r = 100 the areas differ by about 3469.
TEST(Tessellate, PentagramRulesDifferByTheInnerPentagon) {
  const std::vector<Polyline> lines = star(100).flatten();
  const FillResult nonZero = tessellateFill(lines, FillRule::NonZero, true);
  const FillResult evenOdd = tessellateFill(lines, FillRule::EvenOdd, true);
  const double inner = pentagonArea(100 * kPentagonR);
  EXPECT_NEAR(area(nonZero.triangles) - area(evenOdd.triangles), inner, 1e-2);
  // Ten triangles from the centre, each between a tip and a neighbouring inner corner.
  const double starArea = 5 * 100 * (100 * kPentagonR) * std::sin(std::numbers::pi / 5);
  EXPECT_NEAR(area(nonZero.triangles), starArea, 1e-2);
  EXPECT_NEAR(openEdgeLength(evenOdd.triangles), perimeter(evenOdd.boundary), 1e-2);
}

TEST(Tessellate, CurvedShapesStayCrackFree) {
  Path ring;
  ring.circle(0, 0, 50).circle(8, 0, 30, ArcDirection::CounterClockwise);
  Path blob;
  blob.moveTo(0, 0).cubicTo(80, -60, 120, 90, 30, 40).cubicTo(-20, 80, -90, -30, 0, 0).close();
  for (const Path& p : {ring, blob}) {
    const std::vector<Polyline> lines = p.flatten();
    const FillResult r = tessellateFill(lines, FillRule::NonZero, true);
    double expected = 0;
    // The ring's inner circle reaches 8 + 30 = 38 from the centre, inside the outer 50, and runs
    // the other way, so its area subtracts. Summing the flattened loops keeps the flattening error
    // out of the comparison.
    for (const Polyline& l : lines) expected += signedArea(l.points);
    EXPECT_NEAR(area(r.triangles), std::abs(expected), 1e-2 * std::abs(expected));
    EXPECT_NEAR(openEdgeLength(r.triangles), perimeter(r.boundary), 1e-2);
  }
}

TEST(Tessellate, DegenerateInputIsEmptyOrSane) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<const char*, std::vector<Polyline>>> cases = {
      {"nothing", {}},
      {"one point", {{{{3, 3}}, true}}},
      {"repeated point", {{{{3, 3}, {3, 3}, {3, 3}}, true}}},
      {"collinear run", {{{{0, 0}, {5, 5}, {10, 10}, {2, 2}}, true}}},
      {"flat", {{{{0, 0}, {10, 0}, {20, 0}}, true}}},
      {"back and forth", {{{{0, 0}, {10, 10}, {0, 0}, {10, 10}}, true}}},
      {"non-finite points", {{{{0, 0}, {nan, 1}, {10, 0}, {inf, 5}, {10, 10}}, true}}},
      {"huge and tiny", {{{{0, 0}, {1e30f, 0}, {1e30f, 1e-30f}, {0, 1e-30f}}, true}}},
      {"square touching itself at a corner",
       {{{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}, true}}},
      {"two copies of one contour cancel",
       {{{{0, 0}, {10, 0}, {10, 10}}, true}, {{{10, 10}, {10, 0}, {0, 0}}, true}}},
  };
  for (const auto& [name, contours] : cases) {
    SCOPED_TRACE(name);
    for (FillRule rule : {FillRule::NonZero, FillRule::EvenOdd}) {
      const FillResult r = tessellateFill(contours, rule, true);
      for (Vec2 p : r.triangles.points) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      }
      for (int i : r.triangles.indices) {
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(r.triangles.points.size()));
      }
    }
  }
  // These rows are picked by position, so a new case belongs at the end of the table. Row 8 is two
  // 10 x 10 squares, 200; row 6 without its non-finite points is half a 10 x 10 square, 50; in row
  // 9 the windings cancel to 0.
  EXPECT_EQ(area(tessellateFill(cases[4].second, FillRule::NonZero).triangles), 0);
  EXPECT_NEAR(area(tessellateFill(cases[8].second, FillRule::NonZero).triangles), 200, 1e-3);
  EXPECT_NEAR(area(tessellateFill(cases[6].second, FillRule::NonZero).triangles), 50, 1e-3);
  EXPECT_TRUE(tessellateFill(cases[9].second, FillRule::NonZero).triangles.indices.empty());
}

}  // namespace
}  // namespace dusk::art
