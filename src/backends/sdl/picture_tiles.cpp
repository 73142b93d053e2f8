/*
 * Turns a window of a mesh into the pixels of one tile, and measures how thick a mesh's triangles
 * are. makeTile rasterizes at full size, then reduceSmoothTile writes a smaller copy to the
 * scratch buffer and tests it by filtering it back up; the copy replaces the pixels only if it
 * passes. No state is kept between calls: results come back through the return value and the
 * caller's vectors.
 */
#include "backends/sdl/picture_tiles.h"

#include <algorithm>
#include <cmath>

namespace dusk::sdl {

namespace {

// How far (in levels of a channel) a smooth tile's pixels may be from what filtering up its
// reduced copy gives back.
constexpr int kSmoothness = 3;

}  // namespace

bool reduceSmoothTile(const std::vector<uint32_t>& px, int full, std::vector<uint32_t>& out) {
  // A tile with full = 66 has t = 64 inside its gutter, so r = 16 blocks a side and side = 18 with
  // the new gutter. t must be a multiple of kSmoothReduction for the blocks to cover it.
  const int t = full - 2, r = t / kSmoothReduction, side = r + 2;
  out.assign(size_t(side) * size_t(side), 0);
  const auto at = [&](int x, int y) { return px[size_t(y) * size_t(full) + size_t(x)]; };
  for (int by = 0; by < r; ++by) {
    for (int bx = 0; bx < r; ++bx) {
      int sum[4] = {0, 0, 0, 0};
      for (int y = 0; y < kSmoothReduction; ++y)
        for (int x = 0; x < kSmoothReduction; ++x) {
          const uint32_t p = at(1 + bx * kSmoothReduction + x, 1 + by * kSmoothReduction + y);
          for (int c = 0; c < 4; ++c) sum[c] += int((p >> (8 * c)) & 0xffu);
        }
      // Adding 8, half of the 16 pixels in a block, rounds each channel's mean to nearest.
      uint32_t mean = 0;
      for (int c = 0; c < 4; ++c)
        mean |= uint32_t((sum[c] + 8) / (kSmoothReduction * kSmoothReduction)) << (8 * c);
      out[size_t(by + 1) * size_t(side) + size_t(bx + 1)] = mean;
    }
  }
  for (int i = 1; i <= r; ++i) {  // the gutter repeats the edge
    out[size_t(i)] = out[size_t(side + i)];
    out[size_t(side - 1) * size_t(side) + size_t(i)] =
        out[size_t(side - 2) * size_t(side) + size_t(i)];
  }
  // Runs after the top and bottom rows are filled and includes them, so the corners get their
  // values too.
  for (int y = 0; y < side; ++y) {
    out[size_t(y) * size_t(side)] = out[size_t(y) * size_t(side) + 1];
    out[size_t(y) * size_t(side) + size_t(side - 1)] = out[size_t(y) * size_t(side) + size_t(side - 2)];
  }
  // Filter it back up, as drawing will, and compare.
  for (int y = 0; y < full; ++y) {
    // Maps a pixel centre to the reduced copy, where whole numbers are texel centres: y = 1 gives
    // 0.5 / 4 + 0.5 = 0.625, a blend of the gutter (weight 0.375) and the first block's row.
    const float fy = std::clamp((float(y - 1) + 0.5f) / kSmoothReduction + 0.5f, 0.0f, float(side - 1));
    const int y0 = std::min(int(fy), side - 2);
    const float wy = fy - float(y0);
    for (int x = 0; x < full; ++x) {
      const float fx = std::clamp((float(x - 1) + 0.5f) / kSmoothReduction + 0.5f, 0.0f, float(side - 1));
      const int x0 = std::min(int(fx), side - 2);
      const float wx = fx - float(x0);
      const uint32_t q00 = out[size_t(y0) * size_t(side) + size_t(x0)];
      const uint32_t q10 = out[size_t(y0) * size_t(side) + size_t(x0 + 1)];
      const uint32_t q01 = out[size_t(y0 + 1) * size_t(side) + size_t(x0)];
      const uint32_t q11 = out[size_t(y0 + 1) * size_t(side) + size_t(x0 + 1)];
      const uint32_t p = at(x, y);
      for (int c = 0; c < 32; c += 8) {
        const auto ch = [&](uint32_t v) { return float((v >> c) & 0xffu); };
        const float top = ch(q00) + (ch(q10) - ch(q00)) * wx;
        const float bottom = ch(q01) + (ch(q11) - ch(q01)) * wx;
        // One channel of one pixel too far off rejects the tile, so detailed tiles usually leave
        // early.
        if (std::abs(top + (bottom - top) * wy - ch(p)) > float(kSmoothness)) return false;
      }
    }
  }
  return true;
}

TileImage makeTile(const Mesh& mesh, const RasterWindow& window, int samples, int fullSide,
                   std::vector<uint32_t>& pixels, std::vector<uint32_t>& scratch) {
  TileImage made;
  made.width = window.width;
  made.height = window.height;
  made.covered = rasterizeMesh(mesh, window, samples, pixels, scratch);
  // Tiles cut short at a raster's edge keep their full size, as do uncovered ones. A failed
  // reduction spoils only the scratch; the pixels stay as rasterized.
  if (made.covered && made.width == fullSide && made.height == fullSide &&
      reduceSmoothTile(pixels, fullSide, scratch)) {
    // Copied, not swapped: the scratch keeps its size for the samples of the next tile.
    pixels.assign(scratch.begin(), scratch.end());
    made.reduction = kSmoothReduction;
    made.width = made.height = (fullSide - 2) / kSmoothReduction + 2;
  }
  return made;
}

float meanThickness(const Mesh& mesh, float sx, float sy) {
  const size_t count = mesh.vertices.size();
  const size_t n = mesh.indices.size() - mesh.indices.size() % 3;
  double areas = 0, weighted = 0;
  for (size_t t = 0; t < n; t += 3) {
    Vec2 p[3];
    for (int j = 0; j < 3; ++j) {
      const size_t i = std::min(size_t(mesh.indices[t + size_t(j)]), count - 1);
      p[j] = Vec2{mesh.vertices[i].x * sx, mesh.vertices[i].y * sy};
    }
    // Twice the area over the longest side is the height above that side: legs of 3 and 4 give 12
    // / 5 = 2.4.
    const float area2 = std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) -
                                 (p[2].x - p[0].x) * (p[1].y - p[0].y));
    float longest = 0;
    for (int j = 0; j < 3; ++j)
      longest = std::max(longest, std::hypot(p[(j + 1) % 3].x - p[j].x, p[(j + 1) % 3].y - p[j].y));
    // All three corners coincide: skipped, as the division below would be by zero.
    if (longest <= 0) continue;
    areas += area2;
    weighted += double(area2) * double(area2 / longest);
  }
  return areas > 0 ? float(weighted / areas) : 0;
}

}  // namespace dusk::sdl
