// The archer in a pointed hood with its longbow and arrow; the dual-wield mercenary, a bald
// brute with a crimson headband and two curved blades; the lancer in a nasal helm with a long
// spear. The upper bodies the rules turn (the archer's `top`, the lancer's aim and thrust) are
// clips drawn about the joint they turn on.

#include "art/foes/foe_human.h"
#include "art/foes/foe_looks.h"
#include "art/foes/foe_pictures.h"
#include "art/noise.h"
#include "art/picture.h"

namespace dusk::art::foes {
namespace {

const Color kBandana = mix(pal::crimson, pal::knightRed, 0.5f);
const Color kFletch = shade(pal::bone, 0.85f);

// ---- the archer --------------------------------------------------------------------------

// The archer's upper body about its waist (origin), facing left: the bow arm straight out,
// the string drawn to the cheek, or loosed.
Frame archerTop(float draw, float recoil) {
  Frame f;
  const Vec2 shoulder{1, -18};
  Path torso;
  torso.moveTo(-5, 2).cubicTo(-6, -6, -7, -13, -5.5f, -19).quadTo(1, -22, 7, -18.5f)
      .cubicTo(7.5f, -12, 6.5f, -4, 5, 2).close();
  f.ink.fill(torso);
  // The pointed hood, its tip falling back.
  f.ink.fill(Path().moveTo(-5.5f, -24).cubicTo(-6, -31, 1, -34, 5, -30).lineTo(11, -31)
                 .lineTo(6, -26).lineTo(4, -19).lineTo(-3.5f, -19).close());
  // A quiver on the back with pale fletchings.
  f.ink.fill(Path().moveTo(4, -20).lineTo(8, -22).lineTo(12, -4).lineTo(8, -3).close());
  for (float k : {0.0f, 1.6f, 3.2f})
    f.accent(Path().polygon({{6.8f + k * 0.6f, -21.5f - k * 0.2f}, {9 + k * 0.6f, -25 - k * 0.3f},
                             {9.5f + k * 0.6f, -21.8f - k * 0.2f}}),
             kFletch);
  // Bow arm out to the grip, draw arm bent back to the string.
  const Vec2 grip{-15 + recoil, -17};
  const Vec2 nock{-1 + draw, -17};
  f.ink.stroke(Path().moveTo(shoulder).lineTo(grip), taper(4.6f, 3.4f));
  f.ink.stroke(Path().moveTo(shoulder).lineTo({5, -12}).lineTo(nock), taper(4.8f, 3.4f));
  // The bow: a deep curve from tip to tip, the string pulled back to the nock.
  const float bend = 4 + (draw < 0 ? 0 : 3);
  Path bow;
  bow.moveTo(grip.x + 5, -35).cubicTo(grip.x - bend, -30, grip.x - bend, -4, grip.x + 5, 1);
  f.ink.stroke(bow, {.width = 2.4f});
  Path string;
  string.moveTo(grip.x + 5, -35).lineTo(draw <= -4 ? grip.x + 6 : nock.x, -17).lineTo(grip.x + 5, 1);
  f.accentStroke(string, {.width = 0.6f}, withAlpha(pal::bone, 0.75f));
  return f;
}

void buildArcherArrow(Library& lib) {
  // The arrow about the archer's waist, as it lies on the string; on "_hit" it snaps on the
  // shield and tumbles away.
  Symbol& s = lib.define(std::string(kArcherArrow), 10);
  s.addLabel("_idle", 1);
  s.addLabel("_flight", 2);
  s.addLabel("_hit", 6);
  auto arrow = [&](float flutter) {
    Frame f;
    f.rim = false;
    f.ink.line({{-31, -17}, {0, -17}}, 1.3f);
    f.ink.fill(Path().polygon({{-35, -17}, {-29.5f, -19.2f}, {-30.5f, -17}, {-29.5f, -14.8f}}));
    f.accent(Path().polygon({{-34.4f, -17}, {-30.5f, -18.4f}, {-31, -17}, {-30.5f, -15.6f}}), kSteel);
    f.accent(Path().polygon({{-5, -17}, {1, -19.5f - flutter}, {1.5f, -17}}), kFletch);
    f.accent(Path().polygon({{-5, -17}, {1, -14.5f + flutter}, {1.5f, -17}}), shade(kFletch, 0.8f));
    return f.addTo(lib);
  };
  show(s, arrow(0), 1, 1);
  const Mesh* fly[2] = {arrow(0.8f), arrow(-0.4f)};
  for (int f = 2; f <= 5; ++f) show(s, fly[f % 2], f, f);
  s.addStop(1);
  // Broken in two: the halves spin down and fade.
  Frame head, tail;
  head.rim = tail.rim = false;
  head.ink.line({{-31, -17}, {-16, -17}}, 1.3f);
  head.ink.fill(Path().polygon({{-35, -17}, {-29.5f, -19.2f}, {-30.5f, -17}, {-29.5f, -14.8f}}));
  tail.ink.line({{-15, -17}, {0, -17}}, 1.3f);
  tail.accent(Path().polygon({{-5, -17}, {1, -19.5f}, {1.5f, -17}}), kFletch);
  const Mesh* halves[2] = {head.addTo(lib), tail.addTo(lib)};
  for (int h = 0; h < 2; ++h) {
    const float dir = h == 0 ? 1 : -1;
    show(s, halves[h], 6, 10,
         track(5, {{1, {}, Ease::OutSine},
                   {5, {.dx = dir * 6, .dy = 14, .angle = dir * 50, .alpha = 0}}}));
  }
  s.addStop(10);
}

void buildArcher(Library& lib) {
  // The upper body: "_aim" holds the drawn bow, "_fire" looses and recoils.
  Symbol& top = lib.define(std::string(kArcherTop), 10);
  top.addLabel("_aim", 1);
  top.addLabel("_fire", 5);
  show(top, archerTop(0, 0).addTo(lib), 1, 4);
  const Mesh* loosed = archerTop(-8, 1.5f).addTo(lib);
  const Mesh* settle = archerTop(-6, 0.5f).addTo(lib);
  show(top, loosed, 5, 7);
  show(top, settle, 8, 10);
  top.addStop(1);
  top.addStop(10);

  std::array<Frame, 7> parts;
  for (Limb l : {Limb::BackThigh, Limb::FrontThigh}) parts[size_t(l)].ink.fill(thighShape(3.6f));
  for (Limb l : {Limb::BackLeg, Limb::FrontLeg}) parts[size_t(l)].ink.fill(shinShape(2.7f));
  // A short cloak's skirt over the hips.
  parts[size_t(Limb::Body)].ink.fill(
      Path().moveTo(-6, -27).lineTo(7, -27).lineTo(9, -15).lineTo(3, -17).lineTo(-1, -14).lineTo(-7, -17).close());
  const Human legs(lib, parts);
  Symbol& s = definePicture(lib, FoeKind::Archer);
  Stance braced;
  braced.thighF = 16, braced.thighB = -14, braced.kneeF = 4, braced.kneeB = 4, braced.dy = 0.5f;
  legs.place(s, 1, 8, {{1, braced}}, false);
  const Vec2 waist{0, -26};
  placeChild(s, lib, "top", std::string(kArcherTop), waist.x, waist.y, 1, 8);
  // Struck: the knees give and it falls on its back, the upper body with it.
  Stance kneel = braced;
  kneel.thighF = 70, kneel.kneeF = 95, kneel.thighB = 10, kneel.kneeB = 100, kneel.dy = 10;
  Stance lying = kneel;
  lying.turn = 80, lying.dy = 20, lying.dx = -6, lying.thighF = 30, lying.kneeF = 40;
  const std::vector<Key<Stance>> fall = {{1, braced, Ease::InCubic}, {5, kneel, Ease::InCubic}, {10, lying}};
  legs.place(s, 9, 12, fall, false);
  Placement& falling = placeChild(s, lib, "top", std::string(kArcherTop), waist.x, waist.y, 9, 20);
  const auto hips = legs.tracks(12, fall, false)[size_t(Limb::Body)];
  for (PlacementPose p : hips) {
    // The upper body rides on the hips, leaning back further as it falls.
    const Affine m = Affine::fromParts(p.x, p.y, p.rotation, 1, 1) *
                     Affine::translate(waist.x - legs.pivot(Limb::Body).x, waist.y - legs.pivot(Limb::Body).y);
    PlacementPose q = decompose(m);
    q.rotation += p.rotation * 0.15f;
    falling.track.push_back(q);
  }
  s.addStop(20);
}

// ---- the mercenaries ---------------------------------------------------------------------

// A curved blade from the hand, along `angle` degrees from straight down.
void blade(Frame& f, Vec2 hand, float angle, float length) {
  const Vec2 tip = along(hand, angle, length), mid = along(hand, angle - 12, length * 0.55f);
  Path b;
  b.moveTo(hand).quadTo(mid.x, mid.y, tip.x, tip.y);
  f.ink.stroke(b, taper(3.4f, 1));
  f.accentStroke(b, taper(1.6f, 0.5f), kSteel);
  f.ink.line({along(hand, angle + 90, 3), along(hand, angle - 90, 3)}, 1.6f);  // the guard
}

std::array<Frame, 7> dualWieldParts() {
  std::array<Frame, 7> p;
  auto& body = p[size_t(Limb::Body)];
  // A broad bare torso, a sash, a bald head in a crimson band whose tails stream back.
  body.ink.fill(torsoShape(8.5f, 6));
  body.ink.fill(Path().moveTo(-6.5f, -27).lineTo(7, -27).lineTo(8.5f, -18).lineTo(-7.5f, -18).close());
  body.accent(Path().rect(-6.8f, -28, 13.8f, 2.2f), kBandana);
  body.accent(Path().moveTo(-6, -53.5f).lineTo(3, -53.5f).lineTo(3, -51.8f).lineTo(-6.1f, -51.8f).close(), kBandana);
  body.accent(Path().moveTo(2.5f, -53.4f).cubicTo(7, -54, 10, -51, 14, -50).lineTo(10, -49).lineTo(13, -46.5f)
                  .cubicTo(8, -48, 5, -50, 2.5f, -51.8f).close(),
              kBandana);
  for (Limb l : {Limb::BackThigh, Limb::FrontThigh}) p[size_t(l)].ink.fill(thighShape(4.2f));
  for (Limb l : {Limb::BackLeg, Limb::FrontLeg}) p[size_t(l)].ink.fill(shinShape(3));
  for (Limb l : {Limb::BackArm, Limb::FrontArm}) {
    p[size_t(l)].ink.fill(armShape(3));
    blade(p[size_t(l)], joint::hand, l == Limb::FrontArm ? -75 : -130, 24);
  }
  return p;
}

void buildDualWield(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::DualWieldMercenary);
  const Human merc(lib, dualWieldParts());
  Stance ready;
  ready.lean = 12, ready.dy = 0, ready.thighF = 30, ready.kneeF = 30, ready.thighB = -20, ready.kneeB = 20;
  ready.armF = 50, ready.armB = 20;
  merc.place(s, 1, 1, {{1, ready}}, false);
  // A swaggering walk with the blades low.
  {
    std::vector<Key<Stance>> walk = walkCycle(8, 20, 8, 1.6f);
    for (auto& k : walk) k.pose.armF = 35 + k.pose.armF * 0.3f, k.pose.armB = 10 + k.pose.armB * 0.3f;
    merc.place(s, 2, 8, walk, true);
  }
  // The dash: a deep wind-up, then two slashes, the second held.
  Stance wind = ready;
  wind.lean = 28, wind.dy = 7, wind.armF = -60, wind.armB = -80, wind.thighF = 55, wind.kneeF = 60;
  Stance slash1 = wind;
  slash1.armF = 110, slash1.armB = -30, slash1.lean = 20, slash1.dx = 4;
  Stance slash2 = slash1;
  slash2.armF = 40, slash2.armB = 120, slash2.dx = 6, slash2.lean = 16;
  merc.place(s, 10, 6, {{1, ready, Ease::OutCubic}, {6, wind}}, false);
  merc.place(s, 22, 4, {{1, wind, Ease::OutCubic}, {3, slash1}}, false);
  merc.place(s, 26, 4, {{1, slash1, Ease::OutCubic}, {3, slash2}}, false);
  // The jump: crouch and spring; rising with both blades high; dropping; the strike from above.
  Stance crouch = ready;
  crouch.dy = 10, crouch.thighF = 75, crouch.kneeF = 100, crouch.thighB = 40, crouch.kneeB = 100, crouch.lean = 30;
  Stance spring = ready;
  spring.dy = -4, spring.thighF = 10, spring.thighB = -30, spring.kneeB = 40, spring.armF = 150, spring.armB = 170;
  merc.place(s, 16, 6, {{1, ready}, {3, crouch, Ease::OutCubic}, {6, spring}}, false);
  Stance up = spring;
  up.thighF = 60, up.kneeF = 90, up.thighB = 20, up.kneeB = 100, up.armF = 175, up.armB = 160;
  Stance up2 = up;
  up2.armF = 165, up2.armB = 180, up2.dy = -5;
  merc.place(s, 30, 4, {{1, up}, {3, up2}}, true);
  Stance drop = up;
  drop.thighF = 30, drop.kneeF = 40, drop.thighB = -10, drop.kneeB = 30, drop.armF = 130, drop.armB = 150;
  Stance drop2 = drop;
  drop2.armF = 140, drop2.armB = 140, drop2.dy = 1;
  merc.place(s, 34, 4, {{1, drop}, {3, drop2}}, true);
  Stance strike = drop;
  strike.armF = 40, strike.armB = 60, strike.lean = 25, strike.thighF = 50, strike.kneeF = 70;
  merc.place(s, 38, 6, {{1, drop, Ease::OutCubic}, {3, strike}}, false);
  // Deaths: on the ground he staggers and falls back; in the air he tumbles.
  Stance stagger = ready;
  stagger.lean = -20, stagger.armF = -40, stagger.armB = -70, stagger.dx = -4;
  Stance flat;
  flat.turn = 86, flat.dy = 22, flat.dx = -10, flat.armF = -100, flat.armB = -130, flat.thighF = 15, flat.kneeF = 20;
  merc.place(s, 44, 12, {{1, stagger, Ease::OutCubic}, {4, stagger, Ease::InCubic}, {9, flat}}, false);
  Stance tumble = drop;
  tumble.turn = 140, tumble.armF = -60, tumble.armB = 200;
  Stance tumble2 = tumble;
  tumble2.turn = 280, tumble2.thighF = 80, tumble2.kneeF = 110;
  merc.place(s, 56, 13, {{1, stagger}, {6, tumble, Ease::Linear}, {13, tumble2}}, false);

  // The only place the lance wounds it: the chest, following the body's hip.
  const FoeLook& look = foeLook(FoeKind::DualWieldMercenary);
  hitBoxSymbol(lib, std::string(kDualWieldInnerBox), look.innerBox);
  std::vector<Key<Stance>> all;
  auto keyAt = [&](int frame, const Stance& st) { all.push_back({frame, st, Ease::Hold}); };
  keyAt(1, ready);
  keyAt(2, ready);
  keyAt(10, wind);
  keyAt(16, crouch);
  keyAt(22, slash1);
  keyAt(26, slash2);
  keyAt(30, up);
  keyAt(34, drop);
  keyAt(38, strike);
  keyAt(44, stagger);
  keyAt(48, flat);
  keyAt(56, tumble);
  const int frames = foeKindRow(FoeKind::DualWieldMercenary).pictureFrames;
  Placement& inner = placeChild(s, lib, "specificBoundingBox", std::string(kDualWieldInnerBox), 0, 0, 1,
                                frames, false);
  // The box is drawn about the hip, as the body's picture is.
  inner.track = merc.tracks(frames, all, false)[size_t(Limb::Body)];
  for (int f : {1, 29, 43, 55, 68}) s.addStop(f);
}

// The lancer's upper body about its shoulder, the spear levelled left; `reach` pushes it on.
Frame lancerTop(float reach, float arms) {
  Frame f;
  // Torso down from the shoulder, a round helm with a nasal.
  Path torso;
  torso.moveTo(-6, 18).cubicTo(-7.5f, 10, -8, 3, -6, -1).quadTo(0, -4, 7, -1).cubicTo(8, 6, 7, 12, 6, 18).close();
  f.ink.fill(torso);
  f.ink.fill(Path().moveTo(-6, -7).cubicTo(-6, -14, 5, -15, 5.5f, -7).lineTo(5.5f, -3).lineTo(-4, -3).close());
  f.ink.fill(Path().rect(-6.8f, -8, 1.6f, 6));
  f.accent(Path().moveTo(-5.5f, -7.3f).cubicTo(-5.5f, -13.5f, 4.5f, -14.5f, 5, -7.3f).lineTo(3, -8.5f)
               .cubicTo(2, -12, -3, -12, -4, -8).close(),
           withAlpha(kSteel, 0.55f));
  // Both hands on the shaft: the rear one at the hip, the front one reaching.
  const float y = 2;
  const Vec2 rear{4 - reach * 0.3f - arms, 6}, front{-8 - reach * 0.8f - arms, y + 0.5f};
  f.ink.stroke(Path().moveTo(1, 0).lineTo(rear), taper(4.4f, 3.2f));
  f.ink.stroke(Path().moveTo(-1, 0).lineTo(front), taper(4.4f, 3.2f));
  // The spear: a long shaft and a leaf head, its butt behind.
  const float tipX = -58 - reach;
  f.ink.line({{22 - reach, y + 4.5f}, {tipX + 8, y - 0.6f}}, 2);
  Path head;
  head.moveTo(tipX, y - 1).lineTo(tipX + 9, y - 3.6f).lineTo(tipX + 12, y - 1).lineTo(tipX + 9, y + 1.4f).close();
  f.ink.fill(head);
  f.accent(Path().moveTo(tipX + 0.8f, y - 1).lineTo(tipX + 9, y - 2.8f).lineTo(tipX + 10, y - 1.2f).close(), kSteel);
  f.accent(Path().polygon({{tipX + 12, y - 1.5f}, {tipX + 16, y - 6}, {tipX + 17, y - 0.5f}}), kBandana);
  return f;
}

void buildLancer(Library& lib) {
  const Mesh* aimMesh = lancerTop(0, 0).addTo(lib);
  Symbol& aim = lib.define(std::string(kLancerTopAim), 1);
  show(aim, aimMesh, 1, 1);
  aim.addStop(1);
  // The thrust over twelve frames, in step with the picture from its "_attack" frame: drawn
  // back, then driven home on the frame the picture reaches "lanceFullThrust", and held.
  Symbol& attack = lib.define(std::string(kLancerTopAttack), 12);
  show(attack, lancerTop(-4, 3).addTo(lib), 1, 3);
  show(attack, lancerTop(-9, 6).addTo(lib), 4, 6);
  show(attack, lancerTop(30, -2).addTo(lib), 7, 12);
  attack.addStop(12);

  std::array<Frame, 7> parts;
  for (Limb l : {Limb::BackThigh, Limb::FrontThigh}) parts[size_t(l)].ink.fill(thighShape(3.8f));
  for (Limb l : {Limb::BackLeg, Limb::FrontLeg}) parts[size_t(l)].ink.fill(shinShape(2.8f));
  // A mail skirt over the hips, a round shield slung on the back.
  parts[size_t(Limb::Body)].ink.fill(Path().moveTo(-6.5f, -28).lineTo(7, -28).lineTo(8, -16).lineTo(-8, -16).close());
  parts[size_t(Limb::BackArm)].ink.fill(Path().ellipse(8, -34, 5, 9));
  parts[size_t(Limb::BackArm)].accent(Path().circle(8.8f, -34, 1.4f), withAlpha(kSteel, 0.6f));
  const Human legs(lib, parts);
  Symbol& s = definePicture(lib, FoeKind::LancerMercenary);
  Stance set;
  set.thighF = 22, set.kneeF = 14, set.thighB = -18, set.kneeB = 6;
  Stance lunge = set;
  lunge.thighF = 40, lunge.kneeF = 30, lunge.thighB = -30, lunge.dy = 4, lunge.dx = 3;
  legs.place(s, 1, 1, {{1, set}}, false, {Limb::BackArm});
  legs.place(s, 2, 12, {{1, set}, {6, set, Ease::OutCubic}, {7, lunge}}, false, {Limb::BackArm});
  const Vec2 shoulder{1, -44};
  placeChild(s, lib, "lancerTopAim", std::string(kLancerTopAim), shoulder.x, shoulder.y, 1, 1);
  placeChild(s, lib, "lancerTopAttack", std::string(kLancerTopAttack), shoulder.x, shoulder.y, 2, 13, true, true);
  // Struck: the spear drops and he falls back; drawn whole, as nothing turns him any more.
  {
    const Human& body = legs;
    Stance stagger = set;
    stagger.lean = -15, stagger.dx = -3;
    Stance flat;
    flat.turn = 84, flat.dy = 22, flat.dx = -8, flat.thighF = 20, flat.kneeF = 20;
    const std::vector<Key<Stance>> fall = {{1, lunge, Ease::OutCubic}, {4, stagger, Ease::InCubic}, {9, flat}};
    body.place(s, 14, 13, fall, false, {Limb::BackArm});
    const Vec2 hip = body.pivot(Limb::Body);
    std::vector<PlacementPose> t;
    const std::vector<PlacementPose> hips = body.tracks(13, fall, false)[size_t(Limb::Body)];
    for (PlacementPose p : hips) {
      const Affine m = Affine::fromParts(p.x, p.y, p.rotation, 1, 1) *
                       Affine::translate(shoulder.x - hip.x, shoulder.y - hip.y);
      PlacementPose q = decompose(m);
      q.rotation -= 25 * std::min(1.0f, float(t.size()) / 6);  // the spear sags from his hands
      t.push_back(q);
    }
    show(s, aimMesh, 14, 26, std::move(t));
  }
  s.addStop(1);
  s.addStop(13);
  s.addStop(26);
}

}  // namespace

void buildFighters(Library& lib) {
  buildArcherArrow(lib);
  buildArcher(lib);
  buildDualWield(lib);
  buildLancer(lib);
}

}  // namespace dusk::art::foes
