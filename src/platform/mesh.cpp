#include "platform/mesh.h"

#include <algorithm>
#include <cstring>

namespace dusk {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

MeshVertices MeshVertices::view(const MeshVertex* data, size_t count) {
  MeshVertices v;
  if (count > 0) {
    v.view_ = data;
    v.viewCount_ = count;
  }
  return v;
}

std::vector<MeshVertex>& MeshVertices::own() {
  if (view_) {
    own_.assign(view_, view_ + viewCount_);
    view_ = nullptr;
    viewCount_ = 0;
  }
  return own_;
}

bool MeshVertices::operator==(const MeshVertices& o) const {
  return size() == o.size() && std::equal(begin(), end(), o.begin());
}

MeshIndices MeshIndices::view(const void* data, size_t count, int bytesPerIndex) {
  MeshIndices m;
  if (count > 0) {
    m.view_ = data;
    m.viewCount_ = count;
    m.viewWidth_ = bytesPerIndex == 2 ? 2 : 4;
  }
  return m;
}

size_t MeshIndices::size() const {
  if (view_) return viewCount_;
  return isNarrow_ ? narrow_.size() : wide_.size();
}

int MeshIndices::operator[](size_t i) const {
  if (view_) {
    // Read by bytes: a view need not be aligned for its width.
    if (viewWidth_ == 2) {
      uint16_t v;
      std::memcpy(&v, static_cast<const char*>(view_) + 2 * i, 2);
      return v;
    }
    int32_t v;
    std::memcpy(&v, static_cast<const char*>(view_) + 4 * i, 4);
    return v;
  }
  return isNarrow_ ? int(narrow_[i]) : wide_[i];
}

const void* MeshIndices::data() const {
  if (view_) return view_;
  return isNarrow_ ? static_cast<const void*>(narrow_.data())
                   : static_cast<const void*>(wide_.data());
}

int MeshIndices::bytesPerIndex() const {
  if (view_) return viewWidth_;
  return isNarrow_ ? 2 : 4;
}

std::vector<int>& MeshIndices::widen() {
  if (view_ || isNarrow_) {
    std::vector<int> wide(size());
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = (*this)[i];
    *this = MeshIndices();
    wide_ = std::move(wide);
  }
  return wide_;
}

void MeshIndices::pack() {
  if (view_ || isNarrow_) return;
  const bool fits =
      std::all_of(wide_.begin(), wide_.end(), [](int i) { return i >= 0 && i <= 0xffff; });
  if (!fits) {
    wide_.shrink_to_fit();
    return;
  }
  narrow_.assign(wide_.begin(), wide_.end());
  wide_ = {};
  isNarrow_ = true;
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
