// Sounds known by their length at start-up and made afterwards end up as if made at once.

#include "app/deferred_sounds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace dusk {
namespace {

// The caller owns `keep`, so the bytes behind the span given to fromMemory outlive this call; the
// vector must not be resized or destroyed while the pack may still read them.
std::shared_ptr<const AssetPack> lengths(std::vector<std::max_align_t>& keep) {
  AssetPackWriter w;
  DeferredSounds::bakeLengths(w);
  const std::vector<std::byte> bytes = w.bytes();
  // Elements of max_align_t give the bytes the strictest standard alignment. The division rounds
  // down and the extra element covers the rest: with 16-byte elements, 40 bytes take 40 / 16 + 1 =
  // 3.
  keep.resize(bytes.size() / sizeof(std::max_align_t) + 1);
  std::memcpy(keep.data(), bytes.data(), bytes.size());
  return AssetPack::fromMemory({reinterpret_cast<const std::byte*>(keep.data()), bytes.size()});
}

TEST(DeferredSounds, EverySoundHasItsLengthAtOnceAndItsSamplesOnceMade) {
  const sound::SoundBank whole(AssetSource{nullptr, false});
  std::vector<std::max_align_t> keep;
  DeferredSounds later(lengths(keep));
  const std::unique_ptr<sound::SoundBank> bank = later.makeBank();
  EXPECT_EQ(bank->use().made, 0u);
  ASSERT_EQ(later.pending(), sound::SoundBank::assetNames().size());
  for (const std::string& name : whole.names())
    ASSERT_EQ(bank->get(name).samples.size(), whole.get(name).samples.size()) << name;
  const std::string first = later.name(0);
  // The lengths were just found equal, so a difference here can only come from the sample values.
  EXPECT_NE(whole.get(first).samples, bank->get(first).samples) << "silent until made";

  later.make(0);
  EXPECT_EQ(whole.get(first).samples, bank->get(first).samples);
  const std::string second = later.name(1);
  const Samples made = sound::SoundBank::make(second);
  // One sample too few is refused, and the refusal must leave the sound pending, or the
  // full-length fill after it would fail as well.
  EXPECT_FALSE(later.fill(1, {made.data(), made.size() - 1}));
  EXPECT_TRUE(later.fill(1, {made.data(), made.size()}));
  EXPECT_FALSE(later.fill(1, {made.data(), made.size()})) << "already made";
  while (later.nextPending() >= 0) later.make(size_t(later.nextPending()));
  for (const std::string& name : whole.names())
    EXPECT_EQ(bank->get(name).samples, whole.get(name).samples) << name;
}

TEST(DeferredSounds, WithoutLengthsTheBankMakesEverySoundAtOnce) {
  DeferredSounds later(nullptr);
  const std::unique_ptr<sound::SoundBank> bank = later.makeBank();
  EXPECT_EQ(later.pending(), 0u);
  EXPECT_EQ(bank->use().made, sound::SoundBank::assetNames().size());
}

}  // namespace
}  // namespace dusk
