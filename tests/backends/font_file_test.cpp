/*
 * Opens the shipped fonts and checks their metrics and rendered glyphs, then feeds the loader
 * damaged files, a missing path and a folder. A failed open gives no font and, for the damaged
 * files, a reason.
 */
#include "backends/sdl/font_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "backends/backend_test_util.h"

namespace dusk {
namespace {

using sdl::FontFile;

// A file that can't be opened yields an empty string, which the size check in the error test
// catches before any case is cut from it.
std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Both kinds of outline the game ships: TrueType (the titles) and OpenType CFF (the body text).
class FontFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FontFileTest, DrawsLettersWithTheMetricsOfTheirSize) {
  std::string reason;
  const auto font = FontFile::open(std::filesystem::path(DUSK_FONT_DIR) / GetParam(), reason);
  ASSERT_TRUE(font) << reason;
  const sdl::FontMetrics m = font->metrics(40);
  EXPECT_GT(m.ascent, 20);
  EXPECT_LT(m.ascent, 60);
  EXPECT_GE(m.lineSkip, float(m.ascent));

  sdl::GlyphBitmap a;
  ASSERT_TRUE(font->render(U'A', 40, a));
  EXPECT_GT(a.width, 5);
  EXPECT_LT(a.top, 0) << "a capital stands above the baseline";
  EXPECT_EQ(*std::max_element(a.coverage.begin(), a.coverage.end()), 255);
  // Twice the size, about twice the ink.
  sdl::GlyphBitmap big;
  ASSERT_TRUE(font->render(U'A', 80, big));
  // The slack allows for rounding to whole pixels: a letter 28 high may become 51 to 61.
  EXPECT_NEAR(double(big.height) / double(a.height), 2.0, 0.2);

  sdl::GlyphBitmap space;
  // A space has nothing to draw, so render returns false though the glyph exists; its advance has
  // to come from glyphMetrics.
  EXPECT_FALSE(font->render(U' ', 40, space));
  EXPECT_GT(font->glyphMetrics(U' ', 40).advance, 0);
  EXPECT_FALSE(font->hasGlyph(U'\U0001F600'));
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFileTest, ::testing::Values("title.ttf", "body.otf"));

TEST(FontFileErrors, AnythingButAWholeFontIsRefusedWithAReason) {
  testing::TempDir dir("fonts");
  const std::string whole = bytesOf(std::filesystem::path(DUSK_FONT_DIR) / "body.otf");
  ASSERT_GT(whole.size(), 10000u);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"text", "this is not a font, only some words that are long enough"},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"header only", whole.substr(0, 12)},
  };
  for (const Case& c : cases) {
    const auto p = dir.path() / c.name;
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // open reads them.
    std::ofstream(p, std::ios::binary) << c.bytes;
    // New for each case, so a reason left by an earlier one can't satisfy the check.
    std::string reason;
    EXPECT_FALSE(FontFile::open(p, reason)) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
  }
  std::string reason;
  EXPECT_FALSE(FontFile::open(dir.path() / "absent.ttf", reason));
  EXPECT_FALSE(FontFile::open(dir.path(), reason)) << "a folder";
}

}  // namespace
}  // namespace dusk
