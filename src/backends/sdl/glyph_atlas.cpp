#include "backends/sdl/glyph_atlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace dusk::sdl {

namespace {

constexpr int kPadding = 1;  // transparent texels around each glyph, so filtering never bleeds
// Pages in use before everything is made afresh; a frame that needs more still gets them.
constexpr int kPagesBeforeReset = 2;
constexpr int kMaxPages = 8;
// A glyph goes on a shelf at most this much taller than itself.
constexpr float kShelfSlack = 1.25f;

}  // namespace

bool GlyphPages::place(int w, int h, int& page, int& x, int& y) {
  const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  if (pw > kPageSize || ph > kPageSize) return false;
  for (int i = 0;; ++i) {
    if (i == int(pages_.size()) && !addPage()) return false;
    Page& p = pages_[size_t(i)];
    Shelf* best = nullptr;
    for (Shelf& s : p.shelves) {
      if (s.height >= ph && float(s.height) <= float(ph) * kShelfSlack && s.x + pw <= kPageSize &&
          (!best || s.height < best->height))
        best = &s;
    }
    if (!best && p.bottom + ph <= kPageSize) {
      p.shelves.push_back(Shelf{p.bottom, ph, 0});
      p.bottom += ph;
      best = &p.shelves.back();
    }
    if (!best) continue;
    page = i;
    x = best->x + kPadding;
    y = best->y + kPadding;
    best->x += pw;
    return true;
  }
}

void GlyphPages::startFrame() {
  if (int(pages_.size()) <= kPagesBeforeReset) return;
  // Forget every glyph; the pages are made again, clear, as glyphs are shown.
  pages_.clear();
  ++generation_;
}

bool GlyphPages::addPage() {
  if (int(pages_.size()) >= kMaxPages) return false;
  TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 kPageSize, kPageSize));
  if (!t) return false;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  // Static textures start undefined: each glyph is written with its transparent padding, which
  // is all that filtering reads, so the page itself is never cleared.
  pages_.push_back(Page{std::move(t), {}, 0});
  return true;
}

GlyphAtlas::GlyphAtlas(GlyphPages& pages, const std::filesystem::path& font, int pixelSize)
    : pages_(pages), pixelSize_(pixelSize), generation_(pages.generation()) {
  if (font.empty()) return;
  font_.reset(TTF_OpenFont(font.c_str(), pixelSize));
  if (!font_) return;
  TTF_SetFontKerning(font_.get(), 1);
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
  lineSkip_ = float(TTF_FontLineSkip(font_.get()));
  ascent_ = TTF_FontAscent(font_.get());
}

const Glyph& GlyphAtlas::glyph(char32_t ch) {
  if (generation_ != pages_.generation()) {  // the pages were cleared: make the glyphs again
    generation_ = pages_.generation();
    latinReady_.fill(false);
    others_.clear();
  }
  if (ch < 256) {
    if (!latinReady_[ch]) {
      latin_[ch] = render(ch);
      latinReady_[ch] = true;
    }
    return latin_[ch];
  }
  auto it = others_.find(ch);
  if (it == others_.end()) it = others_.emplace(ch, render(ch)).first;
  return it->second;
}

float GlyphAtlas::kerning(char32_t previous, char32_t ch) const {
  if (!font_ || previous == 0) return 0;
  return float(TTF_GetFontKerningSizeGlyphs32(font_.get(), previous, ch));
}

Glyph GlyphAtlas::render(char32_t ch) {
  Glyph g;
  if (!font_ || !TTF_GlyphIsProvided32(font_.get(), ch)) {
    // Missing glyphs advance like a space so the rest of the line keeps its place.
    if (font_) {
      int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
      if (TTF_GlyphMetrics32(font_.get(), U' ', &minx, &maxx, &miny, &maxy, &adv) == 0)
        g.advance = float(adv);
    }
    return g;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  TTF_GlyphMetrics32(font_.get(), ch, &minx, &maxx, &miny, &maxy, &adv);
  g.advance = float(adv);

  SurfacePtr surface(TTF_RenderGlyph32_Blended(font_.get(), ch, SDL_Color{255, 255, 255, 255}));
  if (!surface) return g;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return g;
  }
  // Trim to the inked texels: a glyph surface is a whole line tall and mostly empty.
  const int w = surface->w, h = surface->h;
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) return g;  // no ink
  const int iw = right - left + 1, ih = bottom - top + 1;
  int page = 0, px = 0, py = 0;
  if (!pages_.place(iw, ih, page, px, py)) return g;
  const SDL_Rect dst{px, py, iw, ih};
  // The ink with a transparent texel all round.
  const int pw = iw + 2, ph = ih + 2;
  padded_.assign(size_t(pw) * size_t(ph), 0u);
  for (int y = 0; y < ih; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      (top + y) * surface->pitch) + left;
    std::copy(row, row + iw, padded_.begin() + std::ptrdiff_t((y + 1) * pw + 1));
  }
  const SDL_Rect padded{px - 1, py - 1, pw, ph};
  if (SDL_UpdateTexture(pages_.page(page), &padded, padded_.data(), pw * 4) != 0) return g;

  // SDL_ttf puts the pen at (xstart, ystart) in the surface: shifted right when the ink starts
  // left of the pen, down when it rises above the ascent.
  const int xstart = std::max(0, -minx);
  const int ystart = std::max(0, maxy - ascent_);
  g.page = page;
  g.source = dst;
  g.offsetX = float(left - xstart);
  g.offsetY = float(top - ystart);
  return g;
}

}  // namespace dusk::sdl
