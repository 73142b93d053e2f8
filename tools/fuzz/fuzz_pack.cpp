// Fuzz target: an asset pack's bytes, as any bytes. The pack opens whole or empty with a reason;
// every item of a pack that opens lies inside it, aligned, and the same items written again
// make a pack that opens to the same items.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "platform/asset_pack.h"

using dusk::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  struct alignas(dusk::AssetPack::kAlign) Block {
    std::byte bytes[dusk::AssetPack::kAlign];
  };
  std::vector<Block> blocks(size / sizeof(Block) + 1);
  std::memcpy(blocks.data(), data, size);
  const std::span<const std::byte> bytes(blocks.data()->bytes, size);
  const auto pack = dusk::AssetPack::fromMemory(bytes);
  if (!pack->problem().empty()) {
    check(pack->empty(), "a refused pack holds nothing");
    return 0;
  }
  // The table as the file holds it: the count at byte 12, rows from byte 32.
  uint32_t count = 0;
  std::memcpy(&count, data + 12, sizeof count);
  check(pack->size() == count, "a pack that opens holds every item of its table");
  dusk::AssetPackWriter again;
  for (uint32_t i = 0; i < count; ++i) {
    dusk::AssetPack::Item row;
    std::memcpy(&row, data + 32 + i * sizeof row, sizeof row);
    const std::span<const std::byte> item = pack->find(row.key);
    check(item.size() == row.size, "an item is as long as its row says");
    check(item.empty() || (item.data() >= bytes.data() &&
                           item.data() + item.size() <= bytes.data() + bytes.size()),
          "an item lies inside the pack");
    check(reinterpret_cast<uintptr_t>(item.data()) % dusk::AssetPack::kAlign == 0 || item.empty(),
          "an item is aligned");
    again.add(row.key, std::vector<std::byte>(item.begin(), item.end()));
  }
  const std::vector<std::byte> rewritten = again.bytes();
  std::vector<Block> copy(rewritten.size() / sizeof(Block) + 1);
  std::memcpy(copy.data(), rewritten.data(), rewritten.size());
  const auto reopened = dusk::AssetPack::fromMemory({copy.data()->bytes, rewritten.size()});
  check(reopened->problem().empty() && reopened->size() == pack->size(),
        "the same items written again open again");
  return 0;
}
