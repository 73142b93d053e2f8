#include "backends/sdl/opaque_cover.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/baked_tiles.h"
#include "backends/sdl/mesh_raster.h"

namespace dusk::sdl {

namespace {

constexpr int kSamplesAcross = 256;  // on the longer side of the mesh's bounds

}  // namespace

Rect OpaqueCovers::opaqueBox(const Mesh& mesh) {
  if (mesh.bounds.empty || mesh.bounds.w <= 0 || mesh.bounds.h <= 0) return Rect{};
  const Rect& b = mesh.bounds;
  // Samples at the centres of a grid that spans the bounds exactly, so that a picture filling
  // its bounds fills the box to its edges.
  const float longer = std::max(b.w, b.h);
  RasterWindow win;
  win.width = std::max(1, int(std::lround(kSamplesAcross * b.w / longer)));
  win.height = std::max(1, int(std::lround(kSamplesAcross * b.h / longer)));
  win.scaleX = float(win.width) / b.w;
  win.scaleY = float(win.height) / b.h;
  win.originX = b.x * win.scaleX;
  win.originY = b.y * win.scaleY;
  std::vector<uint32_t> px, scratch;
  if (!rasterizeMesh(mesh, win, 1, px, scratch)) return Rect{};
  const int w = win.width, h = win.height;
  // Opaque with every neighbour within the bounds opaque too, so that nothing between two
  // samples is trusted.
  const auto opaque = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        if ((px[size_t(ny) * size_t(w) + size_t(nx)] >> 24) != 255) return false;
      }
    return true;
  };
  // The largest rectangle of opaque samples: a histogram of runs down each column, row by row.
  std::vector<int> run(size_t(w) + 1, 0), stack;
  long bestArea = 0;
  int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) run[size_t(x)] = opaque(x, y) ? run[size_t(x)] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= w; ++x) {
      const int height = x < w ? run[size_t(x)] : 0;
      while (!stack.empty() && run[size_t(stack.back())] >= height) {
        const int top = run[size_t(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const long area = long(top) * long(x - left);
        if (area > bestArea) {
          bestArea = area;
          bx0 = left;
          bx1 = x;
          by0 = y + 1 - top;
          by1 = y + 1;
        }
      }
      if (x < w) stack.push_back(x);
    }
  }
  if (bestArea == 0) return Rect{};
  // Sample (px, py) is the point ((originX + px + 0.5) / scaleX, ...); the box spans the
  // samples, and reaches the bounds where its samples reach the grid's edge.
  const auto at = [](int p, float origin, float scale) { return (origin + float(p) + 0.5f) / scale; };
  const float x0 = bx0 == 0 ? b.x : at(bx0, win.originX, win.scaleX);
  const float x1 = bx1 == w ? b.right() : at(bx1 - 1, win.originX, win.scaleX);
  const float y0 = by0 == 0 ? b.y : at(by0, win.originY, win.scaleY);
  const float y1 = by1 == h ? b.bottom() : at(by1 - 1, win.originY, win.scaleY);
  return Rect::of(x0, y0, x1 - x0, y1 - y0);
}

size_t OpaqueCovers::firstShown(const DrawList& list, const Affine& view, int width,
                                int height, const MeshGate& gate) {
  // A box short of an edge by a rounding error still covers it.
  constexpr float kSlack = 1.0f / 64;
  const Rect target = Rect::of(kSlack, kSlack, float(width) - 2 * kSlack, float(height) - 2 * kSlack);
  const auto contains = [&](const Rect& r) {
    return !r.empty && r.x <= target.x && r.y <= target.y && r.right() >= target.right() &&
           r.bottom() >= target.bottom();
  };
  for (size_t i = list.items.size(); i-- > 0;) {
    const DrawItem& item = list.items[i];
    if (!item.mesh || item.alpha < 1 || item.mesh->vertices.empty()) continue;
    const Affine m = view * item.matrix;
    if (m.b != 0 || m.c != 0 || !contains(m.apply(item.mesh->bounds))) continue;
    if (contains(m.apply(boxOf(*item.mesh, gate)))) return i;
  }
  return 0;
}

const Rect& OpaqueCovers::boxOf(const Mesh& mesh, const MeshGate& gate) {
  auto it = known_.find(&mesh);
  if (it == known_.end() || it->second.vertexCount != mesh.vertices.size()) {
    if (gate) gate(mesh);
    std::optional<Rect> box;
    if (baked_) box = findBakedBox(*baked_, meshContentHash(mesh));
    it = known_.insert_or_assign(&mesh, Known{mesh.vertices.size(), box ? *box : opaqueBox(mesh)})
             .first;
  }
  return it->second.box;
}

}  // namespace dusk::sdl
