#pragma once
// Sounds, channels and the float mixer. A sound is mono PCM at kSampleRate. The mixer keeps a
// fixed pool of channels; playing gives a ChannelRef, a small handle that goes stale (and does
// nothing) once its channel ends. The audio thread calls mix(); the game thread calls everything
// else and receives end-of-sound reports from deliverCompletions() between frames.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dusk {

constexpr int kSampleRate = 44100;

struct Sound {
  std::string name;
  std::vector<float> samples;  // mono, -1..1
  double lengthMs() const { return samples.size() * 1000.0 / kSampleRate; }
};

class Mixer;

class ChannelRef {
 public:
  ChannelRef() = default;
  bool valid() const;  // still playing
  void stop();
  void setVolume(float v);
  float volume() const;
  double positionMs() const;  // within the current loop; 0 when stale
  // Runs on the game thread when the sound ends by itself (not when stopped).
  void onComplete(std::function<void()> fn);
  explicit operator bool() const { return valid(); }

 private:
  friend class Mixer;
  ChannelRef(Mixer* m, int slot, uint32_t gen) : mixer_(m), slot_(slot), gen_(gen) {}
  Mixer* mixer_ = nullptr;
  int slot_ = -1;
  uint32_t gen_ = 0;
};

class Mixer {
 public:
  static constexpr int kChannels = 32;

  // Plays `sound` from startMs, `loops` times in all (0 and 1 both mean once), at `volume`
  // (above 1 amplifies). Returns a stale ref when every channel is busy.
  ChannelRef play(const Sound& sound, double startMs = 0, int loops = 0, float volume = 1);
  void stopAll();
  int activeChannels() const;

  // Audio thread: adds every channel into `out` (interleaved stereo floats, `frames` frames)
  // and limits the sum to -1..1 with a soft knee. Safe to call while the game thread plays.
  void mix(float* out, int frames);
  // Silent backends: moves every channel on without producing samples.
  void advanceSilently(int frames);
  // Game thread: runs the completion handlers of sounds that ended.
  void deliverCompletions();

  float masterGain = 1.0f;

 private:
  friend class ChannelRef;
  struct Channel {
    const Sound* sound = nullptr;
    size_t pos = 0;
    int loopsLeft = 0;
    float volume = 1;
    float rampGain = 0;  // short fade-in/out against clicks
    bool stopping = false;
    bool active = false;
    bool ended = false;  // ended by itself, completion not yet delivered
    uint32_t gen = 0;
    std::function<void()> onComplete;
  };
  void step(Channel& c, float* out, int frames);
  mutable std::mutex mutex_;
  std::array<Channel, kChannels> channels_;
  std::array<std::function<void()>, kChannels> pendingCompletions_;
  float limiterGain_ = 1.0f;
};

}  // namespace dusk
