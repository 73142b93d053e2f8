#pragma once
// Sounds whose samples come after start-up, beside DeferredArt's pictures: the pack of heads
// holds each sound's length, so the bank is made at once with every sound as long as it will
// be (what the game's timings need), each viewing room that is filled in when the sound is
// made afterwards. Until then a sound plays as silence.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_pack.h"
#include "sound/sound_bank.h"

namespace dusk {

class DeferredSounds {
 public:
  // Writes each sound's length into the pack of heads (the build's step).
  static void bakeLengths(AssetPackWriter& pack);
  static uint64_t lengthKey(std::string_view asset);

  // `heads` may be null or lack a sound: those are made when the bank is.
  explicit DeferredSounds(std::shared_ptr<const AssetPack> heads);
  DeferredSounds(const DeferredSounds&) = delete;
  DeferredSounds& operator=(const DeferredSounds&) = delete;

  // The bank, its sounds viewing this object's room (which must outlive it).
  std::unique_ptr<sound::SoundBank> makeBank();
  size_t pending() const;
  // The first sound still to come, in the bank's order; -1 when none is.
  int nextPending() const;
  // The same among those not yet handed to a worker (see DeferredArt::claim).
  int nextUnclaimed() const;
  bool claim(size_t sound);
  const std::string& name(size_t sound) const { return later_[sound].name; }
  // Makes sound `sound` now (nothing if it is made).
  void make(size_t sound);
  // Takes a sound's samples made elsewhere; false, and nothing taken, when they are not its
  // length or it is not pending.
  bool fill(size_t sound, std::span<const int16_t> samples);

 private:
  struct Later {
    std::string name;
    std::vector<int16_t> room;
    bool pending = false;
    bool claimed = false;
  };
  std::shared_ptr<const AssetPack> heads_;
  std::vector<Later> later_;
};

}  // namespace dusk
