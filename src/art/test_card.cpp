/*
 * Draws the pieces of a night scene as meshes and arranges them as one symbol that loops over 56
 * frames. The mesh builders each paint a Picture and add it to the library, keeping only the
 * returned pointer; the leg is instead built as a rig with a separate motion. buildTestCard
 * gathers all of these, then places them from the sky forward to the text, giving the moving ones
 * tracks. Their timings share one rule: a piece must be back at its first pose when frame 56 wraps
 * to frame 1, or the loop would jump.
 */
#include "art/test_card.h"

#include <cmath>
#include <numbers>

#include "art/noise.h"
#include "art/palette.h"
#include "art/picture.h"
#include "art/rig_symbol.h"
#include "art/rim_light.h"

namespace dusk::art {
namespace {

constexpr int kFrames = kTestCardFrames;
constexpr float kW = 800, kH = 480;

PlacementPose at(float x, float y) {
  PlacementPose p;
  p.x = x;
  p.y = y;
  return p;
}

const Mesh* sky(Library& lib) {
  Picture pic;
  pic.fill(Path().rect(0, 0, kW, kH),
           Paint::linear({0, 0}, {0, kH},
                         {{0.0f, palette::night},
                          {0.42f, palette::violet},
                          {0.74f, palette::crimson},
                          {1.0f, palette::amber}}));
  // A scatter of faint stars, thinning towards the horizon.
  Jitter jitter(0x5eed);
  for (int i = 0; i < 70; ++i) {
    // Multiplying two random factors crowds the stars towards the top: factors of 0.5 and 0.5 give
    // y 54, a quarter of the 216 limit rather than half.
    const float x = jitter.range(0, kW), y = kH * 0.45f * jitter.unit() * jitter.unit();
    const float r = jitter.range(0.5f, 1.4f);
    pic.fill(Path().circle(x, y, r), withAlpha(palette::bone, jitter.range(0.35f, 0.9f)));
  }
  return pic.addTo(lib);
}

// Drawn about the origin so the track can scale it about the moon's centre.
const Mesh* moonGlow(Library& lib) {
  Picture pic;
  // The last stop is the same amber at zero alpha, so the glow fades out at its rim without a
  // visible edge or a change of hue.
  pic.fill(Path().circle(0, 0, 120),
           Paint::radial({0, 0}, 120,
                         {{0.0f, withAlpha(palette::bone, 0.55f)},
                          {0.3f, withAlpha(palette::amber, 0.28f)},
                          {1.0f, withAlpha(palette::amber, 0.0f)}}));
  return pic.addTo(lib);
}

const Mesh* moon(Library& lib) {
  Picture pic;
  // The gradient's centre sits up and left of the disc's, so the brightest spot is there and the
  // lower right edge, about 52 away from it, falls at the dark end.
  pic.fill(Path().circle(0, 0, 36),
           Paint::radial({-10, -12}, 48, {{0, palette::bone}, {1, shade(palette::bone, 0.86f)}}));
  const Color mare = withAlpha(shade(palette::bone, 0.78f), 0.55f);
  pic.fill(Path().ellipse(-11, -6, 9, 7), mare);
  pic.fill(Path().ellipse(10, 9, 7, 5), mare);
  pic.fill(Path().circle(6, -15, 4), mare);
  return pic.addTo(lib);
}

// Returns a closed shape, not an open line: the ridge on top, with sides and base 10 outside the
// card so that rim light or soft edges there stay out of view.
Path hillLine(float baseY, float amplitude, float wavelength, uint32_t seed) {
  Path p;
  p.moveTo(-10, kH + 10);
  // Steps of 8 from -10 end at 806, already past the right edge at 800, so the slanted closing
  // side is never seen.
  for (float x = -10; x <= kW + 10; x += 8) {
    const float y = baseY + amplitude * fractalNoise1(seed, x / wavelength, 4);
    p.lineTo(x, y);
  }
  p.lineTo(kW + 10, kH + 10).close();
  return p;
}

const Mesh* hills(Library& lib) {
  Picture pic;
  pic.fill(hillLine(350, 34, 190, 11), palette::farHills);
  pic.fill(hillLine(392, 28, 150, 23), palette::midHills);
  // Kept in a variable because the rim light must follow the very outline that is filled.
  const Path near = hillLine(432, 22, 120, 37);
  pic.fill(near, palette::nearHills);
  RimLightStyle rim;
  rim.color = withAlpha(palette::amber, 0.75f);
  rim.width = 1.6f;
  addRimLight(pic, near, rim);
  return pic.addTo(lib);
}

// A four-pointed sparkle: each side a cubic pinched towards the centre.
const Mesh* star(Library& lib) {
  Picture pic;
  const float r = 26, k = 4;
  Path p;
  p.moveTo(0, -r)
      .cubicTo(k, -k, k, -k, r, 0)
      .cubicTo(k, k, k, k, 0, r)
      .cubicTo(-k, k, -k, k, -r, 0)
      .cubicTo(-k, -k, -k, -k, 0, -r)
      .close();
  // The halo goes down first, under the sparkle; its radius of 18 is less than the 26 of the
  // points, so their tips reach beyond it.
  pic.fill(Path().circle(0, 0, 18), Paint::radial({0, 0}, 18,
                                                  {{0, withAlpha(palette::lightning, 0.5f)},
                                                   {1, withAlpha(palette::lightning, 0)}}));
  pic.fill(p, Paint::radial({0, 0}, r, {{0, Color::hex(0xffffff)}, {1, palette::lightning}}));
  return pic.addTo(lib);
}

// A ring: the hole is a second contour, cut out by the even-odd rule.
const Mesh* ring(Library& lib) {
  Picture pic;
  Path p;
  // A point 10 from the centre lies inside both circles, an even count, and stays empty; one at 25
  // lies inside the outer circle only and is filled.
  p.circle(0, 0, 30).circle(0, 0, 19);
  pic.fill(p, Paint::linear({-30, -30}, {30, 30}, {{0, palette::ore}, {1, palette::knightRed}}),
           FillRule::EvenOdd);
  StrokeStyle edge;
  edge.width = 1.2f;
  pic.stroke(Path().circle(0, 0, 30), edge, withAlpha(palette::knightGold, 0.9f));
  return pic.addTo(lib);
}

// The waypoints of the moving bead, and the faint trail it follows.
constexpr Vec2 kBeadPath[] = {{90, 300}, {230, 250}, {330, 318}, {200, 350}};

const Mesh* beadTrail(Library& lib) {
  Picture pic;
  Path p;
  p.moveTo(kBeadPath[0]);
  for (size_t i = 1; i < std::size(kBeadPath); ++i) p.lineTo(kBeadPath[i]);
  // Closing adds the side from the last waypoint back to the first, which the looping bead also
  // travels.
  p.close();
  StrokeStyle line;
  line.width = 1;
  pic.stroke(p, line, withAlpha(palette::deathGlow, 0.35f));
  return pic.addTo(lib);
}

const Mesh* bead(Library& lib) {
  Picture pic;
  pic.fill(Path().circle(0, 0, 16),
           Paint::radial({0, 0}, 16, {{0, withAlpha(palette::deathGlow, 0.6f)},
                                      {1, withAlpha(palette::deathGlow, 0)}}));
  pic.fill(Path().circle(0, 0, 7), palette::deathGlow);
  return pic.addTo(lib);
}

// A horse's foreleg at rest, hip at the origin, hanging down: thigh, shin and hoof.
Rig legRig() {
  const Color ink = palette::playPlane;

  Picture thigh;
  Path t;
  t.moveTo(-13, -6).cubicTo(-14, 20, -9, 40, -7, 58).lineTo(7, 58).cubicTo(9, 38, 14, 18, 13, -6)
      .close();
  thigh.fill(t, ink);
  thigh.fill(Path().circle(0, 0, 14), ink);
  // This disc is centred on the knee and is wider than both limb ends, so no gap opens when the
  // shin bends.
  thigh.fill(Path().circle(0, 58, 8), ink);

  Picture shin;
  Path s;
  s.moveTo(-6, 58).lineTo(-4, 108).lineTo(4, 108).lineTo(6, 58).close();
  shin.fill(s, ink);
  shin.fill(Path().circle(0, 104, 5), ink);  // the fetlock
  shin.fill(Path().moveTo(-7, 108).lineTo(8, 108).lineTo(10, 118).lineTo(-7, 118).close(),
            palette::nearHills);

  Rig rig("testLeg");
  // The hip has no picture; it exists so that moving it carries the thigh and, through it, the
  // shin.
  rig.add("hip", Mesh{}, {0, 0});
  rig.add("thigh", thigh.build(), {0, 0}, "hip");
  // The shin is drawn in the leg's own coordinates, starting at y 58, so this pivot, the knee disc
  // and the thigh's lower end must change together.
  rig.add("shin", shin.build(), {0, 58}, "thigh");
  return rig;
}

// Eight poses of a gallop stride, one every seven frames.
Motion legStride() {
  constexpr float thigh[8] = {28, 18, 4, -12, -26, -16, 0, 16};
  constexpr float shin[8] = {-6, -34, -62, -48, -18, 4, 10, 4};
  Motion m;
  m.frames = kFrames;
  m.loop = true;
  for (int i = 0; i < 8; ++i) {
    // The keys fall on frames 1, 8, 15 and so on to 50; seven more frames reach 57, which is frame
    // 1 again.
    m.keys.push_back({1 + i * 7, Pose{{"thigh", {.angle = thigh[i]}}, {"shin", {.angle = shin[i]}}},
                      Ease::InOutSine});
  }
  // The hip rides up and down twice a stride.
  m.keys[1].pose["hip"] = {.dy = -6};
  // Keys 1 and 5 are frames 8 and 36, half a loop apart; these indexes depend on the loop above
  // having added all eight keys.
  m.keys[5].pose["hip"] = {.dy = -6};
  return m;
}

TextStyle textStyle(FontFace face, float size, Color color) {
  TextStyle s;
  s.face = face;
  s.size = size;
  s.color = color;
  s.align = TextAlign::Center;
  return s;
}

}  // namespace

// The placements below use mesh pointers collected up front, so those pointers must stay valid
// while later meshes are added.
void buildTestCard(Library& library) {
  const Mesh* skyMesh = sky(library);
  const Mesh* glowMesh = moonGlow(library);
  const Mesh* moonMesh = moon(library);
  const Mesh* hillMesh = hills(library);
  const Mesh* starMesh = star(library);
  const Mesh* ringMesh = ring(library);
  const Mesh* trailMesh = beadTrail(library);
  const Mesh* beadMesh = bead(library);
  const Rig leg = legRig();
  const std::vector<const Mesh*> legMeshes = addRigMeshes(library, leg);

  Symbol& card = library.define("testCard", kFrames);
  card.addLabel("testCard", 1);
  placeShape(card, skyMesh, 1, kFrames, {}, "sky");

  // The glow breathes twice a loop.
  PlacementPose dim = at(640, 104), bright = dim;
  // The bright pose was copied before these changes, so it shares the centre but not the lowered
  // alpha. The glow's radius of 120 swings between about 103 and 130.
  dim.scaleX = dim.scaleY = 0.86f;
  dim.alpha = 0.65f;
  bright.scaleX = bright.scaleY = 1.08f;
  placeShape(card, glowMesh, 1, kFrames,
             sampleTrack({{1, dim}, {15, bright}, {29, dim}, {43, bright}}, kFrames, true),
             "moonGlow");
  placeShape(card, moonMesh, 1, kFrames, {at(640, 104)}, "moon");

  // One full turn a loop: the key after the last frame says where the turn arrives.
  PlacementPose turned = at(112, 96);
  // The turn is linear so that it doesn't slow at the wrap: frame 29 stands at 180 degrees and
  // frame 56 about 6.4 short of a full turn.
  turned.rotation = 360;
  placeShape(card, starMesh, 1, kFrames,
             sampleTrack({{1, at(112, 96), Ease::Linear}, {kFrames + 1, turned}}, kFrames, true),
             "star");

  PlacementPose ringStart = at(262, 104), ringEnd = ringStart;
  // Turns against the star at the same rate; as the outline is round, only the slanted gradient
  // shows the motion.
  ringEnd.rotation = -360;
  placeShape(card, ringMesh, 1, kFrames,
             sampleTrack({{1, ringStart, Ease::Linear}, {kFrames + 1, ringEnd}}, kFrames, true),
             "ring");

  placeShape(card, hillMesh, 1, kFrames, {}, "hills");
  placeShape(card, trailMesh, 1, kFrames, {}, "beadTrail");
  std::vector<TrackKey> beadKeys;
  for (size_t i = 0; i < std::size(kBeadPath); ++i) {
    // Four waypoints 14 frames apart fill the 56 frames, the last leg running from 43 back to the
    // start. A fifth would land on frame 57, so the spacing must change with the count.
    beadKeys.push_back({1 + static_cast<int>(i) * 14, at(kBeadPath[i].x, kBeadPath[i].y),
                        Ease::InOutCubic});
  }
  placeShape(card, beadMesh, 1, kFrames, sampleTrack(beadKeys, kFrames, true), "bead");

  placeRig(card, leg, legMeshes, legStride(), 1, Affine::translate(580, 300));

  Placement title;
  title.kind = PlacementKind::Text;
  title.name = "title";
  title.text = "Dusklope";
  title.textStyle = textStyle(FontFace::Title, 64, palette::bone);
  // As wide as the card and placed at x 0, so centred text sits in the middle of the screen.
  title.textWidth = kW;
  title.textHeight = 80;
  title.firstFrame = 1;
  title.lastFrame = kFrames;
  title.track = {at(0, 150)};
  card.place(std::move(title));

  Placement line;
  line.kind = PlacementKind::Text;
  line.name = "caption";
  line.text = "A test card: every shape here is drawn in code";
  line.textStyle = textStyle(FontFace::Body, 22, withAlpha(palette::bone, 0.85f));
  line.textWidth = kW;
  line.textHeight = 30;
  line.firstFrame = 1;
  line.lastFrame = kFrames;
  line.track = {at(0, 236)};
  card.place(std::move(line));
}

}  // namespace dusk::art
