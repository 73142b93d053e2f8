#include "art/shell/intro_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/noise.h"
#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/rim_light.h"
#include "art/figures.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;

constexpr float kW = shell::kStageW, kH = shell::kStageH;

using shell::glow;
using shell::pen;

// ---------------------------------------------------------------------------------------------
// Shared scenery.

Path hillLine(float baseY, float amplitude, float wavelength, uint32_t seed, float x0 = -10,
              float x1 = kW + 10) {
  Path p;
  p.moveTo(x0, kH + 10);
  for (float x = x0; x <= x1; x += 6) p.lineTo(x, baseY + amplitude * fractalNoise1(seed, x / wavelength, 4));
  p.lineTo(x1, kH + 10).close();
  return p;
}

void skyGradient(Picture& pic, float width, std::vector<GradientStop> stops) {
  pic.fill(Path().rect(-10, -10, width + 20, kH + 20), Paint::linear({0, 0}, {0, kH}, std::move(stops)));
}

void stars(Picture& pic, uint64_t seed, int count, float width, float depth) {
  Jitter j(seed);
  for (int i = 0; i < count; ++i) {
    const float x = j.range(0, width), y = depth * j.unit() * j.unit(), r = j.range(0.5f, 1.3f);
    pic.fill(Path().circle(x, y, r), withAlpha(pal::bone, j.range(0.3f, 0.85f)));
  }
}

void cloudStreak(Picture& pic, float cx, float cy, float rx, float ry, Color color) {
  pic.fill(Path().ellipse(cx, cy, rx, ry),
           Paint::radial({cx, cy}, rx, ry, {{0, color}, {0.7f, withAlpha(color, color.a / 510.0f)},
                                            {1, withAlpha(color, 0)}}));
}

// The dark band under each page's line of text.
void textBand(Picture& pic) {
  pic.fill(Path().rect(0, 380, kW, 100), Paint::linear({0, 380}, {0, kH},
                                                       {{0, withAlpha(pal::night, 0)},
                                                        {0.45f, withAlpha(pal::night, 0.72f)},
                                                        {1, withAlpha(pal::night, 0.9f)}}));
}

void placeLine(Symbol& s, const std::string& line, int first, int last, std::vector<PlacementPose> track = {}) {
  shell::placeText(s, "", line, shell::textStyle(FontFace::Body, 25, pal::bone),
                   Rect::of(30, 424, 610, 40), first, last, std::move(track));
}

// Glowing eyes in a hood.
void eyes(Picture& pic, Vec2 c, float scale) {
  glow(pic, c, 12 * scale, pal::deathGlow, 0.45f);
  for (float dx : {-2.6f, 2.6f}) pic.fill(Path().ellipse(c.x + dx * scale, c.y, 1.3f * scale, 1.0f * scale), pal::deathGlow);
}

// The lance's head, pale, with Death's glow about it.
void glowingLanceHead(Picture& pic, Vec2 from, Vec2 to, float length, float width) {
  const float dx = to.x - from.x, dy = to.y - from.y, l = std::hypot(dx, dy);
  const Vec2 mid{to.x + dx / l * length * 0.45f, to.y + dy / l * length * 0.45f};
  glow(pic, mid, length * 1.1f, pal::deathGlow, 0.4f);
  pic.fill(figures::lanceHead(from, to, length, width), Paint::linear(to, {to.x + dx / l * length, to.y + dy / l * length},
                                                                   {{0, shade(pal::bone, 0.8f)}, {1, pal::deathGlow}}));
}

// Bone fingers curled about a shaft at `hand`: three thin knuckles of differing length with the
// dark of the shaft between them, so the grip reads as fingers and not as one pale patch.
void boneGrip(Picture& pic, Vec2 hand, float k) {
  const float lengths[] = {5.4f, 6.2f, 4.6f};
  for (int i = 0; i < 3; ++i) {
    const float y = hand.y - 4 * k + i * 3 * k, x = hand.x - 2.6f * k + i * 0.4f * k;
    pic.fill(Path().roundedRect(x, y, lengths[i] * k, 1.7f * k, 0.85f * k), shade(pal::bone, 0.72f));
  }
}

RimLightStyle rim(Color color, float width, float minUp = 0.35f) {
  RimLightStyle r;
  r.color = color;
  r.width = width;
  r.minUp = minUp;
  return r;
}

// ---------------------------------------------------------------------------------------------
// Page one: Death wakes at dusk among the graves and takes its dark horse by the bridle.

float graveHill(float x) {
  const float u = (x - 380) / 300;
  return 398 - 20 * std::exp(-u * u) + 4 * fractalNoise1(71, x / 90, 3);
}

Path groundOf(float (*height)(float), float x0, float x1) {
  Path p;
  p.moveTo(x0, kH + 10);
  for (float x = x0; x <= x1; x += 5) p.lineTo(x, height(x));
  p.lineTo(x1, kH + 10).close();
  return p;
}

const Mesh* pageOne(Library& lib) {
  Picture pic;
  skyGradient(pic, kW, {{0, pal::night}, {0.38f, pal::violet}, {0.66f, shade(pal::crimson, 0.9f)},
                        {0.8f, pal::amber}, {1, mix(pal::amber, pal::lightning, 0.4f)}});
  stars(pic, 0xd05c, 70, kW, 190);
  // The setting sun, low behind the hills, and its light.
  const Vec2 sun{250, 326};
  glow(pic, sun, 300, pal::amber, 0.45f);
  pic.fill(Path().circle(sun.x, sun.y, 62), Paint::radial(sun, 62, {{0, pal::lightning}, {0.75f, mix(pal::lightning, pal::amber, 0.6f)},
                                                                     {1, pal::amber}}));
  cloudStreak(pic, 220, 300, 190, 5, withAlpha(pal::crimson, 0.55f));
  cloudStreak(pic, 330, 282, 140, 4, withAlpha(pal::violet, 0.45f));
  cloudStreak(pic, 600, 250, 220, 6, withAlpha(pal::crimson, 0.35f));
  cloudStreak(pic, 120, 236, 130, 4, withAlpha(pal::crimson, 0.3f));

  pic.fill(hillLine(338, 22, 170, 3), mix(pal::farHills, pal::crimson, 0.2f));
  pic.fill(hillLine(366, 18, 120, 5), pal::midHills);
  // A far chapel on the middle hills.
  {
    const Color c = shade(pal::midHills, 0.92f);
    pic.fill(Path().rect(96, 344, 34, 26).rect(122, 324, 12, 46), c);
    pic.fill(Path().polygon({{120, 324}, {128, 306}, {136, 324}}), c);
    pic.fill(Path().polygon({{92, 346}, {113, 332}, {134, 346}}), c);
  }

  const Color ink = pal::playPlane;
  const Path ground = groundOf(graveHill, -10, kW + 10);
  pic.fill(ground, Paint::linear({0, 380}, {0, kH}, {{0, shade(pal::nearHills, 0.75f)}, {1, ink}}));
  addRimLight(pic, ground, rim(withAlpha(pal::amber, 0.7f), 1.6f));

  // The graves: stones and crosses on either side.
  struct Grave {
    float x;
    int kind;  // 0 stone, 1 cross
    float w, h, lean;
  };
  const Grave graves[] = {{34, 1, 22, 40, -8}, {78, 0, 20, 30, 4},   {122, 1, 18, 34, 6},  {160, 0, 24, 24, -10},
                          {196, 1, 16, 28, -4}, {628, 0, 18, 26, 6},  {668, 1, 20, 36, 8},  {760, 0, 22, 30, -6}};
  for (const Grave& g : graves) {
    const float y = graveHill(g.x) + 3;
    Path p = g.kind ? figures::graveCross(g.w, g.h, g.lean) : figures::tombstone(g.w, g.h).transformed(Affine::rotate(g.lean));
    p.transform(Affine::translate(g.x, y));
    pic.fill(p, shade(pal::nearHills, 0.6f));
    addRimLight(pic, p, rim(withAlpha(pal::amber, 0.55f), 1.2f, 0.2f));
  }
  // The open grave Death has left: a slab knocked aside and the earth thrown up.
  {
    const float x = 230, y = graveHill(x);
    pic.fill(Path().ellipse(x, y + 2, 34, 7), shade(pal::nearHills, 0.5f));
    Path slab = Path().rect(-16, -6, 32, 6).transformed(Affine::translate(x + 30, y + 1) * Affine::rotate(-16));
    pic.fill(slab, shade(pal::midHills, 0.7f));
    addRimLight(pic, slab, rim(withAlpha(pal::amber, 0.6f), 1.2f));
  }

  // A bare tree leans over the graves on the right.
  {
    const Path tree = figures::bareTree(17, 230).transformed(Affine::translate(712, graveHill(712) + 2));
    pic.fill(tree, ink);
    addRimLight(pic, tree, rim(withAlpha(pal::crimson, 0.7f), 1.1f, 0.5f));
  }

  // The horse, facing Death: near black as it gallops through the whole game, its far side
  // catching a little violet, its outline lit from the sunset on its left.
  const float horseX = 508, scale = 1.2f;
  const figures::HorseLegs stand = figures::standingHorse();
  {
    const Affine m = Affine::translate(horseX, graveHill(horseX) + 1) * Affine::scale(-scale, scale);
    const Path body = figures::horse(stand).transformed(m);
    pic.fill(Path().ellipse(horseX, graveHill(horseX) + 2, 90, 5), withAlpha(pal::playPlane, 0.6f));
    pic.fill(body, Paint::linear({horseX - 140, 0}, {horseX + 100, 0},
                                 {{0, mix(pal::playPlane, pal::violet, 0.35f)}, {0.55f, pal::playPlane},
                                  {1, shade(pal::playPlane, 0.8f)}}));
    addRimLight(pic, body, rim(withAlpha(pal::amber, 0.85f), 1.5f, 0.2f));
    // Shade under the belly, the saddle with its red cloth, the eye.
    pic.setTransform(m);
    // A black saddle cloth hanging down the flank, edged in red, the saddle on it.
    Path cloth;
    cloth.moveTo(-26, -101).cubicTo(-10, -99, 12, -99, 26, -103).lineTo(28, -74).lineTo(20, -70).lineTo(12, -75)
        .lineTo(4, -69).lineTo(-4, -75).lineTo(-12, -69).lineTo(-20, -74).lineTo(-27, -71).close();
    pic.fill(cloth, pal::nearHills);
    pic.stroke(Path().moveTo(28, -74).lineTo(20, -70).lineTo(12, -75).lineTo(4, -69).lineTo(-4, -75).lineTo(-12, -69)
                   .lineTo(-20, -74).lineTo(-27, -71),
               pen(1.6f), pal::crimson);
    pic.fill(Path().moveTo(-20, -100).cubicTo(-14, -112, -6, -104, 4, -103).cubicTo(12, -103, 18, -110, 22, -104)
                 .cubicTo(14, -96, -12, -95, -20, -100).close(),
             pal::playPlane);
    pic.stroke(Path().moveTo(2, -96).lineTo(4, -62), pen(1.4f), pal::playPlane);
    pic.fill(Path().roundedRect(0, -62, 9, 4, 1.5f), pal::playPlane);
    const Vec2 eye = figures::horseEye(stand);
    pic.fill(Path().ellipse(eye.x, eye.y, 2.4f, 1.8f), withAlpha(pal::crimson, 0.9f));
    // Bridle: a strap across the face and the rein to Death's hand.
    pic.stroke(Path().moveTo(86, -144).cubicTo(94, -128, 100, -118, 106, -110), pen(1.5f), shade(pal::knightGold, 0.5f));
    pic.setTransform(Affine{});
  }

  // Death, risen, the lance in one hand and the rein in the other.
  {
    const float x = 298, y = graveHill(x) + 1, k = 1.22f;
    const Affine m = Affine::translate(x, y) * Affine::scale(k, k);
    const Vec2 hand = m.apply(figures::deathStandingHand());
    const Vec2 foot{hand.x - 10, y + 2}, top{hand.x + 6, y - 236};
    pic.fill(figures::lanceShaft(foot, top, 4.5f), ink);
    glowingLanceHead(pic, foot, top, 30, 6);
    const Path body = figures::deathStanding().transformed(m);
    pic.fill(body, ink);
    addRimLight(pic, body, rim(withAlpha(pal::amber, 0.85f), 1.6f, -0.1f));
    // Bone fingers about the shaft, the rein running to the bridle.
    boneGrip(pic, hand, k);
    const Vec2 bit{horseX - 106 * scale, graveHill(horseX) + 1 - 110 * scale};
    pic.stroke(Path().moveTo(hand.x + 2, hand.y + 4).quadTo((hand.x + bit.x) / 2, hand.y + 26, bit.x, bit.y), pen(1.5f),
               shade(pal::nearHills, 0.8f));
    eyes(pic, m.apply(figures::deathStandingEyes()), k);
  }
  textBand(pic);
  return pic.addTo(lib);
}

// ---------------------------------------------------------------------------------------------
// Page two: the living lands under a red sky. Its layers pan at their own speeds.

struct Layers {
  const Mesh* sky;
  const Mesh* far;
  const Mesh* mid;
  const Mesh* crows;
  const Mesh* near;
  const Mesh* band;
};

constexpr float kPageWidth = 920;

float roadLine(float x) { return 410 + 6 * fractalNoise1(91, x / 160, 3); }

Layers pageTwo(Library& lib) {
  Layers out{};
  {
    Picture pic;
    skyGradient(pic, kW, {{0, mix(pal::night, pal::knightRed, 0.35f)}, {0.35f, pal::knightRed},
                          {0.62f, pal::crimson}, {0.85f, mix(pal::crimson, pal::amber, 0.7f)}, {1, pal::amber}});
    stars(pic, 0x2ed, 24, kW, 90);
    const Vec2 sun{560, 292};
    glow(pic, sun, 260, mix(pal::crimson, pal::amber, 0.6f), 0.55f);
    pic.fill(Path().circle(sun.x, sun.y, 76), Paint::radial(sun, 76, {{0, mix(pal::amber, pal::lightning, 0.3f)},
                                                                       {0.7f, mix(pal::crimson, pal::amber, 0.55f)},
                                                                       {1, pal::crimson}}));
    cloudStreak(pic, 520, 268, 230, 7, withAlpha(pal::knightRed, 0.6f));
    cloudStreak(pic, 640, 308, 180, 5, withAlpha(pal::knightRed, 0.5f));
    cloudStreak(pic, 180, 200, 200, 8, withAlpha(pal::knightRed, 0.45f));
    cloudStreak(pic, 300, 150, 150, 5, withAlpha(pal::violet, 0.4f));
    out.sky = pic.addTo(lib);
  }
  {
    // Far hills with a walled town and a castle on the heights.
    Picture pic;
    const Color hill = mix(pal::farHills, pal::knightRed, 0.28f), keep = shade(hill, 0.88f);
    pic.fill(hillLine(330, 20, 160, 41, -10, kPageWidth), hill);
    const float base = 326;
    pic.fill(Path().rect(600, base - 40, 110, 42).rect(612, base - 78, 22, 80).rect(676, base - 66, 20, 70), keep);
    for (float x : {600.0f, 616.0f, 632.0f, 648.0f, 664.0f, 680.0f, 696.0f})
      pic.fill(Path().rect(x, base - 46, 9, 7), keep);
    pic.fill(Path().polygon({{608, base - 78}, {623, base - 106}, {638, base - 78}}), keep);
    pic.fill(Path().polygon({{672, base - 66}, {686, base - 90}, {700, base - 66}}), keep);
    pic.stroke(Path().moveTo(623, base - 106).lineTo(623, base - 120), pen(1.4f), keep);
    pic.fill(Path().polygon({{623, base - 120}, {636, base - 116}, {623, base - 112}}), pal::knightRed);
    for (int i = 0; i < 7; ++i) {  // the town's roofs
      const float x = 150 + i * 26, y = base + 4 - (i % 3) * 5;
      pic.fill(Path().polygon({{x, y}, {x + 11, y - 14}, {x + 22, y}}).rect(x + 2, y, 18, 10), keep);
    }
    pic.fill(Path().rect(238, base - 48, 10, 50), keep);
    pic.fill(Path().polygon({{236, base - 48}, {243, base - 72}, {250, base - 48}}), keep);
    out.far = pic.addTo(lib);
  }
  {
    Picture pic;
    const Path hills = hillLine(362, 16, 120, 43, -10, kPageWidth);
    pic.fill(hills, mix(pal::midHills, pal::knightRed, 0.15f));
    addRimLight(pic, hills, rim(withAlpha(pal::crimson, 0.6f), 1.2f));
    // A gallows on a knoll and a few far trees.
    const Color c = shade(pal::midHills, 0.8f);
    pic.stroke(Path().moveTo(420, 362).lineTo(420, 320).lineTo(446, 320), pen(3), c);
    pic.stroke(Path().moveTo(420, 330).lineTo(430, 320), pen(2), c);
    pic.stroke(Path().moveTo(444, 320).lineTo(444, 330), pen(1), c);
    for (float x : {90.0f, 300.0f, 780.0f, 840.0f})
      pic.fill(figures::bareTree(static_cast<uint32_t>(x), 60).transformed(Affine::translate(x, 360)), c);
    out.mid = pic.addTo(lib);
  }
  {
    Picture pic;
    // Wings well up or well down, never level (level wings on a long body read as a jet), and
    // each bird banking its own way.
    struct Bird {
      float x, y, k, phase, bank;
    };
    const Bird birds[] = {{150, 110, 1.3f, 0.1f, -6}, {196, 134, 1.0f, 0.85f, 8}, {240, 100, 0.8f, 0.2f, 12},
                          {420, 70, 0.9f, 0.9f, -4},  {700, 120, 1.1f, 0.15f, 5}, {740, 96, 0.8f, 0.8f, -10}};
    for (const Bird& b : birds)
      pic.fill(figures::crow(b.phase).transformed(Affine::translate(b.x, b.y) * Affine::rotate(b.bank) *
                                                  Affine::scale(b.k * 1.4f, b.k * 1.4f)),
               shade(pal::night, 0.8f));
    out.crows = pic.addTo(lib);
  }
  {
    Picture pic;
    const Color ink = pal::playPlane;
    Path ground;
    ground.moveTo(-10, kH + 10);
    for (float x = -10; x <= kPageWidth; x += 5) ground.lineTo(x, roadLine(x));
    ground.lineTo(kPageWidth, kH + 10).close();
    pic.fill(ground, Paint::linear({0, 400}, {0, kH}, {{0, shade(pal::nearHills, 0.8f)}, {1, ink}}));
    addRimLight(pic, ground, rim(withAlpha(pal::amber, 0.65f), 1.5f));
    // Three lepers on the road, bells at their staffs, each bent its own way and wrapped in its
    // own rags: one upright, one stooped under a bundle, one small and bowed low with a bowl.
    struct Leper { float x, k, lean; Color rags; };
    const Leper lepers[] = {{78, 1.42f, -3, shade(mix(pal::bone, pal::crimson, 0.15f), 0.78f)},
                            {150, 1.3f, 12, shade(mix(pal::bone, pal::nearHills, 0.4f), 0.8f)},
                            {222, 1.02f, 24, shade(pal::bone, 0.6f)}};
    for (int i = 0; i < 3; ++i) {
      const float x = lepers[i].x, k = lepers[i].k;
      const Affine m = Affine::translate(x, roadLine(x) + 2) * Affine::rotate(lepers[i].lean) * Affine::scale(k, k);
      shell::Silhouette figure;
      figure.fill(figures::leperBody(7 + i));
      if (i == 1) figure.fill(Path().ellipse(-12, -47, 8.5f, 7));  // the bundle on his back
      if (i == 2) figure.fill(Path().moveTo(14, -33).lineTo(24, -33).quadTo(23, -28, 19, -28).quadTo(15, -28, 14, -33).close());
      const Path body = figure.outline().transformed(m);
      pic.fill(body, ink);
      addRimLight(pic, body, rim(withAlpha(pal::amber, 0.8f), 1.3f, 0));
      pic.fill(figures::leperRags(7 + i).transformed(m), withAlpha(lepers[i].rags, 0.85f));
      if (i == 1)  // the bundle's cord across the shoulder
        pic.stroke(Path().moveTo(-6, -53).quadTo(0, -46, 5, -40).transformed(m), pen(1.4f), withAlpha(lepers[i].rags, 0.8f));
    }
    // A knight rides the other way, pennant and plume bright against the sky.
    {
      const float x = 560, k = 1.08f;
      const Affine m = Affine::translate(x, roadLine(x) + 1) * Affine::scale(-k, k);
      const figures::HorseLegs walk = [] {
        figures::HorseLegs l = figures::standingHorse();
        l.foreNear[0] = 24;
        l.foreNear[1] = -28;
        l.hindNear[0] = -24;
        l.hindNear[1] = 4;
        l.neck = 8;
        return l;
      }();
      Path rider = figures::knightRider();
      Path figure = figures::horse(walk);
      figure.append(rider);
      shell::Silhouette merged;
      merged.fill(figure);
      const Path whole = merged.outline().transformed(m);
      pic.fill(whole, ink);
      addRimLight(pic, whole, rim(withAlpha(pal::amber, 0.85f), 1.4f, -0.1f));
      pic.setTransform(m);
      pic.fill(figures::knightCaparison(), pal::knightRed);
      StrokeStyle trim = pen(1.6f);
      pic.stroke(Path().moveTo(62, -44).lineTo(52, -50).lineTo(42, -40).lineTo(30, -48).lineTo(18, -40).lineTo(6, -48)
                     .lineTo(-6, -40).lineTo(-18, -48).lineTo(-30, -40).lineTo(-42, -48).lineTo(-54, -40)
                     .lineTo(-66, -48).lineTo(-78, -44),
                 trim, pal::knightGold);
      pic.fill(Path().moveTo(-20, -134).lineTo(0, -134).cubicTo(0, -116, -5, -106, -10, -99)
                   .cubicTo(-15, -106, -20, -116, -20, -134).close(),
               pal::knightRed);
      pic.stroke(Path().moveTo(-10, -132).lineTo(-10, -104).moveTo(-18, -124).lineTo(-2, -124), pen(2), pal::knightGold);
      pic.fill(figures::knightPlume(), pal::knightGold);
      pic.fill(figures::knightPennant(), pal::knightRed);
      pic.fill(Path().rect(-4, -152, 14, 2.5f), withAlpha(pal::amber, 0.8f));  // the helm's slit catching light
      pic.setTransform(Affine{});
    }
    // A dead tree by the road with crows in it.
    {
      const float x = 860;
      const Path tree = figures::bareTree(29, 250).transformed(Affine::translate(x, roadLine(x) + 2));
      pic.fill(tree, ink);
      addRimLight(pic, tree, rim(withAlpha(pal::crimson, 0.7f), 1.1f, 0.5f));
      const Rect b = tree.controlBounds();
      pic.fill(figures::crow(0.55f).transformed(Affine::translate(b.x + 30, b.y + 70) * Affine::scale(-1.3f, 1.3f)), ink);
    }
    // Stones along the verge.
    for (float x : {40.0f, 330.0f, 372.0f, 690.0f})
      pic.fill(Path().ellipse(x, roadLine(x) + 4, 9, 5), shade(pal::nearHills, 0.9f));
    out.near = pic.addTo(lib);
  }
  {
    Picture pic;
    textBand(pic);
    out.band = pic.addTo(lib);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Page three: night falls, the moon rises, and Death rides out over the endless ground.

float rideGround(float x) { return 404 + 5 * fractalNoise1(13, x / 140, 3); }

const Mesh* pageThree(Library& lib) {
  Picture pic;
  skyGradient(pic, kW, {{0, pal::night}, {0.45f, pal::violet}, {0.72f, mix(pal::violet, pal::crimson, 0.7f)},
                        {0.88f, pal::crimson}, {1, pal::amber}});
  stars(pic, 0x3a11, 110, kW, 260);
  const Vec2 moon{588, 168};
  glow(pic, moon, 210, pal::bone, 0.35f);
  pic.fill(Path().circle(moon.x, moon.y, 74), Paint::radial({moon.x - 20, moon.y - 22}, 96, {{0, pal::bone}, {1, shade(pal::bone, 0.84f)}}));
  const Color mare = withAlpha(shade(pal::bone, 0.74f), 0.5f);
  pic.fill(Path().ellipse(moon.x - 22, moon.y - 12, 18, 14), mare);
  pic.fill(Path().ellipse(moon.x + 20, moon.y + 18, 14, 10), mare);
  pic.fill(Path().circle(moon.x + 10, moon.y - 30, 8), mare);
  cloudStreak(pic, 520, 214, 210, 6, withAlpha(pal::violet, 0.7f));
  cloudStreak(pic, 690, 190, 120, 4, withAlpha(pal::violet, 0.55f));

  pic.fill(hillLine(344, 26, 180, 61), mix(pal::farHills, pal::violet, 0.2f));
  const Path mid = hillLine(376, 20, 130, 63);
  pic.fill(mid, pal::midHills);
  addRimLight(pic, mid, rim(withAlpha(pal::crimson, 0.55f), 1.2f));

  // The ground runs on to a gap, and on again beyond it.
  const Color ink = pal::playPlane;
  auto ledge = [&](float x0, float x1) {
    Path p;
    p.moveTo(x0, kH + 10).lineTo(x0, rideGround(x0) + 6);
    for (float x = x0; x <= x1; x += 5) p.lineTo(x, rideGround(x));
    p.lineTo(x1, rideGround(x1) + 8).lineTo(x1 - 6, kH + 10).close();
    pic.fill(p, Paint::linear({0, 400}, {0, kH}, {{0, shade(pal::nearHills, 0.7f)}, {1, ink}}));
    addRimLight(pic, p, rim(withAlpha(pal::amber, 0.75f), 1.6f));
  };
  pic.fill(Path().rect(590, 396, 120, 90), Paint::linear({0, 396}, {0, kH}, {{0, withAlpha(pal::night, 0.2f)},
                                                                            {0.5f, withAlpha(pal::night, 0.85f)},
                                                                            {1, pal::night}}));
  ledge(-10, 610);
  ledge(690, kW + 10);

  // Dust thrown up behind, and the wind of the gallop.
  Jitter j(0xd057);
  for (int i = 0; i < 9; ++i) {
    const float x = 150 - i * 16 + j.range(-6, 6), y = rideGround(x) - 6 - j.range(0, 14), r = j.range(8, 16) * (1 - i * 0.06f);
    pic.fill(Path().circle(x, y, r), Paint::radial({x, y}, r, {{0, withAlpha(mix(pal::bone, pal::crimson, 0.4f), 0.22f)},
                                                             {1, withAlpha(pal::crimson, 0)}}));
  }
  for (int i = 0; i < 7; ++i) {
    const float y = 232 + i * 19 + j.range(-4, 4), x1 = 170 - j.range(0, 30), x0 = x1 - j.range(60, 140);
    pic.fill(Path().polygon({{x0, y}, {x1, y - 0.9f}, {x1, y + 0.9f}}),
             Paint::linear({x0, y}, {x1, y}, {{0, withAlpha(pal::amber, 0)}, {1, withAlpha(pal::amber, 0.35f)}}));
  }

  // Horse and rider as one shape, lance couched, lit along the top by the last of the sun.
  {
    const float x = 344, k = 1.3f;
    const Affine m = Affine::translate(x, rideGround(x) + 30) * Affine::rotate(-3) * Affine::scale(k, k);
    const figures::HorseLegs gallop = figures::gallopingHorse();
    Path figure = figures::horse(gallop);
    figure.append(figures::deathRiding());
    shell::Silhouette merged;
    merged.fill(figure);
    const Path whole = merged.outline().transformed(m);
    const Vec2 hand = m.apply(figures::deathRidingHand());
    const Vec2 butt = m.apply(Vec2{-40, -112}), tip = m.apply(Vec2{200, -150});
    pic.fill(Path().ellipse(x - 10, rideGround(x) + 1, 100, 4), withAlpha(pal::playPlane, 0.6f));
    pic.fill(figures::lanceShaft(butt, tip, 4.5f), ink);
    pic.fill(whole, ink);
    addRimLight(pic, whole, rim(withAlpha(pal::amber, 0.9f), 1.7f, -0.05f));
    addRimLight(pic, figures::lanceShaft(butt, tip, 4.5f), rim(withAlpha(pal::amber, 0.8f), 1.2f));
    glowingLanceHead(pic, butt, tip, 34, 6.5f);
    boneGrip(pic, hand, k);
    eyes(pic, m.apply(figures::deathRidingEyes()), k);
  }
  textBand(pic);
  return pic.addTo(lib);
}

// ---------------------------------------------------------------------------------------------

// The button that turns the pages, captioned for what it does: "next" page, then "ride" on.
const Symbol& skipButton(Library& lib, const std::string& symbol, const std::string& caption) {
  constexpr float bw = 120, bh = 40;
  Symbol& s = lib.define(symbol, 2);
  for (int f = 1; f <= 2; ++f) {
    const shell::ButtonLook look = f == 1 ? shell::ButtonLook::Normal : shell::ButtonLook::Over;
    const Color ink = shell::captionColor(look);
    Picture pic;
    shell::drawButton(pic, bw, bh, look, 8);
    for (float dx : {0.0f, 8.0f}) {  // a double chevron after the word
      const float x = 86 + dx + (f == 2 ? 3 : 0);
      pic.stroke(Path().moveTo(x, bh / 2 - 6).lineTo(x + 6, bh / 2).lineTo(x + 0, bh / 2 + 6), pen(2.2f), ink);
    }
    placeShape(s, pic.addTo(lib), f, f);
    shell::placeText(s, "", caption, shell::textStyle(FontFace::Body, 21, ink), Rect::of(14, 7, 70, 28), f, f);
    s.addStop(f);
  }
  return s;
}

// A clip that plays on its own timeline and takes no pointer input: it goes on fading while the
// page under it stands on a stopped frame, and presses reach the page's button through it.
void placeFading(Symbol& s, const Symbol& fading, int first, int last) {
  Placement p;
  p.kind = PlacementKind::Clip;
  p.symbol = &fading;
  p.firstFrame = first;
  p.lastFrame = last;
  p.mouseEnabled = false;
  s.place(std::move(p));
}

// A page's pictures (and its line of text, if any) fading out over `frames` frames, then a bare
// last frame, where it stops.
const Symbol& fadeOut(Library& lib, const std::string& name, int frames, float from,
                      std::initializer_list<const Mesh*> pictures, const std::string& line = {}) {
  Symbol& s = lib.define(name, frames + 1);
  for (const Mesh* pic : pictures)
    placeShape(s, pic, 1, frames, shell::fadeTrack(0, 0, 1, frames, 1, frames, from, 0)).mouseEnabled = false;
  if (!line.empty()) placeLine(s, line, 1, frames, shell::fadeTrack(30, 424, 1, frames, 1, frames, from, 0));
  s.addStop(frames + 1);
  return s;
}

void buildCinematic(Library& lib) {
  constexpr int kFrames = kCinematicFrames;
  // Page one waits in the dark beneath the logo, which fades onto it; each page then gives way
  // to the next by a dissolve of its own.
  constexpr int kDissolve = 10;
  constexpr int kPageTwo = 2, kPageThree = 15, kRest = 16;
  constexpr int kPanStart = 3, kCrossStart = 9;
  const Symbol& skip = skipButton(lib, "skipCinematicButton", "next");
  const Symbol& ride = skipButton(lib, "rideCinematicButton", "ride");
  Symbol& s = lib.define("cutScene", kFrames);

  Picture card;
  card.fill(Path().rect(0, 0, kW, kH), pal::night);
  placeShape(s, card.addTo(lib), 1, kFrames);

  const Mesh* one = pageOne(lib);
  const std::string oneLine = "At dusk Death wakes, and takes the dark horse by the rein.";
  placeShape(s, one, 1, 1);
  placeLine(s, oneLine, 1, 1);
  placeShape(s, one, kRest, kRest);

  // Page two waits on its first frame; once played on, its layers pan to the right at their
  // own depths while page three rises through them.
  const Layers two = pageTwo(lib);
  auto pan = [&](float distance) {
    std::vector<TrackKey> keys = {{1, poseAt(0, 0), Ease::Hold}, {kPanStart - kPageTwo + 1, poseAt(0, 0), Ease::InOutSine},
                                  {kPageThree - kPageTwo, poseAt(-distance, 0)}};
    return sampleTrack(keys, kPageThree - kPageTwo, false);
  };
  const int twoLast = kPageThree - 1;
  placeShape(s, two.sky, kPageTwo, twoLast);
  placeShape(s, two.far, kPageTwo, twoLast, pan(18));
  placeShape(s, two.mid, kPageTwo, twoLast, pan(46));
  placeShape(s, two.crows, kPageTwo, twoLast, pan(70));
  placeShape(s, two.near, kPageTwo, twoLast, pan(110));
  placeShape(s, two.band, kPageTwo, twoLast);
  placeLine(s, "Beneath a red sky the living wander: lepers, knights and crows.", kPageTwo, twoLast,
            shell::fadeTrack(30, 424, kPageTwo, twoLast, kPanStart, kPanStart + 5, 1, 0));

  placeFading(s, fadeOut(lib, "cinematicPageOneGoing", kDissolve, 1, {one}, oneLine), kPageTwo, twoLast);

  const Mesh* three = pageThree(lib);
  placeShape(s, three, kCrossStart, kPageThree,
             shell::fadeTrack(0, 0, kCrossStart, kPageThree, kCrossStart, kPageThree - 1, 0, 1));
  const std::string threeLine = "And so the endless ride begins.";
  placeLine(s, threeLine, kCrossStart + 2, kPageThree,
            shell::fadeTrack(30, 424, kCrossStart + 2, kPageThree, kCrossStart + 2, kPageThree, 0, 1));

  // The last page's press ends the cinematic, so its button says so; one name for both, which
  // is all the pointer handlers look for.
  shell::placeClip(s, "skipCinematicButton", skip, 660, 420, 1, kPageThree - 1, true);
  shell::placeClip(s, "skipCinematicButton", ride, 660, 420, kPageThree, kPageThree, true);

  s.addLabel("cin1", 1);
  s.addLabel("cin2", kPageTwo);
  s.addLabel("cin3", kPageThree);
  s.addLabel("cinematicRest", kRest);
  for (int f : {1, kPageTwo, kPageThree, kRest}) s.addStop(f);
}

}  // namespace

void buildIntroArt(Library& library) {
  buildMakerLogo(library);
  buildCinematic(library);
}

}  // namespace dusk::art
