#pragma once
// Counts heap allocations, for benchmarks that must show none in steady play. Include in exactly
// one file of a benchmark program: it replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace dusk::bench {
inline std::atomic<long long> allocations{0};
}

void* operator new(std::size_t n) {
  dusk::bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  dusk::bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
