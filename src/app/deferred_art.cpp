#include "app/deferred_art.h"
#include <cstdio>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "app/pending_items.h"
#include "art/symbol_library.h"

namespace dusk {

// Derived from the bulk's own key, so the size entry is looked up under a new key whenever that
// one changes.
uint64_t DeferredArt::bulkSizeKey(size_t family) {
  return KeyHasher()
      .add("art family bulk size")
      .add(art::familyKey(family, art::FamilyPart::Bulk))
      .key();
}

void DeferredArt::bakeHeads(AssetPackWriter& pack) {
  for (size_t i = 0; i < art::familyCount(); ++i) {
    EncodedLibrary items = art::makeFamilyItems(i);
    ByteWriter size;
    // Stored as 64 bits whatever the width of size_t, since the constructor reads back a uint64_t
    // and rejects leftover bytes.
    size.put(uint64_t(items.bulk.size()));
    pack.add(art::familyKey(i, art::FamilyPart::Head), std::move(items.head));
    pack.add(bulkSizeKey(i), size.take());
  }
}

DeferredArt::DeferredArt(Library& library, std::shared_ptr<const AssetPack> heads)
    : heads_(std::move(heads)), later_(art::familyCount()) {
  if (!heads_) heads_ = std::make_shared<AssetPack>();
  if (!heads_->problem().empty())
    problem_ = "the pictures' heads were not read (" + heads_->problem() + ")";
  // Bytes of the right size for every family the heads describe; what decoding rejects (a head
  // of other art code is never found: its key differs) is made at once by the library's build.
  const art::LaterBulk bulkFor = [this](size_t family) -> std::span<const std::byte> {
    ByteReader item(heads_->find(bulkSizeKey(family)));
    const uint64_t size = item.get<uint64_t>();
    if (item.failed() || !item.atEnd()) return {};
    Later& l = later_[family];
    // Rounds up to whole 8-byte words and adds one: 20 bytes take 4 words, 0 bytes take 1.
    l.storage.assign((size + 7) / 8 + 1, 0);  // never empty: an empty span means "none"
    l.size = size_t(size);
    l.pending = true;
    return std::span<const std::byte>(reinterpret_cast<const std::byte*>(l.storage.data()),
                                      std::max<size_t>(l.size, 1));
  };
  const AssetUse use = art::buildSymbolLibrary(library, AssetSource{heads_, false}, bulkFor);
  // Families the heads lack were made by the build just now: they have nothing to come.
  if (use.made > 0 && problem_.empty())
    problem_ = std::to_string(use.made) + " of " + std::to_string(later_.size()) +
               " picture families were not in the pictures' heads";
}

size_t DeferredArt::pending() const {
  return countPending(later_);
}

int DeferredArt::nextPending() const {
  return firstPending(later_, false, art::familiesAsMet());
}

int DeferredArt::nextUnclaimed() const {
  return firstPending(later_, true, art::familiesAsMet());
}

// A claim does not lock the family: make() can still finish it first, and the worker's later
// fill() is then refused.
bool DeferredArt::claim(size_t family) {
  return claimPending(later_, family);
}

void DeferredArt::make(size_t family) {
  if (family >= later_.size() || !later_[family].pending) return;
  const EncodedLibrary items = art::makeFamilyItems(family);
  made(family, items.head, items.bulk);
}

void DeferredArt::ensure(const Mesh& mesh) {
  const auto* v = reinterpret_cast<const std::byte*>(mesh.vertices.data());
  const auto* x = static_cast<const std::byte*>(mesh.indices.data());
  for (size_t i = 0; i < later_.size(); ++i) {
    Later& l = later_[i];
    if (!l.pending) continue;
    const std::byte* begin = l.bytes().data();
    const std::byte* end = begin + l.size;
    // The null test covers a mesh with no vertices or no indices. The end is exclusive, so a
    // family of size 0 matches nothing.
    const auto inside = [&](const std::byte* p) { return p && p >= begin && p < end; };
    if (inside(v) || inside(x)) return make(i);
  }
}

bool DeferredArt::fill(size_t family, std::span<const std::byte> head,
                       std::span<const std::byte> bulk) {
  // Only the bulk's size is checked here; a differing head is reported by made(), not refused.
  if (family >= later_.size() || !later_[family].pending || bulk.size() != later_[family].size)
    return false;
  made(family, head, bulk);
  return true;
}

void DeferredArt::made(size_t family, std::span<const std::byte> head,
                       std::span<const std::byte> bulk) {
  Later& l = later_[family];
  const std::span<const std::byte> known =
      heads_->find(art::familyKey(family, art::FamilyPart::Head));
  // The symbols came from the known head: the bytes fit them only if the same head came out.
  const bool same = bulk.size() == l.size && head.size() == known.size() &&
                    std::equal(head.begin(), head.end(), known.begin());
  if (!same) {
    std::cerr << "dusklope: picture family " << family
              << " came out unlike its head; its pictures may be drawn wrong\n";
  }
  // make() comes here without a size check, so the copy stops at the shorter length: 80 bytes for
  // a 96-byte family leave the last 16 zero.
  std::memcpy(l.bytes().data(), bulk.data(), std::min(bulk.size(), l.size));
  // Cleared even after a mismatch, or ensure() would make the family again at each use.
  l.pending = false;
}

}  // namespace dusk
