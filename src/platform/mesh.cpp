#include "platform/mesh.h"

namespace dusk {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

bool Mesh::containsPoint(Vec2 p) const {
  // The box is a cheap first answer; a mesh whose bounds were never computed skips it.
  if (!bounds.empty && !bounds.contains(p)) return false;
  const int n = int(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    const Vec2 a{vertices[ia].x, vertices[ia].y};
    const Vec2 b{vertices[ib].x, vertices[ib].y};
    const Vec2 c{vertices[ic].x, vertices[ic].y};
    if (cross(a, b, c) == 0) continue;  // a degenerate triangle covers nothing
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;  // on the same side of all three edges, or on an edge
  }
  return false;
}

}  // namespace dusk
