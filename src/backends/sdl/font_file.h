#pragma once
// One TrueType or OpenType (CFF) font file, read once and kept in memory, and its glyphs at any
// pixel size: metrics, kerning and antialiased coverage. A thin layer over stb_truetype, so
// the desktop and the web build draw the same text with no font library of the system's.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dusk::sdl {

// A face's metrics at one size, in pixels; `ascent` is rounded up, as lines are laid from it.
struct FontMetrics {
  int ascent = 0;
  float lineSkip = 0;
};

struct GlyphMetrics {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // the ink's box, y up from the baseline
  float advance = 0;
};

// A glyph's coverage, one byte a texel (255 is fully inked), top row first; `left` and `top`
// place its top-left corner from the pen on the baseline (y down).
struct GlyphBitmap {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<uint8_t> coverage;
};

class FontFile {
 public:
  // Null, with `reason` set, when the file cannot be read or holds no font we can use.
  static std::unique_ptr<FontFile> open(const std::filesystem::path& path, std::string& reason);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  // Pixel sizes are those of the em square, as a point size at 72 dots an inch.
  float scaleFor(int pixelSize) const;
  FontMetrics metrics(int pixelSize) const;
  bool hasGlyph(char32_t ch) const;
  GlyphMetrics glyphMetrics(char32_t ch, int pixelSize) const;
  float kerning(char32_t previous, char32_t ch, int pixelSize) const;
  // False for a glyph with no ink (a space); `out` is reused, so steady text allocates nothing.
  bool render(char32_t ch, int pixelSize, GlyphBitmap& out) const;

 private:
  FontFile();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dusk::sdl
