#include "sound/sound_bank.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "sound/recipes.h"
#include "sound/sound_recipe.h"

namespace dusk::sound {

namespace {

struct Entry {
  std::string_view name;
  Buffer (*make)(Rng&);
  float level;  // peak: about -3 dBFS, softer where the game plays a sound loud or often
  bool loop = false;
  // A gentle top cut (Hz; 0: none) for the few whose sparks, picks, hooves and blades would
  // otherwise hiss or pierce. It is applied once the length is settled, so it changes no sound's length.
  float toneHz = 0;
  // Soft saturation (0: none; about 1 to 3) that fills out a sound the game plays softly but
  // often, the lance's thrust, so it carries over the theme without a higher peak.
  float drive = 0;
};

// Levels allow for the volumes the game plays each sound at: softer where it turns a sound up
// (the leper's cry plays at 3, the snow thump at 2.5, the wind at 2, the gallop at 1.5), so none
// of them alone reaches the mixer's limiter, and fuller where it turns one down (the dragon form
// at 0.3, the knight's fall and the leap at 0.4, the shield and the goat's death at 0.6), so those
// still carry over the theme. The theme sits under the effects.
constexpr std::array kEntries = {
    Entry{"theme", theme, 0.45f, true},
    Entry{"wind", wind, 0.32f, true},
    Entry{"gallop_rock", gallopRock, 0.55f, true},
    Entry{"gallop_grass", gallopGrass, 0.42f, true, 4000},
    Entry{"gallop_snow", gallopSnow, 0.42f, true, 8000},
    Entry{"spawn", spawnSwell, 0.7f},
    Entry{"banish", banishSwell, 0.7f},
    Entry{"death_attack_a", lanceThrustA, 0.85f, false, 0, 2.5f},
    Entry{"death_attack_b", lanceThrustB, 0.85f, false, 0, 2.5f},
    Entry{"horse_jump1", horseSnort, 0.6f},
    Entry{"horse_jump2", horseLeap, 0.9f},
    Entry{"knight_dies1", knightDies, 0.95f},
    Entry{"leper_dies", leperDies, 0.23f},
    Entry{"bird_dies", birdDies, 0.6f},
    Entry{"tree_withers", treeWithers, 0.65f},
    Entry{"rockbreak", rockBreak, 0.7f},
    Entry{"rock_roll", rockRoll, 0.55f},
    Entry{"stuck_rock", stuckRock, 0.6f},
    Entry{"stuck_snow", stuckSnow, 0.28f},
    Entry{"chain", chain, 0.55f, false, 9000},
    Entry{"snd_exp1_mountainGoatDeath_A", [](Rng& r) { return goatDeath(1, r); }, 0.95f},
    Entry{"snd_exp1_mountainGoatDeath_B", [](Rng& r) { return goatDeath(2, r); }, 0.95f},
    Entry{"snd_exp1_mountainGoatIdle_A", [](Rng& r) { return goatIdle(1, r); }, 0.65f},
    Entry{"snd_exp1_mountainGoatIdle_B", [](Rng& r) { return goatIdle(2, r); }, 0.65f},
    Entry{"snd_exp1_powerUnlock", powerUnlock, 0.6f},
    Entry{"snd_exp1_deathCurrencyGainStatsBreakdown", coinTick, 0.45f},
    Entry{"snd_exp1_deathCurrencyGainTotal", coinTotal, 0.6f},
    Entry{"snd_exp1_shieldActivate", shieldRaise, 0.95f},
    Entry{"snd_exp1_shield_blocking", shieldBlock, 0.95f},
    Entry{"snd_exp1_dragon_on", dragonOn, 0.95f},
    Entry{"snd_exp1_dragon_off", dragonOff, 0.95f},
    Entry{"snd_exp1_flying_skeleton_dragon_loop_01", [](Rng& r) { return dragonFlight(1, r); },
          0.5f},
    Entry{"snd_exp1_flying_skeleton_dragon_loop_02", [](Rng& r) { return dragonFlight(2, r); },
          0.5f},
    Entry{"snd_exp1_flying_skeleton_dragon_loop_03", [](Rng& r) { return dragonFlight(3, r); },
          0.5f},
    Entry{"snd_exp1_flying_skeleton_dragon_loop_04", [](Rng& r) { return dragonFlight(4, r); },
          0.5f},
    Entry{"snd_exp1_flying_skeleton_dragon_loop_05", [](Rng& r) { return dragonFlight(5, r); },
          0.5f},
    Entry{"snd_exp1_peasant_death_01", [](Rng& r) { return peasantDeath(1, r); }, 0.6f},
    Entry{"snd_exp1_peasant_death_02", [](Rng& r) { return peasantDeath(2, r); }, 0.6f},
    Entry{"snd_exp1_peasant_death_03", [](Rng& r) { return peasantDeath(3, r); }, 0.6f},
    Entry{"snd_exp1_peasant_death_04", [](Rng& r) { return peasantDeath(4, r); }, 0.6f},
    Entry{"snd_exp1_attack_sword_jump_knife", knifeJumpAttack, 0.6f, false, 8000},
    Entry{"snd_exp1_attack_sword_straight_knife", knifeDashAttack, 0.6f, false, 8000},
    Entry{"snd_exp1_death_knife_guy", knifeGuyDeath, 0.65f, false, 8000},
    Entry{"snd_exp1_attack_spear", spearAttack, 0.6f},
    Entry{"snd_exp1_death_spear_guy", spearGuyDeath, 0.65f},
    Entry{"snd_exp1_winged_knight_slash", wingedSlash, 0.6f, false, 8000},
    Entry{"snd_exp1_winged_knight_slash_hit", wingedSlashHit, 0.65f},
    Entry{"snd_exp1_winged_knight_death_critical", [](Rng& r) { return wingedDeath(true, r); },
          0.65f},
    Entry{"snd_exp1_winged_knight_death_normal", [](Rng& r) { return wingedDeath(false, r); },
          0.65f},
    Entry{"snd_exp1_winged_knight_flight", [](Rng& r) { return knightFlight(1, r); }, 0.4f},
    Entry{"snd_exp1_winged_knight_flight_02", [](Rng& r) { return knightFlight(2, r); }, 0.4f},
    Entry{"snd_exp1_winged_knight_flight_03", [](Rng& r) { return knightFlight(3, r); }, 0.4f},
    Entry{"snd_exp1_winged_knight_flight_04", [](Rng& r) { return knightFlight(4, r); }, 0.4f},
    Entry{"snd_exp1_lightning_charging", lightningCharge, 0.55f, false, 6000},
    Entry{"snd_exp1_lightning_strike_01", [](Rng& r) { return lightningStrike(1, r); }, 0.7f},
    Entry{"snd_exp1_lightning_strike_02", [](Rng& r) { return lightningStrike(2, r); }, 0.7f},
    Entry{"snd_exp1_ceiling_colapse", ceilingCollapse, 0.7f},
    Entry{"snd_exp1_archer_fire_arrow_launched", bowShot, 0.55f, false, 6500},
    Entry{"snd_exp1_archer_fire_arrow_fly_01", [](Rng& r) { return arrowFly(1, r); }, 0.45f},
    Entry{"snd_exp1_archer_fire_arrow_fly_02", [](Rng& r) { return arrowFly(2, r); }, 0.45f},
    Entry{"snd_exp1_archer_death", archerDeath, 0.65f},
    Entry{"snd_exp1_bat_death_01", [](Rng& r) { return batDeath(1, r); }, 0.5f},
    Entry{"snd_exp1_bat_death_02", [](Rng& r) { return batDeath(2, r); }, 0.5f, false, 9000},
    Entry{"snd_exp1_bat_flight_01", [](Rng& r) { return batFlight(1, r); }, 0.4f},
    Entry{"snd_exp1_bat_flight_02", [](Rng& r) { return batFlight(2, r); }, 0.4f},
    Entry{"menu_click", menuClick, 0.4f},
    Entry{"results_tick", resultsTick, 0.35f},
};

uint64_t seedOf(std::string_view name) {  // FNV-1a: each sound its own stream, stable by name
  uint64_t h = 0xcbf29ce484222325ull;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

// One-shots: no DC, no silent tail, and short fades so neither end clicks.
void finishOneShot(Buffer& b, float level, float toneHz, float drive) {
  removeDc(b);
  const float p = peakOf(b);
  size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < p * 0.0005f) --end;
  b.resize(std::min(b.size(), end + samplesFor(0.01)));
  if (toneHz > 0) {
    lowpassInPlace(b, toneHz);
    lowpassInPlace(b, toneHz);  // two twelve-decibel stages: a soft, round top
  }
  if (drive > 0) {
    const float scale = drive / std::max(peakOf(b), 1e-9f);
    for (float& x : b) x = std::tanh(x * scale);
  }
  fadeIn(b, 0.003);
  fadeOut(b, 0.012);
  normalize(b, level);
}

Buffer synthesize(const Entry& e) {
  Rng rng(seedOf(e.name));
  Buffer b = e.make(rng);
  if (e.loop) {
    // A loop keeps its ends as they are: they join each other. Its top cut runs over the loop
    // twice, the first pass only settling the filter, so the end leads into the start.
    if (e.toneHz > 0) {
      Biquad a(FilterType::Lowpass, e.toneHz, 0.707f), c(FilterType::Lowpass, e.toneHz, 0.707f);
      for (int pass = 0; pass < 2; ++pass) {
        Buffer filtered(b.size());
        for (size_t i = 0; i < b.size(); ++i) filtered[i] = c.process(a.process(b[i]));
        if (pass == 1) b = std::move(filtered);
      }
    }
    normalize(b, e.level);
  } else {
    finishOneShot(b, e.level, e.toneHz, e.drive);
  }
  return b;
}

// Runs make(i) for every marked entry, on a few workers when threads may be used; the theme,
// by far the longest, is first.
template <typename Make>
void forEntries(const std::vector<char>& wanted, bool threads, Make make) {
  std::atomic<size_t> nextEntry{0};
  const auto work = [&] {
    for (size_t i = nextEntry++; i < kEntries.size(); i = nextEntry++)
      if (wanted[i]) make(i);
  };
  const unsigned workers = threads ? std::clamp(std::thread::hardware_concurrency(), 1u, 6u) : 1;
  std::vector<std::jthread> pool;
  for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
}

// Bumped whenever the way samples are stored changes.
constexpr uint64_t kSampleEncoding = 1;

}  // namespace

uint64_t SoundBank::keyOf(std::string_view asset) {
  KeyHasher k;
  k.add("sound").add(kSampleEncoding).add(soundRecipe()).add(asset);
  for (const Entry& e : kEntries) {
    if (e.name == asset) k.add(double(e.level)).add(uint64_t(e.loop));
  }
  return k.key();
}

void SoundBank::bake(AssetPackWriter& pack, bool threads) {
  std::vector<Samples> made(kEntries.size());
  forEntries(std::vector<char>(kEntries.size(), 1), threads,
             [&made](size_t i) { made[i] = Samples::fromFloats(synthesize(kEntries[i])); });
  for (size_t i = 0; i < kEntries.size(); ++i) {
    const auto* b = reinterpret_cast<const std::byte*>(made[i].data());
    pack.add(keyOf(kEntries[i].name),
             std::vector<std::byte>(b, b + made[i].size() * sizeof(int16_t)));
  }
}

std::vector<std::string_view> SoundBank::assetNames() {
  std::vector<std::string_view> out;
  for (const Entry& e : kEntries) out.push_back(e.name);
  return out;
}

Samples SoundBank::make(std::string_view asset) {
  for (const Entry& e : kEntries)
    if (e.name == asset) return Samples::fromFloats(synthesize(e));
  return {};
}

SoundBank::SoundBank(const AssetSource& source, const LaterSamples& later) {
  // Every sound depends only on its own name, so whatever the pack lacks is made apart.
  std::vector<Samples> made(kEntries.size());
  std::vector<char> missing(kEntries.size(), 1);
  for (size_t i = 0; i < kEntries.size(); ++i) {
    const std::span<const std::byte> item =
        source.pack ? source.pack->find(keyOf(kEntries[i].name)) : std::span<const std::byte>{};
    if (item.empty() || item.size() % sizeof(int16_t) != 0) continue;
    made[i] = Samples::view(reinterpret_cast<const int16_t*>(item.data()),
                            item.size() / sizeof(int16_t));
    missing[i] = 0;
    ++use_.fromPack;
  }
  if (use_.fromPack > 0) pack_ = source.pack;
  size_t laterCount = 0;
  for (size_t i = 0; i < kEntries.size() && later; ++i) {
    if (!missing[i]) continue;
    const std::span<const int16_t> room = later(kEntries[i].name);
    if (room.empty()) continue;
    made[i] = Samples::view(room.data(), room.size());
    missing[i] = 0;
    ++laterCount;
  }
  use_.made = kEntries.size() - use_.fromPack - laterCount;
  forEntries(missing, source.threads,
             [&made](size_t i) { made[i] = Samples::fromFloats(synthesize(kEntries[i])); });
  for (size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& e = kEntries[i];
    if (e.loop) loops_.emplace(e.name);
    Sound s;
    s.name = std::string(e.name);
    s.loops = e.loop;
    s.samples = std::move(made[i]);
    sounds_.emplace(s.name, std::move(s));
  }
}
const Sound& SoundBank::get(std::string_view asset) const {
  const auto it = sounds_.find(asset);
  return it == sounds_.end() ? silent_ : it->second;
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  out.reserve(sounds_.size());
  for (const auto& [name, sound] : sounds_) out.push_back(name);
  return out;
}

}  // namespace dusk::sound
