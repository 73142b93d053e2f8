// The crow flying at the rider, beak first; the mountain goat on its ledge with pale curved
// horns; the cave bat on ragged wings with two red eyes.

#include <cmath>

#include "art/figures.h"
#include "art/foes/foe_draw.h"
#include "art/foes/foe_pictures.h"
#include "art/noise.h"
#include "art/picture.h"

namespace dusk::art::foes {
namespace {

constexpr float kTwoPi = 6.2831853f;

// ---- the crow ----------------------------------------------------------------------------

// A crow flying left, wings at `phase` (0 raised, 1 swept down): a heavy beak, a wedge tail
// and fingered wing tips, the far wing a shade lighter behind the body.
Path crowWing(float phase, float span) {
  const float k = 1 - 2 * phase;  // 1 raised, -1 swept down, 0 edge on
  const Vec2 root{-1, -2.5f};
  const Vec2 tip{root.x + 5 + 9 * (1 - std::abs(k)), root.y - span * k};
  Path w;
  w.moveTo(root.x - 5, root.y + 0.5f).cubicTo(root.x - 6, root.y - span * k * 0.5f, tip.x - 5, tip.y + 3 * k, tip.x, tip.y);
  // The primaries spread like fingers back along the trailing edge.
  for (int i = 0; i < 4; ++i) {
    const float t = float(i + 1) / 4;
    const Vec2 f{tip.x + 4 * t, tip.y + (root.y - tip.y) * 0.45f * t};
    w.lineTo(f.x + 2.5f, f.y - 0.5f * k).lineTo(f.x + 0.5f, f.y + 1.6f * k);
  }
  w.cubicTo(tip.x + 6, root.y - span * k * 0.2f, root.x + 9, root.y, root.x + 6, root.y + 1.5f).close();
  return w;
}

const Mesh* crowMesh(Library& lib, float phase, bool dead) {
  Frame f;
  shell::Silhouette& s = f.ink;
  s.fill(Path().moveTo(-10, -2).cubicTo(-6, -6, 4, -5, 9, -2).cubicTo(12, 0, 8, 3, 2, 3)
             .cubicTo(-4, 3, -8, 2, -10, -2).close());
  s.fill(Path().circle(-10, -2.6f, 3.4f));
  s.fill(Path().polygon({{8, -2.5f}, {17, -5}, {18, 1.5f}, {8, 1.5f}}));  // the tail
  f.far.fill(crowWing(std::min(1.0f, phase + 0.1f), 15).transformed(Affine::translate(3, -0.5f)));
  s.fill(crowWing(phase, 19));
  // The beak, dull horn against the black.
  f.accent(Path().polygon({{-12.5f, -4}, {-19.5f, -2.2f}, {-12.5f, -0.8f}}), shade(pal::amber, 0.7f));
  if (!dead) f.accent(Path().circle(-10.6f, -3.4f, 0.75f), withAlpha(pal::bone, 0.85f));
  return f.addTo(lib);
}

void buildBird(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::Bird);
  // Eight frames of one wing beat: a quick downstroke, a slower recovery.
  const float phases[8] = {0.0f, 0.35f, 0.75f, 1.0f, 0.85f, 0.6f, 0.35f, 0.12f};
  for (int f = 1; f <= 8; ++f) show(s, crowMesh(lib, phases[f - 1], false), f, f, {poseAt(0, (phases[f - 1] - 0.5f) * -2)});
  // Struck: wings crumpled, it turns over and drops, shedding feathers.
  const Mesh* limp = crowMesh(lib, 0.55f, true);
  show(s, limp, 9, 20,
       track(12, {{1, {}, Ease::OutCubic}, {4, {.dy = -4, .angle = -40}, Ease::InSine},
                  {12, {.dx = 6, .dy = 10, .angle = -200, .alpha = 0.85f}}}));
  Jitter j(17);
  Frame feather;
  feather.rim = false;
  feather.ink.fill(Path().ellipse(0, 0, 3.2f, 0.9f));
  const Mesh* quill = feather.addTo(lib);
  for (int i = 0; i < 4; ++i) {
    const float dx = j.range(-12, 12), dy = j.range(-10, -2);
    show(s, quill, 9, 20,
         track(12, {{1, {.alpha = 0}, Ease::OutSine},
                    {3, {.dx = dx * 0.4f, .dy = dy * 0.4f, .angle = j.range(-60, 60)}, Ease::InOutSine},
                    {12, {.dx = dx, .dy = dy + 14, .angle = j.range(-200, 200), .alpha = 0}}}));
  }
  s.addStop(20);
}

// ---- the goat ----------------------------------------------------------------------------

struct GoatPose {
  float head = 0;   // nod, degrees (positive: down)
  float jaw = 0;    // chewing, 0..1
  float tail = 0;   // flick
  float legs = 0;   // 0 standing, 1 flailing
};
GoatPose lerp(const GoatPose& a, const GoatPose& b, float t) {
  auto m = [t](float x, float y) { return x + (y - x) * t; };
  return {m(a.head, b.head), m(a.jaw, b.jaw), m(a.tail, b.tail), m(a.legs, b.legs)};
}

// Facing left, hooves on y = 0, about 38 px long.
Frame goatFrame(const GoatPose& p) {
  Frame f;
  shell::Silhouette& s = f.ink;
  Path body;
  body.moveTo(-12, -24).cubicTo(-4, -27, 8, -26, 14, -24).cubicTo(18, -22, 18, -15, 14, -13)
      .cubicTo(6, -11, -6, -11, -12, -13).cubicTo(-15, -16, -15, -22, -12, -24).close();
  s.fill(body);
  // Four thin legs, splayed when it falls.
  const float spread = p.legs;
  const Vec2 roots[4] = {{-9, -14}, {-5, -14}, {9, -14}, {12, -14}};
  const float angles[4] = {10 + 60 * spread, -5 - 40 * spread, 8 + 50 * spread, -8 - 70 * spread};
  for (int i = 0; i < 4; ++i) {
    const Vec2 knee = along(roots[i], angles[i], 7), hoof = along(knee, angles[i] * 0.6f - 4, 7);
    (i == 1 || i == 3 ? f.far : s).stroke(Path().moveTo(roots[i]).lineTo(knee).lineTo(hoof), taper(3, 2));
  }
  // Tail: a short upright flick.
  s.stroke(Path().moveTo(15, -23).lineTo(18 + p.tail, -28), taper(2.6f, 1));
  // Neck and head about the withers, nodding.
  const Affine nod = Affine::translate(-11, -23) * Affine::rotate(-p.head) * Affine::translate(11, 23);
  Path head;
  head.moveTo(-9, -25).cubicTo(-12, -30, -14, -33, -17, -34).cubicTo(-20, -34, -23, -31, -24, -29)
      .lineTo(-22, -27.5f + p.jaw).cubicTo(-19, -28, -16, -27, -13, -21).close();
  s.fill(head.transformed(nod));
  // The beard and the ears.
  s.fill(Path().polygon({{-20, -28}, {-19, -22 + p.jaw}, {-17, -27.5f}}).transformed(nod));
  s.fill(Path().polygon({{-15.5f, -33}, {-11, -34}, {-14, -31}}).transformed(nod));
  // Pale horns sweeping back over the neck.
  Path horn;
  horn.moveTo(-17.5f, -34).cubicTo(-15, -41, -8, -42, -5, -36).cubicTo(-8, -39, -12, -38, -15.5f, -33.5f).close();
  f.accent(horn.transformed(nod), shade(pal::bone, 0.85f));
  f.accent(Path().circle(-19.5f, -31.5f, 0.7f).transformed(nod), withAlpha(pal::amber, 0.9f));
  return f;
}

void buildGoat(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::Goat);
  Poser<GoatPose> poser(
      lib, [](const GoatPose& p) { return quantise({p.head, p.jaw, p.tail, p.legs}); },
      [](const GoatPose& p) { return goatFrame(p); });
  // Idle: a slow look down to crop, chewing, the tail flicking.
  poser.place(s, 1, 12,
              {{1, {0, 0, 0, 0}}, {3, {6, 1, 2, 0}}, {5, {8, 0, -1, 0}}, {7, {8, 1, 2, 0}},
               {9, {4, 0, 0, 0}}, {11, {0, 0.5f, 1, 0}}},
              true);
  // Struck: legs thrown out, it tumbles off its ledge.
  std::vector<Key<Root>> roll = {{1, {.dy = 0}, Ease::OutCubic},
                                 {4, {.dy = -6, .angle = 40}, Ease::InSine},
                                 {12, {.dy = -14, .angle = 240, .alpha = 0.9f}}};
  std::vector<Key<GoatPose>> flail = {{1, {-10, 1, 3, 0.2f}}, {4, {-20, 1, 4, 1}}, {12, {-30, 1, 4, 0.7f}}};
  // The picture is drawn about the hooves: it turns about the middle of its body.
  for (int f = 1; f <= 12; ++f) {
    const Root r = sample(roll, f, 12, false);
    const Affine m = Affine::translate(r.dx, r.dy - 18) * Affine::rotate(r.angle) * Affine::translate(0, 18);
    show(s, poser.at(sample(flail, f, 12, false)), 12 + f, 12 + f, {decompose(m, r.alpha)});
  }
  s.addStop(24);
}

// ---- the bat -----------------------------------------------------------------------------

Frame batFrame(float flap, bool dead) {
  Frame f;
  shell::Silhouette& s = f.ink;
  s.fill(Path().ellipse(0, 0, 4, 5.5f));
  s.fill(Path().circle(0, -5.5f, 3.2f));
  s.fill(Path().polygon({{-2.8f, -7}, {-2.4f, -11}, {-0.6f, -8}}));
  s.fill(Path().polygon({{2.8f, -7}, {2.4f, -11}, {0.6f, -8}}));
  // Each wing: three fingers from the wrist with the skin scalloped between them.
  for (float side : {-1.0f, 1.0f}) {
    const float lift = 10 - 20 * flap;
    const Vec2 wrist{side * 7, -3 - lift * 0.4f};
    const Vec2 tips[3] = {{side * 16, -4 - lift}, {side * 15, 3 - lift * 0.5f}, {side * 9, 6 - lift * 0.2f}};
    Path w;
    w.moveTo(side * 2.5f, -2).lineTo(wrist).lineTo(tips[0]);
    w.quadTo(side * 12, -lift * 0.6f, tips[1].x, tips[1].y);
    w.quadTo(side * 10, 2 - lift * 0.3f, tips[2].x, tips[2].y);
    w.quadTo(side * 5, 2, side * 2.5f, 3).close();
    s.fill(w);
  }
  if (!dead) {
    f.accent(Path().circle(-1.3f, -6, 0.8f).circle(1.3f, -6, 0.8f), pal::crimson);
  }
  return f;
}

void buildBat(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::Bat);
  const float flaps[8] = {0.0f, 0.45f, 0.9f, 1.0f, 0.7f, 0.45f, 0.25f, 0.05f};
  for (int f = 1; f <= 8; ++f)
    show(s, batFrame(flaps[f - 1], false).addTo(lib), f, f, {poseAt(0, (flaps[f - 1] - 0.5f) * 2)});
  const Mesh* limp = batFrame(0.8f, true).addTo(lib);
  show(s, limp, 9, 20,
       track(12, {{1, {}, Ease::OutCubic}, {3, {.dy = -3, .angle = 30, .scale = 1.1f}, Ease::InSine},
                  {12, {.dy = 8, .angle = 300, .scale = 0.8f, .alpha = 0.7f}}}));
  s.addStop(20);
}

}  // namespace

void buildBeasts(Library& lib) {
  buildBird(lib);
  buildGoat(lib);
  buildBat(lib);
}

}  // namespace dusk::art::foes
