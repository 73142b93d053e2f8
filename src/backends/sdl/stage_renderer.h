#pragma once
// Draws a frame's draw list with SDL_RenderGeometry on whatever target the renderer has: in a
// window, pictures as textured quads from the picture cache; in captures (or while a picture's
// raster is being made) meshes transformed on the CPU; text as quads from glyph atlases. Runs of
// consecutive items on one texture go in one call. Every buffer is kept and reused.

#include <SDL2/SDL.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "backends/sdl/font_set.h"
#include "backends/sdl/glyph_atlas.h"
#include "backends/sdl/opaque_cover.h"
#include "backends/sdl/picture_cache.h"
#include "platform/display.h"
#include "platform/draw_list.h"

namespace dusk::sdl {

enum class PictureMode {
  Meshes,           // every mesh drawn as triangles: captures, at any size, at any sampling
  CachedTextures,   // from rasters made at the target's scale: windows
};

class StageRenderer : private PictureCache::QuadSink {
 public:
  // The renderer must outlive this object (the atlases' textures belong to it).
  // `pictureWorkers`: threads that rasterize pictures (0: at once, on this thread; -1: a few,
  // by the machine's cores).
  StageRenderer(SDL_Renderer* renderer, const FontSet& fonts,
                PictureMode mode = PictureMode::Meshes, int pictureWorkers = -1);

  // `view` maps stage pixels to target pixels; items wholly outside the target are skipped.
  void draw(const DrawList& list, const Affine& view, int targetWidth, int targetHeight);
  // The index of the last item of `list` that covers the whole stage opaquely (0 if none).
  size_t stageCover(const DrawList& list);

  // Where text is laid out, exposed for tests: the line breaks a field gets at `view`.
  struct Line {
    size_t begin = 0, end = 0;  // bytes of the text
    float width = 0;            // glyph pixels
  };
  const std::vector<Line>& layoutText(const TextField& field, const Affine& matrix);

  // What the build made of the pictures (see baked_tiles.h), taken instead of making it here.
  void setBaked(const std::shared_ptr<const AssetPack>& pack) {
    covers_.setBaked(pack);
    if (pictures_) pictures_->setBakedTiles(pack);
  }
  // Sees every mesh before this renderer reads its vertices (see MeshGate).
  void setMeshGate(MeshGate gate) { meshGate_ = std::move(gate); }

  int atlasCount() const { return int(atlases_.size()); }
  const PictureCache* pictures() const { return pictures_.get(); }
  PictureCache* pictures() { return pictures_.get(); }
  // Space left around text inside its box, in the field's own units.
  static constexpr float kTextGutter = 2;

 private:
  GlyphAtlas* atlasFor(FontFace face, int pixelSize);
  int pixelSizeFor(const TextField& field, const Affine& matrix) const;
  // Wholly more than `margin` pixels outside the target.
  static bool culled(const Mesh& mesh, const Affine& m, int targetWidth, int targetHeight,
                     float margin);
  // The boxes of the broad opaque pictures among items `first` on that are drawn whole: a
  // picture drawn before one of them leaves out its tiles wholly under it.
  void findCovers(const DrawList& list, size_t first, const Affine& view, int width, int height);
  void drawMesh(const Mesh& mesh, const Affine& m, float alpha, int targetWidth, int targetHeight,
                std::span<const Rect> covers);
  void addMesh(const Mesh& mesh, const Affine& m, float alpha);
  void quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) override;
  void useTexture(SDL_Texture* texture);
  void flush();
  void drawText(const TextField& field, const Affine& m, float alpha);
  void breakLines(const std::string& text, GlyphAtlas& atlas, float wrapWidth);

  SDL_Renderer* renderer_;
  const FontSet& fonts_;
  struct AtlasEntry {
    FontFace face = FontFace::Body;
    std::unique_ptr<GlyphAtlas> atlas;
  };
  GlyphPages glyphPages_;
  std::vector<AtlasEntry> atlases_;
  uint64_t frame_ = 0;
  // Vertices of pictures whose tiles are still being made, drawn as triangles this frame.
  static constexpr size_t kMaxPendingVertices = 8000;
  size_t pendingVertices_ = 0;
  std::unique_ptr<PictureCache> pictures_;
  OpaqueCovers covers_;
  // This frame's boxes from findCovers, the last item's first, and their items.
  static constexpr size_t kMaxCovers = 8;
  std::vector<Rect> coverBoxes_;
  std::vector<size_t> coverItems_;
  MeshGate meshGate_;
  SDL_Texture* batchTexture_ = nullptr;  // of what vertices_ holds
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Line> lines_;
};

}  // namespace dusk::sdl
