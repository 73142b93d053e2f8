#pragma once
// Pictures drawn from textures: each mesh is rasterized (antialiased) at the scale it is shown,
// in tiles, into cells of a few large atlas pages, and drawn as textured quads carrying the
// object's whole transform and alpha. Only the tiles that come into view are made; a raster is
// made again only when the scale it is shown at moves a quarter octave or more from it (a resize,
// full screen, an object grown or shrunk well beyond it). The pages are bounded: the cells used
// longest ago are given back first, and a page a crowded moment added beyond the budget is given
// back once it has passed (see page_cells.h). Rasterizing runs on worker threads; until a
// picture's tiles are in, the caller draws its mesh.
//
// A mesh of broad triangles, a few for each of its tiles (a sky's gradient, a flat panel, a
// veil), is not rasterized at all: the caller draws its triangles, whose feathered edges give the
// same look, and it costs no texture memory. Thin shapes (strokes, rims) are always rasterized:
// their look depends on the samples within each pixel. Every page holds a patch of white, so such triangles can be
// drawn from the page in use and join the quads' batch: a frame is a few calls, not hundreds.

#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backends/sdl/baked_tiles.h"
#include "backends/sdl/mesh_raster.h"
#include "backends/sdl/page_cells.h"
#include "backends/sdl/picture_tiles.h"
#include "backends/sdl/sdl_handles.h"
#include "platform/geometry.h"

namespace dusk::sdl {

class PictureCache {
 public:
  // Where the quads go: a textured quad in paint order.
  class QuadSink {
   public:
    virtual void quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) = 0;

   protected:
    ~QuadSink() = default;
  };

  // `workers` 0 rasterizes on the calling thread, at once (tests, captures).
  PictureCache(SDL_Renderer* renderer, int workers);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Once a frame before drawing: takes in the finished tiles. `view` maps stage pixels to the
  // target of `width` x `height`; the pages may take about `budgetBytes`.
  void beginFrame(const Affine& view, int width, int height, size_t budgetBytes);
  enum class Drawn {
    Quads,    // sent to the sink
    Pending,  // some tile in view is still being made: draw the mesh this time
    Partly,   // some tile in view is still being made: the quads of those made were sent
              // (none until the picture has once been shown whole)
    Mesh,     // cheaper as triangles: draw the mesh
  };
  // Sends the quads of `mesh` under `m` (mesh to target) to `sink`, grouped by page (the tiles
  // of one picture never overlap), the page of the last quad sent first. While some of its
  // tiles are being made it is Pending if `meshAffordable` or if it was drawn as its mesh in the
  // frame before (a picture does not flicker between the two), else Partly.
  // `covers` are boxes of the target that pictures drawn later fill opaquely (each drawn whole,
  // see drawsWhole): a tile wholly under one is not sent, and not made unless it lies within
  // kLookAhead of the box's edge, where the cover may move off it, or of the target's, where a
  // cover's own tiles come into view.
  Drawn draw(const Mesh& mesh, const Affine& m, float alpha, QuadSink& sink,
             bool meshAffordable = true, std::span<const Rect> covers = {});
  // Whether `draw` would now show `mesh` under `m` whole, given the same `covers`: as its
  // triangles, or from its tiles with none in view missing. Those tiles are then kept through
  // this frame.
  bool drawsWhole(const Mesh& mesh, const Affine& m, std::span<const Rect> covers);
  // Asks for the tiles of `mesh` under `m` that lie within `kLookAhead` pixels of the target, for
  // a picture just outside it: they are made before it comes into view. `draw` asks for those
  // of a picture in view itself. Such tiles are asked for after those shown.
  void prefetch(const Mesh& mesh, const Affine& m);
  // Once a frame after drawing: asks for the tiles near the target.
  void endFrame();
  static constexpr float kLookAhead = 128;
  // Told, on the calling thread, when no tile of `mesh` is being made any more: its bytes may
  // be let go until it is read again.
  void setMeshDone(std::function<void(const Mesh&)> done) { meshDone_ = std::move(done); }
  // Off, every mesh is rasterized however simple (tests of the rasters themselves).
  void setDrawSimpleMeshes(bool on) { simpleMeshes_ = on; }
  // Tiles made at build time (see baked_tiles.h), taken for the first frame's pictures instead
  // of making them.
  void setBakedTiles(std::shared_ptr<const AssetPack> pack) { baked_ = std::move(pack); }
  // Told of each tile made, with no workers (the bake step keeps them).
  using TileMade = std::function<void(const Mesh&, const RasterWindow&, const TileImage&,
                                      const std::vector<uint32_t>& pixels)>;
  void setTileMade(TileMade made) { tileMade_ = std::move(made); }

  // A page and a texture coordinate on it that reads as opaque white: `preferred` if it is one
  // of the pages, else the first. False while there are no pages.
  bool whiteTexel(SDL_Texture* preferred, SDL_Texture*& texture, SDL_FPoint& uv) const;

  size_t textureBytes() const { return cells_.bytes(); }
  size_t pageCount() const { return cells_.pageCount(); }
  // Cells of each size (small, large) holding a tile shown in the last frame drawn.
  void cellsInUse(int (&count)[2]) const {
    count[0] = count[1] = 0;
    for (int i = 0; i < int(cells_.cellCount()); ++i)
      if (cells_.cell(i).owner && cells_.cell(i).lastUsed == frame_)
        ++count[PageCells::sizeClassOf(i)];
  }
  // Tiles rasterized so far, for tests and benchmarks.
  uint64_t tilesMade() const { return tilesMade_; }

 private:
  static constexpr int kUnknown = CellOwner::kNoCell, kEmpty = -2;
  struct Raster : CellOwner {
    const Mesh* mesh = nullptr;
    size_t vertexCount = 0;
    float scaleX = 1, scaleY = 1;
    int originX = 0, originY = 0, width = 0, height = 0;
    int tileSize = 0, tilesX = 0, tilesY = 0;
    int sizeClass = 0;
    // `tiles`: each a cell, kUnknown or kEmpty
    uint64_t lastUsed = 0;
    uint64_t shownAsMesh = 0;  // the last frame it was drawn as its mesh for want of tiles
    bool shownWhole = false;   // drawn from its tiles with none in view missing
    bool asMesh = false;       // drawn as its triangles, never rasterized
    uint64_t contentHash = 0;  // of its mesh, where its tiles are looked for among the baked
  };
  struct Key {
    const Mesh* mesh;
    int levelX, levelY;
    uint32_t viewX, viewY;  // the view's scale, bit for bit
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Job {
    const Mesh* mesh = nullptr;
    RasterWindow window;
    int cell = 0;
    uint32_t generation = 0;
  };
  struct Result {
    const Mesh* mesh = nullptr;
    int cell = 0;
    uint32_t generation = 0;
    TileImage image;
    std::vector<uint32_t> pixels;
  };

  struct TileRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  };
  static Affine rasterToTarget(const Raster& r, const Affine& m);
  // The tiles of `r` that can show within `margin` pixels of the target.
  struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  TileRange tilesWithin(const Raster& r, const Affine& toTarget, const Margins& margin) const;
  // Where a raster's pixels land on the target, given rasterToTarget.
  static Affine placement(const Affine& toTarget);
  // How tile (tx, ty) of `r`, placed by `place`, lies under `covers`.
  enum class Under { Nothing, NearEdge, Deep };
  Under under(const Raster& r, const Affine& place, int tx, int ty,
              std::span<const Rect> covers) const;
  // Asks for the tiles near the target, shown ones excepted (asked for already).
  void askAhead(Raster& r, const Affine& toTarget, const TileRange& shown);
  Raster* rasterFor(const Mesh& mesh, const Affine& m);
  Raster* makeRaster(const Key& key, const Mesh& mesh, float scaleX, float scaleY);
  bool request(Raster& r, int tx, int ty);
  // Makes tile (tx, ty) of `r` in `cell`; true if it is in (made at once, with no workers).
  bool startTile(Raster& r, int tx, int ty, int cell);
  // The cell the tile in `cell` is shown from: itself, or while it is being made again its
  // stand-in (-1 if none).
  int shownFrom(int cell) const {
    const PageCells::Cell& c = cells_.cell(cell);
    return c.pending ? c.standIn : cell;
  }
  // Gives back the stand-in of `cell`, its successor in or dropped.
  void dropStandIn(PageCells::Cell& cell);
  // Takes in the tile made for `cell` (if the cell is still waiting for it).
  void finish(int cell, uint32_t generation, const TileImage& image, const uint32_t* pixels);
  void jobDone(const Mesh* mesh);
  static void make(const Job& job, Result& result, std::vector<uint32_t>& scratch);
  void work();
  void release(Raster& r);
  void pruneRasters();

  SDL_Renderer* renderer_;
  int maxTexture_;
  uint64_t frame_ = 0;
  float viewX_ = 1, viewY_ = 1;
  int width_ = 0, height_ = 0;
  uint64_t tilesMade_ = 0;
  size_t inFlight_ = 0;  // jobs given to the workers and not yet taken back
  std::unordered_map<Key, std::unique_ptr<Raster>, KeyHash> rasters_;
  PageCells cells_;
  bool simpleMeshes_ = true;
  int lastPage_ = -1;  // of the last quad sent
  struct Ahead {
    Raster* raster;
    TileRange near, shown;
  };
  std::vector<Ahead> ahead_;  // this frame's pictures, to ask ahead for once it is drawn
  std::vector<int> visible_;    // the tiles of the picture being drawn, reused
  std::vector<uint8_t> pageInView_;
  std::function<void(const Mesh&)> meshDone_;
  std::shared_ptr<const AssetPack> baked_;
  TileMade tileMade_;
  std::vector<std::pair<const Mesh*, int>> meshJobs_;  // tiles being made, by mesh

  // Shared with the workers.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> jobs_;
  size_t nextJob_ = 0;
  std::vector<Result> done_, taken_, spare_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
  std::vector<uint32_t> scratch_;  // the calling thread's, with no workers
};

}  // namespace dusk::sdl
