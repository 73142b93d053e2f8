#pragma once
// The bank's recipes: one function per sound, each drawing only on its own seeded generator, plus
// the layers several of them share (hooves, blows, cries, wings, metal, stones).

#include "sound/synth.h"

namespace dusk::sound {

// ---- Shared layers (layers.cpp) ----

// Adds src into dst at `seconds` from its start.
inline void at(Buffer& dst, double seconds, const Buffer& src, float gain = 1.0f) {
  mixInto(dst, src, samplesFor(seconds), gain);
}
// Folds a linear rendering onto a loop of n samples: whatever rings past the end sounds again at
// the start, which is exactly what the repeating sound produces.
Buffer wrapLoop(const Buffer& b, size_t n);
void addSpace(Buffer& b, float size, float decay, float wet, double tailSeconds);
void lowpassInPlace(Buffer& b, float hz, float q = 0.707f);
void highpassInPlace(Buffer& b, float hz, float q = 0.707f);

Buffer thud(float startHz, float endHz, double seconds, Rng& rng);  // a body blow with a pitch drop
Buffer crack(double seconds, float highpassHz, Rng& rng);           // a sharp noise snap
Buffer modes(float baseHz, std::vector<float> ratios, double t60, double tap, Rng& rng,
             double seconds, float brightness = 0.5f);  // any struck body: metal, wood, stone
Buffer bladeRing(float hz, double seconds, Rng& rng);   // a drawn or struck blade singing
Buffer debris(int count, double spread, float lowHz, float highHz, Rng& rng);  // small stones
Buffer clatter(int hits, double spread, float baseHz, Rng& rng);  // armour pieces hitting ground
Buffer rumble(double seconds, float cutoffHz, double attack, Rng& rng);     // low stone or thunder
Buffer flap(double seconds, float centreHz, float weight, Rng& rng);        // one wing beat
Buffer swish(double seconds, float fromHz, float toHz, float q, Rng& rng);  // air cut by a blade

enum class Ground { Rock, Grass, Snow };
Buffer hoof(Ground ground, Rng& rng);
Buffer crunch(double seconds, int grains, Rng& rng);  // snow packing under a weight

struct Cry {
  VoiceKind kind = VoiceKind::Tenor;
  double seconds = 0.8;
  float startHz = 160, peakHz = 200, endHz = 120;
  double peakAt = 0.2;  // fraction of the length where the pitch peaks
  Vowel from = Vowel::A, to = Vowel::O;
  float breath = 0.15f, roughness = 0.2f;
  float formantScale = 1.0f;
  float vibratoHz = 5.5f, vibratoDepth = 0.015f, jitter = 0.02f;
};
Buffer cry(const Cry& c, Rng& rng);

// ---- Recipes ----

Buffer gallopRock(Rng& rng);
Buffer gallopGrass(Rng& rng);
Buffer gallopSnow(Rng& rng);
Buffer horseSnort(Rng& rng);
Buffer horseLeap(Rng& rng);
Buffer lanceThrustA(Rng& rng);
Buffer lanceThrustB(Rng& rng);
Buffer shieldRaise(Rng& rng);
Buffer shieldBlock(Rng& rng);
Buffer spawnSwell(Rng& rng);
Buffer banishSwell(Rng& rng);
Buffer dragonOn(Rng& rng);
Buffer dragonOff(Rng& rng);
Buffer dragonFlight(int variant, Rng& rng);  // 1..5
Buffer knightFlight(int variant, Rng& rng);  // 1..4

Buffer leperDies(Rng& rng);
Buffer birdDies(Rng& rng);
Buffer treeWithers(Rng& rng);
Buffer rockBreak(Rng& rng);
Buffer rockRoll(Rng& rng);
Buffer stuckRock(Rng& rng);
Buffer stuckSnow(Rng& rng);
Buffer knightDies(Rng& rng);
Buffer goatDeath(int variant, Rng& rng);     // 1..2
Buffer goatIdle(int variant, Rng& rng);      // 1..2
Buffer peasantDeath(int variant, Rng& rng);  // 1, 4 male; 2, 3 female
Buffer knifeJumpAttack(Rng& rng);
Buffer knifeDashAttack(Rng& rng);
Buffer knifeGuyDeath(Rng& rng);
Buffer spearAttack(Rng& rng);
Buffer spearGuyDeath(Rng& rng);
Buffer wingedSlash(Rng& rng);
Buffer wingedSlashHit(Rng& rng);
Buffer wingedDeath(bool critical, Rng& rng);
Buffer archerDeath(Rng& rng);
Buffer batDeath(int variant, Rng& rng);   // 1..2
Buffer batFlight(int variant, Rng& rng);  // 1..2

Buffer wind(Rng& rng);
Buffer chain(Rng& rng);
Buffer lightningCharge(Rng& rng);
Buffer lightningStrike(int variant, Rng& rng);  // 1..2
Buffer ceilingCollapse(Rng& rng);
Buffer bowShot(Rng& rng);
Buffer arrowFly(int variant, Rng& rng);  // 1..2

Buffer powerUnlock(Rng& rng);
Buffer coinTick(Rng& rng);
Buffer coinTotal(Rng& rng);
Buffer menuClick(Rng& rng);
Buffer resultsTick(Rng& rng);

Buffer theme(Rng& rng);

// Lengths the tests and the game rely on.
constexpr double kThemeSeconds = 60.0;
constexpr double kWindSeconds = 9.0;
constexpr double kStrideSeconds = 0.5;  // one gallop stride: 14 frames at 28 per second
constexpr int kStridesPerLoop = 4;

}  // namespace dusk::sound
