/*
 * Gives the sound bank silent buffers of the right length, then copies the samples into them as
 * they are made. The constructor only lists the names; nothing is pending until makeBank() has
 * found a length and allotted room, so it must run before make() or fill() can have an effect.
 */
#include "app/deferred_sounds.h"

#include <algorithm>
#include <iostream>

#include "app/pending_items.h"

namespace dusk {

uint64_t DeferredSounds::lengthKey(std::string_view asset) {
  return KeyHasher().add("sound length").add(sound::SoundBank::keyOf(asset)).key();
}

void DeferredSounds::bakeLengths(AssetPackWriter& pack) {
  // A length is known only from finished samples, so baking builds a whole bank without a pack.
  const sound::SoundBank bank(AssetSource{nullptr, false});
  for (std::string_view name : sound::SoundBank::assetNames()) {
    ByteWriter length;
    length.put(uint64_t(bank.get(name).samples.size()));
    pack.add(lengthKey(name), length.take());
  }
}

DeferredSounds::DeferredSounds(std::shared_ptr<const AssetPack> heads) : heads_(std::move(heads)) {
  for (std::string_view name : sound::SoundBank::assetNames())
    later_.push_back(Later{std::string(name), {}, false});
}

std::unique_ptr<sound::SoundBank> DeferredSounds::makeBank() {
  const sound::SoundBank::LaterSamples room =
      [this](std::string_view asset) -> std::span<const int16_t> {
    if (!heads_) return {};
    ByteReader item(heads_->find(lengthKey(asset)));
    const uint64_t length = item.get<uint64_t>();
    if (item.failed() || !item.atEnd()) return {};
    for (Later& l : later_) {
      // A zero length gets no room and never becomes pending.
      if (l.name != asset || length == 0) continue;
      // Another makeBank() call would silence these rooms again and mark their sounds pending.
      l.room.assign(size_t(length), 0);
      l.pending = true;
      return l.room;
    }
    return {};
  };
  return std::make_unique<sound::SoundBank>(AssetSource{nullptr, false}, room);
}

size_t DeferredSounds::pending() const {
  return countPending(later_);
}

int DeferredSounds::nextPending() const {
  return firstPending(later_);
}

int DeferredSounds::nextUnclaimed() const {
  return firstPending(later_, true);
}

bool DeferredSounds::claim(size_t sound) {
  return claimPending(later_, sound);
}

void DeferredSounds::make(size_t sound) {
  if (sound >= later_.size() || !later_[sound].pending) return;
  const Samples made = sound::SoundBank::make(later_[sound].name);
  // Going through fill() applies the same length check as for samples made elsewhere. On a
  // mismatch nothing is copied, and pending is cleared so the sound is not tried again.
  if (!fill(sound, {made.data(), made.size()})) {
    std::cerr << "dusklope: the sound " << later_[sound].name
              << " came out unlike its length; it stays silent\n";
    later_[sound].pending = false;
  }
}

bool DeferredSounds::fill(size_t sound, std::span<const int16_t> samples) {
  if (sound >= later_.size() || !later_[sound].pending ||
      samples.size() != later_[sound].room.size())
    return false;
  // Copies in place without resizing, which keeps the bank's views valid.
  std::copy(samples.begin(), samples.end(), later_[sound].room.begin());
  later_[sound].pending = false;
  return true;
}

}  // namespace dusk
