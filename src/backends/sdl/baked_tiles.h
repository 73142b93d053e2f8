#pragma once
// What a window makes of its pictures, made at build time instead:
// - the tiles of the program's first frame at the default window's scale, which the picture
//   cache takes instead of making them, so that frame is drawn from its tiles at once rather
//   than as tens of thousands of triangles;
// - the opaque box of every picture broad enough to cover much of a window, which the frame
//   would otherwise find (a coarse rasterization, milliseconds a picture) the first time the
//   picture shows.
// Each is kept in the asset pack under a key of the mesh's contents, the tile's window on it and
// the code that makes them (a hash of its sources, made by the build), so nothing made from
// another mesh, place or code is ever used.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/mesh_raster.h"
#include "backends/sdl/picture_tiles.h"
#include "platform/asset_pack.h"
#include "platform/geometry.h"
#include "platform/mesh.h"

namespace dusk::sdl {

// A hash of the rasterizing code's sources.
std::string_view rasterRecipe();

// A hash of everything that makes a mesh's look: its vertices, indices and bounds.
uint64_t meshContentHash(const Mesh& mesh);

struct BakedTile {
  TileImage image;
  const uint32_t* pixels = nullptr;  // image.width x image.height, in the pack
};
// The tile of the mesh whose content hash is `meshHash` in `window`, if the pack holds it and
// it reads back whole.
std::optional<BakedTile> findBakedTile(const AssetPack& pack, uint64_t meshHash,
                                       const RasterWindow& window);
// Keeps a tile as made, for findBakedTile.
void addBakedTile(AssetPackWriter& pack, const Mesh& mesh, const RasterWindow& window,
                  const TileImage& image, const std::vector<uint32_t>& pixels);

// The opaque box (see OpaqueCovers::opaqueBox) of the mesh whose content hash is `meshHash`.
std::optional<Rect> findBakedBox(const AssetPack& pack, uint64_t meshHash);
// Keeps `box` as the opaque box of `mesh`, for findBakedBox.
void addBakedBox(AssetPackWriter& pack, const Mesh& mesh, const Rect& box);
// Finds and keeps the opaque boxes of those of `meshes` at least `minSide` across each way,
// side by side on the machine's cores.
void bakeOpaqueBoxes(const std::vector<const Mesh*>& meshes, float minSide, AssetPackWriter& pack);

// Makes, as a window's picture cache would, the tiles of `mesh` placed by `matrix` on the stage
// that show in a window of `width` x `height` drawing the stage through `view`, and keeps them
// in `pack`. False, with a message in `problem`, if no renderer could be made to hold them.
bool bakeTiles(const Mesh& mesh, const Affine& view, const Affine& matrix, int width, int height,
               AssetPackWriter& pack, std::string* problem);

}  // namespace dusk::sdl
