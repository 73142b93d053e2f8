#pragma once
// Sounds, channels and the float mixer. A sound is mono 16-bit PCM at kSampleRate, mixed in
// floats (so gains above 1 amplify). The mixer keeps a fixed pool of channels; playing gives a
// ChannelRef, a small handle that goes stale (and does nothing) once its channel ends.
//
// Two clocks meet here. When a sound ends is decided by the program clock (advanceTo, on the
// game thread), so a replay ends every sound at the same moment whatever the audio device does;
// the audio thread's mix() only renders samples, from a read cursor of its own per channel, and
// goes quiet for a channel once that cursor reaches the end. End-of-sound reports run on the game
// thread in deliverCompletions(), between frames, in channel order.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/index_iterator.h"
#include "platform/viewable_array.h"

namespace dusk {

constexpr int kSampleRate = 44100;

class Clock;

// Mono PCM in 16 bits, read as floats in -1..1. Owned, or a view of samples kept elsewhere (the
// asset pack's mapping; see ViewableArray).
class Samples {
 public:
  static constexpr float kScale = 32767.0f;
  static int16_t quantize(float x);

  // Assigning a float through [] stores it quantized.
  class Ref {
   public:
    Ref& operator=(float x) {
      *at_ = quantize(x);
      return *this;
    }
    operator float() const { return float(*at_) / kScale; }

   private:
    friend class Samples;
    explicit Ref(int16_t* at) : at_(at) {}
    int16_t* at_;
  };
  using Iterator = IndexIterator<Samples, float>;

  Samples() = default;
  explicit Samples(size_t n) : pcm_(n, 0) {}
  // Quantizes (also implicitly, so float PCM can stand where samples are wanted).
  Samples(const std::vector<float>& x) : Samples(fromFloats(x)) {}  // NOLINT: implicit on purpose
  static Samples fromFloats(const std::vector<float>& x);
  static Samples view(const int16_t* data, size_t count);

  size_t size() const { return pcm_.size(); }
  bool empty() const { return pcm_.empty(); }
  const int16_t* data() const { return pcm_.data(); }
  float operator[](size_t i) const { return float(pcm_[i]) / kScale; }
  Ref operator[](size_t i) { return Ref(&pcm_[i]); }
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, size()); }
  void resize(size_t n) { pcm_.resize(n, 0); }
  std::vector<float> toFloats() const;
  bool isView() const { return pcm_.isView(); }
  bool operator==(const Samples& o) const { return pcm_ == o.pcm_; }

 private:
  ViewableArray<int16_t> pcm_;
};

struct Sound {
  std::string name;
  Samples samples;
  // Made to repeat: its end leads into its start. Started again from the beginning by its own
  // completion handler, it goes on without a gap or a step (see Mixer::play).
  bool loops = false;
  double lengthMs() const { return samples.size() * 1000.0 / kSampleRate; }
};

class Mixer;

class ChannelRef {
 public:
  ChannelRef() = default;
  bool valid() const;  // still playing
  bool empty() const { return mixer_ == nullptr; }  // never given a sound, or emptied
  void stop();
  void setVolume(float v);
  float volume() const;
  double positionMs() const;  // within the sound, by the program clock; 0 when stale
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
  // Fades at start, stop and volume changes, against clicks.
  static constexpr int kRampFrames = kSampleRate / 200;  // 5 ms
  // The limiter: the gain follows the loudest sample down within about a millisecond and
  // recovers over a quarter of a second; a soft clip above kSoftKnee catches what the attack
  // lets through, bending towards kCeiling, so the output stays below full scale: a 16-bit
  // capture of the mix never holds a clipped sample.
  static constexpr float kLimiterThreshold = 0.9f;
  static constexpr float kSoftKnee = 0.8f;
  static constexpr float kCeiling = 0.98f;
  static constexpr double kAttackMs = 1;
  static constexpr double kReleaseMs = 250;

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Plays `sound` from startMs, `loops` times in all (0 and 1 both mean once; each loop starts
  // again at startMs), at `volume` (above 1 amplifies). Returns a stale ref when every channel is
  // busy. The sound must outlive its channel.
  //
  // A looping sound played from its start inside the completion handler of its own ending is a
  // continuation: it starts at the exact moment the last one ended, and its samples follow the
  // last one's without a gap, however the audio thread and the game's frames fall. For that the
  // audio thread carries such a sound on past its end until the game has said what follows; if
  // nothing continues it, what was carried fades out within a few milliseconds.
  ChannelRef play(const Sound& sound, double startMs = 0, int loops = 0, float volume = 1);
  void stopAll();
  int activeChannels() const;

  // Game thread. Takes the program clock's time for sounds started from now on (a sound started
  // inside a timer handler starts at that tick's time). Without it the mixer's time is the last
  // advanceTo it was given.
  void useClock(const Clock& clock) { clock_ = &clock; }
  // Game thread: time has reached `clockMs`. Every playing channel moves on by the time since
  // it started, and a sound that has played all its loops ends; an empty sound ends at the first
  // advance after it started. Reports wait for deliverCompletions().
  void advanceTo(double clockMs);
  // Game thread: runs the completion handlers of sounds that ended, in channel order.
  void deliverCompletions();

  // Audio thread: adds every channel to what `out` holds (interleaved stereo floats, `frames`
  // frames) and limits the sum to -1..1. Safe to call while the game thread plays.
  void mix(float* out, int frames);

  // Scales the whole mix, before the limiter.
  void setMasterGain(float g);
  float masterGain() const;

 private:
  friend class ChannelRef;
  // What the audio thread renders: a read cursor, the loops left and a ramping gain.
  struct Voice {
    const Sound* sound = nullptr;
    size_t pos = 0;
    size_t loopStart = 0;
    int loopsLeft = 0;
    float gain = 0;
    float target = 0;
    float step = 0;  // gain change per frame while ramping
    bool on = false;
    bool carryOn = false;  // a looping sound: at its last end it goes on into its start...
    bool carried = false;  // ...and has, awaiting what the game says follows
    void setTarget(float t);
  };
  struct Channel {
    // Logical state, the program clock's.
    const Sound* sound = nullptr;
    double startMs = 0;     // where each loop starts in the sound
    double startedAt = 0;   // clock time of play()
    double durationMs = 0;  // all loops
    float volume = 1;
    bool active = false;
    uint32_t gen = 0;
    std::function<void()> onComplete;
    Voice voice;
  };
  Channel* live(int slot, uint32_t gen);
  const Channel* live(int slot, uint32_t gen) const;
  double nowLocked() const;
  void advanceLocked(double clockMs);
  void release(int slot, bool fade);
  void settleTail(int slot);  // after a slot's end is known: a carried tail no one took fades
  static void render(Voice& v, float* out, int frames);  // out null: cursor only
  void renderAll(float* out, int frames);

  mutable std::mutex mutex_;
  std::array<Channel, kChannels> channels_;
  // Voices of ended or stopped channels, playing out or fading, so their slots are free at
  // once for the game (slot choice must not depend on the audio thread).
  std::array<Voice, kChannels> tails_;
  std::array<std::function<void()>, kChannels> pendingCompletions_;
  std::array<bool, kChannels> pending_{};
  // Of each slot's last natural end: the sound and when it ended, for a continuation.
  std::array<const Sound*, kChannels> endedSound_{};
  std::array<double, kChannels> endedAt_{};
  int continuing_ = -1;  // the slot whose completion handler runs now
  const Clock* clock_ = nullptr;
  double clockMs_ = 0;
  float masterGain_ = 1.0f;
  float limiterGain_ = 1.0f;
};

}  // namespace dusk
