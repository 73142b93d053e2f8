#include "art/rider/dragon_art.h"

#include <cmath>
#include <string>

#include "art/noise.h"
#include "art/palette.h"
#include "art/picture.h"
#include "art/rig_symbol.h"

namespace dusk::art {
namespace {

namespace pal = palette;
using namespace figure_fx;

// The wings' skin a shade of violet over the ink, so the finger bones read dark across it; the
// far wing lighter still, behind.
const Color kSkin = mix(pal::playPlane, pal::violet, 0.42f);
const Color kFarSkin = mix(pal::playPlane, pal::violet, 0.7f);
const Color kFarBone = mix(pal::playPlane, pal::violet, 0.4f);

// The outline kept for the rim, flattened once and a little coarser than the fill: it is posed
// and merged again for every frame.
Path coarse(const Path& p) {
  Path out;
  for (const Polyline& line : p.flatten(0.5f))
    if (line.points.size() >= 3) out.polygon(line.points, true);
  return out;
}

void addPart(Rig& rig, Outlines& outlines, const std::string& name, const Picture& pic,
             const Path& outline, Vec2 pivot, const std::string& parent) {
  rig.add(name, pic.build(), pivot, parent);
  outlines.emplace_back(name, coarse(outline));
}

void addPart(Rig& rig, Outlines& outlines, const std::string& name, const Path& p, Color c,
             Vec2 pivot, const std::string& parent) {
  Picture pic;
  pic.fill(p, c);
  addPart(rig, outlines, name, pic, p, pivot, parent);
}

// A tapering limb segment from (x0, y0) to (x1, y1), rounded at both ends.
Path limb(float x0, float y0, float w0, float x1, float y1, float w1) {
  const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
  const float nx = -dy / len, ny = dx / len;
  Path p;
  p.moveTo(x0 + nx * w0, y0 + ny * w0)
      .lineTo(x1 + nx * w1, y1 + ny * w1)
      .lineTo(x1 - nx * w1, y1 - ny * w1)
      .lineTo(x0 - nx * w0, y0 - ny * w0)
      .close();
  p.circle(x0, y0, w0).circle(x1, y1, w1);
  return p;
}

// Death: hooded, skull-faced, eyes of its glow; the cloak is its own part so it can stream.
void addDeath(Rig& rig, Outlines& out, const std::string& parent, float seatX, float seatY) {
  Path cloak;
  cloak.moveTo(seatX - 2, seatY - 30)
      .cubicTo(seatX - 16, seatY - 24, seatX - 30, seatY - 12, seatX - 44, seatY - 14)
      .cubicTo(seatX - 38, seatY - 6, seatX - 40, seatY, seatX - 48, seatY + 4)
      .cubicTo(seatX - 30, seatY + 6, seatX - 14, seatY + 2, seatX - 2, seatY - 4)
      .close();
  addPart(rig, out, "cloak", roughen(cloak, 1.2f, 10, 17), kInk, {seatX - 2, seatY - 28}, parent);
  Path torso;
  torso.moveTo(seatX - 7, seatY + 2)
      .cubicTo(seatX - 9, seatY - 12, seatX - 6, seatY - 26, seatX + 1, seatY - 30)
      .cubicTo(seatX + 7, seatY - 28, seatX + 8, seatY - 14, seatX + 6, seatY + 2)
      .close();
  // The robe falls over the dragon's flank.
  torso.moveTo(seatX - 6, seatY).lineTo(seatX + 6, seatY).lineTo(seatX + 9, seatY + 14)
      .lineTo(seatX - 4, seatY + 12).close();
  addPart(rig, out, "deathTorso", torso, kInk, {seatX, seatY}, parent);
  Picture head;
  Path hood;
  hood.moveTo(seatX - 6, seatY - 30)
      .cubicTo(seatX - 9, seatY - 44, seatX + 2, seatY - 50, seatX + 8, seatY - 42)
      .cubicTo(seatX + 10, seatY - 37, seatX + 8, seatY - 32, seatX + 5, seatY - 29)
      .close();
  head.fill(hood, kInk);
  head.fill(Path().ellipse(seatX + 5, seatY - 37, 2.6f, 3.4f), shade(pal::bone, 0.3f));
  // The eyes burn in the hood's shadow: a soft halo and two bright points, the far one dimmer.
  head.fill(Path().circle(seatX + 5.6f, seatY - 38, 5),
            Paint::radial({seatX + 5.6f, seatY - 38}, 5, {{0, withAlpha(pal::deathGlow, 0.75f)},
                                                          {0.4f, withAlpha(pal::deathGlow, 0.3f)},
                                                          {1, withAlpha(pal::deathGlow, 0)}}));
  head.fill(Path().circle(seatX + 6.6f, seatY - 38, 1.15f), pal::deathGlow);
  head.fill(Path().circle(seatX + 3.6f, seatY - 38.2f, 0.8f), withAlpha(pal::deathGlow, 0.7f));
  addPart(rig, out, "deathHead", head, hood, {seatX + 1, seatY - 30}, "deathTorso");
  // The lance arm: shoulder to the hand at (57, 41.5).
  Path arm = limb(seatX + 2, seatY - 24, 2.6f, seatX + 1, seatY - 4, 2.2f);
  arm.append(limb(seatX + 1, seatY - 4, 2.2f, 57, 41.5f, 2));
  arm.circle(57, 41.5f, 2.6f);
  addPart(rig, out, "deathArm", arm, kInk, {seatX + 2, seatY - 24}, "deathTorso");
}

// A bat wing raised high, drawn from its shoulder: the leading edge up to the wrist, four finger
// bones fanning back from it and the skin between them scalloped between the tips, back to the
// flank. `shift` moves it (the far wing sits a little ahead and higher).
struct WingInk {
  Color skin, bone;
};

Picture wingPicture(Vec2 shift, float reach, WingInk ink, Path& outline) {
  auto at = [&](float x, float y) { return Vec2{shift.x + x, shift.y + y * reach}; };
  const Vec2 shoulder = at(56, 36), wrist = at(36, -10);
  const Vec2 tips[] = {at(10, -46), at(-6, -24), at(-12, 2), at(-2, 22)};
  Path skin;
  skin.moveTo(shoulder.x + 3, shoulder.y - 2);
  // The leading edge bows forward on its way up, then runs out along the first finger.
  skin.cubicTo(shoulder.x + 2, shoulder.y - 20 * reach, wrist.x + 8, wrist.y + 8 * reach, wrist.x,
               wrist.y);
  skin.cubicTo(wrist.x - 6, wrist.y - 14 * reach, tips[0].x + 10, tips[0].y + 4 * reach, tips[0].x,
               tips[0].y);
  // Scallops: each span of skin sags towards the wrist between two tips.
  for (size_t i = 1; i < std::size(tips); ++i) {
    const Vec2 a = tips[i - 1], b = tips[i];
    const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const Vec2 sag{mid.x + (wrist.x - mid.x) * 0.28f, mid.y + (wrist.y - mid.y) * 0.28f};
    skin.quadTo(sag.x, sag.y, b.x, b.y);
  }
  // The last span closes on the flank behind the shoulder.
  const Vec2 flank = at(30, 40);
  skin.quadTo(tips[3].x + 14, tips[3].y + 4 * reach, flank.x, flank.y);
  skin.lineTo(shoulder.x - 4, shoulder.y + 4);
  skin.close();
  outline = skin;
  Picture pic;
  pic.fill(skin, ink.skin);
  // The arm and the fingers, dark across the skin, thinning to the tips.
  Path bones = limb(shoulder.x, shoulder.y, 3.6f, wrist.x, wrist.y, 2.4f);
  for (const Vec2& tip : tips) bones.append(limb(wrist.x, wrist.y, 1.9f, tip.x, tip.y, 0.6f));
  pic.fill(bones, ink.bone);
  // The claw at the wrist.
  pic.fill(Path().moveTo(wrist.x - 1, wrist.y - 2).lineTo(wrist.x + 5, wrist.y - 8)
               .lineTo(wrist.x + 2, wrist.y + 1).close(),
           ink.bone);
  return pic;
}

Rig dragonRig(Outlines& out) {
  Rig rig("dragon");
  rig.add("root", Mesh{}, {50, 40});
  rig.add("body", Mesh{}, {50, 40}, "root");
  {
    Path outline;
    const Picture far = wingPicture({6, -3}, 0.92f, {kFarSkin, kFarBone}, outline);
    addPart(rig, out, "farWing", far, outline, {62, 33}, "body");
  }
  // The tail: a long whip from the hips, curling down behind, with a barbed tip.
  Path tail;
  tail.moveTo(24, 42).cubicTo(12, 40, 2, 46, -2, 56).cubicTo(-5, 62, -8, 64, -8, 66)
      .cubicTo(-2, 62, 4, 56, 10, 52).cubicTo(16, 50, 20, 50, 26, 50).close();
  tail.moveTo(-1, 60).lineTo(-12, 60).lineTo(-9, 72).close();
  addPart(rig, out, "tail", tail, kInk, {24, 46}, "body");
  // The body: a deep chest, a long back with a few spines, the legs tucked up under it.
  Path body;
  body.moveTo(18, 46).cubicTo(26, 34, 56, 30, 76, 34).cubicTo(88, 37, 90, 50, 80, 55)
      .cubicTo(62, 61, 36, 60, 18, 51).close();
  for (int i = 0; i < 3; ++i) {
    const float x = 24 + i * 7.0f, y = 41 - i * 2.4f;
    body.moveTo(x - 3, y + 1).lineTo(x + 1, y - 6).lineTo(x + 4, y + 1).close();
  }
  body.append(limb(34, 54, 5, 42, 63, 3.4f)).append(limb(42, 63, 3.2f, 33, 69, 2.2f));
  body.moveTo(30, 68).lineTo(26, 73).lineTo(34, 70).close();
  body.append(limb(72, 52, 3.6f, 78, 61, 2.6f)).append(limb(78, 61, 2.4f, 86, 63, 1.6f));
  body.moveTo(85, 61).lineTo(91, 66).lineTo(85, 65).close();
  addPart(rig, out, "dragonBody", body, kInk, {50, 44}, "body");
  {
    Path outline;
    const Picture near = wingPicture({0, 0}, 1, {kSkin, kInk}, outline);
    addPart(rig, out, "wing", near, outline, {56, 36}, "body");
  }
  // The neck rises in a curve from the chest to the head.
  Path neck;
  neck.moveTo(72, 36).cubicTo(80, 30, 85, 20, 93, 14).lineTo(99, 21).cubicTo(91, 27, 88, 40, 84, 50)
      .close();
  addPart(rig, out, "neck", neck, kInk, {78, 40}, "body");
  // The head: a long skull with a jaw, two swept horns and an eye of Death's glow.
  Picture head;
  Path skull;
  skull.moveTo(90, 13).cubicTo(95, 8, 101, 10, 106, 16).lineTo(107, 19).lineTo(99, 20)
      .lineTo(105, 23).cubicTo(99, 25, 94, 24, 91, 21).close();
  skull.moveTo(92, 12).cubicTo(88, 6, 84, 4, 78, 3).cubicTo(84, 7, 87, 10, 90, 15).close();
  skull.moveTo(95, 10).cubicTo(93, 5, 90, 2, 86, 0).cubicTo(90, 4, 92, 7, 93, 12).close();
  head.fill(skull, kInk);
  head.fill(Path().circle(99, 15, 3.2f),
            Paint::radial({99, 15}, 3.2f, {{0, withAlpha(pal::deathGlow, 0.75f)},
                                           {1, withAlpha(pal::deathGlow, 0)}}));
  head.fill(Path().circle(99.4f, 15, 1.2f), pal::deathGlow);
  addPart(rig, out, "head", head, skull, {93, 17}, "neck");
  addDeath(rig, out, "body", 48, 30);
  return rig;
}

Motion keyed(int frames, std::vector<RigKey> keys) {
  Motion m;
  m.frames = frames;
  m.loop = false;
  m.keys = std::move(keys);
  return m;
}

PartPose faded(float alpha, float dy = 0, float scale = 1, float angle = 0, float dx = 0) {
  return {.angle = angle, .dx = dx, .dy = dy, .scaleX = scale, .scaleY = scale, .alpha = alpha};
}

// The stages of a beat. The wings flap by folding through edge-on (scaleY through 0) and down
// below the body; the far wing a little behind the near one, the body lifting on the
// downstroke, the tail and neck swaying against it.
Pose wingsAt(float near, float far, float lift, float sway, float fold = 1) {
  return Pose{{"wing", {.scaleX = fold, .scaleY = near}},
              {"farWing", {.scaleX = fold, .scaleY = far}},
              {"root", {.dy = lift}},
              {"tail", {.angle = 5 * sway}},
              {"neck", {.angle = -2 * sway}},
              {"head", {.angle = 3 * sway}},
              {"cloak", {.angle = -4 - 3 * sway}}};
}
const Pose kTop = wingsAt(1, 0.95f, 2, 1);
const Pose kMidDown = wingsAt(0.3f, 0.5f, 0, 0.2f);
const Pose kBottom = wingsAt(-0.55f, -0.42f, -3, -1);
const Pose kMidUp = wingsAt(0.05f, -0.1f, -1, -0.4f, 0.86f);
// Folded tight along the back, for the changes of form.
const Pose kFolded = wingsAt(0.18f, 0.14f, 0, 0, 0.6f);

Pose with(Pose p, const std::string& part, PartPose pose) {
  p[part] = pose;
  return p;
}

}  // namespace

DragonFigure::DragonFigure(Library& library)
    : library_(library), rig_(dragonRig(outlines_)), meshes_(addRigMeshes(library, rig_)) {}

void DragonFigure::place(Symbol& s, const Motion& m, int first) const {
  placeRig(s, rig_, meshes_, m, first);
  placeRim(s, library_, rig_, outlines_, m, first);
}

void DragonFigure::flight(Symbol& s, int first, const std::vector<int>& beats) const {
  Motion m;
  m.loop = false;
  int at = 1;
  for (int length : beats) {
    // A quick, strong downstroke and a slower recovery.
    m.keys.push_back({at, kTop, Ease::InOutSine});
    m.keys.push_back({at + length * 2 / 9, kMidDown, Ease::OutSine});
    m.keys.push_back({at + length * 4 / 9, kBottom, Ease::InOutSine});
    m.keys.push_back({at + length * 7 / 10, kMidUp, Ease::InOutSine});
    at += length;
  }
  m.keys.push_back({at, kTop});
  m.frames = at;
  place(s, m, first);
}

void DragonFigure::unfold(Symbol& s, int first, int frames) const {
  place(s,
        keyed(frames, {{1, with(kFolded, "root", faded(0, 4, 0.6f)), Ease::OutCubic},
                       {frames / 2, with(kMidUp, "root", faded(0.85f, 1, 0.9f)), Ease::OutSine},
                       {frames, kTop}}),
        first);
}

void DragonFigure::fold(Symbol& s, int first, int frames) const {
  place(s,
        keyed(frames, {{1, kTop, Ease::InSine},
                       {frames / 2, with(kFolded, "root", faded(0.7f, 2, 0.85f)), Ease::InCubic},
                       {frames, with(kFolded, "root", faded(0, 4, 0.6f))}}),
        first);
}

void DragonFigure::banish(Symbol& s, int first, int frames) const {
  // The wings go slack and sag as the figure rises a little and fades.
  place(s,
        keyed(frames, {{1, with(kTop, "root", faded(1)), Ease::InCubic},
                       {frames * 2 / 5, with(kMidUp, "root", faded(0.8f, 0, 1, -6)), Ease::InOutSine},
                       {frames * 5 / 6, with(kBottom, "root", faded(0, -8, 1.05f, -10, -10))},
                       {frames, with(kBottom, "root", faded(0))}}),
        first);
}

void DragonFigure::strike(Symbol& s, int first, int frames) const {
  // Thrown back against the wall: the head snaps up, the wings fling open and it tumbles.
  place(s,
        keyed(frames, {{1, with(kMidDown, "root", faded(1)), Ease::OutCubic},
                       {frames / 4, with(with(kTop, "root", faded(1, 0, 1, -30, -6)), "neck",
                                         {.angle = -20}),
                        Ease::InCubic},
                       {frames * 4 / 5, with(kBottom, "root", faded(0, -4, 1.05f, -70, -12))},
                       {frames, with(kBottom, "root", faded(0))}}),
        first);
}

}  // namespace dusk::art
