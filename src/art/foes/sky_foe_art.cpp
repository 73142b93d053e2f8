// The storm cloud that glows before it strikes and the bolt it drops, in three jointed pieces
// of two shapes each; and the straight arrow that flies flat at the rider.

#include <algorithm>
#include <cmath>

#include "art/foes/foe_draw.h"
#include "art/foes/foe_looks.h"
#include "art/foes/foe_pictures.h"
#include "art/noise.h"
#include "art/picture.h"

namespace dusk::art::foes {
namespace {

constexpr float kPartLength = 60;  // each of the bolt's three pieces
constexpr float kCloudBase = 25;   // where the bolt leaves the cloud
// Where the bolt meets the ground it runs back along it as a sheet of crawling arcs, over the
// whole lane the rider gallops in below a parked cloud (the farthest parks 150 px inside the
// right edge, the rider's hooves are some 500 px behind that): the strike is met by being in
// the air, not by being elsewhere. The cloud's hidden box lies inside this sheet.
constexpr float kSheetReach = 536;  // how far left of the bolt the arcs crawl
constexpr float kSheetTop = 110, kSheetBottom = 310;

// ---- the cloud ---------------------------------------------------------------------------

Path cloudShape() {
  Path p;
  p.moveTo(-62, 24)
      .cubicTo(-74, 22, -74, 4, -60, 2)
      .cubicTo(-62, -12, -44, -20, -34, -12)
      .cubicTo(-30, -30, -4, -34, 4, -18)
      .cubicTo(12, -30, 36, -28, 38, -10)
      .cubicTo(54, -16, 70, -4, 62, 10)
      .cubicTo(74, 14, 70, 28, 58, 28)
      .cubicTo(20, 32, -24, 32, -62, 24)
      .close();
  return roughen(p, 1.2f, 10, 14);
}

const Mesh* cloudMesh(Library& lib, float glow) {
  Frame f;
  const Path c = cloudShape();
  f.inkColor = mix(pal::night, pal::violet, 0.55f);
  f.ink.fill(c);
  // The underside darker, the tops catching the dusk.
  f.accent(c, Paint::linear({0, -30}, {0, 30},
                            {{0, withAlpha(pal::farHills, 0.9f)},
                             {0.6f, withAlpha(pal::violet, 0.6f)},
                             {1, withAlpha(pal::night, 0.5f)}}));
  if (glow > 0) {
    f.accent(Path().ellipse(0, 8, 58, 22),
             Paint::radial({0, 8}, 58, 22,
                           {{0, withAlpha(pal::lightning, 0.85f * glow)},
                            {0.5f, withAlpha(pal::lightning, 0.35f * glow)},
                            {1, withAlpha(pal::lightning, 0)}}));
  }
  return f.addTo(lib);
}

void buildCloud(Library& lib) {
  Symbol& s = lib.define(std::string(kLightningCloud), 12);
  s.addLabel("_idle", 1);
  s.addLabel("_shine", 2);
  show(s, cloudMesh(lib, 0), 1, 1);
  // The warning: light swells inside it twice, flickering.
  const float glow[11] = {0.3f, 0.7f, 1.0f, 0.6f, 0.9f, 0.5f, 0.2f, 0.6f, 0.9f, 0.4f, 0.15f};
  std::vector<const Mesh*> looks;
  for (int g = 0; g <= 4; ++g) looks.push_back(cloudMesh(lib, float(g) / 4));
  for (int f = 2; f <= 12; ++f) show(s, looks[size_t(std::lround(glow[f - 2] * 4))], f, f);
  s.addStop(1);
}

// ---- the bolt ----------------------------------------------------------------------------

// A jagged piece from (0, 0) to (0, kPartLength): a white-hot core in a yellow glow.
const Mesh* boltPiece(Library& lib, uint32_t seed) {
  Jitter j(seed);
  Path line;
  line.moveTo(0, 0);
  for (int i = 1; i < 6; ++i)
    line.lineTo(j.range(-11, 11), kPartLength * float(i) / 6 + j.range(-4, 4));
  line.lineTo(0, kPartLength);
  Picture pic;
  StrokeStyle halo;
  halo.width = 11;
  pic.stroke(line, halo, withAlpha(pal::lightning, 0.22f));
  StrokeStyle glow;
  glow.width = 5;
  pic.stroke(line, glow, withAlpha(pal::lightning, 0.7f));
  StrokeStyle core;
  core.width = 2;
  pic.stroke(line, core, shade(pal::lightning, 1.1f));
  // A forked spur off the middle.
  Path spur;
  const float y = kPartLength * j.range(0.3f, 0.6f), side = j.unit() < 0.5f ? -1.0f : 1.0f;
  spur.moveTo(0, y).lineTo(side * 10, y + 10).lineTo(side * 16, y + 22);
  StrokeStyle thin;
  thin.width = 1.3f;
  thin.endWidth = 0.4f;
  pic.stroke(spur, thin, withAlpha(pal::lightning, 0.8f));
  return pic.addTo(lib);
}

// The arcs that crawl back from the bolt's foot: jagged lines that wander over the sheet's
// height, brightest at the foot and fading as they go.
const Mesh* groundSheet(Library& lib) {
  Jitter j(77);
  Picture pic;
  constexpr int kArcs = 6, kSteps = 22;
  for (int a = 0; a < kArcs; ++a) {
    const float lane = kSheetTop + (kSheetBottom - kSheetTop) * (float(a) + 0.5f) / kArcs;
    Path line;
    line.moveTo(j.range(-6, 6), kCloudBase + 3 * kPartLength);
    for (int i = 1; i <= kSteps; ++i) {
      const float t = float(i) / kSteps;
      const float y = lane + j.range(-18, 18);
      line.lineTo(-kSheetReach * t + j.range(-8, 8), std::clamp(y, kSheetTop, kSheetBottom));
    }
    const float fade = 0.55f + 0.45f * j.unit();
    StrokeStyle halo;
    halo.width = 9;
    halo.endWidth = 3;
    pic.stroke(line, halo, withAlpha(pal::lightning, 0.16f * fade));
    StrokeStyle core;
    core.width = 2.2f;
    core.endWidth = 0.6f;
    pic.stroke(line, core, withAlpha(shade(pal::lightning, 1.1f), 0.8f * fade));
  }
  return pic.addTo(lib);
}

void buildBolt(Library& lib) {
  for (int k = 1; k <= 3; ++k) {
    Symbol& part = lib.define("lightningPartLIB" + std::to_string(k), 3);
    show(part, boltPiece(lib, 100 + k * 7), 1, 1);
    show(part, boltPiece(lib, 200 + k * 7), 2, 3);
    for (int f = 1; f <= 3; ++f) part.addStop(f);
  }
  Symbol& bolt = lib.define("lightningBolt", 1);
  for (int k = 1; k <= 3; ++k)
    placeChild(bolt, lib, "lightningPart" + std::to_string(k),
               "lightningPartLIB" + std::to_string(k), 0, kPartLength * float(k - 1), 1, 1);
  bolt.addStop(1);

  // The picture: the strike, flickering, with a flash where it meets the ground; the rules
  // show it and play it, and its frame 21 hides and stops it (see the foe scripts).
  Symbol& s = definePicture(lib, FoeKind::Lightning);
  const float flicker[20] = {1,     0.55f, 1,    0.85f, 0.4f, 1,     0.9f, 0.6f, 1,     0.75f,
                             0.95f, 0.5f,  0.9f, 0.7f,  1,    0.45f, 0.8f, 0.6f, 0.35f, 0.2f};
  Placement& b = placeChild(s, lib, "lightningBolt", "lightningBolt", 0, kCloudBase, 1, 20);
  b.track.clear();
  for (float a : flicker) b.track.push_back(poseAt(0, kCloudBase, a));
  Picture flash;
  const float ground = kCloudBase + 3 * kPartLength;
  flash.fill(Path().ellipse(0, 0, 34, 12), Paint::radial({0, 0}, 34, 12,
                                                         {{0, withAlpha(pal::lightning, 0.9f)},
                                                          {1, withAlpha(pal::lightning, 0)}}));
  const Mesh* f = flash.addTo(lib);
  std::vector<PlacementPose> t;
  for (int i = 0; i < 20; ++i)
    t.push_back(poseAt(0, ground - 4, flicker[i] * (1 - float(i) / 24), 1 + 0.04f * float(i)));
  show(s, f, 1, 20, std::move(t));
  const Mesh* sheet = groundSheet(lib);
  std::vector<PlacementPose> crawl;
  for (int i = 0; i < 20; ++i) crawl.push_back(poseAt(0, 0, flicker[(i + 3) % 20]));
  show(s, sheet, 1, 20, std::move(crawl));
}

// ---- the straight arrow ------------------------------------------------------------------

const Mesh* arrowMesh(Library& lib, float flutter, bool streak) {
  Frame f;
  f.rim = false;
  if (streak) {
    f.under(Path().rect(8, -0.8f, 30, 1.6f),
            Paint::linear({8, 0}, {38, 0},
                          {{0, withAlpha(pal::bone, 0.35f)}, {1, withAlpha(pal::bone, 0)}}));
  }
  f.ink.line({{-20, 0}, {24, 0}}, 1.8f);
  f.ink.fill(Path().polygon({{-27, 0}, {-19, -3.2f}, {-20.5f, 0}, {-19, 3.2f}}));
  f.accent(Path().polygon({{-26, 0}, {-19.8f, -2.3f}, {-20.6f, 0}, {-19.8f, 2.3f}}), kSteel);
  f.accent(Path().polygon({{16, 0}, {25, -3.6f - flutter}, {26, 0}}), shade(pal::bone, 0.85f));
  f.accent(Path().polygon({{16, 0}, {25, 3.6f + flutter}, {26, 0}}), shade(pal::bone, 0.7f));
  return f.addTo(lib);
}

void buildStraightArrow(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::StraightArrow);
  const Mesh* fly[2] = {arrowMesh(lib, 0.8f, true), arrowMesh(lib, -0.5f, true)};
  for (int f = 1; f <= 4; ++f) show(s, fly[f % 2], f, f);
  // Snapped on the shield: the two halves spin off and fall.
  Frame head, tail;
  head.rim = tail.rim = false;
  head.ink.line({{-20, 0}, {2, 0}}, 1.8f);
  head.ink.fill(Path().polygon({{-27, 0}, {-19, -3.2f}, {-20.5f, 0}, {-19, 3.2f}}));
  tail.ink.line({{2, 0}, {24, 0}}, 1.8f);
  tail.accent(Path().polygon({{16, 0}, {25, -3.6f}, {26, 0}, {25, 3.6f}}), shade(pal::bone, 0.8f));
  const int hit = s.frameOfLabel("_hit"), end = s.frameOfLabel("arrowHitEnd");
  show(s, head.addTo(lib), hit, end - 1,
       track(end - hit, {{1, {}, Ease::OutSine},
                         {end - hit, {.dx = -6, .dy = 22, .angle = -130, .alpha = 0}}}));
  show(s, tail.addTo(lib), hit, end - 1,
       track(end - hit, {{1, {}, Ease::OutSine},
                         {end - hit, {.dx = 10, .dy = 18, .angle = 160, .alpha = 0}}}));
  s.addStop(end);
}

}  // namespace

void buildSkyFoes(Library& lib) {
  buildCloud(lib);
  buildBolt(lib);
  buildStraightArrow(lib);
}

}  // namespace dusk::art::foes
