// Every foe's death and attack.

#include <algorithm>

#include "sound/recipes.h"

namespace dusk::sound {

namespace {

// Shared ending for most of the deaths: a 0.3 s thud gliding from 110 to 50 Hz, dulled at 400 Hz.
// Filtering changes the level, so normalizing must come last for weight to be what the caller
// gets. Most callers mix the result at unit gain and set loudness through weight; knightDies
// passes 1.0 and scales at the mix instead.
Buffer bodyFall(Rng& rng, float weight) {
  Buffer out = thud(110, 50, 0.3, rng);
  lowpassInPlace(out, 400);
  normalize(out, weight);
  return out;
}

// Sets only the voice, the length and the three pitches. The rest keeps the Cry defaults (A to O,
// breath 0.15, roughness 0.2, peak at 0.2), so callers override fields after this call.
// knifeGuyDeath, for one, changes only the roughness and still moves from A to O.
Cry maleCry(double seconds, float start, float peak, float end) {
  Cry c;
  c.kind = VoiceKind::Tenor;
  c.seconds = seconds;
  c.startHz = start;
  c.peakHz = peak;
  c.endHz = end;
  return c;
}

}  // namespace

Buffer leperDies(Rng& rng) {
  // A hoarse, sinking groan through rotten lungs, then the body folds onto the ground.
  Cry c;
  c.kind = VoiceKind::Bass;
  c.seconds = 1.2;
  c.startHz = 118;
  c.peakHz = 124;
  c.endHz = 72;
  c.peakAt = 0.15;
  c.from = Vowel::A;
  c.to = Vowel::U;
  c.breath = 0.4f;
  c.roughness = 0.45f;
  c.jitter = 0.04f;
  c.vibratoDepth = 0.02f;
  Buffer out = cry(c, rng);
  // The cry is 1.2 s long and its closing fade runs from 0.64 to 1.12 s, so the body lands while
  // the voice is still dying away.
  at(out, 0.95, bodyFall(rng, 0.5f));
  return out;
}

Buffer birdDies(Rng& rng) {
  // A crow's harsh caw cut short, and a puff of feathers.
  Cry c;
  c.kind = VoiceKind::Soprano;
  c.seconds = 0.28;
  c.startHz = 620;
  c.peakHz = 700;
  c.endHz = 480;
  c.peakAt = 0.25;
  c.from = Vowel::A;
  c.to = Vowel::A;
  c.breath = 0.35f;
  c.roughness = 0.8f;
  c.formantScale = 1.35f;
  c.jitter = 0.05f;
  Buffer out = cry(c, rng);
  Buffer feathers = flap(0.3, 1800, 0.0f, rng);
  at(out, 0.12, feathers, 0.35f);
  // The same Cry is rendered again with the generator further along. It starts at 0.3 s, just
  // after the first caw's 0.28 s, and at 0.3 of its level, so it trails like an echo.
  Buffer caw2 = cry(c, rng);
  at(out, 0.3, caw2, 0.3f);
  return out;
}

Buffer treeWithers(Rng& rng) {
  // Wood creaking as the sap leaves it (a stick-slip pulse train through the trunk's resonances),
  // then dry leaves shrivelling and a last crackle.
  const double len = 1.6;
  const size_t n = samplesFor(len);
  Buffer out(n, 0.0f);
  Envelope rate(14);
  // The pulse rate climbs from 14 to 42 per second, then slows to 12. These segments add up to 1.6
  // s, as do those of amp below (0.15 + 0.9 + 0.55), so both must be rescaled if len changes.
  rate.to(42, 0.6, Curve::Smooth).to(22, 0.7, Curve::Smooth).to(12, 0.3);
  Envelope amp(0);
  amp.to(1, 0.15, Curve::Smooth).to(0.8f, 0.9).to(0, 0.55, Curve::Smooth);
  std::array<Resonator, 4> trunk = {Resonator(170, 0.08), Resonator(390, 0.06),
                                    Resonator(820, 0.04), Resonator(1450, 0.03)};
  constexpr float kTrunkGain[] = {1.0f, 0.7f, 0.45f, 0.25f};
  float phase = 0;
  for (size_t i = 0; i < n; ++i) {
    // phase counts pulses: each whole unit crossed fires one. The random factor changes on each
    // sample, which keeps the creak from being strictly periodic.
    phase += rate.next() * (1.0f + 0.3f * rng.bipolar()) / kRate;
    float pulse = 0;
    if (phase >= 1.0f) {
      // Subtracting one instead of resetting to zero keeps the overshoot, so rounding to whole
      // samples does not slow the average rate.
      phase -= 1.0f;
      pulse = rng.range(0.5f, 1.0f);
    }
    float y = 0;
    // The resonators must run on each sample, including those where pulse is zero, because the
    // ringing heard between pulses comes from the state they carry.
    for (size_t k = 0; k < trunk.size(); ++k) y += trunk[k].process(pulse) * kTrunkGain[k];
    out[i] = y * amp.next();
  }
  // The creak is brought to full level before anything is added, so the 0.3 gains of the leaves
  // and the crackle are relative to it.
  normalize(out, 1.0f);
  WhooshParams leaves;
  leaves.seconds = 1.2;
  leaves.amp = Envelope(0);
  leaves.amp.to(1, 0.3, Curve::Smooth).to(0, 0.9, Curve::Exp);
  leaves.centreHz = Envelope(5000);
  leaves.centreHz.to(1200, 1.2, Curve::Smooth);
  leaves.q = 0.8f;
  Buffer rustle = renderWhoosh(leaves, rng);
  normalize(rustle, 1.0f);
  at(out, 0.3, rustle, 0.3f);
  Buffer snap = debris(6, 0.2, 900, 2200, rng);
  // debris makes a buffer of 0.2 + 0.15 s, so the crackle ends at 1.55 s, still inside the 1.6 s
  // creak. The leaves end just before, at 1.5 s.
  at(out, 1.2, snap, 0.3f);
  addSpace(out, 0.8f, 0.75f, 0.15f, 0.3);
  return out;
}

// crack and modes return unscaled sound, so both are normalized before their mix gains apply;
// debris already normalizes itself. Snap, stone and body start together to fuse into one blow, and
// the bits follow 50 ms later.
Buffer rockBreak(Rng& rng) {
  Buffer out(samplesFor(0.9), 0.0f);
  Buffer snap = crack(0.03, 1500, rng);
  normalize(snap, 1.0f);
  Buffer stone = modes(rng.range(1900, 2300), {1.0f, 1.68f, 2.54f, 3.37f}, 0.05, 0.001, rng, 0.12);
  normalize(stone, 1.0f);
  Buffer body = thud(120, 55, 0.25, rng);
  Buffer bits = debris(16, 0.5, 1200, 4200, rng);
  at(out, 0, snap, 0.8f);
  at(out, 0, stone, 0.6f);
  at(out, 0, body, 0.8f);
  at(out, 0.05, bits, 0.45f);
  addSpace(out, 0.7f, 0.7f, 0.12f, 0.2);
  return out;
}

Buffer rockRoll(Rng& rng) {
  // A boulder tumbling: a rumble that lurches with each turn, and gravel spitting out.
  const double len = 2.6;
  const size_t n = samplesFor(len);
  Buffer out(n, 0.0f);
  BrownNoise brown(rng.bits());
  Biquad lp(FilterType::Lowpass, 260, 1.1f);
  Envelope amp(0);
  amp.to(1, 0.5, Curve::Smooth).hold(1.4).to(0, 0.7, Curve::Smooth);
  float phase = 0;
  for (size_t i = 0; i < n; ++i) {
    // At 2.6 turns per second the phase ends near 6.8 turns, so it is left unwrapped.
    phase += 2.6f / kRate;  // turns per second
    // The loudness moves between 0.55 and 1.0. Cubing the raised sine narrows the peak: halfway up
    // the swing the factor is only 0.55 + 0.45 * 0.125, about 0.61, so each turn is a short surge
    // over a steady rumble.
    const float lurch = 0.55f + 0.45f * std::pow(0.5f + 0.5f * sinTurns(phase), 3.0f);
    out[i] = lp.process(brown.next()) * lurch * amp.next();
  }
  normalize(out, 1.0f);
  // Knocks come 0.15 to 0.4 s apart and stop before 2.3 s, so even the last 0.12 s thud ends
  // within the rumble. They are added after normalizing, which makes their gains relative to the
  // rumble.
  for (double t = 0.1; t < len - 0.3; t += rng.range(0.15f, 0.4f)) {
    Buffer knock = thud(rng.range(90, 140), 50, 0.12, rng);
    at(out, t, knock, rng.range(0.2f, 0.45f));
  }
  Buffer gravel = debris(22, len - 0.5, 1000, 3000, rng);
  at(out, 0.2, gravel, 0.15f);
  return out;
}

Buffer stuckRock(Rng& rng) {
  Buffer out = thud(75, 38, 0.45, rng);
  Buffer impact = crack(0.04, 400, rng);
  // crack has already removed what lies below about 400 Hz, so this leaves a dull band up to 1500
  // Hz. The level drops on the way, hence the normalize that follows.
  lowpassInPlace(impact, 1500);
  normalize(impact, 1.0f);
  at(out, 0, impact, 0.5f);
  Buffer gravel = debris(8, 0.25, 900, 2600, rng);
  at(out, 0.02, gravel, 0.25f);
  return out;
}

// The thud is filtered and then normalized, so the crunch at 0.45 and the puff at 0.2 sit at fixed
// levels beneath it. They enter 5 and 20 ms late, letting the blow be heard first.
Buffer stuckSnow(Rng& rng) {
  Buffer out = thud(70, 40, 0.35, rng);
  lowpassInPlace(out, 250);
  normalize(out, 1.0f);
  Buffer pack = crunch(0.18, 60, rng);
  at(out, 0.005, pack, 0.45f);
  Buffer puff = swish(0.3, 1500, 700, 0.7f, rng);
  at(out, 0.02, puff, 0.2f);
  return out;
}

Buffer knightDies(Rng& rng) {
  // A grunt inside the helm, plate armour crashing down piece by piece.
  Buffer out(samplesFor(1.5), 0.0f);
  Cry c = maleCry(0.4, 150, 160, 95);
  // Replaces the Tenor that maleCry chose but keeps its length and pitches.
  c.kind = VoiceKind::Bass;
  c.from = Vowel::A;
  c.to = Vowel::U;
  c.roughness = 0.4f;
  c.breath = 0.25f;
  Buffer grunt = cry(c, rng);
  lowpassInPlace(grunt, 2500);  // heard through a visor
  Buffer fall = bodyFall(rng, 1.0f);
  Buffer plates = clatter(7, 0.6, 950, rng);
  at(out, 0.0, grunt, 0.8f);
  at(out, 0.25, fall, 0.7f);
  at(out, 0.25, plates, 0.55f);
  addSpace(out, 0.8f, 0.75f, 0.15f, 0.3);
  return out;
}

// Variant 1 is the longer, lower bleat; any other value gets the short, high one, and only 2 adds
// the gasp. The fall is placed at 70 percent of the cry, which gives 0.525 s for variant 1 and
// 0.42 s otherwise.
Buffer goatDeath(int variant, Rng& rng) {
  // A bleat forced out in pain: trembling, falling, then breaking off.
  Cry c;
  c.kind = VoiceKind::Soprano;
  c.seconds = variant == 1 ? 0.75 : 0.6;
  c.startHz = variant == 1 ? 430 : 500;
  c.peakHz = variant == 1 ? 470 : 540;
  c.endHz = variant == 1 ? 290 : 330;
  c.peakAt = 0.2;
  c.from = Vowel::E;
  c.to = Vowel::A;
  c.breath = 0.25f;
  c.roughness = 0.35f;
  c.vibratoHz = 9.0f;
  c.vibratoDepth = 0.07f;
  c.formantScale = 1.15f;
  Buffer out = cry(c, rng);
  if (variant == 2) {
    Buffer gasp = swish(0.15, 1200, 800, 1.0f, rng);
    at(out, 0.55, gasp, 0.2f);
  }
  at(out, c.seconds * 0.7, bodyFall(rng, 0.35f));
  return out;
}

Buffer goatIdle(int variant, Rng& rng) {
  // "Meh-eh-eh": a bleat whose loudness shakes, once or twice.
  Buffer out(samplesFor(variant == 1 ? 0.7 : 0.9), 0.0f);
  const int bleats = variant == 1 ? 1 : 2;
  for (int b = 0; b < bleats; ++b) {
    Cry c;
    c.kind = VoiceKind::Soprano;
    c.seconds = variant == 1 ? 0.6 : 0.35;
    // In the two-bleat form the second starts at 450 * 0.94 = 423 Hz. Peak and end are derived
    // from startHz, so the whole contour drops with it.
    c.startHz = (variant == 1 ? 380 : 450) * (b ? 0.94f : 1.0f);
    c.peakHz = c.startHz * 1.05f;
    c.endHz = c.startHz * 0.9f;
    c.from = Vowel::E;
    c.to = Vowel::E;
    c.breath = 0.2f;
    c.roughness = 0.2f;
    c.vibratoHz = 7.5f;
    c.vibratoDepth = 0.05f;
    c.formantScale = 1.15f;
    Buffer bleat = cry(c, rng);
    Oscillator shake(Wave::Sine);
    // The gain swings between 0.2 and 1.0, 7.5 times a second. That matches vibratoHz above, so
    // loudness and pitch tremble at the same rate; change both together.
    for (float& s : bleat) s *= 0.6f + 0.4f * shake.next(7.5f);
    // Bleats start 0.45 s apart and the paired ones last 0.35 s, which leaves a 0.1 s breath
    // between them.
    at(out, b * 0.45, bleat, b ? 0.8f : 1.0f);
  }
  return out;
}

Buffer peasantDeath(int variant, Rng& rng) {
  Cry c;
  switch (variant) {
    case 1:  // a man's "aagh", rising then sinking away
      c = maleCry(0.9, 180, 235, 135);
      c.from = Vowel::A;
      c.to = Vowel::O;
      break;
    case 4:  // a man choking out a lower cry
      c = maleCry(0.75, 150, 175, 105);
      c.from = Vowel::E;
      c.to = Vowel::A;
      c.roughness = 0.4f;
      c.breath = 0.25f;
      break;
    case 2:  // a woman's scream
      c.kind = VoiceKind::Soprano;
      c.seconds = 0.95;
      c.startHz = 430;
      c.peakHz = 560;
      c.endHz = 360;
      c.peakAt = 0.25;
      c.from = Vowel::A;
      c.to = Vowel::A;
      c.vibratoDepth = 0.025f;
      break;
    // Variant 3 lands here, and so does any number without its own case.
    default:  // a woman's gasping "ah!"
      c.kind = VoiceKind::Soprano;
      c.seconds = 0.7;
      c.startHz = 390;
      c.peakHz = 470;
      c.endHz = 300;
      c.peakAt = 0.15;
      c.from = Vowel::E;
      c.to = Vowel::A;
      c.breath = 0.3f;
      break;
  }
  Buffer out = cry(c, rng);
  // The fall follows the length chosen above: 0.675 s into the 0.9 s cry, about 0.71 s into the
  // 0.95 s scream. It is mixed in before addSpace so that voice and body share the same room.
  at(out, c.seconds * 0.75, bodyFall(rng, 0.4f));
  addSpace(out, 0.7f, 0.7f, 0.1f, 0.25);
  return out;
}

Buffer knifeJumpAttack(Rng& rng) {
  // A grunt as he leaps, then two blades cutting the air crosswise.
  Buffer out(samplesFor(0.8), 0.0f);
  Cry c = maleCry(0.22, 170, 200, 150);
  c.from = Vowel::U;
  c.to = Vowel::A;
  at(out, 0.0, cry(c, rng), 0.55f);
  // A swish is loudest at 45 percent of its length, so the two cuts peak at about 0.27 and 0.38 s
  // and are heard as separate strokes although they overlap. The ring enters between the two
  // peaks.
  at(out, 0.18, swish(0.2, 1200, 4000, 1.8f, rng), 0.7f);
  at(out, 0.3, swish(0.18, 1500, 4500, 1.8f, rng), 0.6f);
  at(out, 0.34, bladeRing(3100, 0.35, rng), 0.15f);
  return out;
}

// The main sweep peaks near 0.16 s; the ring at 0.2 s and the thin high swish at 0.22 s come as it
// fades, so the steel is heard at the end of the dash.
Buffer knifeDashAttack(Rng& rng) {
  Buffer out(samplesFor(0.7), 0.0f);
  at(out, 0.0, swish(0.35, 700, 3500, 1.5f, rng), 0.8f);
  at(out, 0.2, bladeRing(2800, 0.4, rng), 0.25f);
  at(out, 0.22, swish(0.1, 4000, 7000, 3.0f, rng), 0.25f);
  return out;
}

Buffer knifeGuyDeath(Rng& rng) {
  Buffer out(samplesFor(1.3), 0.0f);
  Cry c = maleCry(0.7, 175, 215, 120);
  c.roughness = 0.3f;
  at(out, 0.0, cry(c, rng), 0.85f);
  // Two rings at different pitches, dropped 0.13 s apart, so that they read as two separate knives
  // after the body has begun to fall at 0.5 s.
  Buffer k1 = bladeRing(2900, 0.3, rng);
  Buffer k2 = bladeRing(3300, 0.3, rng);
  at(out, 0.55, k1, 0.3f);
  at(out, 0.68, k2, 0.25f);
  at(out, 0.5, bodyFall(rng, 0.5f));
  return out;
}

Buffer spearAttack(Rng& rng) {
  Buffer out(samplesFor(0.6), 0.0f);
  Cry c = maleCry(0.25, 160, 190, 140);
  c.from = Vowel::A;
  c.to = Vowel::A;
  c.breath = 0.3f;
  at(out, 0.0, cry(c, rng), 0.6f);
  at(out, 0.05, swish(0.3, 400, 1800, 1.2f, rng), 0.8f);
  Buffer haft = modes(520, {1.0f, 2.7f, 5.1f}, 0.06, 0.002, rng, 0.15, 0.3f);
  normalize(haft, 1.0f);
  at(out, 0.02, haft, 0.2f);
  return out;
}

Buffer spearGuyDeath(Rng& rng) {
  // His cry, then the wooden spear shaft knocking on the ground.
  Buffer out(samplesFor(1.3), 0.0f);
  Cry c = maleCry(0.75, 160, 200, 110);
  c.from = Vowel::O;
  c.to = Vowel::U;
  c.roughness = 0.25f;
  at(out, 0.0, cry(c, rng), 0.85f);
  for (int k = 0; k < 3; ++k) {
    Buffer wood = modes(rng.range(300, 360), {1.0f, 2.2f, 3.6f, 5.3f}, 0.07, 0.001, rng, 0.15);
    normalize(wood, 1.0f);
    // Knocks fall at 0.55, 0.66 and 0.77 s plus up to 0.03 s, too little to change their order.
    // Their gains are 0.35, 0.175 and about 0.117, like a shaft bouncing to rest.
    at(out, 0.55 + k * 0.11 + rng.range(0.0f, 0.03f), wood, 0.35f / (1 + k));
  }
  at(out, 0.5, bodyFall(rng, 0.45f));
  return out;
}

Buffer wingedSlash(Rng& rng) {
  Buffer out(samplesFor(0.7), 0.0f);
  at(out, 0.0, swish(0.22, 1500, 5500, 2.0f, rng), 0.85f);
  at(out, 0.12, bladeRing(2500, 0.5, rng), 0.22f);
  at(out, 0.0, flap(0.3, 900, 0.2f, rng), 0.3f);
  return out;
}

Buffer wingedSlashHit(Rng& rng) {
  Buffer out(samplesFor(0.7), 0.0f);
  Buffer hit = crack(0.025, 1200, rng);
  normalize(hit, 1.0f);
  Buffer plate = modes(880, {1.0f, 1.59f, 2.14f, 2.96f, 3.8f}, 0.35, 0.0015, rng, 0.6, 0.6f);
  normalize(plate, 1.0f);
  at(out, 0.0, hit, 0.7f);
  at(out, 0.0, thud(140, 70, 0.15, rng), 0.6f);
  at(out, 0.0, plate, 0.5f);
  return out;
}

// A critical death is longer and higher, opens with an armour clang that the cry follows by 50 ms,
// and gets a fourth wing beat. The clang draws on the generator only in that case, so the two
// forms differ in their later random detail too.
Buffer wingedDeath(bool critical, Rng& rng) {
  // The rider cries out; his wings falter and beat ever slower as he drops.
  Buffer out(samplesFor(critical ? 1.8 : 1.2), 0.0f);
  Cry c = maleCry(critical ? 0.9 : 0.5, 190, critical ? 260 : 210, 120);
  c.roughness = critical ? 0.35f : 0.2f;
  if (critical) {
    Buffer clang =
        modes(700, {1.0f, 1.47f, 2.09f, 2.56f, 3.39f, 4.78f}, 0.7, 0.0015, rng, 0.9, 0.7f);
    normalize(clang, 1.0f);
    at(out, 0.0, clang, 0.55f);
  }
  at(out, critical ? 0.05 : 0.0, cry(c, rng), 0.8f);
  double t = 0.15;
  double beat = 0.25;
  for (int b = 0; b < (critical ? 4 : 3); ++b) {
    at(out, t, flap(beat, 900 - 120 * b, 0.2f, rng), 0.4f / (1 + 0.4f * b));
    // Each beat starts where the previous one ends and lasts 1.3 times as long: starts at 0.15,
    // 0.4, 0.725 and about 1.15 s. The pitch centre drops 120 Hz per beat and the gain falls from
    // 0.4 to about 0.18.
    t += beat;
    beat *= 1.3;
  }
  at(out, critical ? 1.1 : 0.7, clatter(4, 0.3, 1000, rng), 0.35f);
  return out;
}

Buffer archerDeath(Rng& rng) {
  Buffer out(samplesFor(1.2), 0.0f);
  Cry c = maleCry(0.65, 185, 225, 125);
  c.from = Vowel::A;
  c.to = Vowel::U;
  at(out, 0.0, cry(c, rng), 0.85f);
  // The bow hits the ground: a wooden knock and the string's last buzz.
  Buffer bow = modes(410, {1.0f, 2.4f, 4.3f}, 0.08, 0.001, rng, 0.15);
  normalize(bow, 1.0f);
  at(out, 0.5, bow, 0.3f);
  PluckedString string;
  string.pluck(196, 0.25, 0.6f, rng);
  Buffer buzz(samplesFor(0.3));
  for (float& s : buzz) s = string.next();
  // The string may still be sounding when the 0.3 s buffer ends, so the last 50 ms are faded to
  // avoid a click.
  fadeOut(buzz, 0.05);
  at(out, 0.5, buzz, 0.15f);
  at(out, 0.45, bodyFall(rng, 0.45f));
  return out;
}

Buffer batDeath(int variant, Rng& rng) {
  // Shrill squeaks falling in pitch.
  Buffer out(samplesFor(0.5), 0.0f);
  const int squeaks = variant == 1 ? 2 : 3;
  const float top = variant == 1 ? 4200 : 5000;
  for (int s = 0; s < squeaks; ++s) {
    FmParams p;
    p.seconds = 0.09;
    // Each squeak starts a tenth of top lower and falls to 60 percent of its own start: in variant
    // 1, 4200 to 2520 Hz, then 3780 to 2268 Hz. At 0.09 s long and 0.11 s apart they stay
    // distinct.
    p.carrierHz = Envelope(top * (1 - 0.1f * s));
    p.carrierHz.to(top * 0.6f * (1 - 0.1f * s), 0.09, Curve::Smooth);
    p.ratio = 0.5f;
    p.index = Envelope(1.5f);
    p.index.to(0.3f, 0.09);
    p.amp = Envelope::perc(0.008, 0.08);
    at(out, 0.01 + s * 0.11, renderFm(p), 1.0f - 0.25f * s);
  }
  at(out, 0.0, flap(0.2, 1300, 0.0f, rng), 0.2f);
  return out;
}

Buffer batFlight(int variant, Rng& rng) {
  // Fast leathery flutter that passes by; the second lets out a squeak.
  const double len = variant == 1 ? 0.9 : 1.0;
  const float rate = variant == 1 ? 13.0f : 11.0f;
  const size_t n = samplesFor(len);
  Buffer out(n, 0.0f);
  PinkNoise noise(rng.bits());
  Svf band(1100, 1.2f);
  Envelope pass(0);
  pass.to(1, len * 0.45, Curve::Smooth).to(0, len * 0.55, Curve::Smooth);
  Oscillator wings(Wave::Sine, rng.uniform());
  for (size_t i = 0; i < n; ++i) {
    const float w = 0.5f + 0.5f * wings.next(rate);
    // The filter follows the wing between 800 and 1700 Hz. It is retuned once in 16 samples to
    // save work, and since that includes sample 0, the 1100 Hz given at construction is never
    // heard.
    if (i % 16 == 0) band.set(800 + 900 * w, 1.2f);
    // w also shapes the loudness, and its cube turns the smooth sine into short beats: at half
    // swing only an eighth of the level is left.
    out[i] = band.process(noise.next()).band * w * w * w * pass.next();
  }
  normalize(out, 1.0f);
  if (variant == 2) {
    FmParams p;
    p.seconds = 0.07;
    p.carrierHz = Envelope(5200);
    p.carrierHz.to(3900, 0.07);
    p.ratio = 0.5f;
    p.index = Envelope(1.0f);
    p.amp = Envelope::perc(0.006, 0.06);
    // The squeak starts at 0.4 s, close to the loudest point of the pass at 0.45 s.
    at(out, 0.4, renderFm(p), 0.3f);
  }
  return out;
}

}  // namespace dusk::sound
