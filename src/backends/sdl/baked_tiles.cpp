/*
 * Stores rasterized picture tiles and opaque boxes in an asset pack and reads them back, so that a
 * window can look them up instead of making them. At build time bakeTiles and bakeOpaqueBoxes
 * compute the results and hand them to addBakedTile and addBakedBox. At run time findBakedTile and
 * findBakedBox rebuild the same key from the mesh hash and return nothing when the item is absent
 * or does not parse. Writer and reader must agree on the key's parts and on the order of the
 * fields.
 */
#include "backends/sdl/baked_tiles.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "backends/sdl/opaque_cover.h"
#include "backends/sdl/picture_cache.h"
#include "backends/sdl/sdl_handles.h"

namespace dusk::sdl {

namespace {

uint64_t boxKey(uint64_t meshHash) {
  return KeyHasher().add("opaque box").add(rasterRecipe()).add(meshHash).key();
}

// Every field of the window goes into the key, so a tile is found only for exactly the scale,
// origin and size it was made at. The leading word keeps tiles apart from the boxes kept under the
// same mesh hash.
uint64_t tileKey(uint64_t meshHash, const RasterWindow& w) {
  return KeyHasher()
      .add("tile")
      .add(rasterRecipe())
      .add(meshHash)
      .add(double(w.scaleX))
      .add(double(w.scaleY))
      .add(double(w.originX))
      .add(double(w.originY))
      .add(uint64_t(w.width))
      .add(uint64_t(w.height))
      .key();
}

}  // namespace

// The index width is hashed beside the index bytes because the same bytes split at another width
// would name other vertices. Since raw vertex memory is hashed, a change to the layout of
// MeshVertex changes every key.
uint64_t meshContentHash(const Mesh& mesh) {
  const uint64_t vertices =
      hashBytes(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex));
  const uint64_t indices =
      hashBytes(mesh.indices.data(), mesh.indices.size() * size_t(mesh.indices.bytesPerIndex()));
  const Rect& b = mesh.bounds;
  return KeyHasher()
      .add(vertices)
      .add(indices)
      .add(uint64_t(mesh.indices.bytesPerIndex()))
      .add(double(b.x))
      .add(double(b.y))
      .add(double(b.w))
      .add(double(b.h))
      .add(uint64_t(b.empty))
      .key();
}

// The pixels are not copied: the returned tile points into the pack's memory, so the pack must
// outlive it.
std::optional<BakedTile> findBakedTile(const AssetPack& pack, uint64_t meshHash,
                                       const RasterWindow& window) {
  const std::span<const std::byte> item = pack.find(tileKey(meshHash, window));
  if (item.empty()) return std::nullopt;
  ByteReader r(item);
  // Fields are read in the order addBakedTile puts them, including the alignment step before the
  // pixels.
  BakedTile tile;
  tile.image.covered = r.get<uint8_t>() != 0;
  tile.image.width = r.get<int32_t>();
  tile.image.height = r.get<int32_t>();
  tile.image.reduction = r.get<int32_t>();
  r.align(16);
  const int w = tile.image.width, h = tile.image.height;
  // Never more pixels than the window asked for: they go into a cell of that size.
  if (r.failed() || w < 0 || h < 0 || w > window.width || h > window.height ||
      (tile.image.reduction != 1 && tile.image.reduction != kSmoothReduction))
    return std::nullopt;
  // Negative sizes were turned away above, since the casts here would make them enormous. Bytes
  // left over after the pixels also reject the item.
  const std::byte* pixels = r.span(size_t(w) * size_t(h), sizeof(uint32_t));
  if (!pixels || !r.atEnd()) return std::nullopt;
  tile.pixels = reinterpret_cast<const uint32_t*>(pixels);  // 16-byte aligned in the pack
  return tile;
}

void addBakedTile(AssetPackWriter& pack, const Mesh& mesh, const RasterWindow& window,
                  const TileImage& image, const std::vector<uint32_t>& pixels) {
  // A tile nothing covers keeps no pixels.
  const int width = image.covered ? image.width : 0, height = image.covered ? image.height : 0;
  ByteWriter w;
  w.put(uint8_t(image.covered));
  w.put(int32_t(width));
  w.put(int32_t(height));
  w.put(int32_t(image.reduction));
  w.align(16);
  // Rows are stored back to back, four bytes a pixel: a covered 100 x 50 tile takes 20000 bytes.
  // `pixels` must hold at least width times height values; for an uncovered tile that product is
  // 0, so it may be empty.
  w.raw(pixels.data(), size_t(width) * size_t(height) * sizeof(uint32_t));
  pack.add(tileKey(meshContentHash(mesh), window), w.take());
}

std::optional<Rect> findBakedBox(const AssetPack& pack, uint64_t meshHash) {
  const std::span<const std::byte> item = pack.find(boxKey(meshHash));
  if (item.empty()) return std::nullopt;
  ByteReader r(item);
  const Rect box = getRect(r);
  // Written as !(x >= 0) so that a NaN side is rejected along with a negative one. A box with zero
  // sides passes, and so differs from an item that is not there.
  if (r.failed() || !r.atEnd() || !(box.w >= 0) || !(box.h >= 0)) return std::nullopt;
  return box;
}

void bakeOpaqueBoxes(const std::vector<const Mesh*>& meshes, float minSide, AssetPackWriter& pack) {
  std::vector<const Mesh*> broad;
  for (const Mesh* m : meshes)
    if (!m->bounds.empty && m->bounds.w >= minSide && m->bounds.h >= minSide) broad.push_back(m);
  // Sized before the threads start and never resized, so each worker can write its own element
  // without a lock.
  std::vector<Rect> boxes(broad.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // next++ hands out each index once, whichever thread asks. A worker that draws an index past
    // the end stops, so slow meshes do not hold up a fixed share of the others.
    for (size_t i = next++; i < broad.size(); i = next++)
      boxes[i] = OpaqueCovers::opaqueBox(*broad[i]);
  };
#ifdef DUSK_NO_THREADS
  work();
#else
  // hardware_concurrency() may return 0 when the count is unknown; one worker is then still
  // started.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& t : workers) t = std::thread(work);
  for (std::thread& t : workers) t.join();
#endif
  // The pack is written by this thread alone, after the joins, so the boxes go in by mesh order
  // and not by which thread finished first.
  for (size_t i = 0; i < broad.size(); ++i) addBakedBox(pack, *broad[i], boxes[i]);
}

void addBakedBox(AssetPackWriter& pack, const Mesh& mesh, const Rect& box) {
  ByteWriter w;
  putRect(w, box);
  pack.add(boxKey(meshContentHash(mesh)), w.take());
}

// Runs one frame of a real PictureCache and catches its tiles through the tile-made callback. True
// means that the renderer was made, even if no tile of the mesh showed.
bool bakeTiles(const Mesh& mesh, const Affine& view, const Affine& matrix, int width, int height,
               AssetPackWriter& pack, std::string* problem) {
  // The pages are a software renderer's: only the tiles' pixels are wanted.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) {
    if (problem) *problem = std::string("no software renderer: ") + SDL_GetError();
    return false;
  }
  struct Ignored final : PictureCache::QuadSink {
    void quad(SDL_Texture*, const SDL_Vertex (&)[4]) override {}
  } sink;
  // Declared after the surface, the renderer and the sink, so it is destroyed before them.
  PictureCache cache(renderer.get(), 0);
  // Set before draw(), or tiles made there would go unrecorded.
  cache.setTileMade([&pack](const Mesh& m, const RasterWindow& window, const TileImage& image,
                            const std::vector<uint32_t>& pixels) {
    addBakedTile(pack, m, window, image, pixels);
  });
  cache.beginFrame(view, width, height, size_t(256) << 20);
  cache.draw(mesh, view * matrix, 1, sink);
  cache.endFrame();
  return true;
}

}  // namespace dusk::sdl
