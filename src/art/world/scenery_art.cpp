// Scenery that stands on the ground: mountains with goat ledges, villages, ruins, the ledges
// themselves and the jousting tent and flags. A background piece's origin is 80 px above its
// platform's surface, at the platform's middle.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/stroke.h"
#include "art/world/world_art.h"
#include "art/world/world_kit.h"

namespace dusk::art {

namespace {

using namespace world;

constexpr float kGround = 90;  // the piece's foot, just under its platform's surface
// Widths of the six variants of a run; wider platforms take the later ones.
constexpr std::array<float, 6> kVariantWidth{520, 580, 620, 660, 690, 740};

const Color kPieceColor = mix(pal::nearHills, pal::playPlane, 0.35f);
const Color kWindow = withAlpha(pal::amber, 0.9f);

// Top to foot: a little of the mid hills' colour at the top, the piece's own dark lower down,
// and a warm haze where it meets the ground line (80 px below the origin), as the hills behind.
Paint pieceFill(float top) {
  const float span = kGround - top;
  auto at = [&](float y) { return std::clamp((y - top) / span, 0.0f, 1.0f); };
  return Paint::linear({0, top}, {0, kGround},
                       {{0, mix(kPieceColor, pal::midHills, 0.35f)},
                        {at(-10), kPieceColor},
                        {at(72), mix(kPieceColor, pal::crimson, 0.45f)},
                        {1, mix(kPieceColor, pal::crimson, 0.45f)}});
}

// A massif: broad shoulders, a few peaks, a body wide enough to hold the ledge box.
const Mesh* mountainMesh(Library& lib, int variant) {
  const float half = kVariantWidth[variant] / 2;
  const auto seed = static_cast<uint32_t>(301 + variant * 17);
  Jitter j(seed);
  Path p;
  p.moveTo(-half, kGround);
  const int steps = 48;
  const float peakAt = j.range(-0.3f, 0.3f);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;  // 0..1 across
    const float x = -half + t * 2 * half;
    const float u = t * 2 - 1;
    const float shoulder = 1 - std::pow(std::abs(u), 3.0f);
    const float peak = std::exp(-std::pow((u - peakAt) * 3.2f, 2.0f));
    const float h = 60 + 100 * shoulder + 45 * peak + 12 * fractalNoise1(seed, x / 45.0f, 3);
    p.lineTo(x, kGround - std::max(h * std::min(1.0f, (1 - std::abs(u)) * 6), 0.0f));
  }
  p.lineTo(half, kGround).close();
  Picture pic;
  pic.fill(p, pieceFill(-150));
  // Strata: faint darker bands that follow the slope.
  StrokeStyle seam;
  seam.width = 1.2f;
  for (int i = 0; i < 5; ++i) {
    Path s;
    const float y = -70 + i * 26.0f;
    const float span = half * (0.45f + 0.1f * i);
    s.moveTo(-span, y + 10);
    s.quadTo(0, y - 8, span, y + 12);
    pic.stroke(s, seam, withAlpha(shade(kPieceColor, 0.6f), 0.7f));
  }
  addRimLight(pic, p, rim(0.7f, 1.6f));
  return pic.addTo(lib);
}

// The low rise a village or ruin stands on.
const Mesh* moundMesh(Library& lib, int variant, uint32_t seed) {
  const float half = kVariantWidth[variant] / 2;
  Path p;
  p.moveTo(-half, kGround);
  for (float x = -half; x <= half; x += 10) {
    const float u = x / half;
    p.lineTo(x, kGround - 18 * (1 - u * u) - 4 * noise1(seed, x / 30.0f));
  }
  p.lineTo(half, kGround).close();
  Picture pic;
  pic.fill(p, pieceFill(60));
  addRimLight(pic, p, rim(0.5f));
  return pic.addTo(lib);
}

// Houses: origin at the left end of the roof line; a figure can stand at x 75 on look 1.
const Mesh* houseMesh(Library& lib, int look) {
  Picture pic;
  const float wall = kGround;  // from the roof line to the foot
  Path body;
  switch (look) {
    case 1:  // a flat-roofed house with a gabled end
      body.moveTo(0, wall).lineTo(0, 0).lineTo(20, -34).lineTo(42, 0).lineTo(100, 0)
          .lineTo(100, wall).close();
      break;
    case 2:  // a burnt-out shell
      body.moveTo(4, wall).lineTo(4, 10).lineTo(18, -10).lineTo(30, 14).lineTo(52, 6)
          .lineTo(70, 30).lineTo(92, 24).lineTo(92, wall).close();
      break;
    case 3:  // a tall gable
      body.moveTo(8, wall).lineTo(8, 4).lineTo(50, -46).lineTo(92, 4).lineTo(92, wall).close();
      break;
    case 4:  // a chapel with a bell tower
      body.moveTo(0, wall).lineTo(0, 10).lineTo(34, -20).lineTo(60, 10).lineTo(60, wall);
      body.moveTo(62, wall).lineTo(62, -30).lineTo(74, -52).lineTo(86, -30).lineTo(86, wall)
          .close();
      break;
    case 5:  // a low cottage
      body.moveTo(4, wall).lineTo(4, 24).lineTo(48, -6).lineTo(96, 24).lineTo(96, wall).close();
      break;
    case 6:  // a barn with a hipped roof
      body.moveTo(0, wall).lineTo(0, 12).lineTo(22, -14).lineTo(78, -14).lineTo(100, 12)
          .lineTo(100, wall).close();
      break;
    default:  // a watch house
      body.moveTo(14, wall).lineTo(14, -8).lineTo(8, -8).lineTo(30, -40).lineTo(52, -8)
          .lineTo(46, -8).lineTo(46, 20).lineTo(90, 20).lineTo(90, wall).close();
      break;
  }
  pic.fill(body, pieceFill(-50));
  if (look != 2) {
    Jitter j(static_cast<uint32_t>(look * 97));
    for (int i = 0; i < 3; ++i) {
      const float x = 16 + i * 26.0f + j.range(-3, 3), y = 36 + j.range(-4, 10);
      if (j.unit() < 0.7f) pic.fill(Path().rect(x, y, 8, 11), kWindow);
    }
  } else {
    pic.fill(Path().rect(30, 44, 10, 14), withAlpha(pal::crimson, 0.5f));
  }
  // A chimney's thin smoke on the lived-in houses.
  if (look == 1 || look == 5) {
    StrokeStyle smoke;
    smoke.width = 3;
    smoke.endWidth = 8;
    Path s;
    s.moveTo(80, -2).cubicTo(76, -18, 90, -26, 84, -44);
    pic.stroke(s, smoke, withAlpha(pal::farHills, 0.35f));
  }
  addRimLight(pic, body, rim(0.75f));
  return pic.addTo(lib);
}

// Ruins: origin at the left end of the wall top; look 1 is a walkable wall.
const Mesh* ruinMesh(Library& lib, int look) {
  Picture pic;
  Path p;
  switch (look) {
    case 1:
      p.moveTo(0, kGround).lineTo(0, 0).lineTo(20, 0).lineTo(20, -6).lineTo(34, -6).lineTo(34, 0)
          .lineTo(76, 0).lineTo(76, -6).lineTo(90, -6).lineTo(90, 0).lineTo(110, 0)
          .lineTo(110, kGround).close();
      break;
    case 2:  // a broken arch
      p.moveTo(0, kGround).lineTo(0, -30).lineTo(16, -40).lineTo(24, -20)
          .lineTo(24, kGround - 10).quadTo(55, kGround - 70, 86, kGround - 10)
          .lineTo(86, 10).lineTo(100, -4).lineTo(110, 20).lineTo(110, kGround).close();
      break;
    case 3:  // column stubs
      for (int i = 0; i < 3; ++i) {
        const float x = 8 + i * 36.0f, top = 10.0f + (i % 2) * 34 - i * 6;
        p.rect(x, top, 18, kGround - top);
        p.rect(x - 3, top - 5, 24, 6);
      }
      break;
    case 4:  // a ruined tower
      p.moveTo(14, kGround).lineTo(14, -50).lineTo(26, -58).lineTo(36, -44).lineTo(48, -64)
          .lineTo(60, -40).lineTo(60, kGround).close();
      p.moveTo(60, kGround).lineTo(60, 30).lineTo(100, 42).lineTo(104, kGround).close();
      break;
    default:  // a toppled wall
      p.moveTo(0, kGround).lineTo(4, 26).lineTo(30, 18).lineTo(48, 34).lineTo(74, 40)
          .lineTo(104, 56).lineTo(110, kGround).close();
      break;
  }
  pic.fill(p, pieceFill(-40));
  addRimLight(pic, p, rim(0.75f));
  return pic.addTo(lib);
}

void defineLookSymbol(Library& lib, const std::string& name, int looks,
                      const Mesh* (*mesh)(Library&, int)) {
  Symbol* s = defineNew(lib, name, looks);
  if (!s) return;
  for (int f = 1; f <= looks; ++f) placeShape(*s, mesh(lib, f), f, f);
  stopEveryFrame(*s);
}

// A stone ledge, its top at y 0: for a goat on a mountain (either look) or for an archer on a
// cave's wall (always the second). The first is grassy; the second bare rock, broken underneath
// into a few hanging points like the cave's ceiling, so a cave shows no grass.
const Mesh* ledgeMesh(Library& lib, int look) {
  Path p;
  if (look == 1) {
    p.moveTo(-24, 0).lineTo(24, 0).lineTo(18, 6).lineTo(6, 14).lineTo(-8, 12).lineTo(-20, 6)
        .close();
  } else {
    p.moveTo(-24, 0).lineTo(-10, -1.5f).lineTo(8, -0.8f).lineTo(24, 0).lineTo(20, 5)
        .lineTo(14, 7).lineTo(11, 15).lineTo(8, 8).lineTo(2, 10).lineTo(-1, 19).lineTo(-4, 10)
        .lineTo(-11, 10).lineTo(-14, 14).lineTo(-16, 7).lineTo(-21, 4).close();
    p = roughen(p, 0.5f, 5, 77);
  }
  Picture pic;
  pic.fill(p, mix(kPieceColor, pal::midHills, 0.6f));
  if (look == 1) {
    Path tuft;
    for (float x = -20; x < -6; x += 3) tuft.moveTo(x, 1).lineTo(x + 1.5f, -7).lineTo(x + 3, 1);
    pic.fill(tuft, shade(pal::grassTint, 1.2f));
  } else {
    // A seam along the slab and a cold glint on its broken points.
    StrokeStyle seam;
    seam.width = 1;
    seam.endWidth = 0.4f;
    pic.stroke(Path().moveTo(-18, 3.5f).lineTo(-6, 4.5f).lineTo(6, 3.8f).lineTo(16, 4.6f), seam,
               withAlpha(shade(pal::playPlane, 0.6f), 0.7f));
    StrokeStyle glint;
    glint.width = 0.8f;
    glint.endWidth = 0.2f;
    for (const auto& [x0, y0, x1, y1] : {std::array<float, 4>{-2.6f, 11, -1.3f, 17},
                                         std::array<float, 4>{9, 9, 10.5f, 13.5f}})
      pic.stroke(Path().moveTo(x0, y0).lineTo(x1, y1), glint,
                 withAlpha(mix(pal::deathGlow, pal::violet, 0.45f), 0.4f));
  }
  addRimLight(pic, p, rim(0.85f, 1.4f));
  return pic.addTo(lib);
}

void defineBackgroundPiece(Library& lib) {
  Symbol* s = defineNew(lib, "landscapeBackgroundMountainLIB", 18);
  if (!s) return;
  s->addLabel("firstMountain", 1);
  s->addLabel("firstPeasantVillage", 7);
  for (int i = 2; i <= 6; ++i) s->addLabel("peasantVillage" + std::to_string(i), 6 + i);
  s->addLabel("firstRuin", 13);
  for (int i = 2; i <= 6; ++i) s->addLabel("ruins" + std::to_string(i), 12 + i);
  const Symbol* house = lib.find("villageHouse");
  const Symbol* ruin = lib.find("ruinPiece");
  const Symbol* marker = lib.find("mountainAccessoryBeacon");
  constexpr std::array<int, 6> houses{3, 4, 4, 5, 6, 7};
  constexpr std::array<int, 6> ruins{3, 3, 3, 4, 4, 5};
  for (int v = 0; v < 6; ++v) {
    const float half = kVariantWidth[v] / 2;
    // Mountains.
    const int mf = 1 + v;
    placeShape(*s, mountainMesh(lib, v), mf, mf);
    // Villages: houses spread evenly, a step apart in height for a little depth.
    const int vf = 7 + v;
    placeShape(*s, moundMesh(lib, v, 900 + v), vf, vf);
    const float houseStep = (2 * half - 110) / std::max(1, houses[v] - 1);
    for (int h = 0; h < houses[v]; ++h)
      placeChild(*s, "village" + std::to_string(h + 1), house, -half + 5 + h * houseStep,
                 (h % 2) * 4.0f, vf, vf);
    // Ruins.
    const int rf = 13 + v;
    placeShape(*s, moundMesh(lib, v, 1300 + v), rf, rf);
    const float ruinStep = (2 * half - 120) / std::max(1, ruins[v] - 1);
    for (int r = 0; r < ruins[v]; ++r)
      placeChild(*s, "ruin" + std::to_string(r + 1), ruin, -half + 5 + r * ruinStep,
                 (r % 2) * 6.0f, rf, rf);
    // The box the goat ledges are scattered in, inside the massif's body.
    for (int f : {mf, vf, rf}) {
      placeChild(*s, "mountainAccessoryLowerLeftBeacon", marker, -half + 100, 20, f, f, false);
      placeChild(*s, "mountainAccessoryUpperRightBeacon", marker, half - 100, -40, f, f, false);
    }
  }
  stopEveryFrame(*s);
}

// Flags on poles 15 px under their origin's surface line, in the knight's colours.
const Mesh* flagsMesh(Library& lib) {
  Picture pic;
  const float foot = -15;
  StrokeStyle pole;
  pole.width = 3;
  pole.cap = LineCap::Butt;
  for (int i = 0; i < 3; ++i) {
    const float x = i * 150.0f;
    const float top = foot - 150 + (i % 2) * 22;
    pic.stroke(Path().moveTo(x, foot + 18).lineTo(x, top), pole, shade(pal::knightGold, 0.4f));
    pic.fill(Path().circle(x, top - 3, 3.5f), pal::knightGold);
    Path banner;
    banner.moveTo(x + 1, top + 4).cubicTo(x + 30, top - 4, x + 50, top + 14, x + 78, top + 10)
        .lineTo(x + 64, top + 20).lineTo(x + 80, top + 32)
        .cubicTo(x + 52, top + 34, x + 30, top + 22, x + 1, top + 32).close();
    pic.fill(banner, Paint::linear({x, top}, {x + 80, top + 30},
                                   {{0, pal::knightRed}, {1, shade(pal::knightRed, 0.6f)}}));
    Path stripe;
    stripe.moveTo(x + 1, top + 15).cubicTo(x + 30, top + 8, x + 50, top + 24, x + 70, top + 20)
        .lineTo(x + 70, top + 24).cubicTo(x + 50, top + 28, x + 30, top + 14, x + 1, top + 21)
        .close();
    pic.fill(stripe, pal::knightGold);
    addRimLight(pic, banner, rim(0.6f, 1.0f));
  }
  return pic.addTo(lib);
}

// A striped pavilion whose foot is 60 px above its origin.
const Mesh* tentMesh(Library& lib) {
  Picture pic;
  const float foot = -60;
  Path tent;
  tent.moveTo(-10, foot).lineTo(8, foot - 62).lineTo(50, foot - 100).lineTo(92, foot - 62)
      .lineTo(110, foot).close();
  pic.fill(tent, shade(pal::knightRed, 0.75f));
  for (int i = 0; i < 4; ++i) {
    const float x0 = 8 + i * 21.0f;
    Path st;
    st.moveTo(50, foot - 100).lineTo(x0, foot - 62).lineTo(x0 - 4 - i * 0.5f, foot)
        .lineTo(x0 + 9, foot).lineTo(x0 + 10, foot - 62).close();
    pic.fill(st, withAlpha(pal::knightGold, 0.8f));
  }
  Path door;
  door.moveTo(38, foot).lineTo(50, foot - 40).lineTo(62, foot).close();
  pic.fill(door, shade(pal::playPlane, 0.8f));
  StrokeStyle pole;
  pole.width = 2;
  pic.stroke(Path().moveTo(50, foot - 100).lineTo(50, foot - 122), pole, pal::knightGold);
  Path pennant;
  pennant.moveTo(51, foot - 122).lineTo(74, foot - 117).lineTo(51, foot - 111).close();
  pic.fill(pennant, pal::knightRed);
  addRimLight(pic, tent, rim(0.8f));
  return pic.addTo(lib);
}

void definePictureSymbol(Library& lib, const std::string& name, const Mesh* mesh) {
  Symbol* s = defineNew(lib, name, 1);
  if (!s) return;
  placeShape(*s, mesh, 1, 1);
  stopEveryFrame(*s);
}

}  // namespace

void buildSceneryArt(Library& lib) {
  defineLookSymbol(lib, "villageHouse", 7, houseMesh);
  defineLookSymbol(lib, "ruinPiece", 5, ruinMesh);
  defineLookSymbol(lib, "landScapeMountainAccessoryLIB", 2, ledgeMesh);
  if (Symbol* m = defineNew(lib, "mountainAccessoryBeacon", 1)) {
    Picture pic;
    pic.fill(Path().rect(-4, -4, 8, 8), withAlpha(pal::crimson, 0.8f));
    placeShape(*m, pic.addTo(lib), 1, 1);
    stopEveryFrame(*m);
  }
  defineBackgroundPiece(lib);
  if (!lib.find("joustFlags")) definePictureSymbol(lib, "joustFlags", flagsMesh(lib));
  if (!lib.find("joustTent")) definePictureSymbol(lib, "joustTent", tentMesh(lib));
}

}  // namespace dusk::art
