#include "art/picture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/palette.h"

namespace dusk::art {
namespace {

const Color kRed = Color::hex(0xff0000), kBlue = Color::hex(0x0000ff), kWhite = Color::hex(0xffffff);

// Compared premultiplied, as they show: the colour of a clear pixel does not matter.
int gap(Color a, Color b) {
  auto pre = [](uint8_t c, uint8_t alpha) { return int(std::lround(c * alpha / 255.0)); };
  return std::max({std::abs(pre(a.r, a.a) - pre(b.r, b.a)), std::abs(pre(a.g, a.a) - pre(b.g, b.a)),
                   std::abs(pre(a.b, a.a) - pre(b.b, b.a)), std::abs(a.a - b.a)});
}

TEST(Paint, GradientColoursAtKnownPoints) {
  const Paint linear = Paint::linear({0, 0}, {100, 0}, {{1, kBlue}, {0, kRed}, {0.5f, kWhite}});
  const Paint radial = Paint::radial({50, 50}, 40, 20, {{0, kWhite}, {1, withAlpha(kRed, 0)}});
  const struct {
    const Paint& paint;
    Vec2 at;
    Color expected;
  } cases[] = {
      {linear, {-20, 7}, kRed},     // before the first stop: its colour holds
      {linear, {0, 0}, kRed},
      {linear, {25, 90}, Color::hex(0xff8080)},  // half way from red to white
      {linear, {50, -3}, kWhite},
      {linear, {75, 0}, Color::hex(0x8080ff)},
      {linear, {400, 0}, kBlue},
      {radial, {50, 50}, kWhite},
      {radial, {90, 50}, withAlpha(kRed, 0)},   // the ellipse's edge along x ...
      {radial, {50, 70}, withAlpha(kRed, 0)},   // ... and along y
      // Fading to transparent keeps the colour's hue instead of greying through black.
      {radial, {70, 50}, Color{255, 255, 255, 128}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    EXPECT_LE(gap(c.paint.colorAt(c.at), c.expected), 1);
  }
  EXPECT_THROW(Paint::linear({0, 0}, {1, 0}, {}), std::invalid_argument);
  // A gradient of no length shows its last stop rather than dividing by zero.
  EXPECT_EQ(Paint::linear({5, 5}, {5, 5}, {{0, kRed}, {1, kBlue}}).colorAt({5, 5}), kBlue);
  const Paint faded = Paint::solid(kRed).withOpacity(0.5f);
  EXPECT_EQ(faded.colorAt({}).a, 128);
}

// The renderer interpolates vertex colours linearly over each triangle; sample the mesh that
// way at points inside the shape and compare with the paint itself.
// The topmost triangle wins, as in drawing order.
std::optional<Color> meshColourAt(const Mesh& m, Vec2 p) {
  std::optional<Color> found;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
    const float d = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (d == 0) continue;
    const float wb = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / d;
    const float wc = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / d;
    const float wa = 1 - wb - wc;
    if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f) continue;
    auto ch = [&](uint8_t Color::*f) {
      return static_cast<uint8_t>(std::lround(wa * (a.color.*f) + wb * (b.color.*f) + wc * (c.color.*f)));
    };
    found = Color{ch(&Color::r), ch(&Color::g), ch(&Color::b), ch(&Color::a)};
  }
  return found;
}

TEST(Picture, GradientsAreBakedFaithfully) {
  const Paint sky = Paint::linear({0, 0}, {0, 200}, {{0, palette::night}, {0.3f, palette::violet},
                                                     {0.7f, palette::crimson}, {1, palette::amber}});
  const Paint glow = Paint::radial({100, 100}, 90, {{0, kWhite}, {0.4f, withAlpha(palette::amber, 0.6f)},
                                                    {1, withAlpha(palette::crimson, 0)}});
  for (const Paint& paint : {sky, glow}) {
    Picture pic;
    pic.fill(Path().circle(100, 100, 95), paint);
    const Mesh m = pic.build();
    for (int y = 10; y <= 190; y += 7) {
      for (int x = 10; x <= 190; x += 11) {
        const Vec2 p{float(x), float(y)};
        if (std::hypot(p.x - 100, p.y - 100) > 93) continue;
        const std::optional<Color> got = meshColourAt(m, p);
        ASSERT_TRUE(got.has_value()) << x << "," << y;
        EXPECT_LE(gap(*got, paint.colorAt(p)), 3) << x << "," << y;
      }
    }
  }
}

TEST(Picture, FringeSoftensTheEdgeAndStaysOutOfTheBounds) {
  Picture soft;
  soft.fill(Path().rect(10, 10, 20, 20), withAlpha(kRed, 0.5f));
  const Mesh m = soft.build();
  EXPECT_FLOAT_EQ(m.bounds.x, 10);
  EXPECT_FLOAT_EQ(m.bounds.w, 20);
  EXPECT_EQ(meshColourAt(m, {20, 20})->a, 128);          // alpha honoured inside
  EXPECT_NEAR(meshColourAt(m, {9.5f, 20})->a, 64, 2);    // half way out of a 1 px fringe
  EXPECT_FALSE(meshColourAt(m, {8.9f, 20}).has_value());  // and nothing beyond it

  Picture hard(PictureOptions{.feather = 0});
  hard.fill(Path().rect(10, 10, 20, 20), kRed);
  const Mesh h = hard.build();
  EXPECT_EQ(h.indices.size(), 6u);
  EXPECT_FALSE(meshColourAt(h, {9.5f, 20}).has_value());

  // A scale hint makes the fringe (and the flattening) finer in the mesh's own units.
  Picture big(PictureOptions{.scaleHint = 4});
  big.fill(Path().rect(10, 10, 20, 20), kRed);
  EXPECT_FALSE(meshColourAt(big.build(), {9.5f, 20}).has_value());
}

TEST(Picture, LayersStackIntoOneMeshInOrder) {
  Picture pic;
  pic.fill(Path().rect(0, 0, 10, 10), kRed);
  pic.setTransform(Affine::translate(100, 0));
  pic.fill(Path().rect(0, 0, 10, 10), Paint::linear({0, 0}, {10, 0}, {{0, kRed}, {1, kBlue}}));
  const Mesh m = pic.build();
  EXPECT_FLOAT_EQ(m.bounds.right(), 110);
  // The paint moved with its path.
  EXPECT_LE(gap(*meshColourAt(m, {109.9f, 5}), kBlue), 4);
  EXPECT_LE(gap(*meshColourAt(m, {100.1f, 5}), kRed), 4);
  for (const MeshVertex& v : m.vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  for (int i : m.indices) ASSERT_LT(i, static_cast<int>(m.vertices.size()));

  Picture composed;
  composed.fill(Path().rect(0, 0, 5, 5), kBlue);
  composed.mesh(m);
  composed.setTransform(Affine::translate(-50, 0)).mesh(m);
  const Mesh c = composed.build();
  EXPECT_FLOAT_EQ(c.bounds.x, -50);
  EXPECT_EQ(*meshColourAt(c, {2, 2}), kRed);  // the later layer is on top
  EXPECT_EQ(*meshColourAt(c, {-45, 5}), kRed);
}

}  // namespace
}  // namespace dusk::art
