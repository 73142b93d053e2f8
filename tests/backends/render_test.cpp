/*
 * Two kinds of check on the SDL drawing code share these tests. The first builds a small stage in
 * a Runtime, renders it to a PNG, reads the file back and judges single pixels or counts of lit
 * ones, so the whole path from display objects to image is covered. The second hands text fields
 * and draw lists straight to a StageRenderer over a 64 x 64 software surface and asks about line
 * breaks, the number of atlases and the covering item. Display objects and meshes are passed by
 * reference or pointer, so the tests keep them alive while they render.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend_test_util.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/software_render.h"
#include "backends/sdl/stage_renderer.h"
#include "platform/display.h"
#include "platform/mesh.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace dusk {
namespace {

using testing::Picture;
using testing::TempDir;

Mesh triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  Mesh m;
  m.vertices = {{a.x, a.y, color}, {b.x, b.y, color}, {c.x, c.y, color}};
  m.indices = {0, 1, 2};
  m.computeBounds();
  return m;
}

class RenderTest : public ::testing::Test {
 protected:
  // options() runs while runtime_ is being initialised, so it may read only members declared above
  // runtime_.
  RenderTest() : runtime_(options()) {}
  RuntimeOptions options() {
    RuntimeOptions o;
    o.saveFolder = dir_.path() / "save";
    o.phoneAdverts = phoneAdverts_;
    return o;
  }
  Picture render(int w = 800, int h = 480, std::filesystem::path fonts = DUSK_FONT_DIR) {
    const auto out = dir_.path() / "out.png";
    // A failed render is recorded without leaving the test, and the Picture is still built from
    // the path.
    EXPECT_TRUE(renderStageToPng(runtime_, fonts, out, w, h));
    return Picture(out);
  }
  // The stage is given a reference while texts_ owns the field. Holding it by unique_ptr keeps
  // that reference valid when the vector grows.
  TextField& addText(const std::string& text, TextStyle style, float x, float y, float w, float h) {
    texts_.push_back(std::make_unique<TextField>(text, style, w, h));
    texts_.back()->setX(x);
    texts_.back()->setY(y);
    runtime_.stage().addChild(*texts_.back());
    return *texts_.back();
  }

  TempDir dir_{"render"};
  bool phoneAdverts_ = false;
  Runtime runtime_;
  std::vector<std::unique_ptr<TextField>> texts_;
};

TEST_F(RenderTest, TriangleIsFilledAndItsEdgesAntialiasedAtAnySize) {
  const Mesh mesh = triangle({100, 100}, {700, 100}, {400, 400}, Color{255, 0, 0, 255});
  Shape shape(&mesh);
  runtime_.stage().addChild(shape);
  // The last size stretches the width alone (1.5 by 1), so a renderer that used one scale for both
  // axes would fail.
  const struct { int w, h; } sizes[] = {{800, 480}, {400, 240}, {1200, 480}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    const Picture pic = render(s.w, s.h);
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.width(), s.w);
    ASSERT_EQ(pic.height(), s.h);
    const float fx = s.w / 800.0f, fy = s.h / 480.0f;
    // Takes stage coordinates: at 400 x 240, at(400, 200) reads pixel (200, 100).
    const auto at = [&](float x, float y) { return pic.at(int(x * fx), int(y * fy)); };
    EXPECT_EQ(at(400, 200), (Color{255, 0, 0, 255}));  // inside
    EXPECT_EQ(at(50, 50), (Color{0, 0, 0, 255}));      // outside
    EXPECT_EQ(at(400, 450), (Color{0, 0, 0, 255}));    // below the tip
    // Along the sloping left edge some pixel is partly covered: neither red nor black.
    int partial = 0;
    // The left edge runs from (100, 100) to (400, 400), so it crosses stage row 250 at x 250, in
    // the middle of the 230 to 270 scanned. At 400 x 240 that is row 125, pixels 115 to 134.
    const int row = int(250 * fy);
    for (int x = int(230 * fx); x < int(270 * fx); ++x) {
      const Color c = pic.at(x, row);
      if (c.r > 25 && c.r < 230 && c.g == 0 && c.b == 0) ++partial;
    }
    EXPECT_GE(partial, 1);
  }
}

TEST_F(RenderTest, ItemAlphaAndVertexAlphaBlend) {
  const Mesh mesh = triangle({0, 0}, {800, 0}, {0, 480}, Color{255, 255, 255, 128});
  Shape shape(&mesh);
  shape.setAlpha(0.5f);
  runtime_.stage().addChild(shape);
  const Picture pic = render();
  // Well inside the triangle: 100/800 + 100/480 is about 0.33, and the sloping edge lies at 1.
  const Color c = pic.at(100, 100);
  EXPECT_NEAR(c.r, 64, 3);  // 255 * 128/255 * 0.5 over black
}

TEST_F(RenderTest, MissingFontFolderFallsBackWithOneMessageAndStillDrawsText) {
  TextStyle style;
  style.size = 40;
  style.color = Color::hex(0xffffff);
  addText("HELLO", style, 100, 100, 400, 60);
  // Counted just before rendering, so messages from starting the runtime don't enter the
  // comparison.
  const size_t before = runtime_.messages().history().size();
  const Picture pic = render(800, 480, dir_.path() / "no-fonts-here");
  ASSERT_EQ(runtime_.messages().history().size(), before + 1);
  EXPECT_NE(runtime_.messages().history().back().find("title.ttf"), std::string::npos);
  EXPECT_GT(pic.litPixels(100, 100, 500, 160), 200);
  // The box starts at y 100; ink in the rows above 95 would mean text drawn out of place.
  EXPECT_EQ(pic.litPixels(0, 0, 800, 95), 0);
}

TEST_F(RenderTest, ProgramFontsNeedNoMessage) {
  TextStyle title;
  title.face = FontFace::Title;
  title.size = 48;
  addText("Dusklope", title, 0, 0, 800, 80);
  const size_t before = runtime_.messages().history().size();
  const Picture pic = render();
  EXPECT_EQ(runtime_.messages().history().size(), before);
  EXPECT_GT(pic.litPixels(0, 0, 800, 80), 300);
}

TEST_F(RenderTest, TextAlignsWithinItsBox) {
  const struct {
    TextAlign align;
    int inkFrom, inkTo;  // where all the ink must lie, in stage x
  } cases[] = {
      {TextAlign::Left, 0, 120},
      {TextAlign::Center, 340, 460},
      {TextAlign::Right, 680, 800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.align));
    TextStyle style;
    style.size = 30;
    style.align = c.align;
    style.color = Color::hex(0xffffff);
    TextField& t = addText("WWW", style, 0, 200, 800, 40);
    const Picture pic = render();
    // Counted over the full stage width and a little above and below the box. If the narrower
    // count equals this total, no ink lies outside the expected range.
    const int total = pic.litPixels(0, 190, 800, 250);
    // Without this, a field that drew nothing would pass the next check as 0 == 0.
    EXPECT_GT(total, 100);
    EXPECT_EQ(pic.litPixels(c.inkFrom, 190, c.inkTo, 250), total);
    // Takes the field off so the next case's ink is counted alone; texts_ still owns it.
    runtime_.stage().removeChild(t);
  }
}

// The phone variants' stand-in banner service has no advert to show: where a banner would be,
// at the top of a run or the bottom of the menu, the stage shows through unchanged.
TEST_F(RenderTest, TheStandInBannerPaintsNothingWhereTheBannerWouldBe) {
  // The fixture's runtime is already built without phone adverts when the body starts, so this
  // test makes its own, with a separate save folder.
  RuntimeOptions o;
  o.saveFolder = dir_.path() / "save2";
  o.phoneAdverts = true;
  Runtime phone(o);
  Mesh sky;
  const Color dusk{150, 70, 90, 255};
  sky.vertices = {{0, 0, dusk}, {800, 0, dusk}, {800, 480, dusk}, {0, 480, dusk}};
  sky.indices = {0, 1, 2, 0, 2, 3};
  sky.computeBounds();
  Shape shape(&sky);
  phone.stage().addChild(shape);
  const auto out = dir_.path() / "ad.png";
  // Both strips a banner can take, 320 x 50 at the centre of the top and bottom edges.
  const auto strips = [&] {
    EXPECT_TRUE(renderStageToPng(phone, DUSK_FONT_DIR, out));
    const Picture pic(out);
    std::vector<uint32_t> seen;
    // The rows fall within the top strip (0 to 49) and the bottom one (430 to 479). The columns
    // run from 230 to below 570, past both ends of a banner at 240 to 560.
    for (int y : {0, 2, 25, 48, 432, 455, 478})
      for (int x = 230; x < 570; x += 3) {
        const Color c = pic.at(x, y);
        seen.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
      }
    return seen;
  };
  const std::vector<uint32_t> bare = strips();
  phone.adverts().create();
  phone.adverts().show(AdvertPosition::Top);
  // Makes sure a banner counts as showing; otherwise equal pixels would prove nothing.
  ASSERT_TRUE(static_cast<SimulatedAdverts&>(phone.adverts()).showing());
  EXPECT_EQ(strips(), bare) << "at the top";
  phone.adverts().show(AdvertPosition::Bottom);
  EXPECT_EQ(strips(), bare) << "at the bottom";
}

// Text layout and atlas reuse, through a software renderer the test owns.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        fonts_(DUSK_FONT_DIR, messages_),
        stage_(renderer_.get(), fonts_) {}

  std::vector<std::string> lines(const TextField& f) {
    std::vector<std::string> out;
    // Each laid-out line holds begin and end offsets into the field's text, not a copy of the
    // characters.
    for (const auto& l : stage_.layoutText(f, Affine{}))
      out.push_back(f.text.substr(l.begin, l.end - l.begin));
    return out;
  }

  // Declaration order matters: the renderer draws into the surface, and stage_ takes the renderer
  // and the fonts. Destruction runs in reverse, so the renderer goes before its surface.
  Messages messages_;
  sdl::SurfacePtr surface_;
  sdl::RendererPtr renderer_;
  sdl::FontSet fonts_;
  sdl::StageRenderer stage_;
};

TEST_F(TextLayoutTest, WrapsAtWordsOnlyWhenMultiline) {
  TextStyle style;
  style.size = 20;
  TextField single("one two three four", style, 80, 20);
  EXPECT_EQ(lines(single), (std::vector<std::string>{"one two three four"}));

  style.multiline = true;
  TextField wrapped("one two three four", style, 110, 100);
  const std::vector<std::string> got = lines(wrapped);
  ASSERT_GE(got.size(), 2u);
  std::string joined;
  for (const auto& l : got) {
    EXPECT_FALSE(l.empty());
    EXPECT_NE(l.front(), ' ');
    // Joining with single spaces must give back the original text, which shows that wrapping
    // dropped just the space at each break and cut no word.
    joined += (joined.empty() ? "" : " ") + l;
  }
  EXPECT_EQ(joined, "one two three four");
  for (const auto& l : stage_.layoutText(wrapped, Affine{})) EXPECT_LE(l.width, 110 - 4);

  // Explicit breaks always count; a word wider than the box is cut rather than overflowing.
  TextField breaks("a\nb\r\nc", style, 400, 100);
  EXPECT_EQ(lines(breaks), (std::vector<std::string>{"a", "b", "c"}));
  TextField longWord("abcdefghijklmnopqrstuvwxyz", style, 60, 100);
  EXPECT_GE(lines(longWord).size(), 3u);
}

TEST_F(TextLayoutTest, GlyphAtlasesAreKeptAcrossFrames) {
  TextStyle style;
  style.size = 24;
  TextField a("Ride on", style, 200, 40);
  TextField b("and on", style, 200, 40);
  DrawList list;
  list.items.push_back(DrawItem{nullptr, &a, Affine{}, 1});
  list.items.push_back(DrawItem{nullptr, &b, Affine::translate(0, 30), 1});
  for (int i = 0; i < 5; ++i) stage_.draw(list, Affine{}, 64, 64);
  // Both fields share one style, so ten field draws need a single atlas.
  EXPECT_EQ(stage_.atlasCount(), 1);
  // Twice the size on the target is another atlas; then both are reused.
  for (int i = 0; i < 5; ++i) stage_.draw(list, Affine::scale(2, 2), 64, 64);
  for (int i = 0; i < 5; ++i) stage_.draw(list, Affine{}, 64, 64);
  // Still two after going back to the first size: drawing at the larger scale did not push out the
  // earlier atlas, nor was a third made.
  EXPECT_EQ(stage_.atlasCount(), 2);
}

}  // namespace
}  // namespace dusk

namespace dusk {
namespace {

// A full-stage picture whose vertices are still to come (their count known, their bytes not
// yet made) is seen as the cover once the gate has made it, never judged by the empty bytes.
TEST_F(TextLayoutTest, ACoverStillToComeIsMadeByTheGateBeforeItIsJudged) {
  Mesh box;
  box.vertices = {{0, 0, {}}, {kStageWidth, 0, {}}, {kStageWidth, kStageHeight, {}},
                  {0, kStageHeight, {}}};
  box.indices = {0, 1, 2, 0, 2, 3};
  box.computeBounds();
  std::vector<MeshVertex> later(box.vertices.size());
  Mesh pending;
  // A view on later's storage, so what the gate writes there shows up in pending. The vector must
  // not be resized while the view is in use.
  pending.vertices = MeshVertices::view(later.data(), later.size());
  pending.indices = {0, 1, 2, 0, 2, 3};
  // Copied from box, because the vertices are still blank and could not give the real bounds.
  pending.bounds = box.bounds;
  Shape under(&box), over(&pending);
  DrawList list;
  list.items.push_back(DrawItem{&box, nullptr, Affine{}, 1, &under});
  list.items.push_back(DrawItem{&pending, nullptr, Affine{}, 1, &over});
  int made = 0;
  stage_.setMeshGate([&](const Mesh& m) {
    // The gate may be asked about other meshes too; just the pending one is filled and counted.
    if (&m != &pending) return;
    ++made;
    for (size_t i = 0; i < later.size(); ++i) later[i] = box.vertices[i];
  });
  // Item 0 has its full-stage vertices ready from the start, so an answer of 1 means the later
  // item was judged after the gate filled it.
  EXPECT_EQ(stage_.stageCover(list), 1u);
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace dusk
