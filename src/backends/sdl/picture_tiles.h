#pragma once
// What the picture cache measures of a tile or a mesh before keeping it: whether a tile is
// smooth enough to keep at a quarter of its size, and how thick a mesh's triangles are. Pure
// computation, safe on any thread.

#include <cstdint>
#include <vector>

#include "backends/sdl/mesh_raster.h"
#include "platform/mesh.h"

namespace dusk::sdl {

// A smooth tile is kept at 1 / kSmoothReduction of its size on each axis.
constexpr int kSmoothReduction = 4;

// Reduces a full tile with its gutter (`full` = t + 2 pixels square) to (t / 4 + 2) pixels
// square in `out`, the new gutter repeating the edge, if it looks the same filtered up: every
// pixel, its gutter included, within a few levels in each channel (skies, veils, glows and flat
// fills). False, with `out` undefined, otherwise.
bool reduceSmoothTile(const std::vector<uint32_t>& px, int full, std::vector<uint32_t>& out);

// A tile as made: whether anything of the mesh covers it, the size of its pixels and by how much
// each axis was reduced (1: not at all).
struct TileImage {
  bool covered = false;
  int width = 0, height = 0;
  int reduction = 1;
};
// Rasterizes `mesh` in `window` with `samples` per axis into `pixels`; a whole tile (`fullSide`
// pixels square, its gutter included) that is smooth is reduced. `scratch` is working space.
TileImage makeTile(const Mesh& mesh, const RasterWindow& window, int samples, int fullSide,
                   std::vector<uint32_t>& pixels, std::vector<uint32_t>& scratch);

// The area-weighted mean thickness (twice the area over the longest side) of the triangles of
// `mesh` scaled by (sx, sy).
float meanThickness(const Mesh& mesh, float sx, float sy);

}  // namespace dusk::sdl
