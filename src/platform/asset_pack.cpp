#include "platform/asset_pack.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

#include "platform/file_read.h"

namespace dusk {

namespace {

constexpr std::array<char, 8> kMagic = {'D', 'U', 'S', 'K', 'P', 'A', 'C', 'K'};

struct Header {
  std::array<char, 8> magic;
  uint32_t format;
  uint32_t count;
  uint64_t fileSize;
  uint64_t tableChecksum;
};
// The header is copied to and from the file as raw memory, so its fields must fill it without
// padding: 8 + 4 + 4 + 8 + 8 = 32.
static_assert(sizeof(Header) == 32);
static_assert(std::endian::native == std::endian::little, "the pack is little-endian");

constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;

// Each step can be undone (the multiplier is odd), so different inputs keep different results; 0
// stays 0.
uint64_t mix(uint64_t h) {
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 29;
  return h;
}

// hashBytes' four lanes, fed in whole 32-byte blocks and then the tail.
class Hasher {
 public:
  // Four different starting values, so the same word gives a different result in each lane.
  explicit Hasher(uint64_t seed) : lanes_{seed, seed ^ kMul, seed + kMul, ~seed} {}
  void blocks(const std::byte* p, size_t n) {  // n a multiple of 32
    for (size_t i = 0; i < n; i += 32) {
      for (int l = 0; l < 4; ++l) {
        uint64_t w;
        // Copied rather than read through a pointer, since the input may have any alignment.
        std::memcpy(&w, p + i + size_t(8 * l), 8);
        lanes_[size_t(l)] = (lanes_[size_t(l)] ^ w) * kMul;
        lanes_[size_t(l)] ^= lanes_[size_t(l)] >> 32;
      }
    }
    total_ += n;
  }
  uint64_t finish(const std::byte* tail, size_t n) {
    total_ += n;
    // The rotations differ so that lanes holding equal values do not cancel out in the XOR.
    uint64_t h = mix(lanes_[0]) ^ std::rotl(mix(lanes_[1]), 17) ^ std::rotl(mix(lanes_[2]), 31) ^
                 std::rotl(mix(lanes_[3]), 47);
    for (size_t i = 0; i < n; ++i) h = (h ^ uint64_t(tail[i])) * 0x100000001b3ull;
    // The length goes in last, so inputs that differ only in length are told apart by more than
    // their bytes.
    return mix(h ^ total_);
  }

 private:
  std::array<uint64_t, 4> lanes_;
  uint64_t total_ = 0;
};

size_t padTo(size_t n, size_t a) {
  return (n + a - 1) / a * a;
}

// An item's checksum: a Fletcher sum of its 64-bit words in four lanes, which catches a changed,
// missing or moved word. Not a hash for keys, but cheap enough for a whole pack to be checked at
// start-up at the speed the memory reads it: its lanes are two vector registers. Fed in pieces
// whose sizes are multiples of 32 bytes but for the last.
class ItemChecksum {
 public:
  // A piece of 40 bytes puts 32 in the lanes and 8 in tail_. Such a remainder is right only at the
  // end of an item; earlier, it would shift the words of every later piece and change the sum.
  void add(const std::byte* p, size_t n) {
    const size_t whole = n / 32 * 32;
    // In locals: the bytes may alias anything, so sums kept in members would go to memory and
    // back for every word.
    Lanes a0 = a_[0], a1 = a_[1], b0 = b_[0], b1 = b_[1];
    for (size_t i = 0; i < whole; i += 32) {
      Lanes w0, w1;
      std::memcpy(&w0, p + i, sizeof w0);
      std::memcpy(&w1, p + i + sizeof w0, sizeof w1);
      a0 += w0;
      a1 += w1;
      // Adding up the running sums makes the order count. Words 1, 2 in a lane give a = 3, b = 1 +
      // 3 = 4; words 2, 1 give a = 3 again but b = 2 + 3 = 5.
      b0 += a0;
      b1 += a1;
    }
    a_[0] = a0;
    a_[1] = a1;
    b_[0] = b0;
    b_[1] = b1;
    for (size_t i = whole; i < n; ++i) tail_ = (tail_ ^ uint64_t(p[i])) * 0x100000001b3ull;
    total_ += n;
  }
  uint64_t value() const {
    uint64_t h = mix(total_ ^ kMul) ^ tail_;
    for (int l = 0; l < 4; ++l) {
      // l / 2 picks the vector and l % 2 the lane in it.
      const uint64_t a = a_[l / 2][l % 2], b = b_[l / 2][l % 2];
      h = mix((h ^ a) * kMul) ^ std::rotl(mix(b), 13 * (l + 1));
    }
    return mix(h);
  }

 private:
  using Lanes = uint64_t __attribute__((vector_size(16)));  // two lanes, one SSE2 register
  Lanes a_[2]{}, b_[2]{};
  uint64_t tail_ = 0xcbf29ce484222325ull, total_ = 0;
};

// A pack cut short while it is mapped (a new pack copied over it in place) leaves pages that
// are no longer backed by the file, and reading one raises SIGBUS. Nothing can mend such a
// mapping, so the program ends at once with one line that says what happened. The save record
// is whole on disk whenever this happens: every save is written to a new file and renamed.
struct MappedPack {
  std::atomic<const std::byte*> base{nullptr};
  std::atomic<size_t> size{0};
  char line[600];
  size_t lineBytes = 0;
};
constexpr int kMaxMappedPacks = 8;
MappedPack mappedPacks[kMaxMappedPacks];
struct sigaction systemOnBus;

void onBus(int sig, siginfo_t* info, void* context) {
  const auto* at = static_cast<const std::byte*>(info->si_addr);
  for (const MappedPack& m : mappedPacks) {
    const std::byte* base = m.base.load();
    if (base && at >= base && at < base + m.size.load()) {
      [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, m.line, m.lineBytes);
      ::_exit(1);
    }
  }
  // Not a pack's page: as it would have been without this handler.
  if (systemOnBus.sa_flags & SA_SIGINFO) {
    if (systemOnBus.sa_sigaction) return systemOnBus.sa_sigaction(sig, info, context);
  } else if (systemOnBus.sa_handler != SIG_DFL && systemOnBus.sa_handler != SIG_IGN) {
    return systemOnBus.sa_handler(sig);
  }
  ::signal(SIGBUS, SIG_DFL);  // the fault comes again on return, now ending the program
}

// Watches the mapping [base, base + size) of `file`; false when every slot is taken (far more
// packs than a program opens).
bool watchMapping(const std::byte* base, size_t size, const std::filesystem::path& file) {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction sa {};
    sa.sa_sigaction = onBus;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGBUS, &sa, &systemOnBus);
  });
  for (MappedPack& m : mappedPacks) {
    const std::byte* expected = nullptr;
    if (!m.base.compare_exchange_strong(expected, reinterpret_cast<const std::byte*>(1))) continue;
    const int n = std::snprintf(m.line, sizeof m.line,
                                "dusklope: the asset pack %s was cut short while the game was "
                                "running (was it copied over?); the game has to stop here, and "
                                "your progress is kept as it was last saved.\n",
                                file.c_str());
    m.lineBytes = std::min(sizeof m.line - 1, size_t(n > 0 ? n : 0));
    m.size.store(size);
    m.base.store(base);
    return true;
  }
  return false;
}

void unwatchMapping(const std::byte* base) {
  for (MappedPack& m : mappedPacks) {
    const std::byte* expected = base;
    if (m.base.compare_exchange_strong(expected, nullptr)) return;
  }
}

}  // namespace

// For 70 bytes, 64 go through the lanes and 6 through the tail. With size 0 nothing is read.
uint64_t hashBytes(const void* data, size_t size, uint64_t seed) {
  const auto* p = static_cast<const std::byte*>(data);
  Hasher h(seed);
  const size_t whole = size / 32 * 32;
  h.blocks(p, whole);
  return h.finish(p + whole, size - whole);
}

// The state so far seeds the hash of the text, so the result depends on all earlier parts and
// their order.
KeyHasher& KeyHasher::add(std::string_view text) {
  add(uint64_t(text.size()));
  h_ = hashBytes(text.data(), text.size(), h_);
  return *this;
}

KeyHasher& KeyHasher::add(uint64_t value) {
  h_ = mix((h_ ^ value) * kMul);
  return *this;
}

KeyHasher& KeyHasher::add(double value) {
  return add(std::bit_cast<uint64_t>(value));
}

std::shared_ptr<const AssetPack> AssetPack::open(const std::filesystem::path& file) {
  auto pack = std::make_shared<AssetPack>();
  // Without blocking: opening a pipe would wait for a writer that never comes.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    pack->fail(errno == ENOENT ? "there is no " + file.string()
                               : "cannot open " + file.string() + ": " + std::strerror(errno));
    return pack;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    pack->fail(file.string() + ": " + notRegularReason(st.st_mode));
    ::close(fd);
    return pack;
  }
  if (st.st_size <= 0) {
    pack->fail(file.string() + " is empty");
    ::close(fd);
    return pack;
  }
  const size_t size = size_t(st.st_size);
  void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (at == MAP_FAILED) {
    pack->fail("cannot map " + file.string() + ": " + std::strerror(errno));
    ::close(fd);
    return pack;
  }
  pack->base_ = static_cast<const std::byte*>(at);
  pack->mapped_ = size;
  if (!watchMapping(pack->base_, size, file)) {
    pack->fail("too many packs are open");
    ::close(fd);
    return pack;
  }
  if (!pack->index({pack->base_, size}, fd)) pack->problem_ = file.string() + ": " + pack->problem_;
  ::close(fd);
  return pack;
}

std::shared_ptr<const AssetPack> AssetPack::fromMemory(std::span<const std::byte> bytes) {
  auto pack = std::make_shared<AssetPack>();
  // Item offsets are multiples of kAlign from the start of the pack, so items are aligned only if
  // the start is.
  if (reinterpret_cast<uintptr_t>(bytes.data()) % kAlign != 0) {
    pack->fail("the pack's memory is not aligned");
    return pack;
  }
  // mapped_ stays 0, which keeps the destructor and release() away from the caller's memory.
  pack->base_ = bytes.data();
  pack->index(bytes, -1);
  return pack;
}

AssetPack::~AssetPack() {
  if (!mapped_) return;
  unwatchMapping(base_);
  ::munmap(const_cast<std::byte*>(base_), mapped_);
}

void AssetPack::fail(std::string why) {
  items_.clear();
  problem_ = std::move(why);
}

// Each check relies on those before it, so their order matters. The table is built in a local and
// moved into items_ only at the end, so find() can never see a partly checked pack.
bool AssetPack::index(std::span<const std::byte> bytes, int fd) {
  const bool mapped = fd >= 0;
  Header h{};
  if (bytes.size() < sizeof h) {
    fail("too short to be a pack (truncated?)");
    return false;
  }
  std::memcpy(&h, bytes.data(), sizeof h);
  if (h.magic != kMagic) {
    fail("not an asset pack");
    return false;
  }
  if (h.format != kFormat) {
    fail("pack format " + std::to_string(h.format) + ", this program reads " +
         std::to_string(kFormat));
    return false;
  }
  if (h.fileSize != bytes.size()) {
    fail("the file is " + std::to_string(bytes.size()) + " bytes, the pack says " +
         std::to_string(h.fileSize) + " (truncated?)");
    return false;
  }
  const size_t tableBytes = size_t(h.count) * sizeof(Item);
  // Bounds the count by division before the table is allocated or read. A 100-byte file has room
  // for (100 - 32) / 32 = 2 items.
  if (h.count > (bytes.size() - sizeof h) / sizeof(Item)) {
    fail("the item table runs past the end");
    return false;
  }
  std::vector<Item> items(h.count);
  if (tableBytes > 0) std::memcpy(items.data(), bytes.data() + sizeof h, tableBytes);
  if (hashBytes(items.data(), tableBytes) != h.tableChecksum) {
    fail("the item table is damaged");
    return false;
  }
  const size_t dataStart = sizeof h + tableBytes;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    // Keys must rise strictly: find() does a binary search, and equal keys are refused too.
    if (i > 0 && items[i - 1].key >= it.key) {
      fail("the item table is out of order");
      return false;
    }
    // The offset is compared with the size first, so the subtraction cannot wrap. In a 100-byte
    // file, an item at 96 may have 4 bytes but not 5.
    if (it.offset < dataStart || it.offset % kAlign != 0 || it.offset > bytes.size() ||
        it.size > bytes.size() - it.offset) {
      fail("an item lies outside the file");
      return false;
    }
  }
  // Every item's checksum, read through a buffer when there is a file, so the check does not
  // page the whole mapping in.
  std::vector<std::byte> buffer(mapped ? 1u << 16 : 0);
  for (const Item& it : items) {
    ItemChecksum sum;
    if (!mapped) {
      sum.add(bytes.data() + it.offset, it.size);
    } else {
      for (size_t done = 0; done < it.size;) {
        // The buffer's 65536 bytes are a multiple of 32, as ItemChecksum needs: an item of 100000
        // bytes is read as 65536, then 34464.
        const size_t want = std::min(buffer.size(), size_t(it.size) - done);
        const ssize_t got = ::pread(fd, buffer.data(), want, off_t(it.offset + done));
        // Catches both an error (-1) and a short read.
        if (got != ssize_t(want)) {
          fail("cannot read an item back");
          return false;
        }
        sum.add(buffer.data(), want);  // the whole buffer but for the last piece
        done += want;
      }
    }
    if (sum.value() != it.checksum) {
      fail("an item is damaged");
      return false;
    }
  }
  items_ = std::move(items);
  return true;
}

// The span points into the pack's memory, so it must not be used after the pack is gone. An item
// stored with no bytes looks the same as a missing one.
std::span<const std::byte> AssetPack::find(uint64_t key) const {
  const auto it = std::lower_bound(items_.begin(), items_.end(), key,
                                   [](const Item& i, uint64_t k) { return i.key < k; });
  if (it == items_.end() || it->key != key) return {};
  return {base_ + it->offset, size_t(it->size)};
}

void AssetPack::release(std::span<const std::byte> bytes) const {
  if (!mapped_ || bytes.empty() || bytes.data() < base_ ||
      size_t(bytes.data() - base_) + bytes.size() > mapped_)
    return;  // not (all) in the mapping: none of ours to let go
  // Only whole pages inside the bytes: their neighbours may be in use.
  const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
  // The start rounds up and the end down. With 4096-byte pages, addresses 5000 to 15000 give 8192
  // to 12288, one page; a range holding no whole page gives to <= from and nothing is dropped.
  const uintptr_t from = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page * page;
  const uintptr_t to = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / page * page;
  // Unchanged pages of a private read-only mapping: dropping them loses nothing.
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// A replaced item moves to the end of the order, and so to the end of the file's data.
void AssetPackWriter::add(uint64_t key, std::vector<std::byte> bytes) {
  remove(key);
  items_.emplace_back(key, std::move(bytes));
}

void AssetPackWriter::remove(uint64_t key) {
  std::erase_if(items_, [key](const auto& i) { return i.first == key; });
}

// On equal keys the other writer's item wins. The other must not be this same writer, as add()
// changes items_ during the loop.
void AssetPackWriter::merge(AssetPackWriter&& other) {
  for (auto& [key, bytes] : other.items_) add(key, std::move(bytes));
  other.items_.clear();
}

std::vector<std::byte> AssetPackWriter::bytes() const {
  // Laid out in the order added; the table sorted by key.
  Header h{};
  h.magic = kMagic;
  h.format = AssetPack::kFormat;
  h.count = uint32_t(items_.size());
  std::vector<AssetPack::Item> table(items_.size());
  // Two items of 5 and 20 bytes: the table ends at 32 + 64 = 96, so they start at 96 and
  // padTo(101) = 112, and the file ends at padTo(132) = 144.
  size_t at = padTo(sizeof h + table.size() * sizeof(AssetPack::Item), AssetPack::kAlign);
  for (size_t i = 0; i < items_.size(); ++i) {
    const std::vector<std::byte>& b = items_[i].second;
    ItemChecksum sum;
    sum.add(b.data(), b.size());
    table[i] = AssetPack::Item{items_[i].first, at, b.size(), sum.value()};
    at = padTo(at + b.size(), AssetPack::kAlign);
  }
  // Starts as zeros, so the gaps between items have fixed contents.
  std::vector<std::byte> out(at);
  for (size_t i = 0; i < items_.size(); ++i) {
    const std::vector<std::byte>& b = items_[i].second;
    if (!b.empty()) std::memcpy(out.data() + table[i].offset, b.data(), b.size());
  }
  // Sorted only after the copying above, which needs table[i] to match items_[i], and before the
  // checksum, which covers the table as stored.
  std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  h.fileSize = at;
  h.tableChecksum = hashBytes(table.data(), table.size() * sizeof(AssetPack::Item));
  std::memcpy(out.data(), &h, sizeof h);
  if (!table.empty())
    std::memcpy(out.data() + sizeof h, table.data(), table.size() * sizeof(AssetPack::Item));
  return out;
}

bool AssetPackWriter::write(const std::filesystem::path& file, std::string* problem) const {
  const std::vector<std::byte> out = bytes();
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    // In pieces of a few pages: the file's cache then holds the pack in pieces of that size, and
    // a program reading a few bytes of an item maps that much around them, not the two
    // megabytes a single large write would have put in one piece.
    constexpr size_t kPiece = size_t(64) << 10;
    for (size_t at = 0; at < out.size() && f; at += kPiece)
      f.write(reinterpret_cast<const char*>(out.data()) + at,
              std::streamsize(std::min(kPiece, out.size() - at)));
    // Closed by hand so that an error in the final flush shows in the test below.
    f.close();
    if (!f) {
      if (problem) *problem = "cannot write " + temp.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    if (problem) *problem = "cannot rename " + temp.string() + ": " + ec.message();
    return false;
  }
  return true;
}

void ByteWriter::raw(const void* p, size_t n) {
  const auto* b = static_cast<const std::byte*>(p);
  out_.insert(out_.end(), b, b + n);
}

// A 32-bit length, then the bytes without a terminator: "abc" takes 7 bytes.
void ByteWriter::text(std::string_view s) {
  put(uint32_t(s.size()));
  raw(s.data(), s.size());
}

// Nothing in the bytes names the fields, so getRect() must read the same types in the same order.
void putRect(ByteWriter& w, const Rect& r) {
  w.put(r.x);
  w.put(r.y);
  w.put(r.w);
  w.put(r.h);
  w.put(uint8_t(r.empty));
}

Rect getRect(ByteReader& r) {
  Rect out;
  out.x = r.get<float>();
  out.y = r.get<float>();
  out.w = r.get<float>();
  out.h = r.get<float>();
  out.empty = r.get<uint8_t>() != 0;
  return out;
}

void ByteWriter::align(size_t n) {
  out_.resize(padTo(out_.size(), n));
}

// A failure sticks and later reads also give zeros, so a caller can read a whole record and test
// failed() once. at_ never passes the end, so the subtraction cannot wrap.
void ByteReader::raw(void* p, size_t n) {
  if (failed_ || n > bytes_.size() - at_) {
    failed_ = true;
    std::memset(p, 0, n);
    return;
  }
  std::memcpy(p, bytes_.data() + at_, n);
  at_ += n;
}

std::string ByteReader::text() {
  const uint32_t n = get<uint32_t>();
  // Checks the length against what is left before a string of that size is made.
  const std::byte* p = span(n, 1);
  return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
}

void ByteReader::align(size_t n) {
  const size_t to = padTo(at_, n);
  if (to > bytes_.size()) {
    failed_ = true;
    return;
  }
  at_ = to;
}

const std::byte* ByteReader::span(size_t count, size_t size) {
  // Divides so that count * size cannot overflow: with 10 bytes left and size 4, 2 elements fit
  // and 3 fail. The pointer is only as aligned as the current position, so align() comes first
  // where the elements need it.
  if (failed_ || (size != 0 && count > (bytes_.size() - at_) / size)) {
    failed_ = true;
    return nullptr;
  }
  const std::byte* p = bytes_.data() + at_;
  at_ += count * size;
  return p;
}

}  // namespace dusk
