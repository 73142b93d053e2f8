/*
 * Loads a font file into memory and answers for its metrics, kerning and glyph bitmaps through
 * stb_truetype. open() is the only way to a usable object: it reads the bytes, checks the table
 * directory, then lets the library parse them. The other methods all scale font units by
 * scaleFor(), so sizes and bitmaps of one pixel size agree.
 */
#include "backends/sdl/font_file.h"

#include <cmath>

#include "platform/file_read.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace dusk::sdl {

namespace {

// Font files of the game are well under a megabyte; anything far larger is not a font of ours.
constexpr size_t kMaxFontBytes = 32 << 20;

// The caller makes sure that at + bytes lies within the string. Bytes 0x01 0x02 give 0x0102, or
// 258.
uint32_t bigEndian(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

// stb_truetype reads tables where the file's directory says they are: a file cut short (a copy
// that ran out of disk) is turned away here, before any table is read past its end.
bool tablesInside(const std::string& b) {
  if (b.size() < 12) return false;
  const size_t tables = bigEndian(b, 4, 2);
  // A 12-byte header is followed by 16 bytes a table, so 10 tables need at least 172 bytes.
  if (tables == 0 || 12 + 16 * tables > b.size()) return false;
  for (size_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + 16 * i;
    // Held in 64 bits so the sum cannot wrap: 0xFFFFFFF0 + 0x20 in 32 bits would be 0x10 and pass
    // the check.
    const uint64_t offset = bigEndian(b, entry + 8, 4), length = bigEndian(b, entry + 12, 4);
    if (offset + length > b.size()) return false;
  }
  return true;
}

}  // namespace

// `info` keeps a pointer into `bytes`, so the string must not be changed or moved once the font is
// initialised.
struct FontFile::Impl {
  std::string bytes;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
};

FontFile::FontFile() : impl_(std::make_unique<Impl>()) {}
FontFile::~FontFile() = default;

std::unique_ptr<FontFile> FontFile::open(const std::filesystem::path& path, std::string& reason) {
  std::unique_ptr<FontFile> f(new FontFile());
  Impl& s = *f->impl_;
  if (!readWholeFile(path.c_str(), FileKinds::Regular, kMaxFontBytes, s.bytes, reason))
    return nullptr;
  const auto* data = reinterpret_cast<const unsigned char*>(s.bytes.data());
  if (!tablesInside(s.bytes) || stbtt_InitFont(&s.info, data, 0) == 0) {
    reason = "it is not a font file";
    return nullptr;
  }
  stbtt_GetFontVMetrics(&s.info, &s.ascent, &s.descent, &s.lineGap);
  // Descent is normally negative, so the difference is the full height. Glyph index 0 means the
  // font lacks the character.
  if (s.ascent - s.descent <= 0 || stbtt_FindGlyphIndex(&s.info, 'A') == 0) {
    reason = "it has no usable letters";
    return nullptr;
  }
  return f;
}

float FontFile::scaleFor(int pixelSize) const {
  // The em square, not ascent to descent, is made pixelSize high.
  return stbtt_ScaleForMappingEmToPixels(&impl_->info, float(pixelSize));
}

FontMetrics FontFile::metrics(int pixelSize) const {
  const Impl& s = *impl_;
  const float k = scaleFor(pixelSize);
  FontMetrics m;
  // Rounded up so that no part of the ascent is lost: 1900 units at 16 pixels to a 2048-unit em is
  // 14.84, giving 15.
  m.ascent = int(std::ceil(float(s.ascent) * k));
  m.lineSkip = std::round(float(s.ascent - s.descent + s.lineGap) * k);
  return m;
}

bool FontFile::hasGlyph(char32_t ch) const {
  return stbtt_FindGlyphIndex(&impl_->info, int(ch)) != 0;
}

GlyphMetrics FontFile::glyphMetrics(char32_t ch, int pixelSize) const {
  const float k = scaleFor(pixelSize);
  const int glyph = stbtt_FindGlyphIndex(&impl_->info, int(ch));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
  GlyphMetrics g;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, glyph, k, k, &x0, &y0, &x1, &y1);
  g.minX = x0;
  g.maxX = x1;
  // stb_truetype's y grows downwards and these metrics' upwards, so the ends swap as well as the
  // signs: y0 = -12, y1 = 3 become minY = -3, maxY = 12.
  g.minY = -y1;
  g.maxY = -y0;
  g.advance = std::round(float(advance) * k);
  return g;
}

float FontFile::kerning(char32_t previous, char32_t ch, int pixelSize) const {
  const int kern = stbtt_GetCodepointKernAdvance(&impl_->info, int(previous), int(ch));
  return std::round(float(kern) * scaleFor(pixelSize));
}

bool FontFile::render(char32_t ch, int pixelSize, GlyphBitmap& out) const {
  const float k = scaleFor(pixelSize);
  const int glyph = stbtt_FindGlyphIndex(&impl_->info, int(ch));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, glyph, k, k, &x0, &y0, &x1, &y1);
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.left = x0;
  out.top = y0;
  // A glyph without ink, such as a space, ends here with its box set but `coverage` left as it
  // was.
  if (out.width <= 0 || out.height <= 0) return false;
  out.coverage.assign(size_t(out.width) * size_t(out.height), 0);
  stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, k,
                        k, glyph);
  return true;
}

}  // namespace dusk::sdl
