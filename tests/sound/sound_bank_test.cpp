/*
 * Checks that the sound bank holds the expected names and that its samples can be played as they
 * are used. Most tests read one shared bank, turn a sound's samples into floats and measure peaks,
 * edges or the loop join, the last through checkSeam, which has its own test on plain sines. Two
 * tests build further banks, one to show that synthesis repeats exactly and one to show that
 * sounds read from a pack equal the synthesized ones. The name lists at the top drive the loops,
 * so a sound added to the bank must be listed there too.
 */
#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/temp_folder.h"
#include "sound/seam_check.h"
#include "sound/synth.h"

namespace dusk::sound {
namespace {

// Every asset the game asks for, as the game names them.
const std::vector<std::string> kGameAssets = {
    "theme",
    "wind",
    "spawn",
    "banish",
    "death_attack_a",
    "death_attack_b",
    "gallop_rock",
    "gallop_grass",
    "gallop_snow",
    "horse_jump1",
    "horse_jump2",
    "knight_dies1",
    "leper_dies",
    "bird_dies",
    "tree_withers",
    "rockbreak",
    "rock_roll",
    "stuck_rock",
    "stuck_snow",
    "chain",
    "snd_exp1_mountainGoatDeath_A",
    "snd_exp1_mountainGoatDeath_B",
    "snd_exp1_mountainGoatIdle_A",
    "snd_exp1_mountainGoatIdle_B",
    "snd_exp1_powerUnlock",
    "snd_exp1_deathCurrencyGainStatsBreakdown",
    "snd_exp1_deathCurrencyGainTotal",
    "snd_exp1_shieldActivate",
    "snd_exp1_shield_blocking",
    "snd_exp1_dragon_on",
    "snd_exp1_dragon_off",
    "snd_exp1_flying_skeleton_dragon_loop_01",
    "snd_exp1_flying_skeleton_dragon_loop_02",
    "snd_exp1_flying_skeleton_dragon_loop_03",
    "snd_exp1_flying_skeleton_dragon_loop_04",
    "snd_exp1_flying_skeleton_dragon_loop_05",
    "snd_exp1_peasant_death_01",
    "snd_exp1_peasant_death_04",
    "snd_exp1_peasant_death_02",
    "snd_exp1_peasant_death_03",
    "snd_exp1_attack_sword_jump_knife",
    "snd_exp1_attack_sword_straight_knife",
    "snd_exp1_death_knife_guy",
    "snd_exp1_attack_spear",
    "snd_exp1_death_spear_guy",
    "snd_exp1_winged_knight_slash",
    "snd_exp1_winged_knight_slash_hit",
    "snd_exp1_winged_knight_death_critical",
    "snd_exp1_winged_knight_death_normal",
    "snd_exp1_winged_knight_flight",
    "snd_exp1_winged_knight_flight_02",
    "snd_exp1_winged_knight_flight_03",
    "snd_exp1_winged_knight_flight_04",
    "snd_exp1_lightning_charging",
    "snd_exp1_lightning_strike_01",
    "snd_exp1_lightning_strike_02",
    "snd_exp1_ceiling_colapse",
    "snd_exp1_archer_fire_arrow_launched",
    "snd_exp1_archer_fire_arrow_fly_01",
    "snd_exp1_archer_fire_arrow_fly_02",
    "snd_exp1_archer_death",
    "snd_exp1_bat_death_01",
    "snd_exp1_bat_death_02",
    "snd_exp1_bat_flight_01",
    "snd_exp1_bat_flight_02",
};
const std::vector<std::string> kShellExtras = {"menu_click", "results_tick"};
// Names here must match isLoop. They are held to the seam test, while every other listed name must
// start and end in silence.
const std::set<std::string> kLoops = {"theme", "wind", "gallop_rock", "gallop_grass",
                                      "gallop_snow"};

// Built once: the bank is deterministic and read-only, so the tests can share it.
const SoundBank& bank() {
  // Built on the first call and kept until the program ends, so references to its sounds stay
  // valid from test to test.
  static const SoundBank kBank;
  return kBank;
}

std::vector<std::string> allNames() {
  std::vector<std::string> all = kGameAssets;
  all.insert(all.end(), kShellExtras.begin(), kShellExtras.end());
  return all;
}

TEST(SoundBank, HoldsExactlyTheGameAssetsAndTheShellExtras) {
  // Comparing whole vectors also requires names() to be sorted and free of duplicates, and a name
  // missing on either side fails.
  std::vector<std::string> expected = allNames();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(bank().names(), expected);
}

TEST(SoundBank, EverySoundIsAudibleAndWithinFullScale) {
  for (const std::string& name : allNames()) {
    SCOPED_TRACE(name);
    const Sound& s = bank().get(name);
    EXPECT_EQ(s.name, name);
    ASSERT_FALSE(s.samples.empty());
    float peak = 0;
    for (float x : s.samples) {
      // This has to come before the peak is updated: std::max(peak, NaN) returns peak, so a NaN
      // sample would otherwise go unnoticed.
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, std::fabs(x));
    }
    EXPECT_GT(peak, 0.1f);   // not silent
    // Stored with headroom; how loud each plays at the game's volumes is the game's test.
    EXPECT_LE(peak, 0.96f);
    // This is tighter at the top than the theme's own check, which allows 55000 to 65000 ms;
    // together they leave 55000 to just under 61000.
    EXPECT_LT(s.lengthMs(), 61000.0);
  }
}

TEST(SoundBank, SoundsPlayedLoudAreQuieterAtTheSource) {
  // The leper's cry starts at volume 3, the snow thump at 2.5, the wind at 2.
  EXPECT_LE(peakOf(bank().get("leper_dies").samples.toFloats()) * 3, 0.75f);
  // At volume 2.5 the limit of 0.75 allows a stored peak of 0.3. The cry at 3 may reach 0.25 and
  // the wind at 2 may reach 0.375.
  EXPECT_LE(peakOf(bank().get("stuck_snow").samples.toFloats()) * 2.5f, 0.75f);
  EXPECT_LE(peakOf(bank().get("wind").samples.toFloats()) * 2, 0.75f);
}

TEST(SoundBank, OneShotsStartAndEndInSilence) {
  // The head window is a sixth of the tail's and its limit is looser, 0.1 against 0.02, which
  // leaves room for a quick attack but asks for a faded ending.
  const size_t head = samplesFor(0.0005);
  const size_t tail = samplesFor(0.003);
  for (const std::string& name : allNames()) {
    if (kLoops.count(name)) continue;
    SCOPED_TRACE(name);
    const Buffer s = bank().get(name).samples.toFloats();
    // Keeps s.size() - tail below from wrapping around, as the sizes are unsigned, and stops
    // before front() and back() are read from an empty buffer.
    ASSERT_GT(s.size(), head + tail);
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    float headPeak = 0, tailPeak = 0;
    for (size_t i = 0; i < head; ++i) headPeak = std::max(headPeak, std::fabs(s[i]));
    for (size_t i = s.size() - tail; i < s.size(); ++i)
      tailPeak = std::max(tailPeak, std::fabs(s[i]));
    EXPECT_LT(headPeak, 0.1f);
    EXPECT_LT(tailPeak, 0.02f);
  }
}

TEST(SoundBank, LoopsJoinSeamlessly) {
  for (const std::string& name : kLoops) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(bank().isLoop(name));
    // checkSeam returns all zeros for a buffer too short to measure, which would pass both
    // comparisons, so this test leans on the length checks in LoopLengthsFitTheirUse.
    const SeamReport r = checkSeam(bank().get(name).samples.toFloats());
    EXPECT_LE(r.jump, r.typicalJump) << "the last sample does not lead into the first";
    EXPECT_LE(r.bend, r.typicalBend) << "the slope breaks at the loop point";
  }
  EXPECT_FALSE(bank().isLoop("spawn"));
  EXPECT_FALSE(bank().isLoop("no_such_sound"));
}

TEST(SoundBank, LoopLengthsFitTheirUse) {
  EXPECT_NEAR(bank().get("theme").lengthMs(), 60000.0, 5000.0);
  EXPECT_NEAR(bank().get("wind").lengthMs(), 9000.0, 1000.0);
  // Whole strides, so a gallop repeats at its own rhythm.
  for (const char* g : {"gallop_rock", "gallop_grass", "gallop_snow"}) {
    const size_t n = bank().get(g).samples.size();
    EXPECT_EQ(n % samplesFor(0.5), 0u) << g;
    // An empty sound would pass the remainder check, since 0 is a multiple of any stride; the
    // minimum length rules that out.
    EXPECT_GE(n, samplesFor(1.0)) << g;
  }
}

TEST(SoundBank, FlightLoopsFollowEachOtherQuietly) {
  // The game chains random variants back to back: every end must meet every start softly.
  for (const char* prefix :
       {"snd_exp1_flying_skeleton_dragon_loop_0", "snd_exp1_winged_knight_flight"}) {
    for (const std::string& name : bank().names()) {
      // rfind from position 0 can match only at the start, so this keeps the names that begin with
      // the prefix, with or without a number after it.
      if (name.rfind(prefix, 0) != 0) continue;
      const Buffer s = bank().get(name).samples.toFloats();
      EXPECT_GT(s.size(), samplesFor(1.0)) << name;
      // The ends are bounded together, clip by clip. Going from one variant to another, the step
      // is at most one clip's end plus the other's start, so it stays below 4e-3 for any pair.
      EXPECT_LT(std::fabs(s.front()) + std::fabs(s.back()), 2e-3f) << name;
    }
  }
}

TEST(SoundBank, IsDeterministic) {
  const SoundBank other;
  for (const std::string& name : allNames()) {
    // Samples are compared for exact equality, with no tolerance, so any run-to-run difference in
    // the synthesis shows.
    EXPECT_TRUE(other.get(name).samples == bank().get(name).samples) << name;
  }
}

TEST(SoundBank, UnknownNamesGiveSilence) {
  // Lookup is exact: a change of case, a trailing space or a bare prefix finds nothing. get still
  // returns a usable sound, with no samples and length 0.
  for (const char* name : {"", "Theme", "theme ", "snd_exp1_", "no_such_sound"}) {
    EXPECT_FALSE(bank().contains(name)) << name;
    EXPECT_TRUE(bank().get(name).samples.empty()) << name;
    EXPECT_EQ(bank().get(name).lengthMs(), 0.0);
  }
}

TEST(SeamCheck, TellsAJoinFromAClick) {
  // A sine of whole cycles loops cleanly; cut mid-cycle, or with its start flipped, it clicks.
  const size_t n = 4410;
  Buffer whole(n), cut(n);
  for (size_t i = 0; i < n; ++i) {
    whole[i] = 0.5f * sinTurns(10.0f * static_cast<float>(i) / n);
    // After 10.25 cycles the last sample is near the crest at 0.5 while the first is 0. The join
    // jumps by about 0.5, against a typicalJump of at most about 0.015.
    cut[i] = 0.5f * sinTurns(10.25f * static_cast<float>(i) / n);
  }
  const SeamReport good = checkSeam(whole);
  EXPECT_LE(good.jump, good.typicalJump);
  EXPECT_LE(good.bend, good.typicalBend);
  const SeamReport bad = checkSeam(cut);
  EXPECT_GT(bad.jump, bad.typicalJump);
  Buffer kinked = whole;  // same value at the join, but the slope reverses
  // The first 220 samples are almost exactly half a cycle, so the flip ends near zero as well.
  // Only the start changes, which leaves typicalBend as it was for the clean sine, about 0.0002,
  // while the bend at the join grows to about 0.014.
  for (size_t i = 0; i < n / 20; ++i) kinked[i] = -kinked[i];
  const SeamReport kink = checkSeam(kinked);
  EXPECT_GT(kink.bend, kink.typicalBend);
}

TEST(SoundBankPack, SoundsFromThePackAreTheSynthesizedOnesInPlace) {
  AssetPackWriter baked;
  SoundBank::bake(baked, false);
  // One sound's item is damaged (half a sample too long), another one's is missing: both are
  // made again; everything else is read from the pack without a copy.
  std::vector<std::byte> odd(3);
  baked.add(SoundBank::keyOf("spawn"), odd);
  baked.remove(SoundBank::keyOf("menu_click"));
  // Declared before the source and the bank, so it is destroyed after both, once no samples are
  // being read from the pack file.
  TempFolder dir("sound-pack");
  ASSERT_TRUE(baked.write(dir.path() / "s.pack", nullptr));
  AssetSource source;
  source.pack = AssetPack::open(dir.path() / "s.pack");
  ASSERT_EQ(source.pack->problem(), "");
  const SoundBank fromPack(source);
  EXPECT_EQ(fromPack.use().made, 2u);
  EXPECT_EQ(fromPack.use().fromPack, allNames().size() - 2);
  for (const std::string& name : allNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fromPack.get(name).samples == bank().get(name).samples);
    // A view means the samples are read in place from the pack. The two sounds that had to be made
    // again own their samples, yet must still equal the shared bank's.
    EXPECT_EQ(fromPack.get(name).samples.isView(), name != "spawn" && name != "menu_click");
    EXPECT_EQ(fromPack.isLoop(name), bank().isLoop(name));
  }
}

}  // namespace
}  // namespace dusk::sound
