// The horse with Death riding it, and the horse clip that holds every ground, flight and banish
// animation: the horse a jointed figure whose strides are keyed per animation and sampled into
// the clip's frames, the dragon placed from its own rig. Origin 77 px above the hooves, facing
// right, about 100 px wide; Death's lance hand at (57, 41.5).

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/figures.h"
#include "art/noise.h"
#include "art/palette.h"
#include "art/picture.h"
#include "art/rig_symbol.h"
#include "art/rider/rider_art.h"
#include "art/rider/dragon_art.h"
#include "art/rider/figure_effects.h"
#include "art/rim_light.h"

namespace dusk::art {
namespace {

namespace pal = palette;
using namespace figure_fx;


Placement childClip(const Library& lib, const std::string& name, const std::string& symbol, float x,
                    float y, int last, int startFrame = 1) {
  Placement p;
  p.kind = PlacementKind::Clip;
  p.name = name;
  p.symbol = lib.find(symbol);
  p.firstFrame = 1;
  p.lastFrame = last;
  PlacementPose at;
  at.x = x;
  at.y = y;
  p.track = {at};
  p.visible = false;
  p.startFrame = startFrame;
  p.startPlaying = false;
  return p;
}

// ---- the pale horse ----------------------------------------------------------------------

// The horse and its rider are the shared figures (hooves near y = 0, a horse 100 units at the
// withers), scaled to this clip: their ground line falls 77 px below the origin, the horse
// about 100 px long from tail root to nose.
constexpr float kFigureScale = 0.46f;
constexpr float kFigureX = 52;      // where the figures' x = 0 falls
constexpr float kHoofY = 77;
constexpr Vec2 kHand{57, 41.5f};    // Death's lance hand, where the game hangs the lance
constexpr Vec2 kPivot{50, 44};      // the whole figure turns about the middle of the back
constexpr float kTwoPi = 6.2831853f;
// The horse's rim is finer than the dragon's: its mane and tail are drawn strand by strand.
const RimLightStyle kHorseRim{kRim.color, 1.1f, 0.35f};
// At the top of a leap, where the rider passes under the score and out of the top of the view,
// the rim brightens to a cold, pale light that keeps the figure's outline against the night.
constexpr Color kLeapRim = withAlpha(mix(pal::bone, pal::deathGlow, 0.35f), 1.0f);

// One frame's shape: the angles of the four legs (upper bone, lower bone, from straight down,
// positive forward), the carriage of the neck, Death's turn about the saddle and the phase of
// the wind in the mane, tail and cloak. `pitch` turns the whole figure (negative: nose up);
// `ground` is 1 where the lowest hoof is set on the ground, 0 where the legs hang free.
struct Stride {
  float foreNear[2] = {0, 0}, foreFar[2] = {0, 0}, hindNear[2] = {0, 0}, hindFar[2] = {0, 0};
  float neck = 10;
  float lean = 0;
  float wind = 0;
  float pitch = 0;
  float ground = 1;
  float light = 0;  // 0: the rim of the gallop, 1: the bright rim of the top of a leap
};

Stride lerp(const Stride& a, const Stride& b, float t) {
  auto mixed = [t](float x, float y) { return x + (y - x) * t; };
  Stride s;
  for (int i = 0; i < 2; ++i) {
    s.foreNear[i] = mixed(a.foreNear[i], b.foreNear[i]);
    s.foreFar[i] = mixed(a.foreFar[i], b.foreFar[i]);
    s.hindNear[i] = mixed(a.hindNear[i], b.hindNear[i]);
    s.hindFar[i] = mixed(a.hindFar[i], b.hindFar[i]);
  }
  s.neck = mixed(a.neck, b.neck);
  s.lean = mixed(a.lean, b.lean);
  s.wind = mixed(a.wind, b.wind);
  s.pitch = mixed(a.pitch, b.pitch);
  s.ground = mixed(a.ground, b.ground);
  s.light = mixed(a.light, b.light);
  return s;
}

// One leg's stride in eight poses, from the hoof's strike: strike, support, late support,
// push-off, lift, fold, swing, reach. The foreleg folds at the knee, the hind leg at the hock.
constexpr float kForeCycle[8][2] = {{28, 22}, {10, 4}, {-10, -14}, {-28, -34},
                                    {-15, -75}, {35, -45}, {60, 20}, {58, 55}};
constexpr float kHindCycle[8][2] = {{18, 22}, {0, 8}, {-22, -6}, {-45, -40},
                                    {-55, -72}, {-30, 15}, {0, 30}, {20, 35}};

// The gallop's k-th pose of eight: the hooves strike in turn, far hind, near hind, far fore,
// near fore, then the horse gathers itself in the air. The forehand rises as the hind legs
// land and dips as the forelegs do; the head nods with it.
Stride gallopKey(int k) {
  auto set = [k](float out[2], const float cycle[8][2], int strike) {
    const int i = ((k - strike) % 8 + 8) % 8;
    out[0] = cycle[i][0];
    out[1] = cycle[i][1];
  };
  Stride s;
  set(s.hindFar, kHindCycle, 0);
  set(s.hindNear, kHindCycle, 1);
  set(s.foreFar, kForeCycle, 3);
  set(s.foreNear, kForeCycle, 4);
  const float a = kTwoPi * static_cast<float>(k) / 8;
  s.pitch = -2.5f * std::cos(a - 0.4f);
  s.neck = 10 + 5 * std::cos(a - kTwoPi * 4.5f / 8);
  s.lean = 1.5f * std::sin(a);
  return s;
}

Stride lit(Stride s, float light) {
  s.light = light;
  return s;
}

// Legs gathered under the body for a leap.
Stride tucked(float pitch) {
  Stride s;
  s.foreNear[0] = 62, s.foreNear[1] = -50;
  s.foreFar[0] = 54, s.foreFar[1] = -58;
  s.hindNear[0] = -40, s.hindNear[1] = 45;
  s.hindFar[0] = -48, s.hindFar[1] = 35;
  s.neck = 4;
  s.pitch = pitch;
  s.ground = 0;
  return s;
}

// Legs spread wide, the flying gallop of the top of a leap.
Stride stretched(float pitch) {
  Stride s;
  s.foreNear[0] = 64, s.foreNear[1] = 72;
  s.foreFar[0] = 48, s.foreFar[1] = 40;
  s.hindNear[0] = -58, s.hindNear[1] = -76;
  s.hindFar[0] = -46, s.hindFar[1] = -56;
  s.neck = 14;
  s.pitch = pitch;
  s.ground = 0;
  return s;
}

// The whole figure's placement on top of its stride: a fade, a shift, a grow and a turn.
struct Root {
  float alpha = 1, dx = 0, dy = 0, scale = 1, angle = 0;
};

Root rootAt(float alpha, float dy = 0, float scale = 1, float angle = 0, float dx = 0) {
  return {alpha, dx, dy, scale, angle};
}

Root lerp(const Root& a, const Root& b, float t) {
  auto mixed = [t](float x, float y) { return x + (y - x) * t; };
  return {mixed(a.alpha, b.alpha), mixed(a.dx, b.dx), mixed(a.dy, b.dy), mixed(a.scale, b.scale),
          mixed(a.angle, b.angle)};
}

struct StrideKey {
  int frame = 1;
  Stride stride;
  Root root = {};
  Ease ease = Ease::InOutSine;
};

// The horse's pictures, one per distinct stride, each tessellated once however many frames
// show it: the far legs in violet behind, horse and rider as one shape in front with the sky's
// light along its top edges, the horse's red eye and Death's burning in the hood.
class HorseFigures {
 public:
  explicit HorseFigures(Library& library) : library_(library) {
    groundY_ = lowest(gallopKey(1));
    const Affine toFigure = toStage().inverse();
    hand_ = toFigure.apply(kHand);
  }

  struct Figure {
    const Mesh* mesh = nullptr;
    float lift = 0;  // how far to lower the figure, in px, to set its lowest hoof on the ground
  };

  const Figure& at(const Stride& s) {
    std::vector<int> key;
    for (float v : {s.foreNear[0], s.foreNear[1], s.foreFar[0], s.foreFar[1], s.hindNear[0],
                    s.hindNear[1], s.hindFar[0], s.hindFar[1], s.neck, s.lean, s.wind})
      key.push_back(static_cast<int>(std::lround(v * 20)));
    key.push_back(static_cast<int>(std::lround(s.light * 8)));
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    return cache_.emplace(std::move(key), build(s)).first->second;
  }

 private:
  static figures::HorseLegs legsOf(const Stride& s) {
    figures::HorseLegs legs;
    for (int i = 0; i < 2; ++i) {
      legs.foreNear[i] = s.foreNear[i];
      legs.foreFar[i] = s.foreFar[i];
      legs.hindNear[i] = s.hindNear[i];
      legs.hindFar[i] = s.hindFar[i];
    }
    legs.neck = s.neck;
    legs.flowing = true;
    legs.wind = s.wind;
    return legs;
  }

  // The figures' coordinates to the clip's, before the ground is set.
  Affine toStage() const {
    return Affine::translate(kFigureX, kHoofY) * Affine::scale(kFigureScale, kFigureScale) *
           Affine::translate(0, -groundY_);
  }

  static float lowestOf(const Path& p) {
    float y = -1e9f;
    for (const Polyline& line : p.flatten(1))
      for (Vec2 q : line.points) y = std::max(y, q.y);
    return y;
  }

  static float lowest(const Stride& s) {
    const figures::HorseLegs legs = legsOf(s);
    return std::max(lowestOf(figures::horseNearPieces(legs)), lowestOf(figures::horseFarLegPieces(legs)));
  }

  Figure build(const Stride& s) {
    const figures::HorseLegs legs = legsOf(s);
    // The rider turns about the saddle; the mesh is drawn about the figure's pivot.
    const Affine seat = Affine::translate(0, -100) * Affine::rotate(s.lean) * Affine::translate(0, 100);
    const Affine m = Affine::translate(-kPivot.x, -kPivot.y) * toStage();
    const Path far = figures::horseFarLegPieces(legs).transformed(m);
    Path near = figures::horseNearPieces(legs);
    near.append(figures::deathRidingPieces(hand_, s.wind).transformed(seat));
    near = near.transformed(m);
    Picture pic;
    pic.fill(far, kFarInk);
    pic.fill(near, kInk);
    const Vec2 eye = m.apply(figures::horseEye(legs));
    pic.fill(Path().circle(eye.x, eye.y, 1.1f), withAlpha(pal::crimson, 0.9f));
    // Death's eyes burn in the hood's shadow: a soft halo and two points, the far one dimmer.
    const Vec2 eyes = m.apply(seat.apply(figures::deathRidingEyes()));
    pic.fill(Path().circle(eyes.x, eyes.y, 5.5f),
             Paint::radial(eyes, 5.5f, {{0, withAlpha(pal::deathGlow, 0.75f)},
                                        {0.4f, withAlpha(pal::deathGlow, 0.3f)},
                                        {1, withAlpha(pal::deathGlow, 0)}}));
    pic.fill(Path().circle(eyes.x + 1.1f, eyes.y, 1.15f), pal::deathGlow);
    pic.fill(Path().circle(eyes.x - 1.9f, eyes.y - 0.2f, 0.8f), withAlpha(pal::deathGlow, 0.7f));
    Mesh mesh = pic.build();
    // One rim along the whole figure's upper outline: each piece's sky-facing edges, less the
    // stretches inside another piece, lit only where nothing of the figure lies above them, so
    // the mane's strands and the cloak's tatters do not each catch a line of light. The
    // hooves' tops stay dark rather than glint.
    const float hooves = kHoofY - kPivot.y - 8;
    std::vector<std::vector<Vec2>> pieces;
    for (Polyline& line : near.flatten(0.5f))
      if (line.points.size() >= 3) pieces.push_back(std::move(line.points));
    const TopEnvelope envelope(pieces);
    RimLightStyle rim = kHorseRim;
    rim.color = mix(kHorseRim.color, kLeapRim, std::clamp(s.light, 0.0f, 1.0f));
    for (size_t c = 0; c < pieces.size(); ++c)
      lightEdges(mesh, pieces[c], [&](Vec2 q) {
        if (q.y > hooves) return true;
        for (size_t j = 0; j < pieces.size(); ++j)
          if (j != c && inside(pieces[j], q)) return true;
        return false;
      }, rim, [&](Vec2 q) { return envelope.light(q); });
    mesh.computeBounds();
    const float bottom = std::max(lowestOf(far), lowestOf(near)) + kPivot.y;
    return {library_.addMesh(std::move(mesh)), kHoofY - bottom};
  }

  Library& library_;
  float groundY_ = 0;
  Vec2 hand_{};
  std::map<std::vector<int>, Figure> cache_;
};

// The horse over frames first..first + frames - 1, its strides and placement eased between
// keys. A looping span runs its last key on into the first; the wind flutters through it in
// whole waves, so the loop meets itself.
void placeHorse(Symbol& s, HorseFigures& figures, int first, int frames, std::vector<StrideKey> keys,
                bool loop = false) {
  for (int f = 1; f <= frames; ++f) {
    size_t a = 0;
    while (a + 1 < keys.size() && keys[a + 1].frame <= f) ++a;
    const StrideKey& from = keys[a];
    const bool wraps = a + 1 == keys.size();
    const StrideKey* to = wraps ? (loop ? &keys.front() : nullptr) : &keys[a + 1];
    Stride stride = from.stride;
    Root root = from.root;
    if (to != nullptr) {
      const int end = wraps ? to->frame + frames : to->frame;
      const float t = ease(from.ease, static_cast<float>(f - from.frame) / static_cast<float>(end - from.frame));
      stride = lerp(from.stride, to->stride, t);
      root = lerp(from.root, to->root, t);
    }
    if (root.alpha < 0.01f) continue;
    stride.wind = loop ? 2 * kTwoPi * static_cast<float>(f - 1) / static_cast<float>(frames)
                       : 0.8f * static_cast<float>(f - 1);
    const HorseFigures::Figure& fig = figures.at(stride);
    const float lift = stride.ground * std::clamp(fig.lift, -2.0f, 2.0f);
    PlacementPose at;
    at.x = kPivot.x + root.dx;
    at.y = kPivot.y + root.dy + lift;
    at.rotation = stride.pitch + root.angle;
    at.scaleX = at.scaleY = root.scale;
    at.alpha = root.alpha;
    placeShape(s, fig.mesh, first + f - 1, first + f - 1, {at});
  }
}

}  // namespace

void buildHorse(Library& library) {
  constexpr int kFrames = 299;
  const DragonFigure dragon(library);
  HorseFigures figures(library);
  Puffs puffs;
  puffs.smoke = {smokeMesh(library, 21, 13, pal::night), smokeMesh(library, 22, 10, pal::violet),
                 smokeMesh(library, 23, 16, mix(pal::night, pal::violet, 0.4f))};
  puffs.ember = emberMesh(library);
  const Banish banish = banishMeshes(library);

  Symbol& s = library.define("deathHorse", kFrames);
  const std::pair<const char*, int> labels[] = {
      {"_spawn", 2},           {"_spawnEnd", 14},         {"_jump", 20},
      {"_morphout", 31},       {"_morphoutEnd", 35},      {"_high", 38},
      {"_fall", 49},           {"_ban_default", 61},      {"_morphout_ground", 89},
      {"_fallLastSeconds", 100}, {"_fallEnd", 110},       {"_ban_fall", 115},
      {"_flight", 139},        {"_morphin", 188},         {"_ban_flight_default", 200},
      {"_ban_knight", 224},    {"_ban_flight_fall", 247}, {"deathIsDespawned", 272},
      {"_run", 287}};
  for (const auto& [label, frame] : labels) s.addLabel(label, frame);

  auto horseAt = [&](int first, int frames, std::vector<StrideKey> keys) {
    placeHorse(s, figures, first, frames, std::move(keys));
  };
  const Stride stand = gallopKey(2);

  // Frame 1 is empty. The spawn: Death and the horse rise out of gathering dark smoke.
  smokeBurst(s, puffs, 2, 19, 101, true, 10);
  horseAt(2, 18, {{1, stand, rootAt(0, 14, 0.9f), Ease::OutCubic}, {12, gallopKey(1)}, {18, gallopKey(2)}});
  // The leap: a gathering spring, then legs tucked.
  horseAt(20, 11, {{1, gallopKey(3), {}, Ease::OutCubic}, {4, lit(tucked(-12), 0.4f)}, {11, lit(tucked(-6), 1)}});
  // The dragon turns back into the horse in the air, through a puff of smoke.
  smokeBurst(s, puffs, 31, 37, 131, false, 7);
  dragon.fold(s, 31, 5);
  horseAt(31, 7, {{1, tucked(0), rootAt(0, 0, 0.8f), Ease::OutCubic}, {5, stretched(-4)}, {7, stretched(-4)}});
  // The top of the leap: a hanging, stretched stride.
  horseAt(38, 11, {{1, lit(tucked(-6), 1)}, {6, lit(stretched(-3), 1)}, {11, lit(stretched(0), 1)}});
  // Falling: nose down, forelegs reaching for the ground.
  horseAt(49, 12, {{1, lit(stretched(8), 1)}, {12, lit(stretched(10), 0.2f)}});
  // Banish on foot: the rider and horse crumble to ash and drift away, Death sinking back.
  {
    Stride end = stand;
    end.lean = -20;
    horseAt(61, 28, {{1, stand, {}, Ease::InCubic}, {20, end, rootAt(0, -10, 1.05f, -3, -8)},
                     {28, end, rootAt(0, -10, 1.05f, -3, -8)}});
    smokeBurst(s, puffs, 61, 88, 161, false, 12);
    banishInView(s, banish, puffs, 61, 88, 171);
  }
  // The dragon touches down and is the horse again, galloping out of the smoke.
  smokeBurst(s, puffs, 89, 99, 189, false, 8, 50);
  dragon.fold(s, 89, 6);
  horseAt(89, 11, {{1, stretched(4), rootAt(0.1f, 0, 0.9f), Ease::OutCubic}, {6, gallopKey(0)}, {11, gallopKey(1)}});
  // Landing: the weight drops through the legs, then the stride picks up.
  {
    Stride land = gallopKey(2);
    land.pitch = 4;
    land.foreNear[0] = 14, land.foreNear[1] = 2;
    land.foreFar[0] = 22, land.foreFar[1] = 8;
    horseAt(100, 15, {{1, stretched(6), {}, Ease::OutCubic}, {4, land, rootAt(1, 3)}, {10, gallopKey(4)},
                      {15, gallopKey(6)}});
  }
  // Banish after striking a platform's side: thrown back, then dissolving as it falls.
  horseAt(115, 24, {{1, stretched(0), {}, Ease::OutCubic}, {6, tucked(-28), rootAt(1, 0, 1, 0, -6)},
                    {20, tucked(-40), rootAt(0, -6, 1.05f, 0, -12)}, {24, tucked(-40), rootAt(0)}});
  smokeBurst(s, puffs, 118, 138, 215, false, 10);
  banishInView(s, banish, puffs, 115, 138, 225);
  // Dragon flight: two beats of the wings over frames 139-169; frame 170, where the clip jumps
  // back, shows the first pose again. Frames 171-187 hold one more beat.
  dragon.flight(s, 139, {15, 16});
  dragon.flight(s, 171, {16});
  // Into dragon form: the horse vanishes in smoke and the dragon unfolds from it.
  smokeBurst(s, puffs, 188, 199, 288, false, 9);
  horseAt(188, 12, {{1, tucked(-6), {}, Ease::InCubic}, {6, tucked(-6), rootAt(0, 0, 0.8f)},
                    {12, tucked(-6), rootAt(0)}});
  dragon.unfold(s, 188, 12);
  // Banish in dragon form.
  dragon.banish(s, 200, 24);
  smokeBurst(s, puffs, 200, 223, 300, false, 12, 30);
  banishInView(s, banish, puffs, 200, 223, 310);
  // Banish by the knight's lance: Death is flung back in the saddle and scatters.
  {
    Stride struck = gallopKey(5);
    struck.lean = -35;
    Stride gone = struck;
    gone.lean = -60;
    horseAt(224, 23, {{1, gallopKey(3), {}, Ease::OutCubic}, {5, struck, {}, Ease::InCubic},
                      {18, gone, rootAt(0, -6, 1.05f, -6, -14)}, {23, gone, rootAt(0, -6, 1.05f, -6, -14)}});
    smokeBurst(s, puffs, 226, 246, 324, false, 11);
    banishInView(s, banish, puffs, 224, 246, 334);
  }
  // Banish in dragon form against a platform's side: tumbling back as it fades.
  dragon.strike(s, 247, 25);
  smokeBurst(s, puffs, 250, 271, 347, false, 11, 30);
  banishInView(s, banish, puffs, 247, 271, 357);
  // Frames 272-286 are empty: Death is gone. Then the gallop, looping from frame 299.
  {
    std::vector<StrideKey> keys;
    for (int k = 0; k < 8; ++k) keys.push_back({1 + (k * 13) / 8, gallopKey(k)});
    placeHorse(s, figures, 287, 13, std::move(keys), true);
  }

  // The children the game reaches, all hidden hit areas but the shield.
  s.place(childClip(library, "deathHorseHitBox", "deathHorseHitBoxLIB", 0, 0, kFrames));
  s.place(childClip(library, "dropdownAttack", "dropdownAttack", 0, 0, kFrames));
  s.place(childClip(library, "despawnedDeath", "despawnedDeath", 0, 0, kFrames));
  s.place(childClip(library, "deathShield", "deathShield", 74, 14, kFrames, 45));
  // Empty at rest, so it can stay shown.
  Placement flash = childClip(library, "shieldBlockFlash", "shieldBlockFlash", 86, 14, kFrames);
  flash.visible = true;
  s.place(std::move(flash));
}

}  // namespace dusk::art
