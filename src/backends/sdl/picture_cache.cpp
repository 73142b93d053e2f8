#include "backends/sdl/picture_cache.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/mesh.h"

namespace dusk::sdl {

namespace {

constexpr int kSamples = 4;  // per axis: 16 samples a pixel
// Two sizes of cell, each with a one-pixel gutter of the neighbouring tiles' pixels so that
// filtering at a tile's edge reads what lies beyond it: small pictures whole, larger ones in tiles.
constexpr auto& kTileSize = PageCells::kTileSize;
constexpr int kSlotSide = PageCells::kSlotSide;
// Pages of 8 x 8 slots (about 4 MB) where the renderer allows: few enough that a frame's quads
// mostly share a texture and go in few calls, small enough that the pages a frame needs beyond
// the budget add little.
constexpr int kSlotsPerSide = 8;
constexpr int kLevelsPerOctave = 4;
constexpr int kMinLevel = -24, kMaxLevel = 12;
constexpr size_t kMaxRasters = 4096;
// Tiles being made at once: more wait for a later frame, so finished pixels never pile up. Each
// holds a large cell until it comes in, so this also bounds the pages a burst of new tiles adds.
constexpr size_t kMaxInFlight = 48;
constexpr size_t kMaxSpareResults = 32;
// Pictures a frame asks ahead for, at most: a frame shows a few hundred.
constexpr size_t kMaxAhead = 1024;
// The workers' scheduling priority below the frame's.
constexpr int kWorkerNiceness = 10;

int levelOf(float ratio) {
  if (!(ratio > 0)) return kMinLevel;
  const int l = int(std::lround(std::log2(ratio) * kLevelsPerOctave));
  return std::clamp(l, kMinLevel, kMaxLevel);
}

float scaleOfLevel(int level) { return std::exp2(float(level) / kLevelsPerOctave); }

// A mesh drawn as triangles has triangles at least this thick on average (in pixels, weighted by
// area): pixel-centre sampling then looks like the rasters' sixteen samples.
constexpr float kMeshThickness = 8;
// Such a mesh of no more triangles than this a tile is drawn as its triangles: a tile takes 67 KB
// of a page, while a few broad triangles cost the renderer little more than the tile's two (the
// pixels are the same). A scene's veils and beams are a few of these a tile, and as tiles they
// would take a quarter of the pages. More than this, the triangles cost the frame more time than
// the tiles save (a hill's eight a tile do).
constexpr size_t kMeshTrianglesPerTile = 4;

int maxTextureOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
    return std::min(info.max_texture_width, info.max_texture_height);
  return 4096;
}

}  // namespace

size_t PictureCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.mesh);
  for (uint32_t v : {uint32_t(k.levelX), uint32_t(k.levelY), k.viewX, k.viewY})
    h = (h ^ v) * 0x100000001b3ull;
  return h;
}

PictureCache::PictureCache(SDL_Renderer* renderer, int workers)
    : renderer_(renderer),
      maxTexture_(maxTextureOf(renderer)),
      cells_(renderer, std::clamp(maxTexture_ / kSlotSide, 1, kSlotsPerSide) * kSlotSide) {
  meshJobs_.reserve(kMaxInFlight);
  ahead_.reserve(kMaxAhead);
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureCache::~PictureCache() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void PictureCache::beginFrame(const Affine& view, int width, int height, size_t budgetBytes) {
  ++frame_;
  viewX_ = std::hypot(view.a, view.b);
  viewY_ = std::hypot(view.c, view.d);
  width_ = width;
  height_ = height;
  cells_.beginFrame(frame_, budgetBytes);
  if (workers_.empty()) return;
  if (frame_ == 2) wake_.notify_all();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::swap(done_, taken_);
  }
  for (Result& r : taken_) {
    finish(r.cell, r.generation, r.image, r.pixels.data());
    jobDone(r.mesh);
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (Result& r : taken_) {
      if (spare_.size() < kMaxSpareResults) spare_.push_back(std::move(r));
    }
    inFlight_ -= taken_.size();
  }
  taken_.clear();
  if (rasters_.size() > kMaxRasters) pruneRasters();
}

void PictureCache::finish(int tileCell, uint32_t generation, const TileImage& image,
                          const uint32_t* pixels) {
  {
    // Given back meanwhile (its page perhaps dropped since).
    if (!cells_.contains(tileCell)) return;
    PageCells::Cell& cell = cells_.cell(tileCell);
    if (!cell.pending || cell.generation != generation) return;
    cell.pending = false;
    dropStandIn(cell);
  }
  ++tilesMade_;
  const auto giveBack = [&](int state) {
    PageCells::Cell& cell = cells_.cell(tileCell);
    cell.owner->tiles[size_t(cell.tile)] = state;
    cell.owner = nullptr;
    cells_.free(tileCell);
  };
  if (!image.covered) return giveBack(kEmpty);
  int at = tileCell;
  if (image.reduction > 1 && PageCells::sizeClassOf(tileCell) == 1) {  // moves to a small cell
    cells_.cell(tileCell).pending = true;  // not to be given away to make room for its move
    at = cells_.allocate(0);
    cells_.cell(tileCell).pending = false;  // after: a new page moves the cells
    if (at < 0) return giveBack(kUnknown);  // made again when next in view
    PageCells::Cell& to = cells_.cell(at);
    const PageCells::Cell& from = cells_.cell(tileCell);
    to.owner = from.owner;
    to.tile = from.tile;
    to.lastUsed = from.lastUsed;
    to.pending = false;
    cells_.renew(to);
    giveBack(at);
  }
  const PageCells::Cell& c = cells_.cell(at);
  const SDL_Rect rect{c.x, c.y, image.width, image.height};
  SDL_UpdateTexture(cells_.page(c.page).texture.get(), &rect, pixels, rect.w * 4);
}

void PictureCache::dropStandIn(PageCells::Cell& cell) {
  if (cell.standIn < 0) return;
  PageCells::Cell& old = cells_.cell(cell.standIn);
  old.owner = nullptr;
  old.pending = false;
  cells_.free(cell.standIn);
  cell.standIn = -1;
}

void PictureCache::jobDone(const Mesh* mesh) {
  for (auto it = meshJobs_.begin(); it != meshJobs_.end(); ++it) {
    if (it->first != mesh) continue;
    if (--it->second == 0) {
      meshJobs_.erase(it);
      if (meshDone_) meshDone_(*mesh);
    }
    return;
  }
}

void PictureCache::make(const Job& job, Result& result, std::vector<uint32_t>& scratch) {
  result.mesh = job.mesh;
  result.cell = job.cell;
  result.generation = job.generation;
  result.image =
      makeTile(*job.mesh, job.window, kSamples, kTileSize[1] + 2, result.pixels, scratch);
}

void PictureCache::work() {
#ifdef __linux__
  // Tiles are background work: on a machine of one or two cores the frame itself goes first.
  setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), kWorkerNiceness);
#endif
  std::vector<uint32_t> scratch;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || nextJob_ < jobs_.size(); });
    if (stopping_) return;
    const Job job = jobs_[nextJob_++];
    if (nextJob_ == jobs_.size()) {
      jobs_.clear();
      nextJob_ = 0;
    }
    Result result;
    if (!spare_.empty()) {
      result = std::move(spare_.back());
      spare_.pop_back();
    }
    lock.unlock();
    make(job, result, scratch);
    lock.lock();
    done_.push_back(std::move(result));
  }
}

PictureCache::Raster* PictureCache::makeRaster(const Key& key, const Mesh& mesh, float scaleX,
                                               float scaleY) {
  auto r = std::make_unique<Raster>();
  r->mesh = &mesh;
  r->vertexCount = mesh.vertices.size();
  r->scaleX = scaleX;
  r->scaleY = scaleY;
  const Rect& b = mesh.bounds;
  // A pixel of margin all round for the antialiased edge.
  r->originX = int(std::floor(b.x * scaleX)) - 1;
  r->originY = int(std::floor(b.y * scaleY)) - 1;
  r->width = int(std::ceil(b.right() * scaleX)) + 1 - r->originX;
  r->height = int(std::ceil(b.bottom() * scaleY)) + 1 - r->originY;
  r->sizeClass = r->width <= kTileSize[0] && r->height <= kTileSize[0] ? 0 : 1;
  r->tileSize = kTileSize[r->sizeClass];
  r->tilesX = (r->width + r->tileSize - 1) / r->tileSize;
  r->tilesY = (r->height + r->tileSize - 1) / r->tileSize;
  r->tiles.assign(size_t(r->tilesX) * size_t(r->tilesY), kUnknown);
  r->asMesh = simpleMeshes_ && mesh.indices.size() / 3 <= kMeshTrianglesPerTile * r->tiles.size() &&
              meanThickness(mesh, scaleX, scaleY) >= kMeshThickness;
  // Tiles made at build time are for the first frame's pictures: only those are looked for.
  if (baked_ && frame_ == 1 && !r->asMesh) r->contentHash = meshContentHash(mesh);
  Raster* raw = r.get();
  rasters_.emplace(key, std::move(r));
  return raw;
}

PictureCache::Raster* PictureCache::rasterFor(const Mesh& mesh, const Affine& m) {
  const float ex = std::hypot(m.a, m.b), ey = std::hypot(m.c, m.d);
  const int lx = levelOf(ex / viewX_), ly = levelOf(ey / viewY_);
  Key key{&mesh, lx, ly, std::bit_cast<uint32_t>(viewX_), std::bit_cast<uint32_t>(viewY_)};
  const auto usable = [&](const Raster& r) { return r.vertexCount == mesh.vertices.size(); };
  if (auto it = rasters_.find(key); it != rasters_.end() && usable(*it->second))
    return it->second.get();
  // A raster a level away serves as well: a scale that wavers does not make it again.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Key near{&mesh, lx + dx, ly + dy, key.viewX, key.viewY};
      if (auto it = rasters_.find(near); it != rasters_.end() && usable(*it->second))
        return it->second.get();
    }
  }
  if (auto it = rasters_.find(key); it != rasters_.end()) {  // of a mesh since replaced
    release(*it->second);
    rasters_.erase(it);
  }
  float sx = viewX_ * scaleOfLevel(lx), sy = viewY_ * scaleOfLevel(ly);
  // Never more pixels than the largest texture across, scaled up beyond that.
  const Rect& b = mesh.bounds;
  const float limit = float(maxTexture_) * 4;
  if (b.w * sx > limit) sx = limit / b.w;
  if (b.h * sy > limit) sy = limit / b.h;
  return makeRaster(key, mesh, sx, sy);
}

bool PictureCache::request(Raster& r, int tx, int ty) {
  int& state = r.tiles[size_t(ty) * size_t(r.tilesX) + size_t(tx)];
  if (state == kEmpty) return true;
  const bool busy = !workers_.empty() && inFlight_ >= kMaxInFlight;
  if (state >= 0) {
    PageCells::Cell& c = cells_.cell(state);
    c.lastUsed = frame_;
    if (c.pending) return c.standIn >= 0;
    // A tile on the page being given back is made again on another where there is room, and
    // shown from where it is until then.
    if (busy || !cells_.draining(state)) return true;
    const int from = state;
    c.pending = true;  // held: not to be given away to make room for its successor
    const int to = cells_.allocate(r.sizeClass, false);
    if (to < 0) {
      cells_.cell(from).pending = false;
      return true;
    }
    cells_.cell(to).standIn = from;
    startTile(r, tx, ty, to);
    return true;
  }
  if (busy) return false;
  const int cell = cells_.allocate(r.sizeClass);
  if (cell < 0) return false;
  return startTile(r, tx, ty, cell);
}

bool PictureCache::startTile(Raster& r, int tx, int ty, int cell) {
  PageCells::Cell& c = cells_.cell(cell);
  c.owner = &r;
  c.tile = ty * r.tilesX + tx;
  c.lastUsed = frame_;
  c.pending = true;
  cells_.renew(c);
  r.tiles[size_t(c.tile)] = cell;
  Job job;
  job.mesh = r.mesh;
  job.cell = cell;
  job.generation = c.generation;
  const int x0 = tx * r.tileSize, y0 = ty * r.tileSize;
  job.window.scaleX = r.scaleX;
  job.window.scaleY = r.scaleY;
  job.window.originX = float(r.originX + x0 - 1);
  job.window.originY = float(r.originY + y0 - 1);
  job.window.width = std::min(r.tileSize, r.width - x0) + 2;
  job.window.height = std::min(r.tileSize, r.height - y0) + 2;
  // One made at build time is taken as it is.
  if (baked_ && r.contentHash != 0) {
    if (const std::optional<BakedTile> tile =
            findBakedTile(*baked_, r.contentHash, job.window)) {
      finish(cell, job.generation, tile->image, tile->pixels);
      return true;
    }
  }
  if (workers_.empty()) {
    Result result;
    make(job, result, scratch_);
    if (tileMade_) tileMade_(*r.mesh, job.window, result.image, result.pixels);
    finish(cell, job.generation, result.image, result.pixels.data());
    if (meshDone_) meshDone_(*r.mesh);
    return true;
  }
  const auto counted = std::find_if(meshJobs_.begin(), meshJobs_.end(),
                                    [&](const auto& e) { return e.first == r.mesh; });
  if (counted != meshJobs_.end()) {
    ++counted->second;
  } else {
    meshJobs_.emplace_back(r.mesh, 1);
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(job);
  }
  ++inFlight_;
  // The first frame's tiles wait for the next: until it is on screen it has the machine.
  if (frame_ > 1) wake_.notify_one();
  return false;
}

Affine PictureCache::rasterToTarget(const Raster& r, const Affine& m) {
  // Mesh units to the raster's pixels, then on to the target.
  return m * Affine::scale(1 / r.scaleX, 1 / r.scaleY) *
         Affine::translate(float(r.originX), float(r.originY));
}

Affine PictureCache::placement(const Affine& toTarget) {
  // Shown at the raster's own scale, unturned: whole pixels, so the picture stays sharp.
  const bool exact = toTarget.b == 0 && toTarget.c == 0 && std::abs(toTarget.a - 1) < 1e-3f &&
                     std::abs(toTarget.d - 1) < 1e-3f;
  return exact ? Affine::translate(std::round(toTarget.tx), std::round(toTarget.ty)) : toTarget;
}

PictureCache::Under PictureCache::under(const Raster& r, const Affine& place, int tx, int ty,
                                        std::span<const Rect> covers) const {
  if (covers.empty()) return Under::Nothing;
  const float t = float(r.tileSize);
  const float x0 = float(tx) * t, y0 = float(ty) * t;
  const Rect tile = place.apply(Rect::of(x0, y0, std::min(t, float(r.width) - x0),
                                         std::min(t, float(r.height) - y0)));
  const auto inside = [&tile](const Rect& c, float margin) {
    return tile.x - margin >= c.x && tile.y - margin >= c.y &&
           tile.right() + margin <= c.right() && tile.bottom() + margin <= c.bottom();
  };
  // Deep under a cover and far from the target's edges too: a cover is drawn whole only once its
  // tiles coming into view are in, so until then what lies under those must be there to show.
  const Rect target = Rect::of(0, 0, float(width_), float(height_));
  Under found = Under::Nothing;
  for (const Rect& c : covers) {
    if (!inside(c, 0)) continue;
    if (inside(c, kLookAhead) && inside(target, kLookAhead)) return Under::Deep;
    found = Under::NearEdge;
  }
  return found;
}

PictureCache::TileRange PictureCache::tilesWithin(const Raster& r, const Affine& toTarget,
                                                  const Margins& margin) const {
  // The target's corners, moved out by the margins, in raster pixels.
  const Affine toRaster = toTarget.inverse();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const float x0 = -margin.left, y0 = -margin.top;
  const float x1 = float(width_) + margin.right, y1 = float(height_) + margin.bottom;
  for (Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
    const Vec2 p = toRaster.apply(corner);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  const float t = float(r.tileSize);
  const auto tile = [t](float v) { return int(std::clamp(std::floor(v / t), -1.0f, 1e6f)); };
  return TileRange{std::max(0, tile(minX)), std::max(0, tile(minY)),
                   std::min(r.tilesX - 1, tile(maxX)), std::min(r.tilesY - 1, tile(maxY))};
}

void PictureCache::askAhead(Raster& r, const Affine& toTarget, const TileRange& shown) {
  if (workers_.empty()) return;  // made at once when shown
  const TileRange near =
      tilesWithin(r, toTarget, Margins{kLookAhead, kLookAhead, kLookAhead, kLookAhead});
  if (near.x0 > near.x1 || near.y0 > near.y1) return;
  // Asked for once the frame's pictures are drawn, so that tiles in view go first.
  if (ahead_.size() < kMaxAhead) ahead_.push_back(Ahead{&r, near, shown});
}

void PictureCache::endFrame() {
  for (const Ahead& a : ahead_) {
    for (int ty = a.near.y0; ty <= a.near.y1; ++ty)
      for (int tx = a.near.x0; tx <= a.near.x1; ++tx)
        if (!a.shown.contains(tx, ty)) request(*a.raster, tx, ty);
  }
  ahead_.clear();
}

void PictureCache::prefetch(const Mesh& mesh, const Affine& m) {
  if (workers_.empty() || mesh.vertices.empty() || mesh.bounds.empty) return;
  Raster* r = rasterFor(mesh, m);
  r->lastUsed = frame_;
  if (r->asMesh) return;
  askAhead(*r, rasterToTarget(*r, m), TileRange{});
}

bool PictureCache::drawsWhole(const Mesh& mesh, const Affine& m, std::span<const Rect> covers) {
  if (mesh.vertices.empty() || mesh.bounds.empty) return true;
  Raster* r = rasterFor(mesh, m);
  r->lastUsed = frame_;
  if (r->asMesh) return true;
  const Affine toTarget = rasterToTarget(*r, m), place = placement(toTarget);
  const TileRange shown = tilesWithin(*r, toTarget, Margins{1, 1, 1, 1});
  for (int ty = shown.y0; ty <= shown.y1; ++ty) {
    for (int tx = shown.x0; tx <= shown.x1; ++tx) {
      if (under(*r, place, tx, ty, covers) != Under::Nothing) continue;
      const int state = r->tiles[size_t(ty) * size_t(r->tilesX) + size_t(tx)];
      if (state == kEmpty) continue;
      if (state < 0 || shownFrom(state) < 0) return false;
      // Kept, as `draw` keeps the tiles it shows: no cell in use this frame is given away.
      cells_.cell(state).lastUsed = frame_;
    }
  }
  return true;
}

PictureCache::Drawn PictureCache::draw(const Mesh& mesh, const Affine& m, float alpha,
                                       QuadSink& sink, bool meshAffordable,
                                       std::span<const Rect> covers) {
  if (mesh.vertices.empty() || mesh.bounds.empty) return Drawn::Quads;
  Raster* r = rasterFor(mesh, m);
  r->lastUsed = frame_;
  if (r->asMesh) return Drawn::Mesh;
  const Affine toTarget = rasterToTarget(*r, m), place = placement(toTarget);
  const TileRange shown = tilesWithin(*r, toTarget, Margins{1, 1, 1, 1});
  // The tiles to show; those under a cover near its edge are made but not shown.
  bool ready = true;
  visible_.clear();
  for (int ty = shown.y0; ty <= shown.y1; ++ty) {
    for (int tx = shown.x0; tx <= shown.x1; ++tx) {
      const Under u = under(*r, place, tx, ty, covers);
      if (u == Under::Deep) continue;
      const bool in = request(*r, tx, ty);
      if (u == Under::NearEdge) continue;
      ready = in && ready;
      visible_.push_back(ty * r->tilesX + tx);
    }
  }
  askAhead(*r, toTarget, shown);
  const float t = float(r->tileSize);
  if (!ready && (meshAffordable || (r->shownAsMesh > 0 && r->shownAsMesh + 1 >= frame_))) {
    r->shownAsMesh = frame_;
    return Drawn::Pending;
  }
  if (!ready && !r->shownWhole) return Drawn::Partly;  // no holes in a picture new to the eye
  r->shownWhole = r->shownWhole || ready;

  // Those made, and the pages they lie on.
  pageInView_.assign(cells_.pageCount(), 0);
  std::erase_if(visible_, [&](int tile) {
    const int state = r->tiles[size_t(tile)];
    const int from = state < 0 ? -1 : shownFrom(state);
    if (from >= 0) pageInView_[size_t(cells_.cell(from).page)] = 1;
    return from < 0;
  });

  const Uint8 a = Uint8(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
  const SDL_Color color{255, 255, 255, a};
  const float inv = 1.0f / float(cells_.pageSide());
  const auto send = [&](int pageIndex) {
    const PageCells::Page& page = cells_.page(pageIndex);
    for (int tile : visible_) {
      const int from = shownFrom(r->tiles[size_t(tile)]);
      const PageCells::Cell& c = cells_.cell(from);
      if (c.page != pageIndex) continue;
      const int tx = tile % r->tilesX, ty = tile / r->tilesX;
      const float x0 = float(tx) * t, y0 = float(ty) * t;
      const float x1 = std::min(x0 + t, float(r->width)), y1 = std::min(y0 + t, float(r->height));
      // A smooth tile kept small spans fewer texels.
      const int cellClass = PageCells::sizeClassOf(from);
      const float k = cellClass == r->sizeClass ? inv : inv / float(kSmoothReduction);
      const float u0 = float(c.x + 1) * inv, v0 = float(c.y + 1) * inv;
      const float u1 = u0 + (x1 - x0) * k, v1 = v0 + (y1 - y0) * k;
      const auto at = [&](float x, float y) {
        const Vec2 p = place.apply(Vec2{x, y});
        return SDL_FPoint{p.x, p.y};
      };
      const SDL_Vertex quad[4] = {{at(x0, y0), color, {u0, v0}},
                                  {at(x1, y0), color, {u1, v0}},
                                  {at(x1, y1), color, {u1, v1}},
                                  {at(x0, y1), color, {u0, v1}}};
      sink.quad(page.texture.get(), quad);
    }
    lastPage_ = pageIndex;
  };
  // The page of the last quad first, to carry on its batch.
  const size_t pages = cells_.pageCount();
  if (lastPage_ >= 0 && size_t(lastPage_) < pages && pageInView_[size_t(lastPage_)]) {
    pageInView_[size_t(lastPage_)] = 0;
    send(lastPage_);
  }
  for (size_t p = 0; p < pages; ++p)
    if (pageInView_[p]) send(int(p));
  return ready ? Drawn::Quads : Drawn::Partly;
}

bool PictureCache::whiteTexel(SDL_Texture* preferred, SDL_Texture*& texture,
                              SDL_FPoint& uv) const {
  const size_t pages = cells_.pageCount();
  if (pages == 0) return false;
  const PageCells::Page* page =
      &cells_.page(lastPage_ >= 0 && size_t(lastPage_) < pages ? lastPage_ : 0);
  for (size_t i = 0; i < pages; ++i)
    if (cells_.page(int(i)).texture.get() == preferred) page = &cells_.page(int(i));
  texture = page->texture.get();
  uv = page->white;
  return true;
}

void PictureCache::release(Raster& r) {
  for (int& state : r.tiles) {
    if (state < 0) continue;
    PageCells::Cell& c = cells_.cell(state);
    dropStandIn(c);
    c.owner = nullptr;
    c.pending = false;
    cells_.renew(c);  // a tile still being made is dropped when it comes in
    cells_.free(state);
    state = kUnknown;
  }
}

void PictureCache::pruneRasters() {
  // Those holding no cells, not shown for some ten seconds.
  std::erase_if(rasters_, [&](const auto& entry) {
    const Raster& r = *entry.second;
    return r.lastUsed + 28 * 10 < frame_ &&
           std::none_of(r.tiles.begin(), r.tiles.end(), [](int s) { return s >= 0; });
  });
}

}  // namespace dusk::sdl
