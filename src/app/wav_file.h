#pragma once
// A WAV file written as it goes: 32-bit float stereo at the mixer's rate, the very samples the
// audio device takes. The sizes in the header are filled in by close(), so a file cut short by a
// crash still holds its sound up to the last write (most players read it).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace dusk {

class WavFile {
 public:
  // Opens and writes the header; ok() says whether that worked.
  WavFile(const std::filesystem::path& path, int sampleRate, int channels = 2);
  ~WavFile() { close(); }
  WavFile(const WavFile&) = delete;
  WavFile& operator=(const WavFile&) = delete;

  bool ok() const { return out_.good(); }
  // Interleaved frames of `channels` floats each.
  void write(std::span<const float> samples);
  // Mono samples, written to every channel.
  void writeMono(std::span<const float> samples);
  // Fills in the sizes and closes; false when any write failed (a full disk), so a file cut
  // short is never taken for the whole sound.
  bool close();
  uint64_t frames() const { return frames_; }

 private:
  void patchSizes();
  std::ofstream out_;
  int channels_ = 2;
  uint64_t frames_ = 0;
  std::vector<float> spread_;  // writeMono's interleaving, kept between calls
};

class Mixer;

// Renders a mixer into a WAV file in step with the program clock: after each step, everything
// the device would have played up to now. Rendering only reads the mixer's voices, never the
// game's state, so a run written to a file plays exactly as one that is not.
class MixRecorder {
 public:
  explicit MixRecorder(const std::filesystem::path& path) : file_(path, kRate) {}
  bool ok() const { return file_.ok(); }
  void catchUp(Mixer& mixer, double clockMs);
  bool close() { return file_.close(); }

 private:
  static constexpr int kRate = 44100;
  static constexpr int kChunkFrames = 2048;
  WavFile file_;
  std::vector<float> chunk_ = std::vector<float>(2 * kChunkFrames);
};

// Reads back a WAV file that WavFile wrote (float) or a 16-bit PCM one: interleaved floats.
struct WavData {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;
};
bool readWav(const std::filesystem::path& path, WavData& out);

}  // namespace dusk
