#pragma once
// What a fuzz target asserts: a broken promise stops the run with a line naming it (and, under
// the mutation driver, the input is written out first), like a crash.

#include <cstdio>
#include <cstdlib>

namespace dusk::fuzz {

// Set by the mutation driver: writes the input being run to a file before the run stops.
inline void (*keepFailingInput)() = nullptr;

inline void check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken: %s\n", promise);
  if (keepFailingInput) keepFailingInput();
  std::abort();
}

}  // namespace dusk::fuzz
