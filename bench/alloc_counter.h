/*
 * Routes each replaced form of new through two helpers that bump one shared counter before asking
 * the C heap for memory. Benchmarks read the counter before and after a stretch of work and take
 * the difference; direct calls to malloc are not counted.
 */
#pragma once
// Counts heap allocations, for benchmarks that must show none in steady play. Include in exactly
// one file of a benchmark program: it replaces the global operator new and delete.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace dusk::bench {

// Only ever rises, since frees leave it alone. Relaxed increments lose no counts across threads
// but order no other memory.
inline std::atomic<uint64_t> allocations{0};

inline void* countedAlloc(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhaustion here, so a zero size asks for
  // one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

inline void* countedAlignedAlloc(std::size_t n, std::align_val_t al) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = std::size_t(al);
  // Rounds the size up to a multiple of the alignment, as C11 aligned_alloc asks: n = 100 with a =
  // 64 gives 163 / 64 * 64 = 128.
  if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace dusk::bench

void* operator new(std::size_t n) { return dusk::bench::countedAlloc(n); }
void* operator new[](std::size_t n) { return dusk::bench::countedAlloc(n); }
void* operator new(std::size_t n, std::align_val_t al) {
  return dusk::bench::countedAlignedAlloc(n, al);
}
void* operator new[](std::size_t n, std::align_val_t al) {
  return dusk::bench::countedAlignedAlloc(n, al);
}
// Every delete can use free, because malloc and aligned_alloc blocks are both released by it; size
// and alignment are not needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
