/*
 * Turns a jointed rig and its motions into a symbol's timeline. Each drawn part of the rig becomes
 * one mesh in the library, and each motion is sampled into a track of poses per part, placed over
 * that motion's own run of frames. Meshes, tracks and parts are matched by index throughout, so
 * their order must stay the same.
 */
#include "art/rig_symbol.h"

#include <stdexcept>

namespace dusk::art {

PlacementPose poseAt(float x, float y, float alpha, float scaleX, float scaleY) {
  PlacementPose p;
  p.x = x;
  p.y = y;
  p.alpha = alpha;
  p.scaleX = scaleX;
  p.scaleY = scaleY;
  return p;
}

Placement& placeShape(Symbol& symbol, const Mesh* mesh, int first, int last,
                      std::vector<PlacementPose> track, std::string name) {
  // Frames count from 1 and both ends are included, so a one-frame span has first equal to last.
  if (first < 1 || last < first || last > symbol.totalFrames()) {
    throw std::invalid_argument("symbol '" + symbol.name() + "': frames " +
                                std::to_string(first) + ".." + std::to_string(last) +
                                " do not fit in its " + std::to_string(symbol.totalFrames()));
  }
  Placement p;
  p.kind = PlacementKind::Shape;
  p.name = std::move(name);
  p.mesh = mesh;
  p.firstFrame = first;
  p.lastFrame = last;
  p.track = std::move(track);
  return symbol.place(std::move(p));
}

std::vector<const Mesh*> addRigMeshes(Library& library, const Rig& rig) {
  std::vector<const Mesh*> out;
  for (size_t i = 0; i < rig.parts().size(); ++i) {
    const bool drawn = !rig.parts()[i].mesh.indices.empty();
    // A part without triangles still takes a slot, as null, to keep the indices in step with the
    // rig's parts.
    out.push_back(drawn ? library.addMesh(rig.pivotedMesh(static_cast<int>(i))) : nullptr);
  }
  return out;
}

void placeRig(Symbol& symbol, const Rig& rig, const std::vector<const Mesh*>& meshes,
              const Motion& motion, int firstFrame, const Affine& root) {
  if (meshes.size() != rig.parts().size()) {
    throw std::invalid_argument("rig '" + rig.name() + "': " + std::to_string(meshes.size()) +
                                " meshes for " + std::to_string(rig.parts().size()) + " parts");
  }
  // The last frame is inclusive: 8 frames from frame 13 end on 20.
  const int last = firstFrame + motion.frames - 1;
  if (firstFrame < 1 || motion.frames < 1 || last > symbol.totalFrames()) {
    throw std::invalid_argument("rig '" + rig.name() + "': frames " +
                                std::to_string(firstFrame) + ".." + std::to_string(last) +
                                " do not fit in symbol '" + symbol.name() + "'");
  }
  std::vector<std::vector<PlacementPose>> tracks = rig.sample(motion, root);
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (!meshes[i]) continue;
    placeShape(symbol, meshes[i], firstFrame, last, std::move(tracks[i]), rig.parts()[i].name);
  }
}

Symbol& buildRigSymbol(Library& library, std::string name, const Rig& rig,
                       const std::vector<LabelledMotion>& motions) {
  int total = 0;
  for (const LabelledMotion& m : motions) {
    // Checked before the library is touched, so a bad motion throws without leaving meshes or a
    // symbol behind.
    if (m.motion.frames < 1) {
      throw std::invalid_argument("symbol '" + name + "': motion '" + m.label +
                                  "' needs at least one frame");
    }
    total += m.motion.frames;
  }
  const std::vector<const Mesh*> meshes = addRigMeshes(library, rig);
  // With no motions the symbol still gets one empty frame.
  Symbol& symbol = library.define(name, total < 1 ? 1 : total);
  int first = 1;
  for (const LabelledMotion& m : motions) {
    if (!m.label.empty()) symbol.addLabel(m.label, first);
    placeRig(symbol, rig, meshes, m.motion, first);
    // Motions lie end to end: lengths 12 and 8 start at frames 1 and 13, filling all 20.
    first += m.motion.frames;
  }
  return symbol;
}

}  // namespace dusk::art
