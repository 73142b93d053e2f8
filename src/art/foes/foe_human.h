#pragma once
// People on foot: a body of seven parts jointed at hip, knees and shoulders, standing on y = 0
// and facing left (the foes face the rider), or right when mirrored (the leper flees). Each
// kind dresses the parts its own way; stances are eased between keys and sampled into one
// track per part, so a whole walk costs seven meshes.

#include <array>
#include <string>
#include <vector>

#include "art/foes/foe_draw.h"
#include "art/pose.h"

namespace dusk::art::foes {

// The joints at rest, facing left.
namespace joint {
inline constexpr Vec2 hip{0, -26}, knee{-1, -13}, ankle{0, -1.5f};
inline constexpr Vec2 shoulder{1, -44}, elbow{0.5f, -35}, hand{-1.5f, -27};
inline constexpr Vec2 head{-1.5f, -51.5f};
}  // namespace joint

// Bottom first: this is the depth order.
enum class Limb : uint8_t { BackArm, BackThigh, BackLeg, Body, FrontThigh, FrontLeg, FrontArm };
inline constexpr std::array<const char*, 7> kLimbNames = {"backArm",  "backThigh",  "backLeg", "body",
                                                          "frontThigh", "frontLeg", "frontArm"};

// Degrees; positive means forward: a lean of the chest, a limb swung towards the facing, a knee
// bent back. The whole figure turns by `turn` about the hip and shifts by (dx, dy).
struct Stance {
  float lean = 0;
  float armF = 0, armB = 0;
  float thighF = 0, thighB = 0;
  float kneeF = 0, kneeB = 0;
  float dx = 0, dy = 0, turn = 0;
  float alpha = 1;
};
Stance lerp(const Stance& a, const Stance& b, float t);

// A walk of `frames` frames: legs and arms swinging by `swing` degrees, the body bobbing.
std::vector<Key<Stance>> walkCycle(int frames, float swing, float lean, float bob = 1.2f);

// The basic pieces, drawn at the rest joints facing left.
Path thighShape(float width = 3.6f);
Path shinShape(float width = 2.8f);
Path armShape(float width = 2.5f);
Path torsoShape(float shoulders = 6, float waist = 5);

// The parts' pictures: part i is drawn by `parts[i]` (an empty frame for none).
class Human {
 public:
  Human(Library& lib, const std::array<Frame, 7>& parts, bool mirrored = false);

  // The stances keyed over frames first..first + frames - 1 as unnamed pictures, one track per
  // part; `skip` leaves out the parts that a child clip draws instead.
  void place(Symbol& s, int first, int frames, const std::vector<Key<Stance>>& keys, bool loop,
             const std::vector<Limb>& skip = {}) const;
  // One track per part over the frames, for parts that are named clips.
  std::vector<std::vector<PlacementPose>> tracks(int frames, const std::vector<Key<Stance>>& keys,
                                                 bool loop) const;
  // The pivot of a part, where a clip drawn about its origin stands at rest.
  Vec2 pivot(Limb limb) const;
  bool mirrored() const { return mirrored_; }

 private:
  Rig rig_;
  std::array<const Mesh*, 7> meshes_{};
  std::array<int, 7> index_{};
  bool mirrored_ = false;
};

}  // namespace dusk::art::foes
