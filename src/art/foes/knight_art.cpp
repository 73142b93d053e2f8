// The jousting knight: a great-helmed rider with a gold plume on a horse in a red caparison,
// charging left with the lance couched and its red pennant streaming; and the flying knight,
// armoured between two great dark wings, with a short lance for its diving strike.

#include <cmath>

#include "art/figures.h"
#include "art/foes/foe_draw.h"
#include "art/foes/foe_pictures.h"
#include "art/noise.h"
#include "art/picture.h"

namespace dusk::art::foes {
namespace {

constexpr float kScale = 0.46f;  // the shared figures' horse, as the rider's horse is drawn
constexpr float kTwoPi = 6.2831853f;
const Color kGold = pal::knightGold;
const Color kRed = pal::knightRed;

// The figures' coordinates (facing right, hooves on y = 0) to the picture's, facing left.
const Affine kToPicture = Affine::scale(-kScale, kScale);

// The pennant near the point of the couched lance, in the figures' coordinates.
Path lancePennant() {
  return Path()
      .moveTo(180, -106)
      .cubicTo(168, -96, 150, -94, 134, -90)
      .lineTo(146, -99)
      .lineTo(132, -100)
      .cubicTo(148, -104, 162, -107, 180, -108)
      .close();
}

// The horse at phase p (0..1) of its canter.
figures::HorseLegs canter(float p) {
  figures::HorseLegs l = figures::gallopingHorse();
  const float a = kTwoPi * p;
  l.foreNear[0] = 20 + 38 * std::sin(a),
  l.foreNear[1] = 10 + 50 * std::sin(a + 0.9f) * (std::sin(a + 0.9f) > 0 ? 1 : -0.3f);
  l.foreFar[0] = 20 + 38 * std::sin(a - 0.7f),
  l.foreFar[1] = 10 + 50 * std::sin(a + 0.2f) * (std::sin(a + 0.2f) > 0 ? 1 : -0.3f);
  l.hindNear[0] = -15 - 35 * std::sin(a + 2.2f), l.hindNear[1] = 12 - 30 * std::sin(a + 1.5f);
  l.hindFar[0] = -15 - 35 * std::sin(a + 1.6f), l.hindFar[1] = 12 - 30 * std::sin(a + 0.9f);
  l.neck = 8 + 5 * std::sin(a + 1);
  l.flowing = true;
  l.wind = a;
  return l;
}

const Mesh* horseMesh(Library& lib, float phase) {
  const figures::HorseLegs legs = canter(phase);
  Frame f;
  f.far.fill(figures::horseFarLegPieces(legs).transformed(kToPicture));
  f.ink.fill(figures::horseNearPieces(legs).transformed(kToPicture));
  // The caparison: red cloth over the body with a gold hem.
  const Path cloth = figures::knightCaparison().transformed(kToPicture);
  f.accent(cloth,
           Paint::linear({0, -46}, {0, -18}, {{0, shade(kRed, 1.1f)}, {1, shade(kRed, 0.55f)}}));
  f.accentStroke(Path().moveTo(-30.4f, -20.5f).lineTo(36, -20.5f), {.width = 1},
                 withAlpha(kGold, 0.8f));
  const Vec2 eye = kToPicture.apply(figures::horseEye(legs));
  f.accent(Path().circle(eye.x, eye.y, 0.9f), withAlpha(pal::bone, 0.7f));
  return f.addTo(lib);
}

// The rider in the saddle, facing right in figure units: great helm, shoulders, the lance arm
// couched forward; `helm` keeps the helm on.
Frame riderFrame(bool helm, bool lance) {
  Frame f;
  shell::Silhouette& s = f.ink;
  if (helm) s.fill(Path().roundedRect(-8, -162, 20, 24, 3));
  s.fill(Path().polygon({{-14, -138}, {18, -138}, {20, -112}, {16, -98}, {-16, -98}, {-18, -114}}));
  s.stroke(Path().moveTo(-2, -102).cubicTo(6, -90, 10, -80, 12, -66), taper(14, 9));
  s.stroke(Path().moveTo(10, -132).cubicTo(22, -124, 30, -118, 34, -112), taper(10, 8));
  // The kite shield, red with a gold cross.
  const Path shield = Path()
                          .moveTo(-22, -136)
                          .lineTo(2, -136)
                          .cubicTo(2, -116, -4, -104, -10, -96)
                          .cubicTo(-16, -104, -22, -116, -22, -136)
                          .close();
  s.fill(shield);
  f.accent(Path()
               .moveTo(-19, -133)
               .lineTo(-1, -133)
               .cubicTo(-1, -117, -6, -108, -10, -101)
               .cubicTo(-14, -108, -19, -117, -19, -133)
               .close(),
           shade(kRed, 0.9f));
  f.accent(Path().rect(-11.5f, -131, 3, 26).rect(-18, -124, 16, 3), kGold);
  if (helm) {
    f.accent(Path().rect(0, -151, 12, 2.2f), withAlpha(pal::bone, 0.4f));  // the eye slit's glint
    f.accent(figures::knightPlume(), kGold);
  }
  if (lance) {
    // Couched under the arm, levelled forward, with its pennant near the point.
    s.line({{-40, -120}, {218, -104}}, 6, 3.5f);
    s.fill(Path().polygon({{26, -122}, {38, -112}, {24, -104}}));  // the vamplate
    f.accent(lancePennant(), kRed);
  }
  return f;
}

const Mesh* riderMesh(Library& lib, bool helm, bool lance) {
  Mesh m = riderFrame(helm, lance).build();
  for (MeshVertex& v : m.vertices) {
    const Vec2 p = kToPicture.apply(Vec2{v.x, v.y});
    v.x = p.x, v.y = p.y;
  }
  m.bounds = {};
  return lib.addMesh(std::move(m));
}

void buildKnight(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::Knight);
  constexpr int kStride = 12;
  std::vector<const Mesh*> horse;
  for (int i = 0; i < kStride; ++i) horse.push_back(horseMesh(lib, float(i) / kStride));
  const Mesh* rider = riderMesh(lib, true, true);
  const Mesh* bare = riderMesh(lib, false, false);
  // The rider bobs with the canter.
  auto bob = [](int i) { return 1.4f * std::sin(kTwoPi * float(i) / kStride + 1.2f); };
  for (int f = 1; f <= kStride; ++f) {
    show(s, horse[size_t(f - 1)], f, f);
    show(s, rider, f, f, {poseAt(0, bob(f - 1))});
  }
  // The horse runs on under both deaths.
  for (int f = 13; f <= 36; ++f) show(s, horse[size_t((f - 1) % kStride)], f, f);
  // A head hit: the helm flies off with its plume and the rider topples back out of the saddle.
  Frame helmF;
  helmF.ink.fill(Path().roundedRect(-8, -162, 20, 24, 3));
  helmF.accent(figures::knightPlume(), kGold);
  // Drawn about its own middle, so it spins about itself.
  const Vec2 helmAt = kToPicture.apply(Vec2{2, -150});
  Mesh helmMesh = helmF.build();
  for (MeshVertex& v : helmMesh.vertices) {
    const Vec2 p = kToPicture.apply(Vec2{v.x, v.y});
    v.x = p.x - helmAt.x, v.y = p.y - helmAt.y;
  }
  helmMesh.bounds = {};
  const Mesh* helmPiece = lib.addMesh(std::move(helmMesh));
  show(s, helmPiece, 13, 24,
       track(12, {{1, {.dx = helmAt.x, .dy = helmAt.y}, Ease::OutSine},
                  {6, {.dx = helmAt.x + 26, .dy = helmAt.y - 22, .angle = 200}, Ease::InSine},
                  {12, {.dx = helmAt.x + 52, .dy = -6, .angle = 420, .alpha = 0.6f}}}));
  // The rider turns about the saddle (figure (0, -100)), flung back and down behind the horse.
  const Vec2 seat = kToPicture.apply(Vec2{0, -100});
  auto riderFall = [&](const Mesh* mesh, int first, float spin) {
    std::vector<PlacementPose> t;
    for (int k = 0; k < 12; ++k) {
      const float u = float(k) / 11, e = ease(Ease::InOutSine, u);
      const float angle = spin * e;
      const Affine m =
          Affine::translate(seat.x + 40 * e, seat.y + 42 * u * u - 10 * std::sin(u * 3.14f)) *
          Affine::rotate(angle) * Affine::translate(-seat.x, -seat.y);
      t.push_back(decompose(m, u > 0.7f ? 1 - (u - 0.7f) / 0.3f * 0.5f : 1));
    }
    show(s, mesh, first, first + 11, std::move(t));
  };
  riderFall(bare, 13, 95);
  // A body hit: the lance flies from his grip as he is thrown.
  riderFall(riderMesh(lib, true, false), 25, 80);
  Frame lanceF;
  lanceF.ink.line({{-40, -120}, {218, -104}}, 6, 3.5f);
  lanceF.accent(lancePennant(), kRed);
  Mesh lanceMesh = lanceF.build();
  for (MeshVertex& v : lanceMesh.vertices) {
    const Vec2 p = kToPicture.apply(Vec2{v.x, v.y});
    v.x = p.x, v.y = p.y;
  }
  lanceMesh.bounds = {};
  const Mesh* lancePiece = lib.addMesh(std::move(lanceMesh));
  show(s, lancePiece, 25, 36,
       track(12, {{1, {}, Ease::OutSine},
                  {5, {.dx = -10, .dy = -14, .angle = -20}, Ease::InSine},
                  {12, {.dx = -24, .dy = 40, .angle = -35, .alpha = 0.5f}}}));
  show(s, lancePiece, 13, 24,
       track(12, {{1, {}, Ease::InSine}, {12, {.dx = 6, .dy = 44, .angle = -12, .alpha = 0.6f}}}));
  s.addStop(24);
  s.addStop(36);
}

// ---- the flying knight -------------------------------------------------------------------

// The wing about its shoulder root at the origin, spread up and back (facing left: back is +x).
Frame wingFrame(bool far) {
  Frame f;
  f.rim = !far;
  Path w;
  w.moveTo(0, 0)
      .cubicTo(8, -14, 22, -28, 44, -34)
      .cubicTo(40, -28, 42, -24, 38, -20)
      .lineTo(46, -18)
      .cubicTo(40, -14, 38, -10, 34, -8)
      .lineTo(40, -4)
      .cubicTo(30, -2, 24, 2, 18, 4)
      .lineTo(22, 8)
      .cubicTo(12, 8, 6, 6, 0, 4)
      .close();
  Path wing = roughen(w, 0.6f, 4, far ? 5 : 9);
  if (far) {
    f.far.fill(wing);
  } else {
    f.ink.fill(wing);
    // Pale quills along the wing's edge.
    for (int i = 0; i < 4; ++i) {
      const float t = float(i) / 3;
      f.accentStroke(Path().moveTo(6 + 6 * t, -4 - 4 * t).lineTo(36 + 4 * t, -30 + 22 * t),
                     {.width = 0.7f}, withAlpha(shade(pal::bone, 0.6f), 0.45f));
    }
  }
  return f;
}

// The armoured body, hovering, legs trailing; about the shoulder, facing left.
Frame flierBody(bool helm) {
  Frame f;
  shell::Silhouette& s = f.ink;
  s.fill(Path()
             .moveTo(-8, -2)
             .quadTo(0, -6, 9, -2)
             .cubicTo(10, 8, 8, 18, 6, 24)
             .lineTo(-6, 24)
             .cubicTo(-8, 16, -10, 6, -8, -2)
             .close());
  s.stroke(Path().moveTo(-3, 22).lineTo(-1, 36).lineTo(6, 46), taper(7, 5));
  s.stroke(Path().moveTo(3, 22).lineTo(8, 34).lineTo(15, 42), taper(7, 5));
  // A red tabard over the mail with a gold belt.
  f.accent(Path().moveTo(-5, 2).lineTo(5, 2).lineTo(6, 28).lineTo(0, 24).lineTo(-5, 29).close(),
           shade(kRed, 0.95f));
  f.accent(Path().rect(-6.5f, 17, 13, 1.8f), kGold);
  if (helm) {
    s.fill(Path().roundedRect(-6, -16, 12, 14, 2));
    f.accent(Path().rect(-6, -11.5f, 7, 1.4f), withAlpha(pal::bone, 0.45f));
    f.accent(Path()
                 .moveTo(-1, -16)
                 .cubicTo(2, -26, 10, -28, 18, -24)
                 .cubicTo(12, -23, 8, -20, 6, -16)
                 .close(),
             kGold);
  } else {
    s.fill(Path().circle(-1, -9, 5));
  }
  return f;
}

// The lance arm about the shoulder: the short lance levelled forward, drawn back by `back`.
Frame lanceArm(float back) {
  Frame f;
  f.ink.stroke(Path().moveTo(0, 0).lineTo(-6 + back * 0.5f, 9).lineTo(-14 + back, 8), taper(5, 4));
  f.ink.line({{6 + back, 9}, {-52 + back, 6}}, 2.4f, 1.6f);
  f.ink.fill(Path().polygon({{-51 + back, 4}, {-62 + back, 6}, {-51 + back, 8}}));
  f.accent(Path().polygon({{-52 + back, 4.8f}, {-60.5f + back, 6}, {-52 + back, 7}}), kSteel);
  return f;
}

void buildFlyingKnight(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::FlyingKnight);
  const Vec2 shoulder{0, -66};
  const Mesh* farWing = wingFrame(true).addTo(lib);
  const Mesh* nearWing = wingFrame(false).addTo(lib);
  const Mesh* body = flierBody(true).addTo(lib);
  const Mesh* bare = flierBody(false).addTo(lib);
  const Mesh* arm = lanceArm(0).addTo(lib);
  const Mesh* armBack = lanceArm(14).addTo(lib);
  // The lunge: the arm thrown out and the lance run through the grip, its point level with the
  // rider's body at the height the knight keeps below the horse, and long enough to reach a
  // rider from where the strike lands (about 70 px beyond the horse's front).
  const Mesh* armOut = lanceArm(-50).addTo(lib);
  struct Beat {
    float wing, bob;
  };
  // One beat over a span: the wings sweep down hard and recover slowly; the body rises on it.
  auto beat = [](int f, int frames) {
    const float u = float(f - 1) / float(frames);
    const float w = std::cos(kTwoPi * u);
    return Beat{-30 * w + 10, 3 * std::sin(kTwoPi * u)};
  };
  auto wings = [&](int first, int frames, int period, float tilt, float dx, float alpha0,
                   float alpha1, float drop) {
    for (int f = 1; f <= frames; ++f) {
      const Beat b = beat((f - 1) % period + 1, period);
      const float u = float(f - 1) / float(std::max(1, frames - 1));
      const float a = alpha0 + (alpha1 - alpha0) * u;
      const float y = shoulder.y + b.bob + drop * u * u;
      PlacementPose p = poseAt(shoulder.x + 4 + dx, y - 2, a);
      p.rotation = b.wing * 0.8f + tilt;
      show(s, farWing, first + f - 1, first + f - 1, {p});
    }
  };
  auto figure = [&](int first, int frames, int period, const Mesh* bodyMesh, const Mesh* armMesh,
                    float tilt, float dx, float alpha0, float alpha1, float drop, float armTurn) {
    wings(first, frames, period, tilt, dx, alpha0, alpha1, drop);
    for (int f = 1; f <= frames; ++f) {
      const Beat b = beat((f - 1) % period + 1, period);
      const float u = float(f - 1) / float(std::max(1, frames - 1));
      const float a = alpha0 + (alpha1 - alpha0) * u;
      const float y = shoulder.y + b.bob + drop * u * u;
      PlacementPose p = poseAt(shoulder.x + dx, y, a);
      p.rotation = tilt;
      show(s, bodyMesh, first + f - 1, first + f - 1, {p});
      PlacementPose q = p;
      q.rotation = tilt + armTurn * u;
      show(s, armMesh, first + f - 1, first + f - 1, {q});
      PlacementPose w = poseAt(shoulder.x + 2 + dx, y - 1, a);
      w.rotation = b.wing + tilt;
      show(s, nearWing, first + f - 1, first + f - 1, {w});
    }
  };
  // Flight: two beats a loop.
  figure(1, 12, 6, body, arm, 0, 0, 1, 1, 0, 0);
  // The strike: drawn back, the lunge (the deadly frames), the recovery.
  figure(13, 6, 6, body, armBack, -8, 4, 1, 1, 0, 0);
  figure(19, 4, 4, body, armOut, -4, -10, 1, 1, 0, 0);
  figure(23, 6, 6, body, arm, -6, -4, 1, 1, 0, 0);
  // Killed: the wings fold and it tumbles; a head hit knocks the helm away first.
  figure(29, 12, 12, body, arm, 0, 0, 1, 0.7f, 10, 60);
  figure(41, 12, 12, bare, arm, 0, 0, 1, 0.7f, 10, 60);
  Frame helmF;
  helmF.ink.fill(Path().roundedRect(-6, -16, 12, 14, 2));
  helmF.accent(Path()
                   .moveTo(-1, -16)
                   .cubicTo(2, -26, 10, -28, 18, -24)
                   .cubicTo(12, -23, 8, -20, 6, -16)
                   .close(),
               kGold);
  show(s, helmF.addTo(lib), 41, 52,
       track(12,
             {{1, {.dx = shoulder.x, .dy = shoulder.y}, Ease::OutSine},
              {6, {.dx = shoulder.x + 20, .dy = shoulder.y - 20, .angle = 180}, Ease::InSine},
              {12, {.dx = shoulder.x + 36, .dy = shoulder.y + 20, .angle = 400, .alpha = 0.4f}}}));
  // The death spin of the whole figure is the rules' fall; here the body turns over as it goes.
  for (Placement& p : s.placements())
    if (p.firstFrame >= 29)
      for (PlacementPose& q : p.track)
        q.rotation += 4 * float(p.firstFrame - (p.firstFrame >= 41 ? 41 : 29));
  s.addStop(40);
  s.addStop(52);
}

}  // namespace

void buildKnights(Library& lib) {
  buildKnight(lib);
  buildFlyingKnight(lib);
}

}  // namespace dusk::art::foes
