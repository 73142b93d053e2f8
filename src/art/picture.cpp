#include "art/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "art/palette.h"

namespace dusk::art {
namespace {

bool before(Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

uint64_t keyOf(Vec2 p) {
  if (p.x == 0) p.x = 0;
  if (p.y == 0) p.y = 0;
  uint32_t a = 0, b = 0;
  std::memcpy(&a, &p.x, 4);
  std::memcpy(&b, &p.y, 4);
  return (uint64_t(a) << 32) | b;
}

// How differently two colours show, compared premultiplied: any two clear colours look alike.
float channelGap(Color a, Color b) {
  const float ka = a.a / 255.f, kb = b.a / 255.f;
  return std::max({std::abs(a.r * ka - b.r * kb), std::abs(a.g * ka - b.g * kb),
                   std::abs(a.b * ka - b.b * kb), static_cast<float>(std::abs(a.a - b.a))});
}

// An affine function of position and the values at which the mesh is cut along it: the
// gradient parameter at the stops of a linear gradient, or x and y on a grid about the
// centre of a radial one.
struct Cutter {
  float ax = 0, ay = 0, c0 = 0;  // f(p) = ax x + ay y + c0
  std::vector<float> values;     // explicit cuts, ascending ...
  float step = 0;                // ... or every `step` from 0
  float f(Vec2 p) const { return ax * p.x + ay * p.y + c0; }
  void between(float lo, float hi, std::vector<float>& out) const {
    out.clear();
    if (step > 0) {
      const float first = std::ceil(lo / step), last = std::floor(hi / step);
      for (float k = first; k <= last && out.size() < 4096; ++k) {
        if (k * step > lo && k * step < hi) out.push_back(k * step);
      }
    } else {
      for (float v : values) {
        if (v > lo && v < hi) out.push_back(v);
      }
    }
  }
  // Where f == c on edge a-b, the same whichever way round the edge is given.
  Vec2 cutPoint(Vec2 a, Vec2 b, float c) const {
    if (before(b, a)) std::swap(a, b);
    const float fa = f(a), fb = f(b);
    const float s = std::clamp((c - fa) / (fb - fa), 0.f, 1.f);
    return Vec2{a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
  }
};

// Colours a layer's vertices and decides where its triangles must be cut so that the
// renderer's linear interpolation between vertices shows the gradient faithfully. Every cut
// is a function of one edge alone, computed the same way whichever triangle (or fringe) asks,
// so neighbouring triangles agree and the mesh stays free of cracks.
class Colorer {
 public:
  Colorer(const Paint& paint, const Affine& toPaint, float unitsPerPixel)
      : paint_(paint), toPaint_(toPaint), minLength_(0.5f * unitsPerPixel) {
    if (linear()) {
      // t(p) = (P(p) - from) . d / |d|^2 with P = toPaint, written out as one affine function.
      const Vec2 from = paint.from(), to = paint.to();
      const float dx = to.x - from.x, dy = to.y - from.y, l2 = dx * dx + dy * dy;
      const Affine& m = toPaint_;
      Cutter c;
      c.ax = (m.a * dx + m.b * dy) / l2;
      c.ay = (m.c * dx + m.d * dy) / l2;
      c.c0 = ((m.tx - from.x) * dx + (m.ty - from.y) * dy) / l2;
      for (const GradientStop& s : paint.stops()) {
        if (c.values.empty() || c.values.back() != s.offset) c.values.push_back(s.offset);
      }
      cutters_.push_back(std::move(c));
    } else if (radial()) {
      // A grid about the centre first, so no long sliver crosses the whole glow; then halve
      // what still strays.
      const Vec2 centre = toPaint_.inverse().apply(paint.from());
      const float scale = std::sqrt(std::abs(toPaint_.a * toPaint_.d - toPaint_.b * toPaint_.c));
      const float radius = std::min(paint.to().x, paint.to().y) / (scale > 0 ? scale : 1);
      const float cell = std::max(radius / 6, 8 * minLength_);
      cutters_.push_back(Cutter{1, 0, -centre.x, {}, cell});
      cutters_.push_back(Cutter{0, 1, -centre.y, {}, cell});
    }
  }

  Color at(Vec2 p) const { return paint_.colorAt(toPaint_.apply(p)); }
  bool linear() const { return paint_.kind() == Paint::Kind::Linear && !paint_.degenerate(); }
  bool radial() const { return paint_.kind() == Paint::Kind::Radial && !paint_.degenerate(); }
  const std::vector<Cutter>& cutters() const { return cutters_; }

  static Vec2 midpoint(Vec2 a, Vec2 b) { return Vec2{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}; }

  // Radial gradients curve along straight edges: halve an edge while straight interpolation
  // between its ends strays visibly from the true colour.
  bool needsSplit(Vec2 a, Vec2 b) const {
    if (!radial()) return false;
    if (before(b, a)) std::swap(a, b);
    if (!(std::hypot(b.x - a.x, b.y - a.y) > 2 * minLength_)) return false;
    const Color ca = at(a), cb = at(b);
    for (float s : {0.25f, 0.5f, 0.75f}) {
      const Vec2 p{a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
      if (channelGap(at(p), mix(ca, cb, s)) > 2.5f) return true;
    }
    return false;
  }

  // Points strictly inside edge a-b, in order from a, where the mesh has vertices.
  void refine(Vec2 a, Vec2 b, std::vector<Vec2>& out) const {
    std::vector<Vec2> pts{a, b};
    std::vector<float> cuts;
    for (const Cutter& c : cutters_) {
      std::vector<Vec2> next{pts.front()};
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const bool up = c.f(pts[i]) <= c.f(pts[i + 1]);
        Vec2 lo = up ? pts[i] : pts[i + 1], hi = up ? pts[i + 1] : pts[i];
        c.between(c.f(lo), c.f(hi), cuts);
        std::vector<Vec2> mid;
        for (float v : cuts) {
          if (!(c.f(lo) < v && v < c.f(hi))) continue;
          lo = c.cutPoint(lo, hi, v);
          mid.push_back(lo);
        }
        if (!up) std::reverse(mid.begin(), mid.end());
        next.insert(next.end(), mid.begin(), mid.end());
        next.push_back(pts[i + 1]);
      }
      pts = std::move(next);
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      if (i > 0) out.push_back(pts[i]);
      halve(pts[i], pts[i + 1], out, 0);
    }
  }

 private:
  void halve(Vec2 a, Vec2 b, std::vector<Vec2>& out, int depth) const {
    if (depth > 24 || !needsSplit(a, b)) return;
    const Vec2 m = midpoint(a, b);
    halve(a, m, out, depth + 1);
    out.push_back(m);
    halve(m, b, out, depth + 1);
  }

  const Paint& paint_;
  Affine toPaint_;
  float minLength_;
  std::vector<Cutter> cutters_;
};

// Appends one layer's triangles to the mesh, sharing vertices at equal positions.
class Emitter {
 public:
  Emitter(Mesh& mesh, const Colorer& colorer) : mesh_(mesh), colorer_(colorer) {}

  int vertex(Vec2 p) {
    auto [it, fresh] = pool_.try_emplace(keyOf(p), static_cast<int>(mesh_.vertices.size()));
    if (fresh) mesh_.vertices.push_back({p.x, p.y, colorer_.at(p)});
    return it->second;
  }
  int bare(Vec2 p, Color c) {
    mesh_.vertices.push_back({p.x, p.y, c});
    return static_cast<int>(mesh_.vertices.size() - 1);
  }
  void triangle(int a, int b, int c) {
    if (a == b || b == c || a == c) return;
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // Cut along each of the colorer's functions in turn; between cuts the colour is linear in
  // position (exactly, for linear gradients), which is what the renderer interpolates.
  void colouredTriangle(Vec2 a, Vec2 b, Vec2 c) {
    std::vector<std::vector<Vec2>> pieces{{a, b, c}}, next;
    std::vector<float> cuts;
    for (const Cutter& cutter : colorer_.cutters()) {
      next.clear();
      for (std::vector<Vec2>& poly : pieces) {
        float lo = INFINITY, hi = -INFINITY;
        for (Vec2 p : poly) lo = std::min(lo, cutter.f(p)), hi = std::max(hi, cutter.f(p));
        cutter.between(lo, hi, cuts);
        for (float cut : cuts) {
          std::vector<Vec2> below, above;
          for (size_t i = 0; i < poly.size(); ++i) {
            const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
            const float fp = cutter.f(p), fq = cutter.f(q);
            if (fp <= cut) below.push_back(p);
            if (fp >= cut) above.push_back(p);
            if ((fp < cut && fq > cut) || (fp > cut && fq < cut)) {
              const Vec2 x = cutter.cutPoint(p, q, cut);
              below.push_back(x);
              above.push_back(x);
            }
          }
          if (below.size() >= 3) next.push_back(std::move(below));
          poly = std::move(above);
        }
        if (poly.size() >= 3) next.push_back(std::move(poly));
      }
      pieces.swap(next);
    }
    for (const std::vector<Vec2>& poly : pieces) {
      for (size_t i = 2; i < poly.size(); ++i) {
        if (colorer_.radial()) {
          radialTriangle(poly[0], poly[i - 1], poly[i], 0);
        } else {
          triangle(vertex(poly[0]), vertex(poly[i - 1]), vertex(poly[i]));
        }
      }
    }
  }

 private:
  void radialTriangle(Vec2 a, Vec2 b, Vec2 c, int depth) {
    const bool sab = depth <= 24 && colorer_.needsSplit(a, b);
    const bool sbc = depth <= 24 && colorer_.needsSplit(b, c);
    const bool sca = depth <= 24 && colorer_.needsSplit(c, a);
    const int n = sab + sbc + sca;
    if (n == 0) {
      triangle(vertex(a), vertex(b), vertex(c));
      return;
    }
    const Vec2 mab = Colorer::midpoint(a, b), mbc = Colorer::midpoint(b, c),
               mca = Colorer::midpoint(c, a);
    const int d = depth + 1;
    if (n == 3) {
      radialTriangle(a, mab, mca, d);
      radialTriangle(mab, b, mbc, d);
      radialTriangle(mca, mbc, c, d);
      radialTriangle(mab, mbc, mca, d);
      return;
    }
    // Rotate so the split edges come first: one split edge is a-b; two are a-b and b-c.
    if (n == 1) {
      if (sbc) return radialTriangle(b, c, a, depth);
      if (sca) return radialTriangle(c, a, b, depth);
      radialTriangle(a, mab, c, d);
      radialTriangle(mab, b, c, d);
      return;
    }
    if (!sab) return radialTriangle(b, c, a, depth);
    if (!sbc) return radialTriangle(c, a, b, depth);
    radialTriangle(mab, b, mbc, d);
    radialTriangle(a, mab, mbc, d);
    radialTriangle(a, mbc, c, d);
  }

  Mesh& mesh_;
  const Colorer& colorer_;
  std::unordered_map<uint64_t, int> pool_;

 public:
  // A soft edge outside the region: each boundary point fades from its colour to clear.
  void fringe(const std::vector<Polyline>& loops, float width) {
    for (const Polyline& loop : loops) {
      std::vector<Vec2> pts;
      const size_t n = loop.points.size();
      const size_t steps = loop.closed ? n : n - 1;
      for (size_t i = 0; i < steps; ++i) {
        const Vec2 a = loop.points[i], b = loop.points[(i + 1) % n];
        pts.push_back(a);
        colorer_.refine(a, b, pts);
      }
      if (!loop.closed) pts.push_back(loop.points.back());
      std::vector<Vec2> clean;
      for (Vec2 p : pts) {
        if (clean.empty() || clean.back().x != p.x || clean.back().y != p.y) clean.push_back(p);
      }
      if (loop.closed && clean.size() > 1 && clean.front().x == clean.back().x &&
          clean.front().y == clean.back().y) {
        clean.pop_back();
      }
      const size_t m = clean.size();
      if (m < 2) continue;
      const size_t segs = loop.closed ? m : m - 1;
      std::vector<Vec2> normals(segs);
      for (size_t i = 0; i < segs; ++i) {
        const Vec2 a = clean[i], b = clean[(i + 1) % m];
        const float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        normals[i] = l > 0 ? Vec2{dy / l, -dx / l} : Vec2{0, 0};
      }
      std::vector<int> inner(m), outer(m);
      for (size_t i = 0; i < m; ++i) {
        const bool hasPrev = loop.closed || i > 0, hasNext = loop.closed || i + 1 < m;
        const Vec2 np = hasPrev ? normals[(i + segs - 1) % segs] : normals[i];
        const Vec2 nn = hasNext ? normals[i % segs] : np;
        Vec2 dir{np.x + nn.x, np.y + nn.y};
        const float l = std::hypot(dir.x, dir.y);
        float reach = width;
        if (l > 1e-6f) {
          dir = {dir.x / l, dir.y / l};
          const float cosHalf = dir.x * nn.x + dir.y * nn.y;
          reach = width / std::max(cosHalf, 0.5f);
        } else {
          dir = nn;
        }
        const Vec2 p = clean[i];
        inner[i] = vertex(p);
        Color c = mesh_.vertices[inner[i]].color;
        c.a = 0;
        outer[i] = bare({p.x + dir.x * reach, p.y + dir.y * reach}, c);
      }
      for (size_t i = 0; i < segs; ++i) {
        const size_t j = (i + 1) % m;
        triangle(inner[i], inner[j], outer[j]);
        triangle(inner[i], outer[j], outer[i]);
      }
    }
  }
};

}  // namespace

Picture::Picture(PictureOptions options) : options_(options) {
  if (!(options_.tolerance > 0) || !std::isfinite(options_.tolerance)) options_.tolerance = 0.2f;
  if (!(options_.scaleHint > 0) || !std::isfinite(options_.scaleHint)) options_.scaleHint = 1;
  if (!(options_.feather >= 0) || !std::isfinite(options_.feather)) options_.feather = 1;
}

Picture& Picture::setTransform(const Affine& m) {
  transform_ = m;
  return *this;
}

Picture& Picture::fill(const Path& path, const Paint& paint, FillRule rule) {
  Layer layer;
  layer.kind = LayerKind::Fill;
  layer.path = path.transformed(transform_);
  layer.paint = paint;
  layer.toPaint = transform_.inverse();
  layer.rule = rule;
  layers_.push_back(std::move(layer));
  return *this;
}

Picture& Picture::stroke(const Path& path, const StrokeStyle& style, const Paint& paint) {
  Layer layer;
  layer.kind = LayerKind::Stroke;
  // Widths scale with the transform, as a pen drawn in the path's own space would.
  const float k = std::sqrt(std::abs(transform_.a * transform_.d - transform_.b * transform_.c));
  layer.style = style;
  layer.style.width *= k;
  if (layer.style.endWidth >= 0) layer.style.endWidth *= k;
  layer.path = path.transformed(transform_);
  layer.paint = paint;
  layer.toPaint = transform_.inverse();
  layers_.push_back(std::move(layer));
  return *this;
}

Picture& Picture::mesh(const Mesh& mesh) {
  Layer layer;
  layer.kind = LayerKind::Mesh;
  layer.mesh = mesh;
  for (MeshVertex& v : layer.mesh.vertices) {
    const Vec2 p = transform_.apply(Vec2{v.x, v.y});
    v.x = p.x;
    v.y = p.y;
  }
  layer.mesh.bounds = transform_.apply(mesh.bounds);
  layers_.push_back(std::move(layer));
  return *this;
}

Mesh Picture::build() const {
  Mesh out;
  const float unit = 1 / options_.scaleHint;  // local units per drawn pixel
  const float tol = options_.tolerance * unit;
  const float feather = options_.feather * unit;
  Rect bounds;
  for (const Layer& layer : layers_) {
    if (layer.kind == LayerKind::Mesh) {
      const int base = static_cast<int>(out.vertices.size());
      out.vertices.insert(out.vertices.end(), layer.mesh.vertices.begin(),
                          layer.mesh.vertices.end());
      for (int i : layer.mesh.indices) out.indices.push_back(base + i);
      bounds.include(layer.mesh.bounds);
      continue;
    }
    FillResult region;
    Paint paint = layer.paint;
    if (layer.kind == LayerKind::Fill) {
      region = tessellateFill(layer.path.flatten(tol), layer.rule, feather > 0);
    } else {
      StrokeStyle style = layer.style;
      if (feather > 0) {
        // The fringe adds half its width on each side: take that off the pen, and below the
        // fringe's own width draw fainter rather than thinner.
        const float w = std::abs(style.width);
        const float core = std::max(w - feather, 0.5f * feather);
        paint = paint.withOpacity(std::min(1.f, w / (core + feather)));
        style.width = core;
        if (style.endWidth >= 0) style.endWidth = std::max(style.endWidth - feather, 0.f);
      }
      region = tessellateFill(strokeOutline(layer.path.flatten(tol), style, tol),
                              FillRule::NonZero, feather > 0);
    }
    const Colorer colorer(paint, layer.toPaint, unit);
    Emitter emit(out, colorer);
    const Triangles& tri = region.triangles;
    const size_t firstVertex = out.vertices.size();
    for (size_t i = 0; i + 2 < tri.indices.size(); i += 3) {
      emit.colouredTriangle(tri.points[tri.indices[i]], tri.points[tri.indices[i + 1]],
                            tri.points[tri.indices[i + 2]]);
    }
    for (size_t i = firstVertex; i < out.vertices.size(); ++i) {
      bounds.include(Vec2{out.vertices[i].x, out.vertices[i].y});
    }
    if (feather > 0) emit.fringe(region.boundary, feather);
  }
  out.bounds = bounds;
  return out;
}

}  // namespace dusk::art
