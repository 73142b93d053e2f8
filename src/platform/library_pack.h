#pragma once
// A library (symbols, their timelines and the meshes they show) as one asset-pack item.
//
// Decoding does not copy the meshes: their vertices and indices view the item's bytes, which
// must outlive the library (Library::keepAlive holds the pack). Frame scripts are the game's,
// attached after start-up, and are never part of an item.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/symbol.h"

namespace dusk {

// Raised when a library cannot be stored: a placement names a mesh or symbol it does not own.
struct LibraryEncodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Bumped whenever the encoding below changes.
constexpr uint32_t kLibraryEncoding = 1;

// Two items: the head (timelines and mesh headers, read once at start-up, then copied to the
// heap) and the bulk (every mesh's vertices and indices, which stay where they are and are only
// paged in when a mesh is drawn or picked). Kept apart so that reading the heads pages in as
// little of the bulk as possible.
struct EncodedLibrary {
  std::vector<std::byte> head, bulk;
};

EncodedLibrary encodeLibrary(const Library& library);
// Defines the items' symbols and meshes in `into` (which should be empty). False, with `into`
// left as it was given, when the bytes do not hold a well-formed library.
bool decodeLibrary(std::span<const std::byte> head, std::span<const std::byte> bulk,
                   Library& into);

}  // namespace dusk
