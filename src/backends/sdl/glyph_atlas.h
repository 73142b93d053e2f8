#pragma once
// Glyphs of one font face at one pixel size, rendered by SDL_ttf on first use and packed into
// atlas textures, so text is drawn as textured quads without a texture per string or frame.

#include <SDL2/SDL.h>

#include <array>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace dusk::sdl {

struct Glyph {
  int page = -1;                // -1: nothing to draw (a space, or a glyph the font lacks)
  SDL_Rect source{0, 0, 0, 0};  // texels in the page
  float offsetX = 0;            // ink's top-left from the pen at the top of the line, pixels
  float offsetY = 0;
  float advance = 0;
};

class GlyphAtlas {
 public:
  GlyphAtlas(SDL_Renderer* renderer, const std::filesystem::path& font, int pixelSize);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  bool ok() const { return font_ != nullptr; }
  int pixelSize() const { return pixelSize_; }
  float lineSkip() const { return lineSkip_; }

  const Glyph& glyph(char32_t ch);
  float kerning(char32_t previous, char32_t ch) const;
  SDL_Texture* page(int i) const { return pages_[size_t(i)].get(); }
  int pageCount() const { return int(pages_.size()); }
  int pageSize() const { return pageSize_; }  // pages are square

  uint64_t lastUsed = 0;  // for evicting sizes no longer shown

 private:
  Glyph render(char32_t ch);
  bool place(int w, int h, int& page, int& x, int& y);
  bool addPage();

  SDL_Renderer* renderer_;
  int pixelSize_;
  FontPtr font_;
  float lineSkip_ = 0;
  int ascent_ = 0;
  int pageSize_ = 256;
  std::vector<TexturePtr> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;  // packing cursor on the last page
  std::array<Glyph, 256> latin_{};                 // the common case, without hashing
  std::array<bool, 256> latinReady_{};
  std::unordered_map<char32_t, Glyph> others_;
};

}  // namespace dusk::sdl
