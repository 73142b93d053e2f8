// A mutation driver for the fuzz targets where libFuzzer is not built in (g++, the tests): it
// runs every file of the corpus folders given, then a fixed number of inputs made from them by
// seeded mutations, so a run is the same every time. Flags as libFuzzer's: -runs=N -seed=S
// -max_len=L. An input that breaks a target is written to "fuzz-failure-<target>.bin".

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_check.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DUSK_FUZZ_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DUSK_FUZZ_ASAN)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Random {
  uint64_t s;
  uint64_t next() {  // xorshift64*
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 2685821657736338717ull;
  }
  size_t below(size_t n) { return n ? size_t(next() % n) : 0; }
};

// Bytes that mean something to one of the parsers, spliced in whole.
const char* const kTokens[] = {
    "{", "}", "[", "]", "\"", ":", ",", "null", "true", "false", "1e999", "-0", "\\u0000",
    "\\ud800", "\xff", "\n", "\r", "\v", "\f", "\t", " ", "#", "at ", "end", "key-down",
    "press", "tilt", "click", "nan", "inf", "18446744073709551615", "1000000001",
    "dusklope-replay 1", "save ", "variant ", "seed ", "frame-rate ", "--", "--frames",
    "--watch", "--input", "--window", "x", ",", "\x1b[2J", "\xc2\x9b", ""};  // "": one NUL

Bytes mutate(const std::vector<Bytes>& corpus, Random& r, size_t maxLen) {
  Bytes b = corpus.empty() ? Bytes{} : corpus[r.below(corpus.size())];
  const int steps = 1 + int(r.below(4));
  for (int i = 0; i < steps; ++i) {
    switch (r.below(7)) {
      case 0:  // flip a bit
        if (!b.empty()) b[r.below(b.size())] ^= uint8_t(1u << r.below(8));
        break;
      case 1:  // any byte
        if (!b.empty()) b[r.below(b.size())] = uint8_t(r.next());
        break;
      case 2:  // insert a byte
        b.insert(b.begin() + long(r.below(b.size() + 1)), uint8_t(r.next()));
        break;
      case 3: {  // cut a run
        if (b.empty()) break;
        const size_t at = r.below(b.size()), n = 1 + r.below(std::min<size_t>(b.size() - at, 16));
        b.erase(b.begin() + long(at), b.begin() + long(at + n));
        break;
      }
      case 4: {  // repeat a run
        if (b.empty()) break;
        const size_t at = r.below(b.size()), n = 1 + r.below(std::min<size_t>(b.size() - at, 32));
        const Bytes run(b.begin() + long(at), b.begin() + long(at + n));
        b.insert(b.begin() + long(r.below(b.size() + 1)), run.begin(), run.end());
        break;
      }
      case 5: {  // a token
        const char* t = kTokens[r.below(std::size(kTokens))];
        const size_t n = *t ? std::strlen(t) : 1;
        b.insert(b.begin() + long(r.below(b.size() + 1)), t, t + n);
        break;
      }
      default: {  // the tail of another input
        if (corpus.empty()) break;
        const Bytes& o = corpus[r.below(corpus.size())];
        b.resize(r.below(b.size() + 1));
        b.insert(b.end(), o.begin() + long(r.below(o.size() + 1)), o.end());
      }
    }
  }
  if (b.size() > maxLen) b.resize(maxLen);
  return b;
}

const Bytes* running = nullptr;
std::string failureFile;

void keepInput() {
  if (!running) return;
  std::ofstream(failureFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(running->data()), std::streamsize(running->size()));
  std::fprintf(stderr, "fuzz: the input is in %s\n", failureFile.c_str());
}

void run(const Bytes& b) {
  running = &b;
  LLVMFuzzerTestOneInput(b.data(), b.size());
  running = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t runs = 10000, seed = 1;
  size_t maxLen = 4096;
  std::vector<Bytes> corpus;
  failureFile = "fuzz-failure-" + fs::path(argv[0]).filename().string() + ".bin";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("-runs=", 0) == 0) {
      runs = std::stoull(a.substr(6));
    } else if (a.rfind("-seed=", 0) == 0) {
      seed = std::stoull(a.substr(6));
    } else if (a.rfind("-max_len=", 0) == 0) {
      maxLen = std::stoull(a.substr(9));
    } else if (!a.empty() && a[0] == '-') {
      continue;  // libFuzzer's other flags mean nothing here
    } else {
      std::error_code ec;
      std::vector<fs::path> files;
      if (fs::is_directory(a, ec)) {
        for (const auto& e : fs::directory_iterator(a, ec))
          if (e.is_regular_file()) files.push_back(e.path());
      } else {
        files.push_back(a);
      }
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
  }
  dusk::fuzz::keepFailingInput = keepInput;
#if defined(__SANITIZE_ADDRESS__) || defined(DUSK_FUZZ_ASAN)
  __sanitizer_set_death_callback(keepInput);  // a sanitizer's report ends the run as well
#endif
  for (const Bytes& b : corpus) run(b);
  Random r{seed * 0x9e3779b97f4a7c15ull + 1};
  for (uint64_t i = 0; i < runs; ++i) run(mutate(corpus, r, maxLen));
  std::printf("fuzz: %zu corpus inputs and %llu mutations (seed %llu): no failure\n",
              corpus.size(), static_cast<unsigned long long>(runs),
              static_cast<unsigned long long>(seed));
  return 0;
}
