#include <gtest/gtest.h>

#include <cmath>

#include "art/noise.h"
#include "art/rim_light.h"
#include "art/tessellate.h"

namespace dusk::art {
namespace {

TEST(Noise, DeterministicSmoothAndBounded) {
  Jitter a(42), b(42), c(43);
  for (int i = 0; i < 50; ++i) {
    const float x = a.unit();
    EXPECT_EQ(x, b.unit());
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
  }
  EXPECT_NE(Jitter(42).next(), c.next());

  float prev = noise1(7, 0), maxStep = 0, lo = 1, hi = -1;
  for (int i = 1; i < 4000; ++i) {
    const float x = i * 0.01f, v = fractalNoise1(7, x), n = noise1(7, x);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    maxStep = std::max(maxStep, std::abs(n - prev));
    prev = n;
  }
  EXPECT_GE(lo, -1);
  EXPECT_LE(hi, 1);
  EXPECT_GT(hi - lo, 0.5f);    // it does vary
  EXPECT_LT(maxStep, 0.05f);   // and without jumps
  EXPECT_EQ(noise2(3, 1.5f, 2.25f), noise2(3, 1.5f, 2.25f));
  EXPECT_NE(noise1(3, 0.5f), noise1(4, 0.5f));
}

TEST(Noise, RoughenedOutlinesStayCloseAndSeamless) {
  const Path circle = Path().circle(0, 0, 100);
  const Path rough = roughen(circle, 6, 30, 9);
  EXPECT_EQ(rough.verbs(), roughen(circle, 6, 30, 9).verbs());
  const std::vector<Polyline> lines = rough.flatten();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].closed);
  float maxStep = 0;
  const size_t n = lines[0].points.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 p = lines[0].points[i], q = lines[0].points[(i + 1) % n];
    EXPECT_NEAR(std::hypot(p.x, p.y), 100, 6.5f);
    maxStep = std::max(maxStep, std::hypot(q.x - p.x, q.y - p.y));
  }
  EXPECT_LT(maxStep, 15);  // including across the seam
}

TEST(RimLight, LightsOnlyTheEdgesFacingTheSky) {
  // A hill: flat top, steep sides, flat bottom; drawn either way round.
  const std::vector<Vec2> hill = {{0, 100}, {40, 20}, {60, 20}, {100, 100}};
  for (bool reversed : {false, true}) {
    std::vector<Vec2> pts = hill;
    if (reversed) std::reverse(pts.begin(), pts.end());
    const std::vector<Polyline> lit = skyFacingEdges(Path().polygon(pts), 0.35f);
    ASSERT_EQ(lit.size(), 1u) << reversed;
    EXPECT_EQ(lit[0].points.size(), 4u);  // both slopes and the top, not the base
    for (Vec2 p : lit[0].points) EXPECT_LT(p.y, 101);
    // Only flat tops when asked for steep light.
    EXPECT_EQ(skyFacingEdges(Path().polygon(pts), 0.99f)[0].points.size(), 2u);
  }

  Picture pic;
  addRimLight(pic, Path().rect(0, 50, 100, 50), RimLightStyle{.width = 2});
  const Mesh m = pic.build();
  ASSERT_FALSE(m.indices.empty());
  // Along the top, inside the shape.
  EXPECT_GE(m.bounds.y, 50 - 1e-3);
  EXPECT_LE(m.bounds.bottom(), 52.5f);
}

}  // namespace
}  // namespace dusk::art
