/*
 * Turns the shapes of a foe into meshes and sets them on the frames of a symbol. A Frame gathers
 * silhouettes, accents and under-layers; build() stacks them into one Mesh and addTo() hands that
 * to the library. Motion travels separately: keyed Roots are sampled into one PlacementPose per
 * frame, which show() attaches to a mesh. A symbol must be defined before anything is shown on it,
 * and a child symbol before placeChild() looks it up.
 */
#include "art/foes/foe_draw.h"

#include <algorithm>
#include <stdexcept>

#include "art/noise.h"
#include "art/picture.h"
#include "art/rider/figure_effects.h"

namespace dusk::art::foes {

StrokeStyle taper(float from, float to) {
  StrokeStyle s;
  s.width = from;
  s.endWidth = to;
  return s;
}

// Accents keep their call order, so a later one paints over an earlier one; they stay out of the
// silhouette and so get no rim light.
Frame& Frame::accent(const Path& p, const Paint& paint) {
  accents_.push_back({p, paint, false, {}});
  return *this;
}

Frame& Frame::accentStroke(const Path& p, const StrokeStyle& style, Color c) {
  accents_.push_back({p, Paint::solid(c), true, style});
  return *this;
}

Frame& Frame::under(const Path& p, const Paint& paint) {
  under_.push_back({p, paint, false, {}});
  return *this;
}

namespace {

void append(Mesh& to, const Mesh& from) {
  // Taken before any vertex is added: with 10 vertices already in `to`, index 2 of `from` must
  // become 12.
  const int base = static_cast<int>(to.vertices.size());
  for (const MeshVertex& v : from.vertices) to.vertices.push_back(v);
  for (int i : from.indices) to.indices.push_back(base + i);
}

void paintLayers(Picture& pic, const auto& layers) {
  for (const auto& l : layers) {
    if (l.stroked)
      pic.stroke(l.path, l.style, l.paint);
    else
      pic.fill(l.path, l.paint);
  }
}

// The sky's light on a foe: the rider's own rim, a touch narrower for the smaller figures.
constexpr RimLightStyle kFoeRim{figure_fx::kRim.color, 1.2f, 0.35f};

}  // namespace

// Back to front: under-layers, far pieces, ink, rim light, accents. Only ink pieces are lit, so a
// frame drawn wholly in accents or far pieces has no rim.
Mesh Frame::build() const {
  Picture back;
  paintLayers(back, under_);
  const Path farPieces = far.pieces(), inkPieces = ink.pieces();
  if (!farPieces.empty()) back.fill(farPieces, farColor);
  if (!inkPieces.empty()) back.fill(inkPieces, inkColor);
  Mesh mesh = back.build();
  if (rim && !inkPieces.empty()) {
    std::vector<std::vector<Vec2>> pieces;
    for (Polyline& line : inkPieces.flatten(0.5f))
      if (line.points.size() >= 3) pieces.push_back(std::move(line.points));
    // Each outline is lit in turn, with a test that tells whether a point lies inside another
    // piece, such as a neck buried in the body. The outline itself is left out of that test.
    for (size_t c = 0; c < pieces.size(); ++c)
      figure_fx::lightEdges(mesh, pieces[c], [&](Vec2 q) {
        for (size_t j = 0; j < pieces.size(); ++j)
          if (j != c && figure_fx::inside(pieces[j], q)) return true;
        return false;
      }, kFoeRim);
  }
  if (!accents_.empty()) {
    // A second picture, because the accents must follow the rim triangles already added to the
    // mesh.
    Picture front;
    paintLayers(front, accents_);
    append(mesh, front.build());
  }
  mesh.computeBounds();
  return mesh;
}

const Mesh* Frame::addTo(Library& lib) const { return lib.addMesh(build()); }

// Angles blend as plain numbers, not by the shortest way round: halfway from 0 to 240 is 120, so
// keys can ask for long tumbles.
Root lerp(const Root& a, const Root& b, float t) {
  auto m = [t](float x, float y) { return x + (y - x) * t; };
  return {m(a.dx, b.dx), m(a.dy, b.dy), m(a.angle, b.angle), m(a.scale, b.scale), m(a.alpha, b.alpha)};
}

PlacementPose poseOf(const Root& r) {
  PlacementPose p;
  p.x = r.dx;
  p.y = r.dy;
  p.rotation = r.angle;
  p.scaleX = p.scaleY = r.scale;
  p.alpha = std::clamp(r.alpha, 0.0f, 1.0f);
  return p;
}

// Rounds to steps of 0.05, so 0.5 and 0.52 both give 10 while 0.53 gives 11. buildGoat uses the
// result as the key of a pose.
std::vector<int> quantise(std::initializer_list<float> values) {
  std::vector<int> out;
  out.reserve(values.size());
  for (float v : values) out.push_back(static_cast<int>(std::lround(v * 20)));
  return out;
}

Symbol& definePicture(Library& lib, FoeKind kind) {
  const FoeKindRow& row = foeKindRow(kind);
  Symbol& s = lib.define(std::string(row.picture), row.pictureFrames);
  for (const FrameLabel& l : row.pictureLabels) s.addLabel(std::string(l.label), l.frame);
  return s;
}

void show(Symbol& s, const Mesh* mesh, int first, int last, std::vector<PlacementPose> track) {
  placeShape(s, mesh, first, last, std::move(track));
}

// Keys count from 1 within the track, not in the symbol's frames: a 12-frame track shown on 9 to
// 20 has its key 4 on frame 12.
std::vector<PlacementPose> track(int frames, const std::vector<Key<Root>>& keys) {
  std::vector<PlacementPose> out;
  out.reserve(static_cast<size_t>(frames));
  for (int f = 1; f <= frames; ++f) out.push_back(poseOf(sample(keys, f, frames, false)));
  return out;
}

void hitBoxSymbol(Library& lib, const std::string& name, Rect box) {
  PictureOptions o;
  o.feather = 0;
  Symbol& s = lib.define(name, 1);
  placeShape(s, Picture(o).fill(Path().rect(box.x, box.y, box.w, box.h), withAlpha(pal::crimson, 0.35f)).addTo(lib),
             1, 1);
}

// The returned placement is still open to change; buildArcher fills its track afterwards.
Placement& placeChild(Symbol& s, const Library& lib, std::string name, const std::string& symbol,
                      float x, float y, int first, int last, bool visible, bool playing) {
  const Symbol* child = lib.find(symbol);
  if (!child) throw std::invalid_argument("foe art: no symbol '" + symbol + "' to place as " + name);
  Placement& p = shell::placeClip(s, std::move(name), *child, x, y, first, last, false);
  p.visible = visible;
  p.startPlaying = playing;
  return p;
}

void shatter(Symbol& s, Library& lib, int first, int last, uint32_t seed, float radius, Color color,
             Vec2 centre) {
  Jitter j(seed);
  const int frames = last - first + 1;
  constexpr int kPieces = 6;
  for (int i = 0; i < kPieces; ++i) {
    // Six wedges of about 60 degrees, each start shifted by up to 12 and each span by up to 6, so
    // neighbours may overlap or gape.
    const float a0 = 360.0f * float(i) / kPieces + j.range(-12, 12);
    const float a1 = a0 + 360.0f / kPieces + j.range(-6, 6);
    // A wedge of the stone, its tip near the centre.
    Path wedge;
    wedge.moveTo(j.range(-2, 2), j.range(-2, 2));
    for (int k = 0; k <= 3; ++k) {
      const float a = (a0 + (a1 - a0) * float(k) / 3) * kDeg, r = radius * j.range(0.82f, 1.02f);
      wedge.lineTo(std::cos(a) * r, std::sin(a) * r);
    }
    wedge.close();
    Picture pic;
    const float mid = (a0 + a1) / 2 * kDeg;
    // The gradient spans the whole stone rather than the wedge, so the shading runs on from piece
    // to piece before they part.
    pic.fill(wedge, Paint::linear({0, -radius}, {0, radius}, {{0, shade(color, 1.15f)}, {1, shade(color, 0.55f)}}));
    const Mesh* mesh = pic.addTo(lib);
    // Flung out and down, turning, fading.
    const float vx = std::cos(mid) * j.range(10, 22), vy = std::sin(mid) * j.range(6, 14) - 10;
    const float spin = j.range(-200, 200);
    std::vector<PlacementPose> t;
    for (int f = 0; f < frames; ++f) {
      // Runs from 0 on the first frame to 1 on the last; the max keeps a one-frame break from
      // dividing by zero.
      const float u = float(f) / float(std::max(1, frames - 1));
      PlacementPose p;
      p.x = centre.x + vx * u * 2.2f;
      // The squared term is the fall. With vy at -20 a piece is 12 above the centre at u = 0.5 and
      // only 4 above at the end.
      p.y = centre.y + vy * u * 2.2f + 40 * u * u;
      p.rotation = spin * u;
      p.scaleX = p.scaleY = 1 - 0.35f * u;
      // Solid until u = 0.55, half gone at 0.775, and clear at 1.
      p.alpha = u < 0.55f ? 1 : std::max(0.0f, 1 - (u - 0.55f) / 0.45f);
      t.push_back(p);
    }
    placeShape(s, mesh, first, last, std::move(t));
  }
  // Dust where it broke.
  const Mesh* dust = dustPuff(lib, seed + 1, radius * 1.1f, shade(pal::bone, 0.55f));
  std::vector<PlacementPose> d;
  for (int f = 0; f < frames; ++f) {
    const float u = float(f) / float(std::max(1, frames - 1));
    d.push_back(poseAt(centre.x, centre.y - 6 * u, 0.8f * (1 - u), 0.7f + 1.2f * u, 0.6f + 0.9f * u));
  }
  placeShape(s, dust, first, last, std::move(d));
}

const Mesh* dustPuff(Library& lib, uint32_t seed, float r, Color c) {
  Picture pic;
  // The colour fades to nothing at the ellipse's edge, which hides the outline; the roughening
  // shows mainly where it bites inward.
  pic.fill(roughen(Path().ellipse(0, 0, r, r * 0.7f), r * 0.15f, r * 0.8f, seed),
           Paint::radial({0, 0}, r, r * 0.7f, {{0, withAlpha(c, 0.6f)}, {1, withAlpha(c, 0)}}));
  return pic.addTo(lib);
}

}  // namespace dusk::art::foes
