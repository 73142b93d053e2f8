#pragma once
// Glyphs of one font face at one pixel size, rendered from the font file on first use and packed into
// texture pages that every size shares, so text is drawn as textured quads without a texture per
// string or frame, a size shown for a few digits costs only their ink, and the text of a frame
// mostly lies on one page (one call for many fields).

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "backends/sdl/font_file.h"
#include "backends/sdl/sdl_handles.h"

namespace dusk::sdl {

struct Glyph {
  int page = -1;                // -1: nothing to draw (a space, or a glyph the font lacks)
  SDL_Rect source{0, 0, 0, 0};  // texels in the page
  float offsetX = 0;            // ink's top-left from the pen at the top of the line, pixels
  float offsetY = 0;
  float advance = 0;
};

// The pages glyphs of every size are packed into, in shelves. When they hold more than a couple
// of pages' worth, everything is forgotten at the start of the next frame (`startFrame`) and
// made again as it is shown, so sizes no longer shown do not keep their ink for ever.
class GlyphPages {
 public:
  static constexpr int kPageSize = 1024;
  explicit GlyphPages(SDL_Renderer* renderer) : renderer_(renderer) {}
  GlyphPages(const GlyphPages&) = delete;
  GlyphPages& operator=(const GlyphPages&) = delete;

  // Room for w x h texels (with a transparent texel all round); false if there is none.
  bool place(int w, int h, int& page, int& x, int& y);
  SDL_Texture* page(int i) const { return pages_[size_t(i)].texture.get(); }
  int pageCount() const { return int(pages_.size()); }
  // Glyphs placed before the last change of this number are gone.
  uint64_t generation() const { return generation_; }
  void startFrame();

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  struct Page {
    TexturePtr texture;
    std::vector<Shelf> shelves;
    int bottom = 0;  // below the last shelf
  };
  bool addPage();

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  uint64_t generation_ = 0;
};

class GlyphAtlas {
 public:
  // `font` (null: nothing is drawn) outlives the atlas.
  GlyphAtlas(GlyphPages& pages, const FontFile* font, int pixelSize);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  bool ok() const { return font_ != nullptr; }
  int pixelSize() const { return pixelSize_; }
  float lineSkip() const { return lineSkip_; }

  const Glyph& glyph(char32_t ch);
  float kerning(char32_t previous, char32_t ch) const;
  SDL_Texture* page(int i) const { return pages_.page(i); }
  int pageSize() const { return GlyphPages::kPageSize; }  // pages are square

  uint64_t lastUsed = 0;  // for evicting sizes no longer shown

 private:
  Glyph render(char32_t ch);

  GlyphPages& pages_;
  int pixelSize_;
  const FontFile* font_;
  float lineSkip_ = 0;
  int ascent_ = 0;
  uint64_t generation_ = 0;                // of the pages the glyphs below were placed in
  std::array<Glyph, 256> latin_{};         // the common case, without hashing
  std::array<bool, 256> latinReady_{};
  std::unordered_map<char32_t, Glyph> others_;
  GlyphBitmap bitmap_;          // a glyph on its way to its page
  std::vector<Uint32> padded_;
};

}  // namespace dusk::sdl
