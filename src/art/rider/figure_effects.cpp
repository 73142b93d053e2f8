// The horse clip's rim of sky light, and its smoke and ash.

#include "art/rider/figure_effects.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "art/palette.h"
#include "art/picture.h"

namespace dusk::art::figure_fx {

namespace pal = palette;

namespace {

// A thin line along `run` as a strip of triangles, its colour fading out over a pixel on either
// side for a smooth edge. Built directly rather than through a stroke's outline: the rim is
// redrawn for every frame of the horse, and this keeps the library quick to build.
void addRibbon(Mesh& mesh, const std::vector<Vec2>& run, float width, Color color) {
  const Color clear = withAlpha(color, 0);
  const float core = std::max(0.0f, width / 2 - 0.5f), edge = width / 2 + 0.5f;
  const int base = static_cast<int>(mesh.vertices.size());
  const size_t n = run.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = run[i > 0 ? i - 1 : i], b = run[i + 1 < n ? i + 1 : i];
    const float dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-6f, std::hypot(dx, dy));
    const Vec2 nrm{-dy / l, dx / l};
    for (const auto& [d, c] : {std::pair{-edge, clear}, {-core, color}, {core, color}, {edge, clear}})
      mesh.vertices.push_back({run[i].x + nrm.x * d, run[i].y + nrm.y * d, c});
  }
  for (size_t i = 0; i + 1 < n; ++i)
    for (int band = 0; band < 3; ++band) {
      const int p = base + static_cast<int>(i) * 4 + band, q = p + 4;
      for (int v : {p, p + 1, q + 1, p, q + 1, q}) mesh.indices.push_back(v);
    }
}

PlacementPose pose(float x, float y, float alpha, float scale) {
  PlacementPose p;
  p.x = x;
  p.y = y;
  p.alpha = alpha;
  p.scaleX = p.scaleY = scale;
  return p;
}

}  // namespace

bool inside(const std::vector<Vec2>& poly, Vec2 p) {
  int winding = 0;
  for (size_t i = 0, n = poly.size(); i < n; ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % n];
    const float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (a.y <= p.y && b.y > p.y && cross > 0) ++winding;
    if (a.y > p.y && b.y <= p.y && cross < 0) --winding;
  }
  return winding != 0;
}

void lightEdges(Mesh& mesh, const std::vector<Vec2>& contour, const std::function<bool(Vec2)>& hidden,
                const RimLightStyle& style) {
  const float inset = style.width / 2;
  for (const Polyline& edge : skyFacingEdges(Path().polygon(contour, true), style.minUp, 0.5f)) {
    std::vector<Vec2> run;
    auto flush = [&] {
      if (run.size() >= 2) addRibbon(mesh, run, style.width, style.color);
      run.clear();
    };
    const size_t n = edge.points.size();
    for (size_t q = 0; q < n; ++q) {
      const Vec2 a = edge.points[q > 0 ? q - 1 : q], b = edge.points[q + 1 < n ? q + 1 : q];
      const float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
      Vec2 in{0, 1};
      if (l > 0) {
        in = {-dy / l, dx / l};
        if (in.y < 0) in = {-in.x, -in.y};
      }
      if (hidden(edge.points[q])) {
        flush();
      } else {
        run.push_back({edge.points[q].x + in.x * inset, edge.points[q].y + in.y * inset});
      }
    }
    flush();
  }
}

void placeRim(Symbol& s, Library& lib, const Rig& rig, const Outlines& outlines, const Motion& motion,
              int first) {
  const std::vector<std::vector<PlacementPose>> tracks = rig.sample(motion);
  for (int k = 0; k < motion.frames; ++k) {
    std::vector<std::vector<Vec2>> polys;  // every posed contour
    std::vector<size_t> owner;             // the outline each came from
    float alpha = 0;
    for (size_t o = 0; o < outlines.size(); ++o) {
      const size_t i = static_cast<size_t>(rig.indexOf(outlines[o].first));
      const PlacementPose& p = tracks[i][static_cast<size_t>(k)];
      if (p.alpha < 0.25f) continue;
      const Vec2 pivot = rig.parts()[i].pivot;
      const Affine m = Affine::fromParts(p.x, p.y, p.rotation, p.scaleX, p.scaleY) *
                       Affine::translate(-pivot.x, -pivot.y);
      for (Polyline& line : outlines[o].second.transformed(m).flatten(0.5f)) {
        polys.push_back(std::move(line.points));
        owner.push_back(o);
      }
      alpha = std::max(alpha, p.alpha);
    }
    if (alpha <= 0) continue;
    auto covered = [&](size_t self, Vec2 q) {
      for (size_t j = 0; j < polys.size(); ++j)
        if (owner[j] != owner[self] && inside(polys[j], q)) return true;
      return false;
    };
    Mesh rim;
    for (size_t c = 0; c < polys.size(); ++c) {
      // The hooves' tops would glint like sparks: the legs hide light, but catch none.
      if (outlines[owner[c]].first.ends_with("Shin")) continue;
      lightEdges(rim, polys[c], [&](Vec2 q) { return covered(c, q); });
    }
    if (rim.indices.empty()) continue;
    rim.computeBounds();
    PlacementPose at;
    at.alpha = alpha;
    placeShape(s, lib.addMesh(std::move(rim)), first + k, first + k, {at});
  }
}

// ---- smoke and ash ----------------------------------------------------------------------

const Mesh* smokeMesh(Library& lib, uint32_t seed, float r, Color c) {
  Picture pic;
  pic.fill(roughen(Path().circle(0, 0, r), r * 0.18f, r * 0.9f, seed),
           Paint::radial({0, 0}, r, {{0, withAlpha(c, 0.85f)}, {0.7f, withAlpha(c, 0.5f)},
                                     {1, withAlpha(c, 0)}}));
  return pic.addTo(lib);
}

const Mesh* emberMesh(Library& lib) {
  Picture pic;
  pic.fill(Path().circle(0, 0, 1.6f), withAlpha(shade(pal::bone, 0.6f), 0.9f));
  return pic.addTo(lib);
}

void smokeBurst(Symbol& s, const Puffs& puffs, int first, int last, uint32_t seed, bool gather,
                int count, float cy) {
  Jitter j(seed);
  const int frames = last - first + 1;
  for (int i = 0; i < count; ++i) {
    const float x0 = j.range(18, 88), y0 = j.range(cy - 16, cy + 30);
    const float x1 = x0 + j.range(-26, -6), y1 = y0 - j.range(18, 40);
    const int delay = static_cast<int>(j.range(0, frames * 0.35f));
    const float peak = j.range(0.55f, 0.95f);
    std::vector<TrackKey> keys;
    const PlacementPose a = pose(gather ? x1 : x0, gather ? y1 : y0, 0, gather ? 1.6f : 0.5f);
    const PlacementPose b = pose((x0 + x1) / 2, (y0 + y1) / 2, peak, 1.1f);
    const PlacementPose c = pose(gather ? x0 : x1, gather ? y0 : y1, 0, gather ? 0.4f : 1.7f);
    keys.push_back({1, a, Ease::OutSine});
    if (delay > 0) keys.push_back({1 + delay, a, Ease::OutSine});
    keys.push_back({std::min(frames, 1 + delay + frames / 4), b, Ease::InOutSine});
    if (1 + delay + frames / 4 < frames) keys.push_back({frames, c});
    placeShape(s, puffs.smoke[i % puffs.smoke.size()], first, last, sampleTrack(keys, frames, false),
               "smoke");
  }
  if (gather) return;
  for (int i = 0; i < count; ++i) {
    const float x0 = j.range(24, 84), y0 = j.range(cy - 30, cy + 20);
    const int delay = static_cast<int>(j.range(2, frames * 0.5f));
    std::vector<TrackKey> keys = {{1, pose(x0, y0, 0, 1)}, {1 + delay, pose(x0, y0, 1, 1), Ease::OutSine},
                                  {frames, pose(x0 - j.range(20, 40), y0 - j.range(25, 50), 0, 0.6f)}};
    if (1 + delay >= frames) keys.erase(keys.begin() + 1);
    placeShape(s, puffs.ember, first, last, sampleTrack(keys, frames, false), "ash");
  }
}

}  // namespace dusk::art::figure_fx
