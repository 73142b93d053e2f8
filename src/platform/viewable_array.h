#pragma once
// An array that either owns its elements or views elements kept by someone else (the asset
// pack's read-only mapping), which must outlive it and every copy of it. Reading is the same
// either way; any change first copies a viewed array into one of its own, so it is always safe
// to edit.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace dusk {

template <typename T>
class ViewableArray {
 public:
  ViewableArray() = default;
  ViewableArray(std::initializer_list<T> list) : own_(list) {}
  explicit ViewableArray(size_t n, const T& value = T()) : own_(n, value) {}
  static ViewableArray view(const T* data, size_t count) {
    ViewableArray a;
    if (count > 0) {
      a.view_ = data;
      a.viewCount_ = count;
    }
    return a;
  }

  size_t size() const { return view_ ? viewCount_ : own_.size(); }
  bool empty() const { return size() == 0; }
  const T* data() const { return view_ ? view_ : own_.data(); }
  const T& operator[](size_t i) const { return data()[i]; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }
  const T& back() const { return data()[size() - 1]; }
  bool isView() const { return view_ != nullptr; }

  // Editing.
  T* data() { return own().data(); }
  T& operator[](size_t i) { return own()[i]; }
  T* begin() { return own().data(); }
  T* end() { return own().data() + own_.size(); }
  void push_back(const T& v) { own().push_back(v); }
  void reserve(size_t n) { own().reserve(n); }
  void resize(size_t n, const T& value = T()) { own().resize(n, value); }
  void clear() { *this = ViewableArray(); }
  void shrink_to_fit() { own_.shrink_to_fit(); }
  // Inserts before `pos`, a position in this array.
  template <typename It>
  void insert(const T* pos, It first, It last) {
    const auto at = std::ptrdiff_t(pos - data());
    std::vector<T>& v = own();
    v.insert(v.begin() + at, first, last);
  }

  bool operator==(const ViewableArray& o) const {
    return size() == o.size() && std::equal(begin(), end(), o.begin());
  }

 private:
  std::vector<T>& own() {
    if (view_) {
      own_.assign(view_, view_ + viewCount_);
      view_ = nullptr;
      viewCount_ = 0;
    }
    return own_;
  }

  std::vector<T> own_;
  const T* view_ = nullptr;
  size_t viewCount_ = 0;
};

}  // namespace dusk
