/*
 * Pairs a container pointer with an index and calls the container's operator[] at each
 * dereference, so nothing is cached and the container must outlive the iterator. Moving,
 * subtracting and comparing work on the index alone and never touch the container.
 */
#pragma once
// A random-access iterator over a container's const operator[], for ranges that hand out values
// rather than references (indices stored in 16 or 32 bits, samples stored as integers and read
// as floats).

#include <compare>
#include <cstddef>
#include <iterator>

namespace dusk {

template <typename Container, typename Value>
class IndexIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Value;

  IndexIterator() = default;
  IndexIterator(const Container* owner, size_t at) : owner_(owner), at_(at) {}
  Value operator*() const { return (*owner_)[at_]; }
  // Added as signed numbers so that a negative n works: at index 5, n = -2 reads element 3.
  Value operator[](difference_type n) const { return (*owner_)[size_t(difference_type(at_) + n)]; }
  IndexIterator& operator++() {
    ++at_;
    return *this;
  }
  IndexIterator operator++(int) {
    IndexIterator t = *this;
    ++at_;
    return t;
  }
  IndexIterator& operator--() {
    --at_;
    return *this;
  }
  IndexIterator operator--(int) {
    IndexIterator t = *this;
    --at_;
    return t;
  }
  IndexIterator& operator+=(difference_type n) {
    at_ = size_t(difference_type(at_) + n);
    return *this;
  }
  // The other arithmetic operators also end in +=, so the signed step is written once.
  IndexIterator& operator-=(difference_type n) { return *this += -n; }
  IndexIterator operator+(difference_type n) const {
    IndexIterator t = *this;
    return t += n;
  }
  friend IndexIterator operator+(difference_type n, IndexIterator i) { return i + n; }
  IndexIterator operator-(difference_type n) const {
    IndexIterator t = *this;
    return t -= n;
  }
  difference_type operator-(const IndexIterator& o) const {
    return difference_type(at_) - difference_type(o.at_);
  }
  // The owner is not compared: two iterators at index 3 of different containers are equal, so only
  // iterators of one container may be compared.
  bool operator==(const IndexIterator& o) const { return at_ == o.at_; }
  auto operator<=>(const IndexIterator& o) const { return at_ <=> o.at_; }
  size_t position() const { return at_; }

 private:
  const Container* owner_ = nullptr;
  size_t at_ = 0;
};

}  // namespace dusk
