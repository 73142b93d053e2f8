/*
 * Turns sparse keyed poses into one pose per frame, for single placements and for rigs of jointed
 * parts. Both run through one template that checks and sorts the keys, then eases between
 * neighbours. A rig's keys are first spread into lists in part order; the parts' local poses are
 * blended, and only then are parents composed in and the matrices split back into placements.
 * Blending before composing lets a child swing on an arc with its parent. The passes over the
 * parts rely on a parent standing before its children, which adding parts enforces.
 */
#include "art/pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace dusk::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float mixf(float a, float b, float t) { return a + (b - a) * t; }

template <class V>
struct Key {
  int frame;
  V value;
  Ease ease;
};

// Shared by placement tracks and rigs: checks and sorts the keys, then eases between them.
template <class V, class Lerp>
std::vector<V> sampleKeys(std::vector<Key<V>> keys, int frames, bool loop, const V& rest,
                          Lerp lerpFn, const char* what) {
  if (frames < 1) {
    throw std::invalid_argument(std::string(what) + ": a motion needs at least one frame, not " +
                                std::to_string(frames));
  }
  // Frames start at the rest value, so a motion without keys holds it throughout.
  std::vector<V> out(static_cast<size_t>(frames), rest);
  if (keys.empty()) return out;
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key<V>& a, const Key<V>& b) { return a.frame < b.frame; });
  const int lastAllowed = loop ? frames + 1 : frames;
  for (size_t i = 0; i < keys.size(); ++i) {
    const int f = keys[i].frame;
    if (f < 1 || f > lastAllowed) {
      throw std::invalid_argument(std::string(what) + ": key at frame " + std::to_string(f) +
                                  " lies outside frames 1.." + std::to_string(lastAllowed));
    }
    if (i > 0 && keys[i - 1].frame == f) {
      throw std::invalid_argument(std::string(what) + ": two keys at frame " + std::to_string(f));
    }
  }
  if (loop) {
    if (keys.back().frame == frames + 1) {
      if (keys.front().frame != 1) {
        throw std::invalid_argument(std::string(what) + ": a loop that arrives at frame " +
                                    std::to_string(frames + 1) + " needs a key at frame 1");
      }
    } else {
      // The loop closes through a copy of the first key, one cycle later. With 10 frames and keys
      // at 3 and 8 the copy lands at 13, so the key at 8 eases across the seam towards it.
      Key<V> wrap = keys.front();
      wrap.frame += frames;
      keys.push_back(wrap);
    }
  }
  for (int f = 1; f <= frames; ++f) {
    int at = f;
    // In that example frame 1 is looked up as 11, three fifths of the way from 8 to 13.
    if (loop && at < keys.front().frame) at += frames;  // still on the way round from the end
    V& v = out[static_cast<size_t>(f - 1)];
    if (at <= keys.front().frame) {
      v = keys.front().value;
      continue;
    }
    // Reached only without a loop: a loop's last key lies past its last frame.
    if (at >= keys.back().frame) {
      v = keys.back().value;
      continue;
    }
    // The tests above leave `at` strictly between the first and last key, so the scan stops in
    // range. Duplicate frames were refused, so the division below never meets zero.
    size_t i = 0;
    while (keys[i + 1].frame <= at) ++i;
    const Key<V>& a = keys[i];
    const Key<V>& b = keys[i + 1];
    const float t = static_cast<float>(at - a.frame) / static_cast<float>(b.frame - a.frame);
    v = lerpFn(a.value, b.value, ease(a.ease, t));
  }
  return out;
}

// The rightmost factor acts first: the pivot goes to the origin, the part is scaled, then turned,
// then put back with the shift added. A pivot at (56, 36) with dy = 2 thus lands on (56, 38)
// whatever the angle and scale.
Affine partLocal(const Rig::Part& part, const PartPose& p) {
  return Affine::translate(part.pivot.x + p.dx, part.pivot.y + p.dy) * Affine::rotate(p.angle) *
         Affine::scale(p.scaleX, p.scaleY) * Affine::translate(-part.pivot.x, -part.pivot.y);
}

}  // namespace

float ease(Ease e, float t) {
  // Clamping alone would let a NaN through; infinities also count as 0 here.
  const float u = std::isfinite(t) ? std::clamp(t, 0.f, 1.f) : 0.f;
  switch (e) {
    case Ease::Linear:
      return u;
    case Ease::InSine:
      return 1 - std::cos(u * kPi / 2);
    case Ease::OutSine:
      return std::sin(u * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * u)) / 2;
    case Ease::InCubic:
      return u * u * u;
    case Ease::OutCubic: {
      const float v = 1 - u;
      return 1 - v * v * v;
    }
    case Ease::InOutCubic: {
      // The halves meet at 0.5 and mirror each other: 0.25 gives 0.0625 and 0.75 gives 0.9375.
      if (u < 0.5f) return 4 * u * u * u;
      const float v = -2 * u + 2;
      return 1 - v * v * v / 2;
    }
    case Ease::Hold:
      return u >= 1 ? 1.f : 0.f;
  }
  return u;
}

// Rotation blends as a plain number, not the short way round: 350 to 10 runs back through 180.
PlacementPose lerp(const PlacementPose& a, const PlacementPose& b, float t) {
  return PlacementPose{mixf(a.x, b.x, t),           mixf(a.y, b.y, t),
                       mixf(a.rotation, b.rotation, t), mixf(a.scaleX, b.scaleX, t),
                       mixf(a.scaleY, b.scaleY, t), mixf(a.alpha, b.alpha, t)};
}

PartPose lerp(const PartPose& a, const PartPose& b, float t) {
  return PartPose{mixf(a.angle, b.angle, t),   mixf(a.dx, b.dx, t),
                  mixf(a.dy, b.dy, t),         mixf(a.scaleX, b.scaleX, t),
                  mixf(a.scaleY, b.scaleY, t), mixf(a.alpha, b.alpha, t)};
}

std::vector<PlacementPose> sampleTrack(const std::vector<TrackKey>& keys, int frames, bool loop) {
  std::vector<Key<PlacementPose>> ks;
  for (const TrackKey& k : keys) ks.push_back({k.frame, k.pose, k.ease});
  // A bare `lerp` names two overloads and could not be deduced as the template's argument, hence
  // the lambda.
  return sampleKeys(
      std::move(ks), frames, loop, PlacementPose{},
      [](const PlacementPose& a, const PlacementPose& b, float t) { return lerp(a, b, t); },
      "track");
}

Rig& Rig::add(std::string name, Mesh mesh, Vec2 pivot, std::string_view parent) {
  if (indexOf(name) >= 0) {
    throw std::invalid_argument("rig '" + name_ + "': part '" + name + "' is already defined");
  }
  // -1 marks a part without a parent. Any other value is below the new part's own index, because
  // only parts already in the list are found.
  int parentIndex = -1;
  if (!parent.empty()) {
    parentIndex = indexOf(parent);
    if (parentIndex < 0) {
      throw std::invalid_argument("rig '" + name_ + "': part '" + name + "' names parent '" +
                                  std::string(parent) + "', which is not defined before it");
    }
  }
  parts_.push_back(Part{std::move(name), std::move(mesh), pivot, parentIndex});
  return *this;
}

int Rig::indexOf(std::string_view name) const {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Reorders a pose from names to part indices; parts it leaves out keep the default, their rest.
// Frame 0 means no frame to mention in the error.
std::vector<PartPose> Rig::resolve(const Pose& pose, int frame) const {
  std::vector<PartPose> out(parts_.size());
  for (const auto& [name, p] : pose) {
    const int i = indexOf(name);
    if (i < 0) {
      throw std::invalid_argument("rig '" + name_ + "': the pose" +
                                  (frame > 0 ? " at frame " + std::to_string(frame) : "") +
                                  " names part '" + name + "', which the rig lacks");
    }
    out[static_cast<size_t>(i)] = p;
  }
  return out;
}

std::vector<Affine> Rig::worldTransforms(const Pose& pose) const {
  const std::vector<PartPose> local = resolve(pose, 0);
  std::vector<Affine> world(parts_.size());
  // A single forward pass is enough, as the parent's matrix is already final when a child reads
  // it.
  for (size_t i = 0; i < parts_.size(); ++i) {
    const Affine m = partLocal(parts_[i], local[i]);
    world[i] = parts_[i].parent >= 0 ? world[static_cast<size_t>(parts_[i].parent)] * m : m;
  }
  return world;
}

Mesh Rig::pivotedMesh(int part) const {
  // `at` throws std::out_of_range for a bad index, a negative one included since the cast makes it
  // huge. The mesh is a copy, so the rig's own stays in place.
  Mesh m = parts_.at(static_cast<size_t>(part)).mesh;
  const Vec2 pivot = parts_[static_cast<size_t>(part)].pivot;
  for (MeshVertex& v : m.vertices) {
    v.x -= pivot.x;
    v.y -= pivot.y;
  }
  if (!m.bounds.empty) {
    m.bounds.x -= pivot.x;
    m.bounds.y -= pivot.y;
  }
  return m;
}

std::vector<std::vector<PlacementPose>> Rig::sample(const Motion& motion, const Affine& root) const {
  using Frame = std::vector<PartPose>;
  // Every resolved pose has one entry per part, so the blend below can walk two keys by the same
  // index.
  std::vector<Key<Frame>> keys;
  for (const RigKey& k : motion.keys) keys.push_back({k.frame, resolve(k.pose, k.frame), k.ease});
  const std::vector<Frame> frames = sampleKeys(
      std::move(keys), motion.frames, motion.loop, Frame(parts_.size()),
      [](const Frame& a, const Frame& b, float t) {
        Frame out(a.size());
        for (size_t i = 0; i < a.size(); ++i) out[i] = lerp(a[i], b[i], t);
        return out;
      },
      ("rig '" + name_ + "'").c_str());

  std::vector<std::vector<PlacementPose>> tracks(parts_.size());
  std::vector<Affine> world(parts_.size());
  std::vector<float> alpha(parts_.size());
  for (const Frame& f : frames) {
    for (size_t i = 0; i < parts_.size(); ++i) {
      const Part& part = parts_[i];
      const Affine m = partLocal(part, f[i]);
      const bool child = part.parent >= 0;
      world[i] = child ? world[static_cast<size_t>(part.parent)] * m : m;
      // Opacity multiplies down the chain: a parent at 0.5 and a child at 0.8 draw the child at
      // 0.4.
      alpha[i] = (child ? alpha[static_cast<size_t>(part.parent)] : 1.f) * f[i].alpha;
      // The translation by the pivot undoes the shift made in pivotedMesh; changing one without
      // the other would displace the part.
      tracks[i].push_back(
          decompose(root * world[i] * Affine::translate(part.pivot.x, part.pivot.y), alpha[i]));
    }
  }
  return tracks;
}

// Reads rotation and scaleX from the first column. scaleX is never negative, so a mirror shows up
// in scaleY: a flip in x comes out as a half turn with scaleY -1. Whole turns are lost, 370
// degrees becoming 10.
PlacementPose decompose(const Affine& m, float alpha) {
  PlacementPose p;
  p.x = m.tx;
  p.y = m.ty;
  p.alpha = alpha;
  const float sx = std::hypot(m.a, m.b);
  constexpr float kDeg = 180.0f / kPi;
  if (sx > 1e-12f) {
    p.rotation = std::atan2(m.b, m.a) * kDeg;
    p.scaleX = sx;
    // The determinant over scaleX is the second column's extent square to the first, with its
    // sign; any skew is dropped.
    p.scaleY = (m.a * m.d - m.b * m.c) / sx;
  } else {
    // With the first column collapsed its direction means nothing, so the second column supplies
    // the angle.
    p.rotation = std::atan2(-m.c, m.d) * kDeg;
    p.scaleX = 0;
    p.scaleY = std::hypot(m.c, m.d);
  }
  return p;
}

}  // namespace dusk::art
