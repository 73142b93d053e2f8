#include "backends/sdl/mesh_raster.h"

#include <algorithm>
#include <cmath>

namespace dusk::sdl {

namespace {

struct Point {
  float x, y;
};

// Premultiplied colour of a sample, one byte a channel: r | g << 8 | b << 16 | a << 24.
uint32_t premultiplied(float r, float g, float b, float a) {
  const auto q = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
  return q(r) | q(g) << 8 | q(b) << 16 | q(a) << 24;
}

// Source over destination, both premultiplied.
uint32_t over(uint32_t src, uint32_t dst) {
  const uint32_t inv = 255 - (src >> 24);
  if (inv == 0) return src;
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    const uint32_t s = (src >> c) & 0xffu, d = (dst >> c) & 0xffu;
    const uint32_t v = s + (d * inv + 127) / 255;
    out |= std::min(v, 255u) << c;
  }
  return out;
}

// x where the edge from a to b (a first in y, then x) crosses height y. Every triangle that shares
// the edge sees the same two points in the same order, so they agree to the last bit.
float edgeX(Point a, Point b, float y) { return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y); }

bool before(Point a, Point b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

struct Target {
  uint32_t* samples;
  int width, height;
};

// Fills the samples whose centres lie inside the triangle, half-open on the right and bottom.
void fillTriangle(Target t, Point p[3], const Color c[3]) {
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int i, int j) { return before(p[i], p[j]); });
  const Point v0 = p[order[0]], v1 = p[order[1]], v2 = p[order[2]];
  if (!(v2.y > v0.y)) return;
  const int rowBegin = std::max(0, int(std::ceil(v0.y - 0.5f)));
  const int rowEnd = std::min(t.height, int(std::ceil(v2.y - 0.5f)));
  if (rowBegin >= rowEnd) return;

  const bool flat = c[0] == c[1] && c[1] == c[2];
  // Premultiplied channels as planes over the triangle: value = base + dx * x + dy * y.
  float base[4] = {}, dx[4] = {}, dy[4] = {};
  const auto pre = [](const Color& k, int ch) {
    const float a = float(k.a);
    switch (ch) {
      case 0: return float(k.r) * a / 255.0f;
      case 1: return float(k.g) * a / 255.0f;
      case 2: return float(k.b) * a / 255.0f;
      default: return a;
    }
  };
  uint32_t flatColor = 0;
  if (flat) {
    flatColor = premultiplied(pre(c[0], 0), pre(c[0], 1), pre(c[0], 2), pre(c[0], 3));
    if (flatColor >> 24 == 0) return;
  } else {
    const float ex1 = p[1].x - p[0].x, ey1 = p[1].y - p[0].y;
    const float ex2 = p[2].x - p[0].x, ey2 = p[2].y - p[0].y;
    const float det = ex1 * ey2 - ex2 * ey1;
    if (det == 0) return;
    for (int ch = 0; ch < 4; ++ch) {
      const float f0 = pre(c[0], ch), f1 = pre(c[1], ch) - f0, f2 = pre(c[2], ch) - f0;
      dx[ch] = (f1 * ey2 - f2 * ey1) / det;
      dy[ch] = (f2 * ex1 - f1 * ex2) / det;
      base[ch] = f0 - dx[ch] * p[0].x - dy[ch] * p[0].y;
    }
  }

  for (int row = rowBegin; row < rowEnd; ++row) {
    const float y = float(row) + 0.5f;
    const float xLong = edgeX(v0, v2, y);
    const float xShort = y < v1.y ? edgeX(v0, v1, y) : edgeX(v1, v2, y);
    const float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
    const int begin = std::max(0, int(std::ceil(left - 0.5f)));
    const int end = std::min(t.width, int(std::ceil(right - 0.5f)));
    if (begin >= end) continue;
    uint32_t* line = t.samples + size_t(row) * size_t(t.width);
    if (flat) {
      if (flatColor >> 24 == 255) {
        std::fill(line + begin, line + end, flatColor);
      } else {
        for (int i = begin; i < end; ++i) line[i] = over(flatColor, line[i]);
      }
      continue;
    }
    const float x = float(begin) + 0.5f;
    float v[4];
    for (int ch = 0; ch < 4; ++ch) v[ch] = base[ch] + dx[ch] * x + dy[ch] * y;
    for (int i = begin; i < end; ++i) {
      // Rounding may take a channel a hair past its alpha; clamp to keep it premultiplied.
      const float a = std::clamp(v[3], 0.0f, 255.0f);
      line[i] = over(premultiplied(std::min(v[0], a), std::min(v[1], a), std::min(v[2], a), a),
                     line[i]);
      for (int ch = 0; ch < 4; ++ch) v[ch] += dx[ch];
    }
  }
}

// Gives each clear pixel beside a covered one that neighbour's colour (alpha stays 0).
void bleedEdges(std::vector<uint32_t>& px, int w, int h) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t& p = px[size_t(y) * size_t(w) + size_t(x)];
      if (p >> 24) continue;
      uint32_t best = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint32_t q = px[size_t(ny) * size_t(w) + size_t(nx)];
          if ((q >> 24) > (best >> 24)) best = q;
        }
      }
      if (best) p = best & 0x00ffffffu;
    }
  }
}

}  // namespace

bool rasterizeMesh(const Mesh& mesh, const RasterWindow& win, int samples,
                   std::vector<uint32_t>& out, std::vector<uint32_t>& scratch) {
  const int k = std::clamp(samples, 1, 8);
  const int w = std::max(win.width, 0), h = std::max(win.height, 0);
  out.assign(size_t(w) * size_t(h), 0);
  if (w == 0 || h == 0) return false;
  const int sw = w * k, sh = h * k;
  scratch.assign(size_t(sw) * size_t(sh), 0);
  const Target target{scratch.data(), sw, sh};

  const float kx = win.scaleX * float(k), ky = win.scaleY * float(k);
  const float ox = win.originX * float(k), oy = win.originY * float(k);
  const auto* vertices = mesh.vertices.data();
  const MeshIndices& indices = mesh.indices;  // 16 or 32 bits: read through the range
  const long count = long(mesh.vertices.size());
  const size_t n = mesh.indices.size() - mesh.indices.size() % 3;
  if (count == 0) return false;
  bool any = false;
  for (size_t t = 0; t < n; t += 3) {
    Point p[3];
    Color c[3];
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int j = 0; j < 3; ++j) {
      const MeshVertex& v = vertices[std::clamp(long(indices[t + size_t(j)]), 0L, count - 1)];
      p[j] = Point{v.x * kx - ox, v.y * ky - oy};
      c[j] = v.color;
      minX = std::min(minX, p[j].x);
      maxX = std::max(maxX, p[j].x);
      minY = std::min(minY, p[j].y);
      maxY = std::max(maxY, p[j].y);
    }
    if (maxX < 0 || maxY < 0 || minX > float(sw) || minY > float(sh)) continue;
    fillTriangle(target, p, c);
    any = true;
  }
  if (!any) return false;

  // Average each k x k block, then divide the colour by the alpha.
  bool covered = false;
  const uint32_t n2 = uint32_t(k * k);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < k; ++sy) {
        const uint32_t* row = scratch.data() + size_t(y * k + sy) * size_t(sw) + size_t(x * k);
        for (int sx = 0; sx < k; ++sx) {
          const uint32_t s = row[sx];
          sum[0] += s & 0xffu;
          sum[1] += (s >> 8) & 0xffu;
          sum[2] += (s >> 16) & 0xffu;
          sum[3] += s >> 24;
        }
      }
      if (sum[3] == 0) continue;
      const uint32_t a = (sum[3] + n2 / 2) / n2;
      if (a == 0) continue;
      covered = true;
      const auto straight = [&](uint32_t v) { return std::min(255u, (v * 255 + sum[3] / 2) / sum[3]); };
      out[size_t(y) * size_t(w) + size_t(x)] =
          a << 24 | straight(sum[0]) << 16 | straight(sum[1]) << 8 | straight(sum[2]);
    }
  }
  if (covered) bleedEdges(out, w, h);
  return covered;
}

}  // namespace dusk::sdl
