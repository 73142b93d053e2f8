/*
 * Builds figures as vector paths, with y growing downwards, so the ground is 0 and heights are
 * negative. Most builders collect overlapping fills and tapered strokes in a shell::Silhouette,
 * then return its merged outline() or, for figures posed anew each frame, its separate pieces().
 * Eye and hand points and overlaid accents share the coordinates of the figure they belong to, so
 * moving a body means moving them as well. Seeded figures take their variation from a Jitter in a
 * fixed order, so adding or moving a draw changes the values after it.
 */
#include "art/figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/noise.h"
#include "art/shell/shell_kit.h"

namespace dusk::art::figures {

namespace {

constexpr float kDegrees = 3.14159265f / 180;

// The offset of a bone's end from its root, with the angle measured from straight down and
// positive towards +x: length 10 gives {0, 10} at 0 degrees and {10, 0} at 90. Adding 180 points
// it upwards, as branch() does.
Vec2 down(float degrees, float length) {
  return Vec2{std::sin(degrees * kDegrees) * length, std::cos(degrees * kDegrees) * length};
}
Vec2 add(Vec2 a, Vec2 b) { return Vec2{a.x + b.x, a.y + b.y}; }

StrokeStyle taper(float from, float to) {
  StrokeStyle s;
  s.width = from;
  s.endWidth = to;
  return s;
}

// One leg from its root: upper and lower bone, then the pastern and a hoof.
void addLeg(shell::Silhouette& out, Vec2 root, const float angles[2], float upper, float lower,
            float topWidth) {
  // Both angles are measured from straight down, not from the bone above. Changing the upper one
  // therefore moves the lower bone without turning it.
  const Vec2 joint = add(root, down(angles[0], upper));
  const Vec2 fetlock = add(joint, down(angles[1], lower));
  const float pasternAngle = angles[1] + 18;
  const Vec2 hoof = add(fetlock, down(pasternAngle, 9));
  out.stroke(Path().moveTo(root).lineTo(joint), taper(topWidth, 8.5f));
  out.stroke(Path().moveTo(joint).lineTo(fetlock), taper(7.5f, 6));
  out.stroke(Path().moveTo(fetlock).lineTo(hoof), taper(6.5f, 7));
  // The hoof: a short wedge turned with the pastern.
  const Affine m = Affine::translate(hoof.x, hoof.y) * Affine::rotate(-pasternAngle);
  // The wedge is drawn around the origin, turned, then moved to the hoof. The angle is negated
  // because down() swings a positive angle the opposite way to Affine::rotate().
  out.fill(Path().polygon({{-4.5f, -2}, {4.5f, -2}, {5.5f, 4}, {-5, 4}}).transformed(m));
}

// The unturned pose: one closed shape for neck and head, then two ears. The caller turns it by
// HorseLegs::neck.
Path neckAndHead() {
  Path p;
  p.moveTo(18, -96)
      .cubicTo(40, -112, 58, -132, 72, -146)
      .cubicTo(78, -152, 88, -151, 94, -142)
      .cubicTo(102, -131, 110, -119, 114, -110)
      .cubicTo(117, -104, 112, -99, 105, -101)
      .cubicTo(97, -103, 88, -110, 80, -114)
      .cubicTo(74, -108, 66, -92, 62, -76)
      .lineTo(36, -78)
      .close();
  p.polygon({{73, -145}, {75, -161}, {82, -149}});
  p.polygon({{78, -148}, {82, -160}, {86, -147}});
  return p;
}

}  // namespace

HorseLegs standingHorse() { return HorseLegs{}; }

// The near legs are stretched far out fore and aft while the far legs differ from them, so the
// four can be told apart. The wind phase stays at 0 for the caller to advance.
HorseLegs gallopingHorse() {
  HorseLegs g;
  g.foreNear[0] = 62;
  g.foreNear[1] = 78;
  g.foreFar[0] = 40;
  g.foreFar[1] = 12;
  g.hindNear[0] = -58;
  g.hindNear[1] = -78;
  g.hindFar[0] = -38;
  g.hindFar[1] = -46;
  g.neck = 12;
  g.flowing = true;
  return g;
}

namespace {

enum class LegSet { All, Near, Far };

// Near and Far together hold the same pieces as All, none of them twice, so the two can be drawn
// in separate inks. The torso does not depend on the pose; only the legs, neck, mane and tail do.
shell::Silhouette horsePart(const HorseLegs& legs, LegSet set) {
  shell::Silhouette s;
  if (set != LegSet::Far) {
    Path torso;
    torso.moveTo(-64, -98)
        .cubicTo(-40, -106, 0, -94, 34, -100)
        .cubicTo(52, -103, 68, -92, 67, -78)
        .cubicTo(66, -66, 56, -58, 42, -56)
        .cubicTo(16, -50, -18, -50, -42, -58)
        .cubicTo(-58, -62, -74, -70, -79, -84)
        .cubicTo(-81, -94, -74, -99, -64, -98)
        .close();
    s.fill(torso);
    // The hind quarters and the shoulder carry the legs.
    s.fill(Path().ellipse(-56, -74, 22, 20));
    s.fill(Path().ellipse(46, -72, 17, 16));
  }
  // Turns about the point (30, -96) by bringing it to the origin and back. horseEye() repeats this
  // transform, and the two must stay alike or the eye leaves the head.
  const Affine neck = Affine::translate(30, -96) * Affine::rotate(legs.neck) * Affine::translate(-30, 96);
  if (set != LegSet::Far) s.fill(neckAndHead().transformed(neck));
  // The far legs start 8 px behind the near ones and 2 px higher, and are 1 px narrower at the
  // top, which sets them back in depth. They are added before the near legs.
  if (set != LegSet::Near) {
    addLeg(s, {42, -64}, legs.foreFar, 33, 27, 14);
    addLeg(s, {-60, -62}, legs.hindFar, 34, 30, 17);
  }
  if (set == LegSet::Far) return s;
  addLeg(s, {50, -62}, legs.foreNear, 33, 27, 15);
  addLeg(s, {-52, -60}, legs.hindNear, 34, 30, 18);
  // Tail and mane.
  if (legs.flowing) {
    // The phase grows along the tail and so does the swing, from 2 to 4 px, so a wave seems to run
    // out to the tip. The wind enters only through sines, so it may wrap at a full turn without a
    // jump.
    const float w = legs.wind;
    s.stroke(Path().moveTo(-76, -94).cubicTo(-96, -100 + 2 * std::sin(w), -118, -96 - 3 * std::sin(w + 0.8f),
                                             -142, -86 + 4 * std::sin(w + 1.6f)),
             taper(12, 2));
    s.stroke(Path().moveTo(-78, -90).cubicTo(-100, -88 + 2 * std::sin(w + 0.5f), -120, -78 - 3 * std::sin(w + 1.3f),
                                             -136, -66 + 4 * std::sin(w + 2.1f)),
             taper(9, 1.5f));
  } else {
    s.stroke(Path().moveTo(-76, -92).cubicTo(-92, -84, -96, -60, -90, -32), taper(12, 3));
    s.stroke(Path().moveTo(-78, -88).cubicTo(-88, -74, -86, -52, -80, -36), taper(8, 2));
  }
  for (int i = 0; i < 6; ++i) {
    const float t = static_cast<float>(i) / 5;
    // Six locks are rooted evenly from (26, -104) to (70, -144) along the crest. Passing the roots
    // through `neck` keeps the mane attached when the head is lowered.
    const Vec2 root = neck.apply(Vec2{26 + 44 * t, -104 - 40 * t});
    const float flutter = legs.flowing ? 2.5f * std::sin(legs.wind + 1.1f * static_cast<float>(i)) : 0;
    // Flowing tips trail 26 to 30 px behind their roots, with each lock 1.1 radians out of phase
    // with the one before; at rest they hang 12 to 16 px below.
    const Vec2 tip = legs.flowing ? Vec2{root.x - 26 - 4 * t, root.y - 4 + 6 * t + flutter}
                                  : Vec2{root.x - 12, root.y + 16 - 4 * t};
    s.stroke(Path().moveTo(root).quadTo((root.x + tip.x) / 2, root.y - 3, tip.x, tip.y), taper(8, 1.5f));
  }
  return s;
}

}  // namespace

Path horse(const HorseLegs& legs) { return horsePart(legs, LegSet::All).outline(); }
Path horseNearPieces(const HorseLegs& legs) { return horsePart(legs, LegSet::Near).pieces(); }
Path horseFarLegPieces(const HorseLegs& legs) { return horsePart(legs, LegSet::Far).pieces(); }

// The point is given for the unturned head and must be moved along with any change to
// neckAndHead().
Vec2 horseEye(const HorseLegs& legs) {
  const Affine neck = Affine::translate(30, -96) * Affine::rotate(legs.neck) * Affine::translate(-30, 96);
  return neck.apply(Vec2{92, -134});
}

// The hem zigzags between the ground and a few pixels above it. The sleeve ends at (38, -92), 4 px
// short of deathStandingHand(), where the lance crosses.
Path deathStanding() {
  shell::Silhouette s;
  Path robe;
  robe.moveTo(-6, -152)
      .cubicTo(10, -154, 22, -142, 23, -126)
      .cubicTo(23, -118, 19, -112, 16, -108)
      .cubicTo(24, -98, 28, -80, 26, -60)
      .cubicTo(28, -36, 34, -16, 42, 0)
      .lineTo(33, -6)
      .lineTo(25, 0)
      .lineTo(15, -5)
      .lineTo(5, 0)
      .lineTo(-7, -7)
      .lineTo(-17, 0)
      .lineTo(-27, -5)
      .lineTo(-40, 0)
      .cubicTo(-36, -30, -32, -70, -28, -100)
      .cubicTo(-26, -126, -22, -148, -6, -152)
      .close();
  s.fill(robe);
  // The sleeve reaching forward to the lance.
  s.stroke(Path().moveTo(2, -108).cubicTo(16, -100, 26, -94, 38, -92), taper(16, 10));
  return s.outline();
}

Vec2 deathStandingEyes() { return {13, -127}; }
Vec2 deathStandingHand() { return {42, -92}; }

namespace {

// `hand` affects only the arm, and `wind` only the cloak; body and leg are fixed. A caller moving
// the lance must pass the matching hand for the arm to reach it.
shell::Silhouette rider(Vec2 hand, float wind) {
  shell::Silhouette s;
  Path body;
  body.moveTo(2, -172)
      .cubicTo(20, -174, 31, -161, 29, -146)
      .cubicTo(29, -140, 25, -136, 23, -132)
      .cubicTo(28, -123, 27, -110, 18, -98)
      .lineTo(-18, -96)
      .cubicTo(-22, -118, -16, -152, 2, -172)
      .close();
  s.fill(body);
  // The cloak, streaming back in tatters; the wind lifts and drops the points in turn.
  auto flap = [wind](float x, float y, float phase) {
    // Points further back swing further: 3.5 px at x = -130 but 2.8 at x = -104. The phase steps
    // of 0.7 keep neighbouring points from moving together.
    return Vec2{x, y + 3.5f * std::sin(wind + phase) * (-x / 130)};
  };
  Path cloak;
  cloak.moveTo(0, -160)
      .cubicTo(-40, -166, -84, -160, -128, -170 + 3.5f * std::sin(wind))
      .lineTo(flap(-112, -156, 0.7f))
      .lineTo(flap(-140, -150, 1.4f))
      .lineTo(flap(-116, -140, 2.1f))
      .lineTo(flap(-134, -128, 2.8f))
      .lineTo(flap(-104, -124, 3.5f))
      .lineTo(flap(-114, -110, 4.2f))
      .cubicTo(-72, -112, -40, -104, -16, -98)
      .close();
  s.fill(cloak);
  // The leg along the horse's flank, and the arm, bowed a little, out to the lance.
  s.stroke(Path().moveTo(-4, -100).cubicTo(4, -88, 10, -78, 14, -68), taper(15, 9));
  const Vec2 shoulder{6, -140}, d{hand.x - shoulder.x, hand.y - shoulder.y};
  // The floor prevents a division by zero when the hand lies on the shoulder.
  const float l = std::max(1e-3f, std::hypot(d.x, d.y));
  // A 2.2 px offset at right angles to the arm, given to both middle control points. For the hand
  // at (40, -122), d is (34, 18) and the bow about (-1.0, 1.9), a slight sag.
  const Vec2 bow{-d.y / l * 2.2f, d.x / l * 2.2f};
  s.stroke(Path().moveTo(shoulder).cubicTo(shoulder.x + d.x * 0.37f + bow.x, shoulder.y + d.y * 0.37f + bow.y,
                                           shoulder.x + d.x * 0.69f + bow.x, shoulder.y + d.y * 0.69f + bow.y,
                                           hand.x, hand.y),
           taper(11, 8));
  return s;
}

}  // namespace

Path deathRiding() { return rider(deathRidingHand(), 0).outline(); }
Path deathRidingPieces(Vec2 hand, float wind) { return rider(hand, wind).pieces(); }

Vec2 deathRidingEyes() { return {19, -150}; }
Vec2 deathRidingHand() { return {40, -122}; }

Path lanceShaft(Vec2 from, Vec2 to, float width) {
  shell::Silhouette s;
  s.stroke(Path().moveTo(from).lineTo(to), taper(width, width * 0.7f));
  return s.outline();
}

// `from` and `to` must differ, since the direction is divided by their distance. The head extends
// `length` beyond `to`, so the whole lance is longer than the distance between the points.
Path lanceHead(Vec2 from, Vec2 to, float length, float width) {
  const float dx = to.x - from.x, dy = to.y - from.y, l = std::hypot(dx, dy);
  const Vec2 u{dx / l, dy / l}, n{-u.y, u.x};
  // Maps lance coordinates to the stage: for a lance from (0, 0) to (100, 0), at(10, 3) is (110,
  // 3).
  auto at = [&](float along, float across) {
    return Vec2{to.x + u.x * along + n.x * across, to.y + u.y * along + n.y * across};
  };
  auto cubic = [](Path& p, Vec2 c1, Vec2 c2, Vec2 e) { p.cubicTo(c1.x, c1.y, c2.x, c2.y, e.x, e.y); };
  Path p;
  // Starting 2 px behind `to` makes the head overlap the shaft, leaving no gap at the joint. The
  // second curve mirrors the first with its widths negated.
  p.moveTo(at(-2, 0));
  cubic(p, at(length * 0.2f, width), at(length * 0.55f, width * 0.9f), at(length, 0));
  cubic(p, at(length * 0.55f, -width * 0.9f), at(length * 0.2f, -width), at(-2, 0));
  p.close();
  return p;
}

// A hunched leper: a small hooded head thrust forward of a bowed back, a robe to the shins,
// wrapped legs under it, one arm out to a tall staff with a bell. `seed` varies the hunch and
// the hem.
Path leperBody(uint32_t seed) {
  Jitter j(seed);
  // The hunch must remain the first draw here and in leperRags(): that is how the same seed puts
  // the pale hood over this head.
  const float hunch = j.range(0, 4);
  shell::Silhouette s;
  Path body;
  body.moveTo(6, -50)
      .cubicTo(0, -56 - hunch, -10, -52 - hunch, -13, -40 - hunch * 0.5f)  // the bowed back
      .cubicTo(-15, -30, -12, -18, -11, -6);
  // A ragged hem.
  for (int i = 1; i <= 5; ++i) {
    // The hem runs from x = -6.8 to x = 10 in steps of 4.2, with two jittered points to a step,
    // and the curve after it closes the front of the robe.
    const float x = -11 + i * 4.2f;
    body.lineTo(x - 2.1f, -3 - j.range(0, 3)).lineTo(x, -6 + j.range(-1, 1));
  }
  body.cubicTo(11, -16, 11, -30, 9, -40).cubicTo(8, -44, 8, -47, 6, -50).close();
  s.fill(body);
  // The head, forward and low, in its hood.
  s.fill(Path().circle(10, -49 - hunch * 0.3f, 6));
  // Wrapped shins under the hem, the arm out to the staff, the staff itself.
  s.line({{-5, -5}, {-7, 0}}, 3);
  s.line({{4, -5}, {7, 0}}, 3);
  s.stroke(Path().moveTo(5, -40).quadTo(12, -36, 19, -34), taper(5, 3.5f));
  s.line({{17, -60}, {23, 0}}, 2.2f, 1.8f);
  // A bell hanging from the staff.
  s.fill(Path().polygon({{18, -48}, {21, -48}, {22.5f, -42}, {16.5f, -42}}));
  return s.outline();
}

Path leperRags(uint32_t seed) {
  Jitter j(seed);
  // Repeats the first draw of leperBody(), so both must be given the same seed. The height `hy`
  // below uses the same formula as the centre of the body's head circle.
  const float hunch = j.range(0, 4);
  Path p;
  // The pale hood over the head, open on a dark face; the face turns counter to the hood, so
  // it is a hole in it.
  const float hy = -49 - hunch * 0.3f;
  p.moveTo(-3, hy + 9).cubicTo(0, hy - 4, 7, hy - 10, 13, hy - 7).cubicTo(17, hy - 5, 17.5f, hy + 1, 16, hy + 4)
      .cubicTo(12, hy + 8, 5, hy + 10, -3, hy + 9).close();
  p.ellipse(13.6f, hy + 0.6f, 3.3f, 4.2f, ArcDirection::CounterClockwise);
  // Bandages: a strip on the arm and one round a shin.
  p.polygon({{9, -39}, {13, -37.5f}, {12.5f, -35.5f}, {8.5f, -37}});
  const float x = j.range(-1, 1);
  p.polygon({{x - 7, -4}, {x - 3.5f, -4}, {x - 4, -2}, {x - 7.5f, -2}});
  return p;
}

// The plume, pennant and caparison are drawn in these same coordinates and need no shift of their
// own to fit the rider.
Path knightRider() {
  shell::Silhouette s;
  // Great helm, shoulders, body; the leg in its stirrup.
  s.fill(Path().roundedRect(-8, -162, 20, 24, 3));
  s.fill(Path().polygon({{-14, -138}, {18, -138}, {20, -112}, {16, -98}, {-16, -98}, {-18, -114}}));
  s.stroke(Path().moveTo(-2, -102).cubicTo(6, -90, 10, -80, 12, -66), taper(14, 9));
  // The arm up to the lance.
  s.stroke(Path().moveTo(10, -132).cubicTo(18, -126, 22, -120, 24, -112), taper(10, 8));
  // Kite shield on the near side.
  s.fill(Path().moveTo(-22, -136).lineTo(2, -136).cubicTo(2, -116, -4, -104, -10, -96)
             .cubicTo(-16, -104, -22, -116, -22, -136).close());
  s.line({{22, -250}, {27, -70}}, 4.5f, 3.5f);
  return s.outline();
}

Path knightPlume() {
  Path p;
  p.moveTo(0, -162).cubicTo(-6, -180, -20, -186, -34, -178).cubicTo(-24, -178, -14, -172, -12, -168)
      .cubicTo(-22, -170, -30, -164, -34, -156).cubicTo(-22, -164, -10, -166, 6, -160).close();
  return p;
}

// The inner edge lies along the upright lance, which leans from x = 22 at its top. The point at
// (58, -230) cuts the notch between the two tails.
Path knightPennant() {
  Path p;
  p.moveTo(22, -248).cubicTo(40, -246, 56, -240, 74, -238).lineTo(58, -230).lineTo(72, -222)
      .cubicTo(54, -222, 38, -222, 23, -226).close();
  return p;
}

// The hem alternates between -40 and -48 every 12 px. The cloth takes no pose, which works because
// the torso in horsePart() is the same for every HorseLegs.
Path knightCaparison() {
  Path p;
  p.moveTo(-70, -96).cubicTo(-40, -104, 0, -94, 40, -100).cubicTo(58, -102, 68, -88, 66, -74)
      .lineTo(62, -44).lineTo(52, -50).lineTo(42, -40).lineTo(30, -48).lineTo(18, -40).lineTo(6, -48)
      .lineTo(-6, -40).lineTo(-18, -48).lineTo(-30, -40).lineTo(-42, -48).lineTo(-54, -40)
      .lineTo(-66, -48).lineTo(-78, -44).cubicTo(-82, -64, -82, -88, -70, -96).close();
  return p;
}

Path crow(float phase) {
  shell::Silhouette s;
  s.fill(Path().ellipse(0, 0, 8, 3.8f));
  s.fill(Path().circle(7.5f, -1.8f, 3.4f));
  s.fill(Path().polygon({{9.5f, -3.6f}, {16, -1.2f}, {9.5f, 0.6f}}));  // the heavy beak
  // A rounded fan of a tail.
  s.fill(Path().moveTo(-6, -1.5f).lineTo(-15, -4.5f).quadTo(-18, -1, -15, 3).lineTo(-6, 2).close());
  // Broad wings, each ending in four splayed primaries: a crow's fingers, not a jet's sweep.
  const float lift = 14 - 26 * phase;
  // The second wing sits 3 px further back and has 0.8 of the lift, so both show in side view.
  for (float side : {0.0f, 1.0f}) {
    const float x = -1 - side * 3, spread = side ? 0.8f : 1.0f;
    const float tipY = -lift * spread;
    Path wing;
    wing.moveTo(x - 5, -1).cubicTo(x - 6, tipY * 0.45f, x - 9, tipY * 0.85f, x - 12, tipY);
    for (int f = 0; f < 4; ++f) {
      // The sign flips with the wing so that the feathers point outwards on either stroke. At
      // phase 0 the near wing's first two feathers are based at (-13, -14) and (-9.8, -12.6),
      // stepping back towards the body.
      const float fx = x - 12 + f * 3.2f, fy = tipY + (tipY < 0 ? 1 : -1) * f * 1.4f;
      wing.lineTo(fx - 2.4f, fy + (tipY < 0 ? -3.2f : 3.2f)).lineTo(fx + 1.2f, fy + (tipY < 0 ? 0.6f : -0.6f));
    }
    wing.cubicTo(x + 2, tipY * 0.6f, x + 4, tipY * 0.25f, x + 6, 0).close();
    s.fill(wing);
  }
  return s.outline();
}

namespace {
// `angle` is measured from straight up, and a positive one leans towards -x. The stroke comes
// before the stopping test, so the last twigs are drawn too; each fork starts at 0.62 of the
// width, exactly where its parent's taper ends.
void branch(shell::Silhouette& s, Jitter& j, Vec2 from, float angle, float length, float width, int depth) {
  const float bend = j.range(-12, 12);
  const Vec2 mid = add(from, down(180 + angle + bend * 0.5f, length * 0.5f));
  const Vec2 to = add(from, down(180 + angle + bend, length));
  s.stroke(Path().moveTo(from).quadTo(mid.x, mid.y, to.x, to.y), taper(width, width * 0.62f));
  if (depth == 0 || width < 1.2f) return;
  const int forks = depth > 2 ? 2 : (j.unit() < 0.5f ? 2 : 3);
  for (int i = 0; i < forks; ++i) {
    // Two forks sit at -0.5 and 0.5 of a random 28 to 46 degrees, so 14 to 23 to each side; with
    // three, the middle one carries straight on. Each fork draws its own spread, which keeps the
    // crown uneven.
    const float spread = (static_cast<float>(i) - (forks - 1) / 2.0f) * j.range(28, 46);
    branch(s, j, to, angle + bend + spread, length * j.range(0.62f, 0.78f), width * 0.62f, depth - 1);
  }
}
}  // namespace

Path bareTree(uint32_t seed, float height) {
  Jitter j(seed);
  shell::Silhouette s;
  // Roots flaring into the ground.
  s.fill(Path().polygon({{-height * 0.09f, 2}, {-height * 0.03f, -height * 0.08f}, {height * 0.03f, -height * 0.08f},
                         {height * 0.1f, 2}}));
  // The width limit can end the tree before the depth does: at height 100 the widths run 7, 4.3,
  // 2.7, 1.7 and 1.03, and the last is under 1.2, so forking stops with depth 1 still left.
  branch(s, j, {0, 0}, j.range(-6, 6), height * 0.42f, height * 0.07f, 5);
  return s.outline();
}

// The arc's radius is half the width, which puts the top at exactly -h: for w = 20 and h = 30 the
// sides rise to -20 and the arc adds 10. Keep h at least w / 2, or the sides would run below the
// ground.
Path tombstone(float w, float h) {
  return Path().moveTo(-w / 2, 0).lineTo(-w / 2, -h + w / 2).arc(0, -h + w / 2, w / 2, 180, 360)
      .lineTo(w / 2, 0).close();
}

// The upright goes 4 px below the ground, and the lean turns about the origin at ground level, so
// the foot stays buried as the cross tilts.
Path graveCross(float w, float h, float lean) {
  shell::Silhouette s;
  s.fill(Path().rect(-w * 0.09f, -h, w * 0.18f, h + 4));
  s.fill(Path().rect(-w / 2, -h * 0.78f, w, w * 0.18f));
  return s.outline().transformed(Affine::rotate(lean));
}

}  // namespace dusk::art::figures
