// The things of rock and wood: the bare tree (and its snowy twin) that withers when struck; the
// rolling, falling and bouncing stones that break apart; the stone stuck in the ground; the cave
// ceiling's stone with its warning trickle of sand; the ore vein; the rock teeth of a cave mouth.

#include <cmath>

#include "art/figures.h"
#include "art/foes/foe_draw.h"
#include "art/foes/foe_looks.h"
#include "art/foes/foe_pictures.h"
#include "art/noise.h"
#include "art/picture.h"
#include "art/rim_light.h"

namespace dusk::art::foes {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr RimLightStyle kSnowCap{withAlpha(pal::snow, 0.95f), 3.2f, 0.45f};

// ---- the tree ----------------------------------------------------------------------------

const Mesh* treeMesh(Library& lib, const Path& tree, bool snow, Color ink) {
  Frame f;
  f.inkColor = ink;
  f.ink.fill(tree);
  if (snow) {
    Picture pic;
    addRimLight(pic, tree, kSnowCap);
    Mesh m = f.build();
    Mesh cap = pic.build();
    const int base = static_cast<int>(m.vertices.size());
    for (const MeshVertex& v : cap.vertices) m.vertices.push_back(v);
    for (int i : cap.indices) m.indices.push_back(base + i);
    m.bounds = {};
    return lib.addMesh(std::move(m));
  }
  return f.addTo(lib);
}

void witherTree(Symbol& s, Library& lib, int first, const Mesh* tree, const Mesh* ashen) {
  // A shudder, then it greys and crumbles into the ground in a breath of ash.
  const int frames = 11;
  show(s, tree, first, first + frames - 1,
       track(frames, {{1, {.angle = -3}}, {2, {.angle = 3}}, {3, {.angle = -2}, Ease::InCubic},
                      {7, {.angle = 4, .alpha = 0}}}));
  std::vector<PlacementPose> crumble;
  for (int f = 0; f < frames; ++f) {
    const float u = float(f) / float(frames - 1);
    PlacementPose p = poseAt(0, 0, u < 0.25f ? u / 0.25f : 1 - std::max(0.0f, (u - 0.55f) / 0.45f), 1 + 0.1f * u,
                             1 - 0.75f * u * u);
    p.rotation = 4 + 6 * u;
    crumble.push_back(p);
  }
  show(s, ashen, first, first + frames - 1, std::move(crumble));
  Jitter j(first);
  const Mesh* ash = dustPuff(lib, 3, 12, shade(pal::bone, 0.45f));
  for (int i = 0; i < 6; ++i) {
    const float y = -j.range(20, 130), x = j.range(-14, 14);
    show(s, ash, first + 2, first + frames - 1,
         track(frames - 2, {{1, {.dx = x, .dy = y, .scale = 0.5f, .alpha = 0}, Ease::OutSine},
                            {4, {.dx = x - 4, .dy = y + 10, .scale = 1, .alpha = 0.7f}},
                            {frames - 2, {.dx = x - 10, .dy = y + 30, .scale = 1.5f, .alpha = 0}}}));
  }
}

void buildTree(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::Tree);
  const Path tree = figures::bareTree(41, 150);
  const Mesh* bare = treeMesh(lib, tree, false, kInk);
  const Mesh* snowy = treeMesh(lib, tree, true, kInk);
  const Color ashColor = mix(kInk, pal::farHills, 0.6f);
  show(s, bare, 1, 1);
  witherTree(s, lib, 2, bare, treeMesh(lib, tree, false, ashColor));
  const int snow = s.frameOfLabel("snowTree");
  show(s, snowy, snow, snow);
  witherTree(s, lib, snow + 1, snowy, treeMesh(lib, tree, true, ashColor));
  s.addStop(1);
  s.addStop(snow - 1);
  s.addStop(snow);
  s.addStop(s.totalFrames());
}

// ---- stones ------------------------------------------------------------------------------

// A stone about its middle, lit from above, with cracks; `seed` shapes it, `lumpy` roughens it.
Frame stoneFrame(uint32_t seed, float r, float lumpy, Color base, bool snow, bool bands) {
  Jitter j(seed);
  Frame f;
  Path outline;
  if (lumpy > 0) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 9; ++i) {
      const float a = kTwoPi * (float(i) + j.range(-0.2f, 0.2f)) / 9, rr = r * j.range(1 - lumpy, 1 + lumpy * 0.4f);
      pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    outline.polygon(pts);
    outline = roughen(outline, 0.6f, 5, seed);
  } else {
    outline = roughen(Path().circle(0, 0, r), 0.7f, 7, seed);
  }
  // The stone itself, not the ink: grey against the dark ground so it reads as a stone.
  f.inkColor = shade(base, 0.6f);
  f.ink.fill(outline);
  f.accent(outline, Paint::radial({-r * 0.35f, -r * 0.45f}, r * 1.5f,
                                  {{0, shade(base, 1.25f)}, {0.55f, base}, {1, shade(base, 0.45f)}}));
  StrokeStyle crack;
  crack.width = 1.1f;
  for (int i = 0; i < 3; ++i) {
    const float a = j.range(0, kTwoPi);
    const Vec2 from{std::cos(a) * r * 0.95f, std::sin(a) * r * 0.95f};
    const Vec2 mid{from.x * 0.5f + j.range(-3, 3), from.y * 0.5f + j.range(-3, 3)};
    f.accentStroke(Path().moveTo(from).lineTo(mid).lineTo(mid.x * 0.4f + j.range(-3, 3), mid.y * 0.4f),
                   crack, withAlpha(shade(base, 0.35f), 0.85f));
  }
  if (bands) {
    // Pale strata that show its spin.
    f.accentStroke(Path().moveTo(-r * 0.8f, -r * 0.25f).quadTo(0, -r * 0.05f, r * 0.85f, -r * 0.35f), {.width = 1.6f},
                   withAlpha(shade(base, 1.5f), 0.6f));
    f.accentStroke(Path().moveTo(-r * 0.7f, r * 0.3f).quadTo(0, r * 0.5f, r * 0.75f, r * 0.2f), {.width = 1.2f},
                   withAlpha(shade(base, 1.4f), 0.45f));
  }
  if (snow) {
    // A cap of snow over the top, lumpy below where it thins out.
    Path drift;
    drift.moveTo(-r * 0.98f, -r * 0.15f).cubicTo(-r * 0.9f, -r * 1.25f, r * 0.9f, -r * 1.25f, r * 0.98f, -r * 0.15f)
        .lineTo(r * 0.6f, -r * 0.3f).lineTo(r * 0.35f, -r * 0.12f).lineTo(0, -r * 0.35f).lineTo(-r * 0.4f, -r * 0.18f)
        .lineTo(-r * 0.65f, -r * 0.35f).close();
    f.accent(roughen(drift, 0.5f, 4, seed + 1), Paint::linear({0, -r}, {0, 0}, {{0, pal::snow}, {1, shade(pal::snow, 0.8f)}}));
  }
  f.rim = !snow;
  return f;
}

constexpr Color kRollGrey = mix(kStoneGrey, Color::hex(0x8d8a92), 0.5f);
constexpr Color kBounceGrey = mix(kStoneGrey, pal::bone, 0.18f);
constexpr Color kFallGrey = shade(kStoneGrey, 0.9f);

void stoneWithBreak(Symbol& s, Library& lib, int frame, int breakLast, const Frame& look, float r,
                    Color color, uint32_t seed) {
  show(s, look.addTo(lib), frame, frame);
  shatter(s, lib, frame + 1, breakLast, seed, r, color);
  s.addStop(frame);
  s.addStop(breakLast);
}

void buildRoundRock(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::RoundRock);
  const int irregular = s.frameOfLabel("irregularRock"), snow = s.frameOfLabel("snowRoundRock");
  stoneWithBreak(s, lib, 1, irregular - 1, stoneFrame(5, 17, 0, kRollGrey, false, false), 17, kRollGrey, 5);
  stoneWithBreak(s, lib, irregular, snow - 1, stoneFrame(9, 18, 0.3f, kFallGrey, false, false), 18, kFallGrey, 9);
  stoneWithBreak(s, lib, snow, s.totalFrames(), stoneFrame(5, 17, 0, kRollGrey, true, false), 17,
                 mix(kRollGrey, pal::snow, 0.4f), 6);
}

void buildBouncyRock(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::BouncyRock);
  const int snow = s.frameOfLabel("snowRoundRock");
  stoneWithBreak(s, lib, 1, snow - 1, stoneFrame(12, 16, 0, kBounceGrey, false, true), 16, kBounceGrey, 12);
  stoneWithBreak(s, lib, snow, s.totalFrames(), stoneFrame(12, 16, 0, kBounceGrey, true, true), 16,
                 mix(kBounceGrey, pal::snow, 0.4f), 13);
}

void buildStuckRock(Library& lib) {
  // The landing: a ring of dust thrown out and clods flying, played once and gone.
  Symbol& hit = lib.define("stuckRockAnimation", 14);
  const Mesh* dust = dustPuff(lib, 21, 10, shade(pal::bone, 0.55f));
  for (int i = 0; i < 5; ++i) {
    const float dir = float(i - 2) * 0.5f;
    show(hit, dust, 1, 13,
         track(13, {{1, {.dx = dir * 4, .dy = 6, .scale = 0.4f, .alpha = 0.9f}, Ease::OutCubic},
                    {13, {.dx = dir * 26, .dy = 2 - std::abs(dir) * 4, .scale = 1.4f, .alpha = 0}}}));
  }
  Frame clod;
  clod.rim = false;
  clod.ink.fill(Path().polygon({{-1.5f, -1}, {1.5f, -1.5f}, {2, 1}, {-1, 1.5f}}));
  const Mesh* c = clod.addTo(lib);
  for (int i = 0; i < 4; ++i) {
    const float dx = (i % 2 ? 1 : -1) * (8 + 5 * float(i));
    show(hit, c, 1, 10,
         track(10, {{1, {.dy = 4}, Ease::OutSine}, {5, {.dx = dx * 0.6f, .dy = -10 - float(i) * 2}, Ease::InSine},
                    {10, {.dx = dx, .dy = 8, .angle = 180, .alpha = 0}}}));
  }
  hit.addStop(14);

  // The stone sunk in the ground, a lip of earth about it.
  Symbol& s = definePicture(lib, FoeKind::StuckRock);
  for (int variant = 0; variant < 2; ++variant) {
    Frame f = stoneFrame(9, 18, 0.3f, kFallGrey, variant == 1, false);
    show(s, f.addTo(lib), variant + 1, variant + 1);
    Frame lip;
    lip.ink.fill(Path().moveTo(-24, 10).quadTo(-18, 3, -12, 5).quadTo(0, 8, 13, 5).quadTo(19, 3, 25, 10).close());
    if (variant == 1) lip.accent(Path().moveTo(-24, 10).quadTo(-18, 3, -12, 5).quadTo(-16, 7, -24, 10).close(), pal::snow);
    show(s, lip.addTo(lib), variant + 1, variant + 1);
  }
  placeChild(s, lib, "stuckRockAnimation", "stuckRockAnimation", 0, 4, 1, 2, true, false);
  s.addStop(1);
  s.addStop(2);
}

void buildFallingRockCave(Library& lib) {
  // A jag of the ceiling: long and pointed below, broken flat above.
  Frame f;
  Path rock;
  rock.moveTo(-15, -16).lineTo(-6, -19).lineTo(4, -17).lineTo(15, -18).lineTo(13, -6).lineTo(8, 4)
      .lineTo(3, 15).lineTo(0, 16).lineTo(-4, 6).lineTo(-12, -2).close();
  rock = roughen(rock, 0.6f, 5, 77);
  f.inkColor = shade(kFallGrey, 0.55f);
  f.ink.fill(rock);
  f.accent(rock, Paint::linear({-10, -18}, {8, 14}, {{0, shade(kFallGrey, 1.1f)}, {1, shade(kFallGrey, 0.4f)}}));
  f.accentStroke(Path().moveTo(-6, -14).lineTo(-2, -4).lineTo(1, 8), {.width = 1}, withAlpha(shade(kFallGrey, 0.3f), 0.9f));
  Symbol& s = definePicture(lib, FoeKind::FallingRockCave);
  show(s, f.addTo(lib), 1, s.totalFrames());
  s.addStop(1);

  // The warning: grit and small stones trickling from the ceiling's crack about it.
  Symbol& sand = lib.define(std::string(kSandsOfTime), 12);
  Frame grain;
  grain.rim = false;
  grain.inkColor = shade(pal::bone, 0.6f);
  grain.ink.fill(Path().circle(0, 0, 1));
  const Mesh* g = grain.addTo(lib);
  Jitter j(5);
  for (int i = 0; i < 10; ++i) {
    const float x = j.range(-10, 10), offset = j.range(0, 1);
    std::vector<PlacementPose> t;
    for (int fr = 0; fr < 12; ++fr) {
      const float u = std::fmod(float(fr) / 12 + offset, 1.0f);
      t.push_back(poseAt(x + u * j.range(-1, 1), 16 + 70 * u * u, 1 - u * 0.8f, 0.6f + 0.8f * (i % 3 == 0)));
    }
    show(sand, g, 1, 12, std::move(t));
  }
  show(sand, dustPuff(lib, 9, 9, shade(pal::bone, 0.45f)), 1, 12,
       track(12, {{1, {.dy = 14, .scale = 0.8f, .alpha = 0.5f}}, {6, {.dy = 13, .scale = 1.1f, .alpha = 0.7f}},
                  {12, {.dy = 14, .scale = 0.8f, .alpha = 0.5f}}}));
}

void buildOre(Library& lib) {
  // Amber veins in a dark knuckle of the wall, a few crystals catching the light.
  Frame f;
  Path rock = roughen(Path().ellipse(0, 0, 18, 12), 1.2f, 6, 31);
  f.inkColor = shade(pal::nearHills, 0.9f);
  f.ink.fill(rock);
  f.under(Path().ellipse(0, 0, 26, 18), Paint::radial({0, 0}, 26, 18, {{0, withAlpha(pal::ore, 0.35f)}, {1, withAlpha(pal::ore, 0)}}));
  StrokeStyle vein;
  vein.width = 2;
  vein.endWidth = 0.6f;
  f.accentStroke(Path().moveTo(-14, 3).lineTo(-5, -1).lineTo(3, 2).lineTo(12, -5), vein, pal::ore);
  f.accentStroke(Path().moveTo(-5, -1).lineTo(-2, -8), vein, shade(pal::ore, 0.85f));
  f.accentStroke(Path().moveTo(3, 2).lineTo(6, 8), vein, shade(pal::ore, 0.85f));
  for (Vec2 c : {Vec2{-5, -1}, Vec2{12, -5}, Vec2{3, 2}})
    f.accent(Path().polygon({{c.x, c.y - 3}, {c.x + 2, c.y}, {c.x, c.y + 3}, {c.x - 2, c.y}}), shade(pal::ore, 1.25f));
  Symbol& s = definePicture(lib, FoeKind::Ore);
  show(s, f.addTo(lib), 1, 1);
}

// ---- the cave mouth ----------------------------------------------------------------------

// Teeth hanging from a rock mass (or rising from one, `up`), across `width`; each tooth's box
// becomes a part c1, c2, ... of the hidden box that the rules test.
void caveJaw(Library& lib, Symbol& jaw, const std::string& boxName, int teeth, bool up) {
  Jitter j(up ? 11 : 7);
  const float width = 130, dir = up ? -1 : 1;
  Path mass;
  const float root = 20 * dir;
  mass.moveTo(-6, -70 * dir);
  mass.lineTo(width + 6, -70 * dir).lineTo(width + 6, root);
  Symbol& box = lib.define(boxName, 1);
  const float step = width / float(teeth);
  std::vector<Path> flanks;
  for (int i = teeth - 1; i >= 0; --i) {
    const float x0 = step * float(i), x1 = x0 + step;
    const float len = j.range(70, 125) * (i == 0 || i == teeth - 1 ? 0.75f : 1);
    const float tip = root + dir * len, tx = (x0 + x1) / 2 + j.range(-4, 4);
    mass.lineTo(x1 - 1, root + dir * 6).lineTo(tx + 2, tip - dir * 8).lineTo(tx, tip).lineTo(tx - 2.5f, tip - dir * 10)
        .lineTo(x0 + 1, root + dir * 4);
    // Both flanks of the tooth catch a thin rim of light, so the teeth read against the dark
    // of the cave behind them.
    flanks.push_back(Path().moveTo(x1 - 2, root + dir * 8).lineTo(tx + 1, tip - dir * 4));
    flanks.push_back(Path().moveTo(x0 + 2, root + dir * 7).lineTo(tx - 1, tip - dir * 6));
    // The tooth's box, a little inside its outline: it is a deadly area.
    const float top = up ? tip + 4 : root, h = len - 4;
    const std::string part = "c" + std::to_string(i + 1);
    hitBoxSymbol(lib, boxName + "_" + part, Rect{x0 + step * 0.2f, top, step * 0.6f, h});
    placeChild(box, lib, part, boxName + "_" + part, 0, 0, 1, 1);
  }
  mass.lineTo(-6, root).close();
  Path rock = roughen(mass, 1.4f, 9, up ? 3 : 4);
  Frame f;
  f.inkColor = shade(pal::nearHills, 0.7f);
  f.ink.fill(rock);
  f.rim = up;
  f.accent(rock, Paint::linear({0, -70 * dir}, {0, root + dir * 120},
                               {{0, withAlpha(pal::violet, 0)}, {1, withAlpha(mix(pal::violet, pal::farHills, 0.5f), 0.35f)}}));
  const Color edge = mix(pal::bone, pal::violet, 0.45f);
  for (size_t i = 0; i < flanks.size(); ++i)
    f.accentStroke(flanks[i], {.width = 1.4f, .endWidth = 0.4f}, withAlpha(edge, i % 2 == 0 ? 0.6f : 0.35f));
  show(jaw, f.addTo(lib), 1, 1);
  placeChild(jaw, lib, boxName, boxName, 0, 0, 1, 1, false);
}

void buildCaveEntrance(Library& lib) {
  Symbol& top = lib.define("topCaveEntrance", 1);
  caveJaw(lib, top, "specificBox1", 6, false);
  Symbol& bottom = lib.define("bottomCaveEntrance", 1);
  caveJaw(lib, bottom, "specificBox2", 5, true);
  Symbol& s = definePicture(lib, FoeKind::CaveEntrance);
  placeChild(s, lib, "topCaveEntrance", "topCaveEntrance", 0, 0, 1, 1);
  placeChild(s, lib, "bottomCaveEntrance", "bottomCaveEntrance", 0, 420, 1, 1);
  s.addStop(1);
}

}  // namespace

void buildStones(Library& lib) {
  buildTree(lib);
  buildRoundRock(lib);
  buildBouncyRock(lib);
  buildStuckRock(lib);
  buildFallingRockCave(lib);
  buildOre(lib);
  buildCaveEntrance(lib);
}

}  // namespace dusk::art::foes
