#pragma once
// Keyframed motion: easings, tracks for single placements, and rigs of jointed parts whose
// poses are sampled into per-frame placement transforms.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/mesh.h"
#include "platform/symbol.h"

namespace dusk::art {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InCubic,
  OutCubic,
  InOutCubic,
  Hold,  // keeps the key's value until the next key
};

// Eased progress for t in 0..1 (clamped); every easing maps 0 to 0 and 1 to 1, except Hold,
// which stays at 0 until t reaches 1.
float ease(Ease e, float t);

// Keys are 1-based frames. The ease of a key shapes the way from it to the next key.
// Sampling a track of `frames` frames: before the first key its value holds, after the last
// key its value holds, unless the track loops, in which case the last key runs on into the
// first as if that came again at frame first + frames. A looped track may carry a key at
// frame frames + 1 to say where the loop arrives instead (a turn from 0 to 360 degrees).
struct TrackKey {
  int frame = 1;
  PlacementPose pose;
  Ease ease = Ease::InOutSine;
};

// One pose per frame. Keys need not be sorted; two keys on one frame, a frame below 1, or
// past frames + 1 (frames when not looping) are errors (std::invalid_argument, naming the key).
std::vector<PlacementPose> sampleTrack(const std::vector<TrackKey>& keys, int frames, bool loop);

PlacementPose lerp(const PlacementPose& a, const PlacementPose& b, float t);

// A part's motion relative to its rest: a turn about its pivot (degrees, clockwise on screen),
// then a shift, a scale about the pivot, and an opacity that its children share.
struct PartPose {
  float angle = 0;
  float dx = 0, dy = 0;
  float scaleX = 1, scaleY = 1;
  float alpha = 1;
};

PartPose lerp(const PartPose& a, const PartPose& b, float t);

// Parts missing from a pose stand at rest.
using Pose = std::map<std::string, PartPose, std::less<>>;

struct RigKey {
  int frame = 1;
  Pose pose;
  Ease ease = Ease::InOutSine;
};

struct Motion {
  int frames = 1;
  bool loop = true;
  std::vector<RigKey> keys;
};

// A jointed figure. Every part is drawn in the figure's own coordinates as it stands at rest;
// its pivot, in the same coordinates, is the joint it turns about. A part follows its parent's
// motion. Parts are listed bottom first: that is their depth order, whatever the hierarchy.
class Rig {
 public:
  struct Part {
    std::string name;
    Mesh mesh;  // may be empty: a joint that only carries children
    Vec2 pivot;
    int parent = -1;
  };

  explicit Rig(std::string name = "rig") : name_(std::move(name)) {}

  // The parent must have been added before; a name used twice or an unknown parent throws
  // std::invalid_argument.
  Rig& add(std::string name, Mesh mesh, Vec2 pivot, std::string_view parent = {});

  const std::string& name() const { return name_; }
  const std::vector<Part>& parts() const { return parts_; }
  int indexOf(std::string_view name) const;  // -1 when unknown

  // Each part's transform from its drawn rest position to where the pose puts it (the
  // figure's own space), parents composed in.
  // A pose naming a part the rig lacks throws std::invalid_argument.
  std::vector<Affine> worldTransforms(const Pose& pose) const;

  // Per part, one placement pose per frame of the motion, `root` applied on top. Placements
  // are flat in one symbol, so each part's chain of parents is composed into one matrix per
  // frame and split back into position, rotation and scale: exact for turns, shifts and
  // uniform scales (a parent's uneven scale under a turned child would need a skew, which a
  // placement cannot hold; the nearest rotation and scale stand in). The mesh these poses
  // place is the part's mesh moved so its pivot is at the origin: see pivotedMesh.
  std::vector<std::vector<PlacementPose>> sample(const Motion& motion,
                                                 const Affine& root = {}) const;
  Mesh pivotedMesh(int part) const;

 private:
  std::vector<PartPose> resolve(const Pose& pose, int frame) const;

  std::string name_;
  std::vector<Part> parts_;
};

// The placement pose that draws with exactly `m` (up to skew, see Rig::sample).
PlacementPose decompose(const Affine& m, float alpha = 1);

}  // namespace dusk::art
