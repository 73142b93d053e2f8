/*
 * Writes sound to a WAV file piece by piece, renders a mixer into one in step with a clock, and
 * reads float or 16-bit files back. The constructor lays down a fixed header with placeholder
 * lengths, write() appends samples and counts frames, and close() seeks back to fill the lengths
 * in. The recorder uses the same frame count to tell how much sound is still due.
 */
#include "app/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sound.h"

namespace dusk {

namespace {

constexpr uint16_t kFloatFormat = 3;  // IEEE float
constexpr uint16_t kPcmFormat = 1;
// Byte offsets into the header the constructor writes, and its full length; a field added there
// shifts them. The data length, for instance, sits at 12 + 26 + 12 + 4 = 54.
constexpr std::streamoff kRiffSizeAt = 4;
constexpr std::streamoff kFactFramesAt = 46;
constexpr std::streamoff kDataSizeAt = 54;
constexpr uint32_t kHeaderBytes = 58;

void put16(std::ofstream& o, uint16_t v) {
  const char b[2] = {char(v & 0xff), char(v >> 8)};
  o.write(b, 2);
}
void put32(std::ofstream& o, uint32_t v) {
  const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
  o.write(b, 4);
}
uint32_t get32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t get16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

WavFile::WavFile(const std::filesystem::path& path, int sampleRate, int channels)
    : out_(path, std::ios::binary | std::ios::trunc), channels_(channels) {
  if (!out_) return;
  const uint16_t blockAlign = uint16_t(channels * sizeof(float));
  out_.write("RIFF", 4);
  put32(out_, kHeaderBytes - 8);
  out_.write("WAVE", 4);
  out_.write("fmt ", 4);
  put32(out_, 18);
  put16(out_, kFloatFormat);
  put16(out_, uint16_t(channels));
  put32(out_, uint32_t(sampleRate));
  put32(out_, uint32_t(sampleRate) * blockAlign);
  put16(out_, blockAlign);
  put16(out_, 32);
  put16(out_, 0);         // no extension
  out_.write("fact", 4);  // non-PCM files carry their length in frames
  put32(out_, 4);
  put32(out_, 0);
  out_.write("data", 4);
  put32(out_, 0);
}

void WavFile::write(std::span<const float> samples) {
  if (!out_) return;
  out_.write(reinterpret_cast<const char*>(samples.data()),
             std::streamsize(samples.size() * sizeof(float)));
  frames_ += samples.size() / size_t(channels_);
}

void WavFile::writeMono(std::span<const float> samples) {
  spread_.resize(samples.size() * size_t(channels_));
  for (size_t i = 0; i < samples.size(); ++i)
    std::fill_n(spread_.begin() + std::ptrdiff_t(i * size_t(channels_)), channels_, samples[i]);
  write(spread_);
}

void WavFile::patchSizes() {
  const uint64_t dataBytes = frames_ * uint64_t(channels_) * sizeof(float);
  const std::streampos end = out_.tellp();
  out_.seekp(kRiffSizeAt);
  // The fields hold 32 bits, so longer sounds are capped instead of wrapping round. One second of
  // stereo at 44100 has 352800 data bytes and gives 352850 here.
  put32(out_, uint32_t(std::min<uint64_t>(dataBytes + kHeaderBytes - 8, UINT32_MAX)));
  out_.seekp(kFactFramesAt);
  put32(out_, uint32_t(std::min<uint64_t>(frames_, UINT32_MAX)));
  out_.seekp(kDataSizeAt);
  put32(out_, uint32_t(std::min<uint64_t>(dataBytes, UINT32_MAX)));
  out_.seekp(end);
}

bool WavFile::close() {
  // A repeated call, such as the destructor's, returns the stream's lasting state, so a failure
  // stays a failure.
  if (!out_.is_open()) return out_.good();
  if (out_) patchSizes();
  out_.close();
  return out_.good();
}

void MixRecorder::catchUp(Mixer& mixer, double clockMs) {
  static_assert(kRate == kSampleRate);
  // Counted from the whole clock, not from one step's length, so rounding does not add up. At 100
  // ms an empty file is due 4410 frames, written as 2048, 2048 and 314.
  const auto due = uint64_t(std::llround(std::max(clockMs, 0.0) * kRate / 1000.0));
  while (file_.frames() < due) {
    const int n = int(std::min<uint64_t>(due - file_.frames(), kChunkFrames));
    std::fill_n(chunk_.begin(), 2 * n, 0.0f);
    mixer.mix(chunk_.data(), n);
    file_.write(std::span<const float>(chunk_.data(), size_t(2 * n)));
    // write() counts no frames once the file has failed, so without this exit the loop would not
    // end.
    if (!file_.ok()) return;
  }
}

bool readWav(const std::filesystem::path& path, WavData& out) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return false;
  // Zero matches neither format, so a data chunk that comes before any `fmt ` is refused.
  uint16_t format = 0, bits = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = get32(&bytes[at + 4]);
    const unsigned char* body = &bytes[at + 8];
    const size_t avail = std::min<size_t>(size, bytes.size() - at - 8);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && avail >= 16) {
      format = get16(body);
      out.channels = get16(body + 2);
      out.sampleRate = int(get32(body + 4));
      bits = get16(body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      out.samples.clear();
      if (format == kFloatFormat && bits == 32) {
        out.samples.resize(avail / 4);
        std::memcpy(out.samples.data(), body, out.samples.size() * 4);
      } else if (format == kPcmFormat && bits == 16) {
        // -32768 becomes -1 and 16384 becomes 0.5; an odd last byte is left out.
        for (size_t i = 0; i + 1 < avail; i += 2)
          out.samples.push_back(float(int16_t(get16(body + i))) / 32768.0f);
      } else {
        return false;
      }
      return out.channels > 0;
    }
    // Chunks are padded to an even length: one of 5 bytes moves `at` on by 14.
    at += 8 + size + (size & 1);
  }
  return false;
}

}  // namespace dusk
