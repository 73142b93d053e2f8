/*
 * Turns eased stances into frame-by-frame placements of seven rigid body parts. The shape
 * functions draw in rest coordinates, the constructor hangs the finished parts on a rig under two
 * undrawn nodes, and place lays the meshes along the tracks that the rig yields. Stance values are
 * relative to the facing, so a mirrored figure takes the same keys; the flip is made in the
 * vertices, the pivots and the turn signs, and these three must agree.
 */
#include "art/foes/foe_human.h"

#include <cmath>

namespace dusk::art::foes {

// The values are passed by position, so their order must match the fields of Stance. Angles blend
// as plain numbers: halfway from 350 to 10 is 180, not 0.
Stance lerp(const Stance& a, const Stance& b, float t) {
  auto m = [t](float x, float y) { return x + (y - x) * t; };
  return {m(a.lean, b.lean),     m(a.armF, b.armF),   m(a.armB, b.armB), m(a.thighF, b.thighF),
          m(a.thighB, b.thighB), m(a.kneeF, b.kneeF), m(a.kneeB, b.kneeB), m(a.dx, b.dx),
          m(a.dy, b.dy),         m(a.turn, b.turn),   m(a.alpha, b.alpha)};
}

// Needs looped sampling to close, as the last key eases back to the first. With 8 frames the keys
// fall on 1, 3, 5 and 7 and wrap at 9; if frames is not a multiple of 4, the last span takes the
// remainder.
std::vector<Key<Stance>> walkCycle(int frames, float swing, float lean, float bob) {
  // Four keys: the two passing poses (legs together, body high) and the two strides.
  const int q = frames / 4;
  Stance stride;
  stride.lean = lean;
  stride.thighF = swing, stride.thighB = -swing * 0.8f;
  stride.kneeF = 6, stride.kneeB = swing * 0.9f;
  stride.armF = -swing * 0.8f, stride.armB = swing * 0.8f;
  // y grows downwards, so the body sinks in a stride and rises in passing: a bob of 1.2 runs from
  // 0.6 to -0.6.
  stride.dy = bob * 0.5f;
  Stance passing;
  passing.lean = lean;
  passing.thighF = -3, passing.thighB = 8;
  passing.kneeF = 4, passing.kneeB = swing * 1.6f;
  passing.dy = -bob * 0.5f;
  auto mirror = [](Stance s) {
    std::swap(s.thighF, s.thighB);
    std::swap(s.kneeF, s.kneeB);
    std::swap(s.armF, s.armB);
    return s;
  };
  return {{1, stride}, {1 + q, passing}, {1 + 2 * q, mirror(stride)}, {1 + 3 * q, mirror(passing)}};
}

Path thighShape(float width) {
  shell::Silhouette s;
  s.stroke(Path().moveTo(joint::hip).lineTo(joint::knee), taper(width * 2, width * 1.5f));
  return s.pieces();
}

Path shinShape(float width) {
  shell::Silhouette s;
  s.stroke(Path().moveTo(joint::knee).lineTo(joint::ankle), taper(width * 2, width * 1.45f));
  // The foot: its toe points to -x, the rest facing, and its flat sole lies on y = 0.
  s.fill(Path().moveTo(-6.5f, 0).lineTo(2.5f, 0).lineTo(2.5f, -3.2f).quadTo(-2, -3.6f, -6.5f, 0).close());
  return s.pieces();
}

Path armShape(float width) {
  shell::Silhouette s;
  s.stroke(Path().moveTo(joint::shoulder).lineTo(joint::elbow).lineTo(joint::hand),
           taper(width * 2, width * 1.5f));
  s.fill(Path().circle(joint::hand.x, joint::hand.y, width * 0.9f));
  return s.pieces();
}

Path torsoShape(float shoulders, float waist) {
  Path p;
  p.moveTo(-waist, -24)
      .cubicTo(-waist - 1, -32, -shoulders - 1, -40, -shoulders + 1, -45)
      .quadTo(0, -47.5f, shoulders, -45)
      .cubicTo(shoulders + 1, -38, waist + 1, -31, waist, -24)
      .close();
  // The neck starts below the shoulder line and ends inside the head, so no gap shows between
  // them.
  p.append(Path().moveTo(-2.2f, -44).lineTo(-2.6f, -48.5f).lineTo(1.6f, -48.5f).lineTo(2, -44).close());
  p.ellipse(joint::head.x, joint::head.y, 4.4f, 4.9f);
  return p;
}

namespace {

Vec2 pivotOf(Limb l) {
  switch (l) {
    case Limb::BackArm:
    case Limb::FrontArm:
      return joint::shoulder;
    case Limb::BackLeg:
    case Limb::FrontLeg:
      return joint::knee;
    default:
      return joint::hip;
  }
}

Vec2 flip(Vec2 p, bool m) { return m ? Vec2{-p.x, p.y} : p; }

}  // namespace

Human::Human(Library& lib, const std::array<Frame, 7>& parts, bool mirrored)
    : rig_("human"), mirrored_(mirrored) {
  const Vec2 hip = flip(joint::hip, mirrored);
  // Both nodes pivot at the hip: the hips carry the whole figure, while the chest leans only the
  // body and arms and leaves the legs alone.
  rig_.add("hips", Mesh{}, hip);
  rig_.add("chest", Mesh{}, hip, "hips");
  for (size_t i = 0; i < parts.size(); ++i) {
    const Limb l = static_cast<Limb>(i);
    const char* parent = "hips";
    if (l == Limb::BackArm || l == Limb::FrontArm || l == Limb::Body) parent = "chest";
    if (l == Limb::BackLeg) parent = "backThigh";
    if (l == Limb::FrontLeg) parent = "frontThigh";
    // Only the body catches the sky's light: a rim on every limb would break into specks.
    Frame part = parts[i];
    if (l != Limb::Body) part.rim = false;
    Mesh mesh = part.build();
    if (mirrored)
      for (MeshVertex& v : mesh.vertices) v.x = -v.x;
    mesh.bounds = {};
    mesh.computeBounds();
    // Read before the mesh is moved away. An empty part still gets its rig node, so a lower leg
    // keeps its parent, but its null mesh makes place pass over it.
    const bool drawn = !mesh.indices.empty();
    rig_.add(kLimbNames[i], std::move(mesh), flip(pivotOf(l), mirrored), parent);
    index_[i] = rig_.indexOf(kLimbNames[i]);
    meshes_[i] = drawn ? lib.addMesh(rig_.pivotedMesh(index_[i])) : nullptr;
  }
}

Vec2 Human::pivot(Limb limb) const { return flip(pivotOf(limb), mirrored_); }

std::vector<std::vector<PlacementPose>> Human::tracks(int frames, const std::vector<Key<Stance>>& keys,
                                                      bool loop) const {
  std::vector<std::vector<PlacementPose>> out(7);
  // Facing left, a forward swing of a hanging limb is a clockwise turn, a forward lean of the
  // chest an anticlockwise one; mirrored, every turn goes the other way.
  const float sign = mirrored_ ? -1.0f : 1.0f;
  for (int f = 1; f <= frames; ++f) {
    const Stance st = sample(keys, f, frames, loop);
    Pose pose;
    pose["hips"] = {.angle = sign * st.turn, .dx = sign * -st.dx, .dy = st.dy, .alpha = st.alpha};
    pose["chest"] = {.angle = sign * -st.lean};
    // Adding the lean cancels the chest's turn, so arm angles count from the vertical: lean 10 and
    // armB 20 give -10 + 30 = 20.
    pose["backArm"] = {.angle = sign * (st.armB + st.lean)};
    pose["frontArm"] = {.angle = sign * (st.armF + st.lean)};
    pose["backThigh"] = {.angle = sign * st.thighB};
    pose["frontThigh"] = {.angle = sign * st.thighF};
    // The shin inherits the thigh's turn, so thighB 20 with kneeB 30 leaves it at -10, trailing
    // behind the vertical.
    pose["backLeg"] = {.angle = sign * -st.kneeB};
    pose["frontLeg"] = {.angle = sign * -st.kneeF};
    // The easing is already done, so the rig only resolves one still pose; hence the single frame
    // and the index 0 below.
    Motion m;
    m.frames = 1;
    m.loop = false;
    m.keys = {{1, pose}};
    const auto sampled = rig_.sample(m);
    for (size_t i = 0; i < 7; ++i) out[i].push_back(sampled[static_cast<size_t>(index_[i])][0]);
  }
  return out;
}

void Human::place(Symbol& s, int first, int frames, const std::vector<Key<Stance>>& keys, bool loop,
                  const std::vector<Limb>& skip) const {
  // Skipped parts get tracks too, which keeps t indexed by Limb. The keys must not be empty, since
  // sample reads the first one unchecked.
  const auto t = tracks(frames, keys, loop);
  for (size_t i = 0; i < 7; ++i) {
    if (!meshes_[i]) continue;
    bool skipped = false;
    for (Limb l : skip) skipped = skipped || static_cast<size_t>(l) == i;
    if (skipped) continue;
    placeShape(s, meshes_[i], first, first + frames - 1, t[i]);
  }
}

}  // namespace dusk::art::foes
