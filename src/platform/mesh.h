#pragma once
// A triangle mesh: the form every picture takes once it has been tessellated.

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace dusk {

struct MeshVertex {
  float x = 0;
  float y = 0;
  Color color;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // three per triangle
  Rect bounds;               // of every vertex, in the mesh's own space

  void computeBounds() {
    bounds = Rect{};
    for (const MeshVertex& v : vertices) bounds.include(Vec2{v.x, v.y});
  }
  // Exact point-in-triangles test, for pointer picking.
  bool containsPoint(Vec2 p) const;
};

}  // namespace dusk
