#pragma once
// Pictures whose vertices come after start-up, for a front end that must show its first frame
// long before it could make every picture (a browser page, on one thread, with no room for the
// full asset pack): a small pack of the families' heads alone (every symbol, timeline and mesh
// bound) fills the library at once, so the game boots and plays exactly as with every picture
// made, and each family's vertices and indices are made afterwards, a family at a time, or at
// once when a mesh of a family still to come is about to be drawn or picked.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/asset_pack.h"
#include "platform/symbol.h"

namespace dusk {

class DeferredArt {
 public:
  // Writes the pack of heads: each family's head, and the size of its bulk (the build's step).
  static void bakeHeads(AssetPackWriter& pack);
  // The heads pack's item holding the size of a family's bulk.
  static uint64_t bulkSizeKey(size_t family);

  // Fills `library` with every symbol. Families whose head `heads` lacks (or an empty or null
  // pack, or one made by other art code) are made now; problem() then says so.
  DeferredArt(Library& library, std::shared_ptr<const AssetPack> heads);
  DeferredArt(const DeferredArt&) = delete;
  DeferredArt& operator=(const DeferredArt&) = delete;

  const std::string& problem() const { return problem_; }
  // Families whose vertices are still to come.
  size_t pending() const;
  // The first family still to come, in the order a player meets them (a run's pictures soon
  // after the menu's); -1 when none is.
  int nextPending() const;
  // The same among those not yet handed to a worker (claimed): workers side by side each take
  // the next one. The frames' own making (make, ensure) pays no heed to claims.
  int nextUnclaimed() const;
  bool claim(size_t family);
  // Makes family `family`'s vertices now (nothing if they are made).
  void make(size_t family);
  // Makes the family of `mesh` now when its vertices are still to come.
  void ensure(const Mesh& mesh);
  // Takes a family's items made elsewhere (another worker); false, and nothing taken, when the
  // bulk is not that family's size or the family is not pending.
  bool fill(size_t family, std::span<const std::byte> head, std::span<const std::byte> bulk);

 private:
  struct Later {
    std::vector<uint64_t> storage;  // 8-byte aligned, as the meshes' views want
    size_t size = 0;
    bool pending = false;
    bool claimed = false;
    std::span<std::byte> bytes() { return {reinterpret_cast<std::byte*>(storage.data()), size}; }
  };
  void made(size_t family, std::span<const std::byte> head, std::span<const std::byte> bulk);

  std::shared_ptr<const AssetPack> heads_;
  std::vector<Later> later_;
  std::string problem_;
};

}  // namespace dusk
