#pragma once
// Rigs and tracks onto symbol timelines. A rig becomes flat Shape placements in one symbol,
// one per part with a per-frame track, rather than nested clips: nested clips would each run
// their own timeline, and would drift from the parent's after a goto or a stop, while flat
// placements always show the parent's frame.

#include <string>
#include <vector>

#include "art/pose.h"
#include "platform/symbol.h"

namespace dusk::art {

// A placement pose at (x, y) with the given alpha and scales (no turn).
PlacementPose poseAt(float x, float y, float alpha = 1, float scaleX = 1, float scaleY = 1);

// Places a picture over frames first..last with an optional track (see Placement::track).
Placement& placeShape(Symbol& symbol, const Mesh* mesh, int first, int last,
                      std::vector<PlacementPose> track = {}, std::string name = {});

// The rig's part meshes, each moved so its pivot is at the origin, given to the library once
// so several motions can share them. Parts without triangles get nullptr.
std::vector<const Mesh*> addRigMeshes(Library& library, const Rig& rig);

// One Shape placement per part with a mesh, named after the part, over `motion.frames` frames
// from `firstFrame`, each with its track (`root` applied on top). The span must fit in the
// symbol and `meshes` must come from addRigMeshes for this rig (std::invalid_argument if not).
void placeRig(Symbol& symbol, const Rig& rig, const std::vector<const Mesh*>& meshes,
              const Motion& motion, int firstFrame = 1, const Affine& root = {});

struct LabelledMotion {
  std::string label;  // "" for none
  Motion motion;
};

// A symbol showing the rig's motions one after another, each labelled at its first frame.
Symbol& buildRigSymbol(Library& library, std::string name, const Rig& rig,
                       const std::vector<LabelledMotion>& motions);

}  // namespace dusk::art
