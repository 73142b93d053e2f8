// The lance with its tip box and thrust streak, the shield, Death's body boxes, the horse's hit
// boxes and the hooves' dust.

#include <cmath>

#include "art/noise.h"
#include "art/palette.h"
#include "art/picture.h"
#include "art/rider/rider_art.h"
#include "art/rig_symbol.h"
#include "art/rim_light.h"

namespace dusk::art {
namespace {

namespace pal = palette;

// A hidden hit area: a plain box without a fringe, so its bounds are exactly the box.
const Mesh* hitBox(Library& lib, float x, float y, float w, float h) {
  PictureOptions o;
  o.feather = 0;
  return Picture(o).fill(Path().rect(x, y, w, h), withAlpha(pal::crimson, 0.35f)).addTo(lib);
}

void boxSymbol(Library& lib, const std::string& name, float x, float y, float w, float h) {
  Symbol& s = lib.define(name, 1);
  placeShape(s, hitBox(lib, x, y, w, h), 1, 1);
}

Placement clipAt(const Library& lib, std::string name, const std::string& symbol, float x, float y,
                 int first, int last, bool visible = true) {
  Placement p;
  p.kind = PlacementKind::Clip;
  p.name = std::move(name);
  p.symbol = lib.find(symbol);
  p.firstFrame = first;
  p.lastFrame = last;
  p.track = {poseAt(x, y)};
  p.visible = visible;
  p.startPlaying = false;
  return p;
}

// The lance, drawn along +x from the hand at the origin: a dark shaft with a leather grip and a
// leaf blade that glows at its point.
const Mesh* lanceMesh(Library& lib) {
  Picture pic;
  Path shaft;
  shaft.moveTo(-22, -1.6f).lineTo(68, -1.2f).lineTo(68, 1.2f).lineTo(-22, 1.8f).close();
  pic.fill(shaft, pal::playPlane);
  addRimLight(pic, shaft, {withAlpha(pal::amber, 0.7f), 1.0f, 0.3f});
  // The grip, bound in dark leather: a pale one read as a square of light in Death's hand.
  pic.fill(Path().roundedRect(-6, -2.4f, 10, 4.8f, 1.5f), mix(pal::playPlane, pal::violet, 0.35f));
  // The vamplate that guards the hand.
  pic.fill(Path().moveTo(6, -5).lineTo(10, -1.5f).lineTo(10, 1.5f).lineTo(6, 5).close(),
           pal::playPlane);
  Path blade;
  blade.moveTo(66, 0).cubicTo(72, -5, 82, -3.5f, 92, 0).cubicTo(82, 3.5f, 72, 5, 66, 0).close();
  // A faint pale halo round the point, so the lance's reach reads against the dark ground.
  pic.fill(Path().circle(88, 0, 11),
           Paint::radial({88, 0}, 11,
                         {{0, withAlpha(mix(pal::deathGlow, pal::bone, 0.4f), 0.6f)},
                          {0.45f, withAlpha(pal::deathGlow, 0.25f)},
                          {1, withAlpha(pal::deathGlow, 0)}}));
  pic.fill(blade,
           Paint::linear(
               {66, 0}, {92, 0},
               {{0, pal::playPlane}, {0.55f, shade(pal::deathGlow, 0.45f)}, {1, pal::deathGlow}}));
  return pic.addTo(lib);
}

// A streak of glow along the thrust.
const Mesh* thrustStreak(Library& lib) {
  Picture pic;
  Path p;
  p.moveTo(0, 0).cubicTo(20, -4, 45, -2.5f, 60, 0).cubicTo(45, 2.5f, 20, 4, 0, 0).close();
  pic.fill(
      p, Paint::linear({0, 0}, {60, 0},
                       {{0, withAlpha(pal::deathGlow, 0)}, {1, withAlpha(pal::deathGlow, 0.75f)}}));
  return pic.addTo(lib);
}

void buildLance(Library& lib) {
  // The thrust streak rests empty on frame 1 and plays from "_attack".
  {
    constexpr int kFrames = 10;
    Symbol& fx = lib.define("lanceEffect", kFrames);
    fx.addLabel("_attack", 2);
    fx.addStop(1);
    std::vector<TrackKey> keys = {{2, poseAt(30, 0, 0.2f, 0.4f, 1), Ease::OutCubic},
                                  {4, poseAt(48, 0, 1, 1, 1), Ease::InSine},
                                  {10, poseAt(60, 0, 0, 0.6f, 0.5f)}};
    std::vector<PlacementPose> track = sampleTrack(keys, kFrames, false);
    placeShape(fx, thrustStreak(lib), 2, kFrames, {track.begin() + 1, track.end()}, "streak");
  }
  boxSymbol(lib, "lanceTipBox", -8, -7, 18, 14);

  // Rests on frame 1; frames 2-12 carry the lance out along its aim and back, then the clip
  // wraps to frame 1 and stops there.
  constexpr int kFrames = 12;
  Symbol& lance = lib.define("deathLance", kFrames);
  lance.addStop(1);
  std::vector<TrackKey> keys = {{1, poseAt(0, 0)},
                                {2, poseAt(6, 0), Ease::OutCubic},
                                {4, poseAt(26, 0), Ease::InOutSine},
                                {7, poseAt(24, 0), Ease::InOutSine},
                                {12, poseAt(2, 0)}};
  const std::vector<PlacementPose> thrust = sampleTrack(keys, kFrames, false);
  placeShape(lance, lanceMesh(lib), 1, kFrames, thrust, "lanceShaft");
  // The tip box rides with the blade, a little larger than it, so the strike feels fair.
  std::vector<PlacementPose> tip = thrust;
  for (PlacementPose& p : tip) p.x += 86;
  Placement grip = clipAt(lib, "deathsGrip", "lanceTipBox", 0, 0, 1, kFrames, false);
  grip.track = tip;
  lance.place(std::move(grip));
  lance.place(clipAt(lib, "lanceEffect", "lanceEffect", 28, 0, 1, kFrames));
}

// A pale ward of Death's glow in front of the rider, from above the hood to below the horse's
// chest: an arrow that would reach Death's body or the horse's, from as steep as an archer on
// a ledge shoots, meets the ward first. Drawn about the point where the horse carries it.
constexpr float kWardTop = -84, kWardBottom = 66;

const Mesh* shieldMesh(Library& lib) {
  constexpr float mid = (kWardTop + kWardBottom) / 2, half = (kWardBottom - kWardTop) / 2;
  Picture pic;
  Path ward;
  ward.moveTo(0, kWardTop)
      .cubicTo(22, mid - half * 0.7f, 22, mid + half * 0.7f, 0, kWardBottom)
      .cubicTo(10, mid + half * 0.45f, 10, mid - half * 0.45f, 0, kWardTop)
      .close();
  pic.fill(
      Path().ellipse(5, mid, 17, half + 2),
      Paint::radial({5, mid}, 17, half + 2,
                    {{0, withAlpha(pal::deathGlow, 0.28f)}, {1, withAlpha(pal::deathGlow, 0)}}));
  pic.fill(ward, Paint::linear({0, 0}, {18, 0},
                               {{0, withAlpha(pal::deathGlow, 0.35f)},
                                {1, withAlpha(pal::deathGlow, 0.9f)}}));
  StrokeStyle rune;
  rune.width = 1.2f;
  pic.stroke(Path().moveTo(11, mid - 12).lineTo(14, mid).lineTo(11, mid + 12), rune,
             withAlpha(pal::bone, 0.8f));
  return pic.addTo(lib);
}

void buildShield(Library& lib) {
  // "_in" 1-18 raises it, "_idle" 19-33 loops, "_hit" 34-38, "_out" 39-44 fades it, and
  // "shieldRecharged" 45 is the hidden rest the game raises it from.
  constexpr int kFrames = 45;
  Symbol& s = lib.define("deathShield", kFrames);
  s.addLabel("_in", 1);
  s.addLabel("_idle", 19);
  s.addLabel("_hit", 34);
  s.addLabel("_out", 39);
  s.addLabel("shieldRecharged", 45);
  const Mesh* ward = shieldMesh(lib);
  const PlacementPose rest = poseAt(0, 0);
  auto span = [&](int first, int last, std::vector<TrackKey> keys, bool loop) {
    placeShape(s, ward, first, last, sampleTrack(keys, last - first + 1, loop), "ward");
  };
  span(1, 18,
       {{1, poseAt(-6, 0, 0, 0.3f, 0.5f), Ease::OutCubic},
        {4, poseAt(0, 0, 1, 1.1f, 1.05f)},
        {8, rest},
        {18, rest}},
       false);
  span(19, 33, {{1, rest}, {8, poseAt(0, 0, 0.75f, 0.95f, 1)}}, true);
  span(34, 38, {{1, poseAt(3, 0, 1, 1.25f, 1.1f), Ease::OutCubic}, {5, rest}}, false);
  span(39, 44, {{1, rest, Ease::InCubic}, {6, poseAt(6, 0, 0, 1.3f, 1.2f)}}, false);
}

void buildBodies(Library& lib) {
  // Death's body and the horse's, relative to the point (65, 65) of the horse where `death`
  // stands; a little smaller than the drawn figure, since weapons kill on them.
  boxSymbol(lib, "deathBodyBox", -26, -92, 20, 60);
  boxSymbol(lib, "deathBodyHorseBox", -46, -36, 70, 24);
  Symbol& death = lib.define("death", 1);
  death.place(clipAt(lib, "deathBody", "deathBodyBox", 0, 0, 1, 1));
  death.place(clipAt(lib, "deathBodyHorse", "deathBodyHorseBox", 0, 0, 1, 1));

  // The horse's boxes, in its own space (origin 77 px above the hooves).
  boxSymbol(lib, "deathHorseFlyingBox", 18, -6, 70, 56);
  boxSymbol(lib, "deathHorseFrontalBox", 74, 22, 20, 46);
  Symbol& body = lib.define("deathHorseHitBoxLIB", 1);
  placeShape(body, hitBox(lib, 20, 26, 72, 44), 1, 1);
  body.place(clipAt(lib, "deathHorseFlyingHitBox", "deathHorseFlyingBox", 0, 0, 1, 1));
  body.place(clipAt(lib, "deathHorseFrontalHitBox", "deathHorseFrontalBox", 0, 0, 1, 1));
  boxSymbol(lib, "dropdownAttack", 14, 44, 82, 33);
  boxSymbol(lib, "despawnedDeath", 34, -24, 30, 50);
}

// A soft puff of dust, drawn about its centre.
const Mesh* puffMesh(Library& lib, uint32_t seed) {
  Picture pic;
  const Path blob = roughen(Path().ellipse(0, 0, 11, 7), 1.6f, 9, seed);
  pic.fill(blob, Paint::radial({0, 0}, 12, 8,
                               {{0, withAlpha(shade(pal::bone, 0.7f), 0.55f)},
                                {1, withAlpha(shade(pal::bone, 0.5f), 0)}}));
  return pic.addTo(lib);
}

void buildDust(Library& lib) {
  // Three runs of puffs (from frame 1, 26 and 46, one per ground kind's duel), all made of one
  // five-frame cycle so any start loops seamlessly, ending on the faint "fadingDeathSmoke".
  constexpr int kFrames = 66;
  Symbol& s = lib.define("horseDust", kFrames);
  s.addLabel("rockDust", 1);
  s.addLabel("grassDust", 26);
  s.addLabel("snowDust", 46);
  s.addLabel("fadingDeathSmoke", 66);
  const Mesh* puffs[3] = {puffMesh(lib, 3), puffMesh(lib, 7), puffMesh(lib, 11)};
  for (int k = 0; k < 3; ++k) {
    std::vector<PlacementPose> track;
    for (int f = 1; f <= kFrames - 1; ++f) {
      const float t = std::fmod((f - 1 + k * 5 / 3.0f) / 5.0f, 1.0f);  // 0..1 over a puff's life
      track.push_back(poseAt(-4 - 26 * t, -4 - 8 * t + 2.0f * k, std::sin(t * 3.14159f) * 0.9f,
                             0.6f + 0.9f * t, 0.6f + 0.7f * t));
    }
    placeShape(s, puffs[k], 1, kFrames - 1, track, "puff");
  }
  placeShape(s, puffs[0], kFrames, kFrames, {poseAt(-10, -4, 0.35f)}, "puff");
}

}  // namespace

void buildRiderProps(Library& library) {
  buildLance(library);
  buildShield(library);
  buildBlockFlash(library);
  buildBodies(library);
  buildDust(library);
}

void buildRiderArt(Library& library) {
  buildRiderProps(library);
  buildHorse(library);
}

}  // namespace dusk::art
