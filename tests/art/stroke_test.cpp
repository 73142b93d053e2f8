/*
 * Checks strokes by measurement: outlines are filled and their area summed, scanned for their
 * farthest point, or built into a mesh whose opacity is added up. The expected values come from
 * plain geometry.
 */
#include "art/stroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/picture.h"
#include "art/tessellate.h"

namespace dusk::art {
namespace {

// The non-zero rule counts overlapping parts of an outline once, which the expected areas rely on.
double strokeArea(const Path& p, const StrokeStyle& s) {
  return area(tessellateFill(strokeOutline(p.flatten(), s, 0.02f), FillRule::NonZero).triangles);
}

StrokeStyle style(float width, LineCap cap, LineJoin join = LineJoin::Round) {
  StrokeStyle s;
  s.width = width;
  s.cap = cap;
  s.join = join;
  return s;
}

TEST(Stroke, CoversItsWidth) {
  const double pi = std::numbers::pi;
  const Path line = Path().moveTo(0, 0).lineTo(100, 0);
  const Path elbow = Path().moveTo(0, 0).lineTo(50, 0).lineTo(50, 50);
  const Path square = Path().rect(0, 0, 40, 40);
  // Square caps add 3 at each end: 106 * 6 = 636. The elbow's two 50 by 10 legs overlap in a 5 by
  // 5 square, leaving 975; the miter adds the outer corner of 25, the bevel half of it, the round
  // join a quarter disc of radius 5.
  const struct {
    const char* name;
    Path path;
    StrokeStyle style;
    double area;
  } cases[] = {
      {"butt", line, style(6, LineCap::Butt), 600},
      {"square caps", line, style(6, LineCap::Square), 636},
      {"round caps", line, style(6, LineCap::Round), 600 + pi * 9},
      {"miter elbow fills the corner square", elbow, style(10, LineCap::Butt, LineJoin::Miter),
       1000},
      {"bevel elbow cuts it", elbow, style(10, LineCap::Butt, LineJoin::Bevel), 975 + 12.5},
      {"round elbow", elbow, style(10, LineCap::Butt, LineJoin::Round), 975 + pi * 25 / 4},
      {"closed square outline", square, style(4, LineCap::Butt, LineJoin::Miter), 44 * 44 - 36 * 36},
      {"taper to a point", line, [] {
         // The width falls from 8 to 0, 4 on average, over a length of 100.
         StrokeStyle s = style(8, LineCap::Butt);
         s.endWidth = 0;
         return s;
       }(), 400},
      {"a dot", Path().moveTo(5, 5).lineTo(5, 5), style(4, LineCap::Round), pi * 4},
      {"zero width", line, style(0, LineCap::Round), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The constant term leaves some tolerance when the expected area is 0.
    EXPECT_NEAR(strokeArea(c.path, c.style), c.area, c.area * 0.002 + 0.15);
  }
}

TEST(Stroke, SharpMitersAreLimited) {
  // A 20 degree spike: its miter would reach almost six widths out.
  const Path spike = Path().moveTo(0, 0).lineTo(100, 0).lineTo(0, 35);
  StrokeStyle s = style(4, LineCap::Butt, LineJoin::Miter);
  const std::vector<Polyline> out = strokeOutline(spike.flatten(), s);
  float maxX = 0;
  for (const Polyline& p : out)
    for (Vec2 v : p.points) maxX = std::max(maxX, v.x);
  EXPECT_LT(maxX, 100 + 2 * s.miterLimit);
  // Raised only after the default limit was tested. The full miter reaches about 11.8 past the
  // corner, beyond the 8 asked for below.
  s.miterLimit = 100;
  float longX = 0;
  for (const Polyline& p : strokeOutline(spike.flatten(), s))
    for (Vec2 v : p.points) longX = std::max(longX, v.x);
  EXPECT_GT(longX, 100 + 2 * 4);
}

TEST(Stroke, ThinLinesKeepTheirWeightThroughTheFringe) {
  // Total opacity across a stroke (coverage times alpha) should match its width, thin or not.
  for (float width : {0.4f, 1.0f, 3.0f}) {
    Picture pic;
    pic.stroke(Path().moveTo(0, 0).lineTo(100, 0), style(width, LineCap::Butt),
               Color::hex(0xffffff));
    const Mesh m = pic.build();
    double weight = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                       &c = m.vertices[m.indices[i + 2]];
      const double triArea =
          std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      // Alpha runs linearly between corners, so a triangle's total is its area times their mean.
      weight += triArea * (a.color.a + b.color.a + c.color.a) / (3 * 255.0);
    }
    SCOPED_TRACE(width);
    EXPECT_NEAR(weight / 100, width, width * 0.1 + 0.03);
  }
}

}  // namespace
}  // namespace dusk::art
