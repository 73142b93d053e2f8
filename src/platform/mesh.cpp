/*
 * Stores triangle indices in either of two widths and tests points against the triangles they
 * form. Edits pass through widen(), which brings 16-bit storage back to ints, and pack() goes the
 * other way; narrow_ says which array holds the indices. containsPoint() reads them through
 * operator[], so either width serves it.
 */
#include "platform/mesh.h"

#include <algorithm>

namespace dusk {

namespace {

// Twice the signed area of o, a, b: the sign says on which side of the line from o to a the point
// b lies, and 0 that all three are in line.
float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

MeshIndices MeshIndices::view(const void* data, size_t count, int bytesPerIndex) {
  MeshIndices m;
  if (bytesPerIndex == 2) {
    m.short_ = ViewableArray<uint16_t>::view(static_cast<const uint16_t*>(data), count);
    m.narrow_ = true;
  } else {
    m.wide_ = ViewableArray<int>::view(static_cast<const int*>(data), count);
  }
  return m;
}

ViewableArray<int>& MeshIndices::widen() {
  if (narrow_) {
    // The copy must be complete before the reset below, which drops the short_ it reads from.
    ViewableArray<int> wide(short_.size());
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = short_[i];
    *this = MeshIndices();
    wide_ = std::move(wide);
  }
  return wide_;
}

void MeshIndices::pack() {
  if (narrow_ || wide_.isView()) return;
  // One misfit keeps the whole array wide: 65535 still packs, 65536 or -1 does not.
  const bool fits =
      std::all_of(wide_.begin(), wide_.end(), [](int i) { return i >= 0 && i <= 0xffff; });
  if (!fits) {
    wide_.shrink_to_fit();
    return;
  }
  ViewableArray<uint16_t> narrow(wide_.size());
  for (size_t i = 0; i < wide_.size(); ++i) narrow[i] = uint16_t(wide_[i]);
  *this = MeshIndices();
  short_ = std::move(narrow);
  narrow_ = true;
}

bool MeshIndices::operator==(const MeshIndices& o) const {
  if (size() != o.size()) return false;
  for (size_t i = 0; i < size(); ++i)
    if ((*this)[i] != o[i]) return false;
  return true;
}

bool Mesh::containsPoint(Vec2 p) const {
  // The box is a cheap first answer; a mesh whose bounds were never computed skips it.
  if (!bounds.empty && !bounds.contains(p)) return false;
  const int n = int(vertices.size());
  const size_t count = indices.size();
  // One or two indices left over at the end form no triangle and are ignored.
  for (size_t i = 0; i + 2 < count; i += 3) {
    const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    const Vec2 a{vertices[size_t(ia)].x, vertices[size_t(ia)].y};
    const Vec2 b{vertices[size_t(ib)].x, vertices[size_t(ib)].y};
    const Vec2 c{vertices[size_t(ic)].x, vertices[size_t(ic)].y};
    if (cross(a, b, c) == 0) continue;  // a degenerate triangle covers nothing
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;  // on the same side of all three edges, or on an edge
  }
  return false;
}

}  // namespace dusk
