#include "backends/sdl/stage_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "platform/mesh.h"
#include "platform/stage.h"

namespace dusk::sdl {

namespace {

constexpr int kMinPixelSize = 2;
constexpr int kMaxPixelSize = 256;  // larger text is scaled up from this size
// Sizes not shown lately are dropped beyond this: a scene shows some twenty at once, and one
// dropped while still shown is made again, font and glyphs, every few frames.
constexpr size_t kMaxAtlases = 40;
// The picture pages may hold about this many screens of pixels (within the bounds below): the
// layers of a scene overlap, and the scenery that scrolls in soon comes round again.
constexpr size_t kScreensOfPictures = 5;
constexpr size_t kMinPictureBytes = size_t(32) << 20, kMaxPictureBytes = size_t(96) << 20;

// Decodes one UTF-8 sequence at `i` and moves past it; malformed bytes give U+FFFD.
char32_t nextCodePoint(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = 0;
  char32_t cp = 0;
  if ((c & 0xe0) == 0xc0) {
    extra = 1;
    cp = c & 0x1f;
  } else if ((c & 0xf0) == 0xe0) {
    extra = 2;
    cp = c & 0x0f;
  } else if ((c & 0xf8) == 0xf0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0xfffd;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xc0) != 0x80) return 0xfffd;
    cp = (cp << 6) | (byte(i++) & 0x3f);
  }
  return cp;
}

SDL_Color withAlpha(Color c, float alpha) {
  const float a = std::clamp(float(c.a) * alpha, 0.0f, 255.0f);
  return SDL_Color{c.r, c.g, c.b, Uint8(std::lround(a))};
}

SDL_FPoint point(const Affine& m, float x, float y) {
  const Vec2 p = m.apply(Vec2{x, y});
  return SDL_FPoint{p.x, p.y};
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, const FontSet& fonts, PictureMode mode,
                             int pictureWorkers)
    : renderer_(renderer), fonts_(fonts), glyphPages_(renderer) {
  if (mode == PictureMode::CachedTextures) {
    const int cores = int(std::thread::hardware_concurrency());
    int workers = pictureWorkers >= 0 ? pictureWorkers : std::clamp(cores / 4, 1, 3);
#ifdef DUSK_NO_THREADS
    workers = 0;  // pictures are made on the main thread
#endif
    pictures_ = std::make_unique<PictureCache>(renderer, workers);
  }
  coverBoxes_.reserve(kMaxCovers);
  coverItems_.reserve(kMaxCovers);
}

void StageRenderer::draw(const DrawList& list, const Affine& view, int targetWidth,
                         int targetHeight) {
  ++frame_;
  pendingVertices_ = 0;
  glyphPages_.startFrame();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (pictures_) {
    const size_t screen = size_t(std::max(targetWidth, 1)) * size_t(std::max(targetHeight, 1)) * 4;
    pictures_->beginFrame(view, targetWidth, targetHeight,
                          std::clamp(screen * kScreensOfPictures, kMinPictureBytes,
                                     kMaxPictureBytes));
  }
  // Nothing under a picture that covers the whole target is drawn, nor the tiles of pictures
  // under the broad opaque ones drawn after them.
  const size_t first = covers_.firstShown(list, view, targetWidth, targetHeight, meshGate_);
  findCovers(list, first, view, targetWidth, targetHeight);
  size_t covering = coverBoxes_.size();  // those of items after the one being drawn
  for (size_t i = first; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    while (covering > 0 && coverItems_[covering - 1] <= i) --covering;
    if (item.alpha <= 0) continue;
    const Affine m = view * item.matrix;
    if (item.mesh) {
      drawMesh(*item.mesh, m, item.alpha, targetWidth, targetHeight,
               std::span<const Rect>(coverBoxes_.data(), covering));
    } else if (item.text) {
      drawText(*item.text, m, item.alpha);
    }
  }
  if (pictures_) pictures_->endFrame();
  flush();
}

void StageRenderer::findCovers(const DrawList& list, size_t first, const Affine& view, int width,
                               int height) {
  coverBoxes_.clear();
  coverItems_.clear();
  if (!pictures_) return;
  // A box narrower than a large tile hides none.
  constexpr float kSide = float(PageCells::kTileSize[1]);
  const auto inView = [&](const Rect& r) {
    const float w = std::min(r.right(), float(width)) - std::max(r.x, 0.0f);
    const float h = std::min(r.bottom(), float(height)) - std::max(r.y, 0.0f);
    return !r.empty && w >= kSide && h >= kSide;
  };
  for (size_t i = list.items.size(); i-- > first && coverBoxes_.size() < kMaxCovers;) {
    const DrawItem& item = list.items[i];
    if (!item.mesh || item.alpha < 1 || item.mesh->vertices.empty()) continue;
    const Affine m = view * item.matrix;
    if (m.b != 0 || m.c != 0 || !inView(m.apply(item.mesh->bounds))) continue;
    Rect box = m.apply(covers_.boxOf(*item.mesh, meshGate_));
    // Less a pixel all round: its tiles are placed on whole pixels.
    box = Rect::of(box.x + 1, box.y + 1, box.w - 2, box.h - 2);
    if (!inView(box) || !pictures_->drawsWhole(*item.mesh, m, coverBoxes_)) continue;
    coverBoxes_.push_back(box);
    coverItems_.push_back(i);
  }
}

size_t StageRenderer::stageCover(const DrawList& list) {
  return covers_.firstShown(list, Affine{}, int(kStageWidth), int(kStageHeight), meshGate_);
}

bool StageRenderer::culled(const Mesh& mesh, const Affine& m, int targetWidth, int targetHeight,
                           float margin) {
  if (mesh.vertices.empty() || mesh.indices.empty()) return true;
  const Rect box = m.apply(mesh.bounds);
  return !mesh.bounds.empty &&
         (box.right() < -margin || box.bottom() < -margin ||
          box.x > float(targetWidth) + margin || box.y > float(targetHeight) + margin);
}

void StageRenderer::drawMesh(const Mesh& mesh, const Affine& m, float alpha, int targetWidth,
                             int targetHeight, std::span<const Rect> covers) {
  if (culled(mesh, m, targetWidth, targetHeight, 0)) {
    // Just outside: its tiles are made before it comes in.
    if (pictures_ && !culled(mesh, m, targetWidth, targetHeight, PictureCache::kLookAhead)) {
      if (meshGate_) meshGate_(mesh);
      pictures_->prefetch(mesh, m);
    }
    return;
  }
  if (meshGate_) meshGate_(mesh);
  if (!pictures_) return addMesh(mesh, m, alpha);
  // A picture whose tiles are still being made is drawn as its triangles, within a bound on the
  // frame's vertices: the renderer's memory for a frame grows with its triangles (some 20 MB for
  // 100,000 of them on a software OpenGL). The rest show the tiles made so far if they have been
  // shown whole before, else nothing until their tiles are in (no holes). The first frame has
  // nothing on screen before it: it shows every picture whole however many triangles.
  const bool affordable =
      frame_ == 1 || pendingVertices_ + mesh.vertices.size() <= kMaxPendingVertices;
  switch (pictures_->draw(mesh, m, alpha, *this, affordable, covers)) {
    case PictureCache::Drawn::Quads:
    case PictureCache::Drawn::Partly:
      return;
    case PictureCache::Drawn::Mesh:
      return addMesh(mesh, m, alpha);
    case PictureCache::Drawn::Pending:
      pendingVertices_ += mesh.vertices.size();
      return addMesh(mesh, m, alpha);
  }
}

void StageRenderer::useTexture(SDL_Texture* texture) {
  if (texture == batchTexture_) return;
  flush();
  batchTexture_ = texture;
}

void StageRenderer::quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
  useTexture(texture);
  const int base = int(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  for (int idx : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + idx);
}

void StageRenderer::addMesh(const Mesh& mesh, const Affine& m, float alpha) {
  // From a white patch of the pictures' pages where there are some, so that the triangles join
  // the quads' batch.
  SDL_Texture* texture = nullptr;
  SDL_FPoint uv{0, 0};
  if (pictures_ && !pictures_->whiteTexel(batchTexture_, texture, uv)) texture = nullptr;
  useTexture(texture);
  const int base = int(vertices_.size());
  for (const MeshVertex& v : mesh.vertices)
    vertices_.push_back(SDL_Vertex{point(m, v.x, v.y), withAlpha(v.color, alpha), uv});
  const int count = int(mesh.vertices.size());
  for (int i : mesh.indices) {
    // A bad index would make SDL refuse the whole batch; drop it with its triangle's corner.
    indices_.push_back(base + std::clamp(i, 0, count - 1));
  }
}

void StageRenderer::flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), int(vertices_.size()),
                       indices_.data(), int(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

GlyphAtlas* StageRenderer::atlasFor(FontFace face, int pixelSize) {
  for (AtlasEntry& e : atlases_) {
    if (e.face == face && e.atlas->pixelSize() == pixelSize) {
      e.atlas->lastUsed = frame_;
      return e.atlas->ok() ? e.atlas.get() : nullptr;
    }
  }
  if (atlases_.size() >= kMaxAtlases) {
    auto oldest = std::min_element(atlases_.begin(), atlases_.end(),
                                   [](const AtlasEntry& a, const AtlasEntry& b) {
                                     return a.atlas->lastUsed < b.atlas->lastUsed;
                                   });
    atlases_.erase(oldest);
  }
  atlases_.push_back(
      AtlasEntry{face, std::make_unique<GlyphAtlas>(glyphPages_, fonts_.font(face), pixelSize)});
  atlases_.back().atlas->lastUsed = frame_;
  return atlases_.back().atlas->ok() ? atlases_.back().atlas.get() : nullptr;
}

int StageRenderer::pixelSizeFor(const TextField& field, const Affine& m) const {
  // Glyphs are rendered at the size they take vertically on the target; a horizontal stretch
  // is left to the quads.
  const float yScale = std::hypot(m.c, m.d);
  const long px = std::lround(double(field.style.size) * double(yScale));
  return int(std::clamp(px, long(kMinPixelSize), long(kMaxPixelSize)));
}

void StageRenderer::breakLines(const std::string& text, GlyphAtlas& atlas, float wrapWidth) {
  lines_.clear();
  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  size_t lineStart = 0, i = 0, lastSpace = kNone;
  float width = 0, widthAtSpace = 0;
  char32_t prev = 0;
  while (i < text.size()) {
    const size_t at = i;
    const char32_t ch = nextCodePoint(text, i);
    if (ch == U'\n' || ch == U'\r') {
      lines_.push_back(Line{lineStart, at, width});
      if (ch == U'\r' && i < text.size() && text[i] == '\n') ++i;
      lineStart = i;
      width = 0;
      prev = 0;
      lastSpace = kNone;
      continue;
    }
    const float advance = atlas.kerning(prev, ch) + atlas.glyph(ch).advance;
    if (ch == U' ') {
      lastSpace = at;
      widthAtSpace = width;
    } else if (width + advance > wrapWidth && at > lineStart) {
      if (lastSpace != kNone) {
        lines_.push_back(Line{lineStart, lastSpace, widthAtSpace});
        lineStart = lastSpace + 1;
      } else {  // one word wider than the box: break inside it
        lines_.push_back(Line{lineStart, at, width});
        lineStart = at;
      }
      i = lineStart;
      width = 0;
      prev = 0;
      lastSpace = kNone;
      continue;
    }
    width += advance;
    prev = ch;
  }
  lines_.push_back(Line{lineStart, text.size(), width});
}

const std::vector<StageRenderer::Line>& StageRenderer::layoutText(const TextField& field,
                                                                  const Affine& m) {
  lines_.clear();
  const int px = pixelSizeFor(field, m);
  GlyphAtlas* atlas = atlasFor(field.style.face, px);
  if (!atlas) return lines_;
  const float k = float(px) / std::max(field.style.size, 0.01f);  // glyph pixels per unit
  const float wrap = field.style.multiline ? std::max(0.0f, (field.boxWidth - 2 * kTextGutter) * k)
                                           : std::numeric_limits<float>::infinity();
  breakLines(field.text, *atlas, wrap);
  return lines_;
}

void StageRenderer::drawText(const TextField& field, const Affine& m, float alpha) {
  if (field.text.empty() || field.style.size <= 0) return;
  const int px = pixelSizeFor(field, m);
  GlyphAtlas* atlas = atlasFor(field.style.face, px);
  if (!atlas) return;
  layoutText(field, m);

  const float k = float(px) / field.style.size;
  const float invK = 1.0f / k;
  const SDL_Color color = withAlpha(field.style.color, alpha);
  const bool axisAligned = m.b == 0 && m.c == 0;
  const float boxWidth = field.boxWidth * k, gutter = kTextGutter * k;
  float lineTop = gutter;
  for (const Line& line : lines_) {
    float pen = gutter;
    if (field.style.align == TextAlign::Center) pen = (boxWidth - line.width) / 2;
    if (field.style.align == TextAlign::Right) pen = boxWidth - gutter - line.width;
    char32_t prev = 0;
    for (size_t i = line.begin; i < line.end;) {
      const char32_t ch = nextCodePoint(field.text, i);
      pen += atlas->kerning(prev, ch);
      const Glyph& g = atlas->glyph(ch);
      if (g.page >= 0) {
        const float x0 = (pen + g.offsetX) * invK, y0 = (lineTop + g.offsetY) * invK;
        const float x1 = x0 + float(g.source.w) * invK, y1 = y0 + float(g.source.h) * invK;
        const SDL_FPoint corners[4] = {point(m, x0, y0), point(m, x1, y0), point(m, x1, y1),
                                       point(m, x0, y1)};
        // Unrotated text lands on whole pixels, which keeps small sizes crisp.
        float dx = 0, dy = 0;
        if (axisAligned) {
          const float left = std::min(corners[0].x, corners[1].x);
          const float top = std::min(corners[0].y, corners[3].y);
          dx = std::round(left) - left;
          dy = std::round(top) - top;
        }
        const float tw = float(atlas->pageSize()), th = tw;
        const float u0 = float(g.source.x) / tw, v0 = float(g.source.y) / th;
        const float u1 = float(g.source.x + g.source.w) / tw;
        const float v1 = float(g.source.y + g.source.h) / th;
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        SDL_Vertex v[4];
        for (int c = 0; c < 4; ++c)
          v[c] = SDL_Vertex{SDL_FPoint{corners[c].x + dx, corners[c].y + dy}, color, uv[c]};
        quad(atlas->page(g.page), v);
      }
      pen += g.advance;
      prev = ch;
    }
    lineTop += atlas->lineSkip();
  }
}

}  // namespace dusk::sdl
