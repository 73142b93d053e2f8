#pragma once
// A triangle mesh: the form every picture takes once it has been tessellated.
//
// Vertices and indices are ranges that either own their elements (while a picture is built, and
// whatever was made at run time) or view elements kept by someone else (see ViewableArray): a
// mesh read from the asset pack points into the pack's read-only mapping and costs no heap at
// all, and a process that never draws never even pages its vertices in.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/geometry.h"
#include "platform/index_iterator.h"
#include "platform/viewable_array.h"

namespace dusk {

struct MeshVertex {
  float x = 0;
  float y = 0;
  Color color;
  bool operator==(const MeshVertex&) const = default;
};

using MeshVertices = ViewableArray<MeshVertex>;

// Three per triangle. Built as ints; stored in 16 bits wherever every index fits (see pack()).
class MeshIndices {
 public:
  using Iterator = IndexIterator<MeshIndices, int>;

  MeshIndices() = default;
  MeshIndices(std::initializer_list<int> list) : wide_(list) {}
  // Indices kept elsewhere (2 or 4 bytes each, aligned to their size), which must outlive this
  // range and its copies.
  static MeshIndices view(const void* data, size_t count, int bytesPerIndex);

  size_t size() const { return narrow_ ? short_.size() : wide_.size(); }
  bool empty() const { return size() == 0; }
  int operator[](size_t i) const { return narrow_ ? int(short_[i]) : wide_[i]; }
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, size()); }
  // The stored elements, bytesPerIndex() (2 or 4) bytes each: what a renderer taking indices
  // of either width wants.
  const void* data() const {
    return narrow_ ? static_cast<const void*>(short_.data()) : wide_.data();
  }
  int bytesPerIndex() const { return narrow_ ? 2 : 4; }
  bool isView() const { return short_.isView() || wide_.isView(); }

  // Editing (widens to ints first).
  void push_back(int i) { widen().push_back(i); }
  void reserve(size_t n) { widen().reserve(n); }
  void resize(size_t n) { widen().resize(n); }
  void clear() { *this = MeshIndices(); }
  template <typename It>
  void insert(Iterator pos, It first, It last) {
    ViewableArray<int>& v = widen();
    v.insert(v.data() + pos.position(), first, last);
  }
  void insert(Iterator pos, std::initializer_list<int> list) {
    insert(pos, list.begin(), list.end());
  }
  // Stores the indices in 16 bits if every one of them fits, else keeps them at 32.
  void pack();

  bool operator==(const MeshIndices& o) const;

 private:
  ViewableArray<int>& widen();
  ViewableArray<int> wide_;
  ViewableArray<uint16_t> short_;
  bool narrow_ = false;  // the indices are short_, else wide_
};

struct Mesh {
  MeshVertices vertices;
  MeshIndices indices;  // three per triangle
  Rect bounds;          // of every vertex, in the mesh's own space

  void computeBounds() {
    bounds = Rect{};
    for (const MeshVertex& v : vertices) bounds.include(Vec2{v.x, v.y});
  }
  // Exact point-in-triangles test, for pointer picking.
  bool containsPoint(Vec2 p) const;
  // Smallest storage: 16-bit indices where they fit, no spare capacity.
  void pack() {
    indices.pack();
    vertices.shrink_to_fit();
  }
};

}  // namespace dusk
