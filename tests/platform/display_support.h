/*
 * Builds meshes, placements and poses in one call each, so that a test states only the values it
 * depends on. Meshes get their bounds before they are returned. A placement just stores the mesh
 * or symbol pointer it is given, so the caller must keep that object alive.
 */
#pragma once
// Small builders for display-tree tests: box and triangle meshes, placements.

#include <string>

#include "platform/display.h"
#include "platform/mesh.h"
#include "platform/symbol.h"

namespace dusk::test {

// Two triangles covering (x, y, w, h).
inline Mesh boxMesh(float x, float y, float w, float h) {
  Mesh m;
  m.vertices = {{x, y, {}}, {x + w, y, {}}, {x + w, y + h, {}}, {x, y + h, {}}};
  // The two triangles share the diagonal from corner 0 to corner 2.
  m.indices = {0, 1, 2, 0, 2, 3};
  m.computeBounds();
  return m;
}

inline Mesh triangleMesh(Vec2 a, Vec2 b, Vec2 c) {
  Mesh m;
  m.vertices = {{a.x, a.y, {}}, {b.x, b.y, {}}, {c.x, c.y, {}}};
  m.indices = {0, 1, 2};
  m.computeBounds();
  return m;
}

inline Placement shapePlacement(const Mesh* mesh, int first, int last, std::string name = "") {
  Placement p;
  p.kind = PlacementKind::Shape;
  p.mesh = mesh;
  p.firstFrame = first;
  p.lastFrame = last;
  p.name = std::move(name);
  return p;
}

inline Placement clipPlacement(std::string name, const Symbol* symbol, int first, int last) {
  Placement p;
  p.kind = PlacementKind::Clip;
  p.symbol = symbol;
  p.firstFrame = first;
  p.lastFrame = last;
  p.name = std::move(name);
  return p;
}

inline PlacementPose poseAt(float x, float y) {
  PlacementPose p;
  p.x = x;
  p.y = y;
  return p;
}

}  // namespace dusk::test
