#pragma once
// Turns a mesh into pixels on the CPU, antialiased by supersampling: each pixel averages
// k x k samples, each sample covered or not by every triangle (no seams between triangles that
// share an edge, no double cover). Pure computation, safe on any thread.

#include <cstdint>
#include <vector>

#include "platform/mesh.h"

namespace dusk::sdl {

// Where a mesh lands in a picture: pixel (px, py) covers the mesh points whose scaled
// coordinates (x * scaleX, y * scaleY) lie in [originX + px, originX + px + 1) and likewise in y.
struct RasterWindow {
  float scaleX = 1, scaleY = 1;
  float originX = 0, originY = 0;
  int width = 0, height = 0;
};

// Rasterizes `mesh` into `out` (width * height pixels, 0xAARRGGBB with straight alpha; the
// colour of each clear pixel next to a covered one is its neighbour's, so filtering the picture
// does not darken its edges). `samples` per axis, 1 to 8. `scratch` is reused storage. Returns
// false when nothing was covered.
bool rasterizeMesh(const Mesh& mesh, const RasterWindow& window, int samples,
                   std::vector<uint32_t>& out, std::vector<uint32_t>& scratch);

}  // namespace dusk::sdl
