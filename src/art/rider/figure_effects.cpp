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
// `light` scales the colour's opacity at each point of the run.
void addRibbon(Mesh& mesh, const std::vector<Vec2>& run, const std::vector<float>& light, float width,
               Color color) {
  const Color clear = withAlpha(color, 0);
  // Full colour spans the middle, and the fade runs one pixel across each edge. For a width of
  // 1.5, core is 0.25 and edge 1.25. A width of 1 or less brings core to 0, leaving just the two
  // fades.
  const float core = std::max(0.0f, width / 2 - 0.5f), edge = width / 2 + 0.5f;
  // The mesh may already hold earlier ribbons, so this ribbon's indices count from the vertices
  // present before it.
  const int base = static_cast<int>(mesh.vertices.size());
  const size_t n = run.size();
  for (size_t i = 0; i < n; ++i) {
    // The direction at a point is taken from its two neighbours, which averages the bend there.
    // The first and last points stand in for their missing neighbour.
    const Vec2 a = run[i > 0 ? i - 1 : i], b = run[i + 1 < n ? i + 1 : i];
    // The floor on the length keeps coinciding neighbours from dividing by zero. The normal then
    // comes out as zero and the four vertices fall together on the point.
    const float dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-6f, std::hypot(dx, dy));
    const Vec2 nrm{-dy / l, dx / l};
    const Color lit = withAlpha(color, static_cast<float>(color.a) / 255.0f * light[i]);
    // Four vertices go in per point, in order across the line. The index loop below relies on this
    // count and order.
    for (const auto& [d, c] : {std::pair{-edge, clear}, {-core, lit}, {core, lit}, {edge, clear}})
      mesh.vertices.push_back({run[i].x + nrm.x * d, run[i].y + nrm.y * d, c});
  }
  for (size_t i = 0; i + 1 < n; ++i)
    for (int band = 0; band < 3; ++band) {
      // p and q are the same place across the line at neighbouring points. With base 0, i = 2 and
      // band = 1, p is 9 and q is 13, giving the triangles 9, 10, 14 and 9, 14, 13.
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

// Counts signed crossings of a ray running from p towards greater x. One end of each edge counts
// and the other does not, so a ray through a shared corner is not counted twice, and level edges
// add nothing. An empty polygon contains no point.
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

TopEnvelope::TopEnvelope(const std::vector<std::vector<Vec2>>& contours) {
  float lo = 1e9f, hi = -1e9f;
  for (const auto& c : contours)
    for (Vec2 p : c) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
  // With no points at all, top_ stays empty, which light() reads as fully lit.
  if (lo > hi) return;
  x0_ = std::floor(lo);
  // One column per whole pixel, both ends included: x from 2.3 to 7.6 gives x0_ = 2 and seven
  // columns, 2 to 8. Columns 2 and 8 lie outside the outline and keep 1e9. As y grows downwards,
  // that stands for "nothing here yet" and any real edge replaces it.
  top_.assign(static_cast<size_t>(std::ceil(hi) - x0_) + 1, 1e9f);
  // Every edge lowers the columns it spans to its own height there.
  for (const auto& c : contours)
    for (size_t i = 0, n = c.size(); i < n; ++i) {
      const Vec2 a = c[i], b = c[(i + 1) % n];
      const float l = std::min(a.x, b.x), r = std::max(a.x, b.x);
      // Heights are taken at whole x positions, so an edge lying between two columns touches
      // neither.
      for (float x = std::ceil(l); x <= r; x += 1) {
        // A vertical edge has no slope to divide by, so its column takes the upper of its two
        // ends.
        const float t = r > l ? (x - a.x) / (b.x - a.x) : 0;
        float& top = top_[static_cast<size_t>(x - x0_)];
        top = std::min(top, r > l ? a.y + (b.y - a.y) * t : std::min(a.y, b.y));
      }
    }
}

float TopEnvelope::light(Vec2 p) const {
  if (top_.empty()) return 1;
  // Points beyond the outermost columns use the nearest one, which also keeps both indices within
  // the array.
  const float u = std::clamp(p.x - x0_, 0.0f, static_cast<float>(top_.size() - 1));
  const size_t i = static_cast<size_t>(u);
  const size_t j = std::min(i + 1, top_.size() - 1);
  const float top = top_[i] + (top_[j] - top_[i]) * (u - static_cast<float>(i));
  // Light is full down to 1.5 px below the outline and gone at 3.5 px. With the top at 20, a point
  // at y 21.5 gets 1, at 22.5 gets 0.5 and at 23.5 gets 0. Beside an untouched end column the
  // interpolated top is huge, so the point counts as lit.
  return std::clamp(1 - (p.y - top - 1.5f) / 2.0f, 0.0f, 1.0f);
}

void lightEdges(Mesh& mesh, const std::vector<Vec2>& contour, const std::function<bool(Vec2)>& hidden,
                const RimLightStyle& style, const std::function<float(Vec2)>& strength) {
  // The ribbon's middle sits half a width inside the contour. At kRim's width of 1.5 that is 0.75
  // px, so the outer fade, reaching 1.25 px, ends half a pixel outside the figure.
  const float inset = style.width / 2;
  for (const Polyline& edge : skyFacingEdges(Path().polygon(contour, true), style.minUp, 0.5f)) {
    std::vector<Vec2> run;
    std::vector<float> light;
    // Ends the current stretch. Starting afresh after a hidden point stops a ribbon from bridging
    // the covered gap, and a lone point is dropped because a strip needs two.
    auto flush = [&] {
      if (run.size() >= 2) addRibbon(mesh, run, light, style.width, style.color);
      run.clear();
      light.clear();
    };
    const size_t n = edge.points.size();
    for (size_t q = 0; q < n; ++q) {
      const Vec2 a = edge.points[q > 0 ? q - 1 : q], b = edge.points[q + 1 < n ? q + 1 : q];
      const float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
      // Straight down is the inward direction when the neighbours coincide and give none.
      Vec2 in{0, 1};
      if (l > 0) {
        in = {-dy / l, dx / l};
        // The contour may wind either way, so the normal is turned to point downwards, which is
        // into the figure for an edge that faces the sky.
        if (in.y < 0) in = {-in.x, -in.y};
      }
      // Both callbacks are asked about the point on the contour itself, not the inset one that
      // gets drawn.
      if (hidden(edge.points[q])) {
        flush();
      } else {
        run.push_back({edge.points[q].x + in.x * inset, edge.points[q].y + in.y * inset});
        light.push_back(strength ? strength(edge.points[q]) : 1.0f);
      }
    }
    flush();
  }
}

void placeRim(Symbol& s, Library& lib, const Rig& rig, const Outlines& outlines, const Motion& motion,
              int first) {
  // Tracks are indexed by rig part first and then by frame, counted from 0. The frame is added to
  // `first` when the rim is placed.
  const std::vector<std::vector<PlacementPose>> tracks = rig.sample(motion);
  for (int k = 0; k < motion.frames; ++k) {
    std::vector<std::vector<Vec2>> polys;  // every posed contour
    // One outline can flatten to several contours. The owner is kept so that contours of the same
    // part do not hide one another.
    std::vector<size_t> owner;             // the outline each came from
    float alpha = 0;
    for (size_t o = 0; o < outlines.size(); ++o) {
      // Each outline's name has to be a part of the rig, since this index picks both its track and
      // its pivot.
      const size_t i = static_cast<size_t>(rig.indexOf(outlines[o].first));
      const PlacementPose& p = tracks[i][static_cast<size_t>(k)];
      // A part under a quarter opaque is left out altogether: it catches no light, hides no other
      // part and does not shape the envelope.
      if (p.alpha < 0.25f) continue;
      const Vec2 pivot = rig.parts()[i].pivot;
      // The pivot is moved to the origin first, so that scaling and rotation turn about it before
      // the part is set in place.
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
    // Built from every contour gathered for the frame, including the shins skipped below, so they
    // still shade what lies beneath them.
    const TopEnvelope envelope(polys);
    for (size_t c = 0; c < polys.size(); ++c) {
      // The hooves' tops would glint like sparks: the legs hide light, but catch none.
      if (outlines[owner[c]].first.ends_with("Shin")) continue;
      lightEdges(rim, polys[c], [&](Vec2 q) { return covered(c, q); }, kRim,
                 [&](Vec2 q) { return envelope.light(q); });
    }
    if (rim.indices.empty()) continue;
    rim.computeBounds();
    // The vertices are already in the figure's posed space, so the placement carries opacity
    // alone. Each frame gets a mesh of its own.
    PlacementPose at;
    at.alpha = alpha;
    placeShape(s, lib.addMesh(std::move(rim)), first + k, first + k, {at});
  }
}

// ---- smoke and ash ----------------------------------------------------------------------

const Mesh* smokeMesh(Library& lib, uint32_t seed, float r, Color c) {
  Picture pic;
  // Roughness scales with the radius, so puffs of different sizes look alike, and the paint fades
  // to clear at r to leave a soft border.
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

Banish banishMeshes(Library& lib) {
  Banish b;
  {
    Picture pic;
    pic.fill(Path().circle(0, 0, 38), Paint::radial({0, 0}, 38, {{0, withAlpha(mix(pal::bone, pal::deathGlow, 0.4f), 0.95f)},
                                                                 {0.35f, withAlpha(pal::deathGlow, 0.5f)},
                                                                 {1, withAlpha(pal::deathGlow, 0)}}));
    b.flash = pic.addTo(lib);
  }
  {
    // A grid of colours: clear at both sides and at the top, brightest low down near the figure.
    Mesh m;
    // Each vertex's opacity is 0.5 times its column and row factors: at x 9, y -200 it is 0.5 ×
    // 0.55 × 0.8 = 0.22. The foot lies at y 0, so a vertical scale stretches the shaft upwards
    // from where it is placed.
    const float xs[] = {-18, -9, 0, 9, 18};
    const float across[] = {0, 0.55f, 1, 0.55f, 0};
    const float ys[] = {-640, -420, -200, -40, 0};
    const float up[] = {0, 0.6f, 0.8f, 1, 0};
    const Color c = mix(pal::deathGlow, pal::bone, 0.3f);
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 5; ++k) m.vertices.push_back({xs[k], ys[r], withAlpha(c, 0.5f * across[k] * up[r])});
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) {
        // i is the cell's top left corner in rows of five, so i + 5 is the vertex below it. Row 1,
        // column 2 gives i = 7 and the triangles 7, 8, 13 and 7, 13, 12.
        const int i = r * 5 + k;
        for (int v : {i, i + 1, i + 6, i, i + 6, i + 5}) m.indices.push_back(v);
      }
    m.computeBounds();
    b.shaft = lib.addMesh(std::move(m));
  }
  {
    Picture pic;
    pic.fill(Path().ellipse(0, 2, 20, 26), Paint::radial({0, 2}, 20, 26, {{0, withAlpha(pal::deathGlow, 0.35f)},
                                                                           {1, withAlpha(pal::deathGlow, 0)}}));
    // The hood, and the wisp it trails, tapering away below.
    Path wisp;
    wisp.moveTo(0, -16).cubicTo(8, -16, 10, -6, 8, 2).cubicTo(6, 10, 4, 16, 1, 22)
        .cubicTo(0, 16, -4, 10, -6, 4).cubicTo(-10, -4, -8, -16, 0, -16).close();
    pic.fill(wisp, Paint::linear({0, -16}, {0, 22}, {{0, withAlpha(mix(pal::bone, pal::deathGlow, 0.25f), 0.9f)},
                                                    {1, withAlpha(pal::deathGlow, 0)}}));
    pic.fill(Path().ellipse(1.5f, -7, 4.5f, 5), withAlpha(pal::night, 0.8f));
    pic.fill(Path().circle(0, -7.5f, 1.1f).circle(3.4f, -7.5f, 1.1f), pal::deathGlow);
    b.soul = pic.addTo(lib);
  }
  return b;
}

void banishInView(Symbol& s, const Banish& banish, const Puffs& puffs, int first, int last, uint32_t seed) {
  const int frames = last - first + 1;
  auto at = [frames](float t) { return std::clamp(1 + static_cast<int>(std::lround(t * (frames - 1))), 1, frames); };
  // Keys that fall on one frame in a short banish keep the first.
  auto track = [frames](std::vector<TrackKey> keys) {
    std::vector<TrackKey> kept;
    for (const TrackKey& k : keys)
      if (kept.empty() || k.frame > kept.back().frame) kept.push_back(k);
    return sampleTrack(kept, frames, false);
  };
  auto pose2 = [](float x, float y, float alpha, float sx, float sy) {
    PlacementPose p = pose(x, y, alpha, sx);
    p.scaleY = sy;
    return p;
  };
  placeShape(s, banish.shaft, first, last,
             track({{1, pose2(55, 44, 0, 0.5f, 0.6f), Ease::OutCubic},
                          {at(0.12f), pose2(55, 44, 1, 1, 1)},
                          {at(0.45f), pose2(55, 44, 0.8f, 1.2f, 1), Ease::InSine},
                          {frames, pose2(55, 44, 0, 0.7f, 1)}}),
             "shaft");
  placeShape(s, banish.flash, first, last,
             track({{1, pose(55, 34, 0, 0.3f), Ease::OutCubic},
                          {at(0.08f), pose(55, 34, 1, 1), Ease::InSine},
                          {at(0.3f), pose(55, 34, 0, 0.8f)},
                          {frames, pose(55, 34, 0, 0.8f)}}),
             "flash");
  // A fall ends some 360 px below the lip it went over: a second flash there shows the player
  // where Death went down, and lies out of sight above a banish on open ground.
  placeShape(s, banish.flash, first, last,
             track({{1, pose(55, -360, 0, 0.4f), Ease::OutCubic},
                    {at(0.1f), pose(55, -360, 0, 0.4f), Ease::OutCubic},
                    {at(0.22f), pose(55, -360, 1, 1), Ease::InSine},
                    {at(0.55f), pose(55, -360, 0, 0.9f)},
                    {frames, pose(55, -360, 0, 0.9f)}}),
             "flash");
  Jitter j(seed);
  for (int i = 0; i < 6; ++i) {
    // Puffs at most 19 px across grow to 1.5 times: kept near the middle, they stay within.
    const float x = j.range(52, 58), delay = j.range(0, 0.35f);
    const float top = j.range(-300, -200);
    // Drawn one by one: the order of a call's arguments is the compiler's, and the desktop and
    // the page must draw the same numbers.
    const float brightest = j.range(0.45f, 0.7f);
    const float sway = j.range(-4, 4);
    const float drift = j.range(-4, 4);
    placeShape(s, puffs.smoke[static_cast<size_t>(i) % puffs.smoke.size()], first, last,
               track({{1, pose(x, 40, 0, 0.8f)},
                            {at(delay), pose(x, 40, 0, 0.8f), Ease::OutSine},
                            {at(delay + 0.2f), pose(x + sway, 0, brightest, 1.3f), Ease::InOutSine},
                      {frames, pose(x + drift, top, 0, 1.5f)}}),
               "plume");
  }
  // The soul climbs for the whole banish, swaying a little: quickly at first, past where a
  // fall's lip would be by the middle, then drifting on up as it fades.
  std::vector<TrackKey> soul = {{1, pose(55, 30, 0, 0.6f), Ease::OutSine},
                                {at(0.12f), pose(55, 22, 0.95f, 1), Ease::InOutSine},
                                {at(0.5f), pose(49, -390, 0.95f, 1.05f), Ease::OutSine},
                                {at(0.85f), pose(60, -460, 0.85f, 1.1f), Ease::InSine},
                                {frames, pose(56, -490, 0, 1.1f)}};
  placeShape(s, banish.soul, first, last, track(soul), "soul");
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
    const float rise = j.range(25, 50);  // one by one, as above
    const float back = j.range(20, 40);
    std::vector<TrackKey> keys = {{1, pose(x0, y0, 0, 1)}, {1 + delay, pose(x0, y0, 1, 1), Ease::OutSine},
                                  {frames, pose(x0 - back, y0 - rise, 0, 0.6f)}};
    if (1 + delay >= frames) keys.erase(keys.begin() + 1);
    placeShape(s, puffs.ember, first, last, sampleTrack(keys, frames, false), "ash");
  }
}

}  // namespace dusk::art::figure_fx
