#pragma once
// A triangle mesh: the form every picture takes once it has been tessellated.
//
// Vertices and indices are ranges that either own their elements (while a picture is built, and
// whatever was made at run time) or view elements kept by someone else: a mesh read from the
// asset pack points into the pack's read-only mapping and costs no heap at all, and a process
// that never draws never even pages its vertices in. Any change to a viewed range first copies
// it, so a mesh is always safe to edit.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "platform/geometry.h"

namespace dusk {

struct MeshVertex {
  float x = 0;
  float y = 0;
  Color color;
  bool operator==(const MeshVertex&) const = default;
};

class MeshVertices {
 public:
  MeshVertices() = default;
  MeshVertices(std::initializer_list<MeshVertex> list) : own_(list) {}
  // Elements kept elsewhere, which must outlive this range and every copy of it.
  static MeshVertices view(const MeshVertex* data, size_t count);

  size_t size() const { return view_ ? viewCount_ : own_.size(); }
  bool empty() const { return size() == 0; }
  const MeshVertex* data() const { return view_ ? view_ : own_.data(); }
  const MeshVertex& operator[](size_t i) const { return data()[i]; }
  const MeshVertex* begin() const { return data(); }
  const MeshVertex* end() const { return data() + size(); }
  bool isView() const { return view_ != nullptr; }

  // Editing (copies a viewed range first).
  MeshVertex* data() { return own().data(); }
  MeshVertex& operator[](size_t i) { return own()[i]; }
  MeshVertex* begin() { return own().data(); }
  MeshVertex* end() { return own().data() + own_.size(); }
  const MeshVertex& back() const { return data()[size() - 1]; }
  void push_back(const MeshVertex& v) { own().push_back(v); }
  void reserve(size_t n) { own().reserve(n); }
  void resize(size_t n) { own().resize(n); }
  void clear() { *this = MeshVertices(); }
  void shrink_to_fit() { own_.shrink_to_fit(); }
  // Appends (the position must be end()).
  template <typename It>
  void insert(const MeshVertex* pos, It first, It last) {
    const size_t at = size_t(pos - data());
    std::vector<MeshVertex>& v = own();
    v.insert(v.begin() + std::ptrdiff_t(at), first, last);
  }

  bool operator==(const MeshVertices& o) const;

 private:
  std::vector<MeshVertex>& own();
  std::vector<MeshVertex> own_;
  const MeshVertex* view_ = nullptr;
  size_t viewCount_ = 0;
};

// Three per triangle. Built as ints; stored in 16 bits wherever every index fits (see pack()).
class MeshIndices {
 public:
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = int;
    Iterator() = default;
    Iterator(const MeshIndices* owner, size_t at) : owner_(owner), at_(at) {}
    int operator*() const { return (*owner_)[at_]; }
    int operator[](difference_type n) const { return (*owner_)[size_t(difference_type(at_) + n)]; }
    Iterator& operator++() { ++at_; return *this; }
    Iterator operator++(int) { Iterator t = *this; ++at_; return t; }
    Iterator& operator--() { --at_; return *this; }
    Iterator operator--(int) { Iterator t = *this; --at_; return t; }
    Iterator& operator+=(difference_type n) { at_ = size_t(difference_type(at_) + n); return *this; }
    Iterator& operator-=(difference_type n) { return *this += -n; }
    Iterator operator+(difference_type n) const { Iterator t = *this; return t += n; }
    friend Iterator operator+(difference_type n, Iterator i) { return i + n; }
    Iterator operator-(difference_type n) const { Iterator t = *this; return t -= n; }
    difference_type operator-(const Iterator& o) const {
      return difference_type(at_) - difference_type(o.at_);
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }
    auto operator<=>(const Iterator& o) const { return at_ <=> o.at_; }
    size_t position() const { return at_; }

   private:
    const MeshIndices* owner_ = nullptr;
    size_t at_ = 0;
  };

  MeshIndices() = default;
  MeshIndices(std::initializer_list<int> list) : wide_(list) {}
  // Indices kept elsewhere (2 or 4 bytes each), which must outlive this range and its copies.
  static MeshIndices view(const void* data, size_t count, int bytesPerIndex);

  size_t size() const;
  bool empty() const { return size() == 0; }
  int operator[](size_t i) const;
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, size()); }
  // The stored elements, bytesPerIndex() (2 or 4) bytes each: what a renderer taking indices
  // of either width wants.
  const void* data() const;
  int bytesPerIndex() const;
  bool isView() const { return view_ != nullptr; }

  // Editing (widens to ints first).
  void push_back(int i) { widen().push_back(i); }
  void reserve(size_t n) { widen().reserve(n); }
  void resize(size_t n) { widen().resize(n); }
  void clear() { *this = MeshIndices(); }
  template <typename It>
  void insert(Iterator pos, It first, It last) {
    std::vector<int>& v = widen();
    v.insert(v.begin() + std::ptrdiff_t(pos.position()), first, last);
  }
  void insert(Iterator pos, std::initializer_list<int> list) {
    insert(pos, list.begin(), list.end());
  }
  // Stores the indices in 16 bits if every one of them fits, else keeps them at 32.
  void pack();

  bool operator==(const MeshIndices& o) const;

 private:
  std::vector<int>& widen();
  std::vector<int> wide_;
  std::vector<uint16_t> narrow_;
  bool isNarrow_ = false;
  const void* view_ = nullptr;
  size_t viewCount_ = 0;
  int viewWidth_ = 4;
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
