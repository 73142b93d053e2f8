#include "backends/sdl/glyph_atlas.h"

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

GlyphAtlas::GlyphAtlas(GlyphPages& pages, const FontFile* font, int pixelSize)
    : pages_(pages), pixelSize_(pixelSize), font_(font), generation_(pages.generation()) {
  if (!font_) return;
  const FontMetrics m = font_->metrics(pixelSize);
  lineSkip_ = m.lineSkip;
  ascent_ = m.ascent;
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
  return font_->kerning(previous, ch, pixelSize_);
}

Glyph GlyphAtlas::render(char32_t ch) {
  Glyph g;
  if (!font_) return g;
  // Missing glyphs advance like a space so the rest of the line keeps its place.
  if (!font_->hasGlyph(ch)) {
    g.advance = font_->glyphMetrics(U' ', pixelSize_).advance;
    return g;
  }
  g.advance = font_->glyphMetrics(ch, pixelSize_).advance;
  if (!font_->render(ch, pixelSize_, bitmap_)) return g;  // no ink

  // Trim to the inked texels: the box a glyph is rendered in may have empty rows and columns.
  const int w = bitmap_.width, h = bitmap_.height;
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = bitmap_.coverage.data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) {
      if (row[x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) return g;
  const int iw = right - left + 1, ih = bottom - top + 1;
  int page = 0, px = 0, py = 0;
  if (!pages_.place(iw, ih, page, px, py)) return g;
  // The ink, white with its coverage as alpha, and a transparent texel all round.
  const int pw = iw + 2, ph = ih + 2;
  padded_.assign(size_t(pw) * size_t(ph), 0u);
  for (int y = 0; y < ih; ++y) {
    const uint8_t* row = bitmap_.coverage.data() + size_t(top + y) * size_t(w) + size_t(left);
    Uint32* out = padded_.data() + size_t((y + 1) * pw + 1);
    for (int x = 0; x < iw; ++x) out[x] = (Uint32(row[x]) << 24) | 0x00FFFFFFu;
  }
  const SDL_Rect padded{px - 1, py - 1, pw, ph};
  if (SDL_UpdateTexture(pages_.page(page), &padded, padded_.data(), pw * 4) != 0) return g;

  // Offsets from the pen at the top of the line, whose baseline lies `ascent_` below it.
  g.page = page;
  g.source = SDL_Rect{px, py, iw, ih};
  g.offsetX = float(bitmap_.left + left);
  g.offsetY = float(ascent_ + bitmap_.top + top);
  return g;
}

}  // namespace dusk::sdl
