#pragma once
// The asset pack: items made at build time (tessellated pictures, synthesized sounds), each
// under a 64-bit key that hashes what made it, in one file mapped read-only at start-up.
//
// Layout (little-endian): a header (magic, format, item count, file size, checksum of the item
// table), the item table sorted by key (key, offset, size, checksum of the bytes), then the
// items in the order they were added, each starting on a 16-byte boundary: items read together
// are added together, so they share pages. Opening checks the header, the table and every
// item's checksum before anything is used, reading the file through a small buffer so that the
// mapping itself is only paged in where an item is actually read. Whatever is wrong, the pack
// opens empty and says why; the caller then makes everything itself.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace dusk {

// A fast 64-bit hash of bytes, for keys and checksums (not for security).
uint64_t hashBytes(const void* data, size_t size, uint64_t seed = 0);
// Builds a key from parts: each part is hashed with its length, so ("ab","c") != ("a","bc").
class KeyHasher {
 public:
  KeyHasher& add(std::string_view text);
  KeyHasher& add(uint64_t value);
  KeyHasher& add(double value);
  uint64_t key() const { return h_; }

 private:
  uint64_t h_ = 0x6475736b7061636bull;
};

class AssetPack {
 public:
  static constexpr uint32_t kFormat = 2;
  static constexpr size_t kAlign = 16;

  AssetPack() = default;  // empty
  // Maps the file. On any fault the pack is empty and problem() says what was wrong.
  static std::shared_ptr<const AssetPack> open(const std::filesystem::path& file);
  // The same checks over bytes already in memory (an embedded pack); they must outlive the pack.
  static std::shared_ptr<const AssetPack> fromMemory(std::span<const std::byte> bytes);

  ~AssetPack();
  AssetPack(const AssetPack&) = delete;
  AssetPack& operator=(const AssetPack&) = delete;

  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  const std::string& problem() const { return problem_; }  // "" when the pack is good
  // The item's bytes (16-byte aligned), or an empty span when the pack lacks it.
  std::span<const std::byte> find(uint64_t key) const;
  // Says that `bytes` (of an item) have been read and will not be wanted again soon: their
  // pages leave the process's memory, and come back from the file if they are read after all.
  // Bytes outside the mapped file are left alone.
  void release(std::span<const std::byte> bytes) const;

  // One row of the item table, as stored.
  struct Item {
    uint64_t key, offset, size, checksum;
  };

 private:
  // Checks and takes in the item table; `fd` is the file the bytes map, or -1 (bytes in memory).
  bool index(std::span<const std::byte> bytes, int fd);
  void fail(std::string why);

  const std::byte* base_ = nullptr;
  size_t mapped_ = 0;  // bytes to unmap; 0 when the memory is not ours
  std::vector<Item> items_;
  std::string problem_;
};

#ifdef DUSK_NO_THREADS
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif

// Where start-up takes the pictures and sounds from, and whether it may use threads to make
// whatever the pack lacks.
struct AssetSource {
  std::shared_ptr<const AssetPack> pack;  // null or empty: make everything
  bool threads = kThreadsAvailable;
};

// What one part of start-up took from the pack and what it had to make.
struct AssetUse {
  size_t fromPack = 0;
  size_t made = 0;
  AssetUse& operator+=(const AssetUse& o) {
    fromPack += o.fromPack;
    made += o.made;
    return *this;
  }
};

// Collects items and writes a pack (the bake tool; tests).
class AssetPackWriter {
 public:
  // A later item with the same key replaces the earlier one.
  void add(uint64_t key, std::vector<std::byte> bytes);
  void remove(uint64_t key);
  void merge(AssetPackWriter&& other);
  std::vector<std::byte> bytes() const;
  // Writes beside the target and renames over it, so a reader never sees half a pack.
  bool write(const std::filesystem::path& file, std::string* problem) const;

 private:
  std::vector<std::pair<uint64_t, std::vector<std::byte>>> items_;
};

// Little helpers to lay out and read back items.
class ByteWriter {
 public:
  template <typename T>
  void put(const T& v) {
    raw(&v, sizeof v);
  }
  void raw(const void* p, size_t n);
  void text(std::string_view s);
  void align(size_t n);
  size_t size() const { return out_.size(); }
  std::vector<std::byte> take() { return std::move(out_); }

 private:
  std::vector<std::byte> out_;
};

// Reads what ByteWriter wrote; any read past the end sets failed() and yields zeros.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}
  template <typename T>
  T get() {
    T v{};
    raw(&v, sizeof v);
    return v;
  }
  void raw(void* p, size_t n);
  std::string text();
  void align(size_t n);
  // `count` elements of `size` bytes, in place; nullptr (and failed) if they run past the end.
  const std::byte* span(size_t count, size_t size);
  bool failed() const { return failed_; }
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  std::span<const std::byte> bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

// A box as four floats and whether it is empty.
void putRect(ByteWriter& w, const Rect& r);
Rect getRect(ByteReader& r);

}  // namespace dusk
