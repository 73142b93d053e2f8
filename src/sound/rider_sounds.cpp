// Death, the horse and the dragon form.

#include "sound/recipes.h"

namespace dusk::sound {

namespace {

// Four strides of a four-beat gallop, each hoof a little different, wrapped onto the loop so the
// last stride's ring-out leads into the first. The horse breathes once per stride.
Buffer gallop(Ground ground, Rng& rng) {
  const size_t loop = samplesFor(kStrideSeconds * kStridesPerLoop);
  // The loop is 4 * 0.5 = 2 s. The extra second holds the ring-out of the last hooves until
  // wrapLoop folds it back onto the start.
  Buffer line(loop + samplesFor(1.0), 0.0f);
  // Seconds within the stride. The four beats crowd into the first 0.235 s and the rest of the 0.5
  // s is the airborne gap, where the breath is placed at 0.3 s.
  constexpr double kBeats[] = {0.0, 0.075, 0.165, 0.235};
  constexpr float kAccent[] = {0.8f, 0.6f, 0.85f, 1.0f};
  for (int stride = 0; stride < kStridesPerLoop; ++stride) {
    const double base = stride * kStrideSeconds;
    for (int b = 0; b < 4; ++b) {
      const double jitter = rng.range(-0.004f, 0.004f);
      Buffer h = hoof(ground, rng);
      // The added 5 ms outweighs the largest negative jitter of 4 ms, so the very first hoof still
      // starts at 1 ms and not before the buffer.
      at(line, base + kBeats[b] + jitter + 0.005, h, kAccent[b] * rng.range(0.85f, 1.0f));
    }
    Buffer breath = swish(0.16, 500, 350, 0.7f, rng);
    lowpassInPlace(breath, 900);
    at(line, base + 0.3, breath, 0.06f);
  }
  const float room = ground == Ground::Snow ? 0.06f : ground == Ground::Grass ? 0.08f : 0.16f;
  // Must run before the fold: the reverb's tail then wraps with the hooves, whereas reverb added
  // to the finished loop would start dry at each seam. No extra tail is asked for because the line
  // already ends in a spare second.
  addSpace(line, 0.6f, 0.7f, room, 0.0);
  return wrapLoop(line, loop);
}

}  // namespace

Buffer gallopRock(Rng& rng) {
  return gallop(Ground::Rock, rng);
}
Buffer gallopGrass(Rng& rng) {
  return gallop(Ground::Grass, rng);
}
Buffer gallopSnow(Rng& rng) {
  return gallop(Ground::Snow, rng);
}

Buffer horseSnort(Rng& rng) {
  // A forceful exhale through the nostrils with the lips fluttering.
  const double len = 0.75;
  const size_t n = samplesFor(len);
  Buffer out(n, 0.0f);
  PinkNoise noise(rng.bits());
  Biquad nose(FilterType::Bandpass, 900, 1.2f);
  Biquad chest(FilterType::Bandpass, 320, 2.0f);
  Envelope amp(0);
  // The segments add up to 0.05 + 0.25 + 0.45 = 0.75 s, the length of the sound, so change them
  // together with len.
  amp.to(1, 0.05, Curve::Smooth).to(0.6f, 0.25).to(0, 0.45, Curve::Smooth);
  Envelope flutterHz(32);
  flutterHz.to(22, len);
  Oscillator lips(Wave::Sine);
  for (size_t i = 0; i < n; ++i) {
    const float x = noise.next();
    // The flutter slows from 32 to 22 per second. f stays between 0.1 and 1 and is squared below,
    // so the breath drops to a hundredth between flaps.
    const float f = 0.55f + 0.45f * lips.next(flutterHz.next());
    out[i] = (nose.process(x) + 0.6f * chest.process(x)) * f * f * amp.next();
  }
  Buffer huff = thud(90, 60, 0.25, rng);
  lowpassInPlace(huff, 250);
  // The breath is normalized before the huff goes in, which keeps the huff a quiet 0.25 beneath
  // it.
  normalize(out, 1.0f);
  at(out, 0.0, huff, 0.25f);
  return out;
}

Buffer horseLeap(Rng& rng) {
  // Hind hooves push off together, the saddle creaks, air rushes past.
  Buffer out(samplesFor(0.55), 0.0f);
  // Two separate renderings, not one used twice, so the hooves differ. 28 ms apart they are heard
  // as one double push, and the 1800 Hz cut softens the iron clack.
  Buffer a = hoof(Ground::Rock, rng);
  Buffer b = hoof(Ground::Rock, rng);
  lowpassInPlace(a, 1800);
  lowpassInPlace(b, 1800);
  at(out, 0.0, a, 0.9f);
  at(out, 0.028, b, 0.75f);
  Buffer creak = modes(rng.range(210, 240), {1.0f, 2.1f, 3.3f}, 0.06, 0.02, rng, 0.2, 0.3f);
  normalize(creak, 1.0f);
  at(out, 0.06, creak, 0.25f);
  Buffer air = swish(0.4, 400, 1400, 0.8f, rng);
  at(out, 0.05, air, 0.3f);
  return out;
}

namespace {

// ringAt times the blade's ring after the rush of air begins. The scrape leads it by 50 ms, so
// ringAt must be at least 0.05 when scrape is above zero: variant B's 0.11 starts it at 0.06 s. A
// scrape of 0 leaves the layer out.
Buffer thrust(Rng& rng, float sweepTo, float ringHz, double ringAt, float scrape) {
  Buffer out(samplesFor(0.75), 0.0f);
  Buffer air = swish(0.3, 500, sweepTo, 1.4f, rng);
  at(out, 0.0, air, 0.8f);
  Buffer ring = bladeRing(ringHz, 0.45, rng);
  at(out, ringAt, ring, 0.32f);
  if (scrape > 0) {
    Buffer s = swish(0.12, 3000, 6000, 3.0f, rng);
    at(out, ringAt - 0.05, s, scrape);
  }
  return out;
}

}  // namespace

Buffer lanceThrustA(Rng& rng) {
  return thrust(rng, 2600, 2350, 0.14, 0.0f);
}
Buffer lanceThrustB(Rng& rng) {
  return thrust(rng, 1900, 1720, 0.11, 0.25f);
}

Buffer shieldRaise(Rng& rng) {
  // A broad iron boss ringing, with a faint rising shimmer as the ward takes hold.
  Buffer out = modes(420, {1.0f, 2.32f, 4.25f, 6.63f, 9.38f, 12.1f}, 1.3, 0.003, rng, 1.4, 0.55f);
  normalize(out, 1.0f);
  Buffer shimmer = swish(0.6, 2500, 6000, 4.0f, rng);
  at(out, 0.0, shimmer, 0.12f);
  Buffer grab = thud(160, 110, 0.08, rng);
  at(out, 0.0, grab, 0.3f);
  addSpace(out, 0.8f, 0.8f, 0.2f, 0.3);
  return out;
}

Buffer shieldBlock(Rng& rng) {
  // Hard steel on the shield: bright transient, a clang and the shield's own lower ring.
  Buffer out(samplesFor(1.0), 0.0f);
  Buffer clang =
      modes(640, {1.0f, 1.47f, 2.09f, 2.56f, 3.39f, 4.78f, 6.2f}, 0.65, 0.0015, rng, 0.9, 0.75f);
  normalize(clang, 1.0f);
  // Lower than the clang and with a longer t60, 0.9 against 0.65 s, so the shield is still heard
  // after the steel has faded.
  Buffer body = modes(400, {1.0f, 2.32f, 4.25f}, 0.9, 0.003, rng, 0.9, 0.4f);
  normalize(body, 1.0f);
  Buffer hit = crack(0.02, 1800, rng);
  normalize(hit, 1.0f);
  Buffer knock = thud(150, 80, 0.12, rng);
  at(out, 0, clang, 0.8f);
  at(out, 0, body, 0.4f);
  at(out, 0, hit, 0.6f);
  at(out, 0, knock, 0.5f);
  addSpace(out, 0.7f, 0.75f, 0.15f, 0.2);
  return out;
}

namespace {

// A dark chord of buzzing voices under a moving filter, with a hiss that swells toward the peak.
Buffer darkSwell(Rng& rng, double seconds, double peakAt, float pitchDrift, float openHz,
                 bool rising) {
  const size_t n = samplesFor(seconds);
  Buffer out(n, 0.0f);
  constexpr float kChord[] = {38, 45, 50, 53, 57};  // D2 A2 D3 F3 A3
  std::vector<Oscillator> oscs;
  std::vector<float> detune;
  for (float note : kChord) {
    for (int k = 0; k < 2; ++k) {
      oscs.emplace_back(Wave::Saw, rng.uniform());
      // Each note gets two saws, 0.4 percent below and above pitch. The low D at about 73.4 Hz
      // becomes 73.1 and 73.7 Hz, which beat slowly, and the random start phases keep the ten saws
      // from lining up.
      detune.push_back(midiToHz(note) * (1.0f + (k ? 0.004f : -0.004f)));
    }
  }
  Envelope amp(0);
  amp.to(1, seconds * peakAt, Curve::Smooth).to(0, seconds * (1 - peakAt), Curve::Exp);
  // Rising swells open the filter from 180 Hz to openHz at the peak and close it to 300. Falling
  // ones start at openHz and only darken, through 900 to 150 Hz.
  Envelope cutoff(rising ? 180 : openHz);
  cutoff.to(rising ? openHz : 900, seconds * peakAt, Curve::Smooth)
      .to(rising ? 300 : 150, seconds * (1 - peakAt), Curve::Smooth);
  Envelope drift(1.0f);
  // pitchDrift is the factor reached at the end: 1.0 holds the chord, while banishSwell's 0.75
  // sinks the low D from 73.4 to about 55 Hz.
  drift.to(pitchDrift, seconds, Curve::Smooth);
  Svf filter(200, 2.5f);
  PinkNoise hiss(rng.bits());
  Svf hissBand(3000, 1.0f);
  Envelope hissCentre(rising ? 1500 : 5000);
  hissCentre.to(rising ? 6000 : 800, seconds);
  Oscillator tremolo(Wave::Sine);
  for (size_t i = 0; i < n; ++i) {
    const float d = drift.next();
    float x = 0;
    for (size_t k = 0; k < oscs.size(); ++k) x += oscs[k].next(detune[k] * d);
    // Both envelopes are read on each sample even though the filters are retuned only on one in
    // 16; moving these reads inside the branch would make the sweeps run 16 times too slowly.
    const float c = cutoff.next();
    const float hc = hissCentre.next();
    if (i % 16 == 0) {
      filter.set(c, 2.5f);
      hissBand.set(hc, 1.0f);
    }
    const float a = amp.next();
    // Ten saws are summed, so 0.1 brings them back to the range of one.
    const float body = filter.process(x * 0.1f).low;
    const float air = hissBand.process(hiss.next()).band * 0.5f;
    // The hiss is scaled by a twice, so it fades faster than the voices: at half amplitude it is
    // down to a quarter. That keeps it close to the peak.
    out[i] = (body * (0.85f + 0.15f * tremolo.next(5.5f)) + air * a) * a;
  }
  normalize(out, 1.0f);
  return out;
}

}  // namespace

Buffer spawnSwell(Rng& rng) {
  Buffer out = darkSwell(rng, 2.4, 0.6, 1.0f, 2200, true);
  // A low bell answers at the height of the swell.
  Buffer bell = modes(146.8f, {1.0f, 2.0f, 2.76f, 4.07f, 5.4f}, 1.6, 0.004, rng, 1.6, 0.4f);
  normalize(bell, 1.0f);
  // The swell peaks at 2.4 * 0.6 = 1.44 s and the bell enters 50 ms earlier. The 2.4 and 0.6
  // repeat the arguments given to darkSwell and must change with them.
  at(out, 2.4 * 0.6 - 0.05, bell, 0.35f);
  addSpace(out, 1.2f, 0.86f, 0.35f, 1.2);
  return out;
}

Buffer banishSwell(Rng& rng) {
  Buffer out(samplesFor(0.1), 0.0f);
  Buffer boom = thud(70, 38, 0.9, rng);
  // The peak comes at 2.8 * 0.12, about 0.34 s, so this is nearly all decay, with chord and filter
  // sinking together under the boom.
  Buffer fall = darkSwell(rng, 2.8, 0.12, 0.75f, 1800, false);
  at(out, 0.0, fall, 1.0f);
  at(out, 0.0, boom, 0.6f);
  addSpace(out, 1.3f, 0.88f, 0.4f, 1.4);
  return out;
}

namespace {

// from, peak and to need not rise first: dragonOff passes 80, 70 and 45, so its growl only falls.
Buffer dragonGrowl(Rng& rng, double seconds, float from, float peak, float to) {
  Cry c;
  c.kind = VoiceKind::Bass;
  c.seconds = seconds;
  c.startHz = from;
  c.peakHz = peak;
  c.endHz = to;
  c.peakAt = 0.35;
  c.from = Vowel::O;
  c.to = Vowel::A;
  c.breath = 0.45f;
  c.roughness = 0.9f;
  c.formantScale = 0.7f;  // a throat far bigger than a man's
  c.jitter = 0.05f;
  c.vibratoDepth = 0.03f;
  return cry(c, rng);
}

}  // namespace

// The layers are staggered so that their peaks follow one another: the sweep at about 0.4 s, the
// growl's pitch at 0.57 s and the wing beat at about 0.63 s.
Buffer dragonOn(Rng& rng) {
  Buffer out(samplesFor(1.5), 0.0f);
  Buffer growl = dragonGrowl(rng, 1.2, 60, 95, 55);
  Buffer wings = flap(0.5, 400, 0.8f, rng);
  Buffer rise = swish(0.9, 300, 3000, 2.0f, rng);
  at(out, 0.0, rise, 0.35f);
  at(out, 0.15, growl, 0.9f);
  at(out, 0.45, wings, 0.6f);
  addSpace(out, 1.0f, 0.8f, 0.25f, 0.6);
  return out;
}

Buffer dragonOff(Rng& rng) {
  Buffer out(samplesFor(1.1), 0.0f);
  Buffer fall = swish(0.8, 3000, 250, 2.0f, rng);
  Buffer growl = dragonGrowl(rng, 0.6, 80, 70, 45);
  Buffer bones = debris(7, 0.25, 1500, 3200, rng);
  at(out, 0.0, fall, 0.5f);
  at(out, 0.05, growl, 0.55f);
  at(out, 0.2, bones, 0.25f);
  addSpace(out, 1.0f, 0.8f, 0.25f, 0.5);
  return out;
}

Buffer dragonFlight(int variant, Rng& rng) {
  // Great skeletal wings: slow heavy beats, bones rattling after each downstroke. Each variant
  // starts on an upswing and ends after a beat has died away, so any variant can follow any other.
  struct Shape {
    double beat;
    int beats;
    float centre;
    float rattle;
    float growl;
  };
  constexpr Shape kShapes[] = {{0.62, 4, 300, 0.22f, 0.0f},
                               {0.56, 4, 340, 0.3f, 0.0f},
                               {0.7, 3, 260, 0.18f, 0.0f},
                               {0.5, 5, 360, 0.25f, 0.0f},
                               {0.64, 4, 280, 0.2f, 0.35f}};
  // Variants count from 1, and numbers past 5 start over, so 6 gives the first shape. Zero or less
  // is not allowed, as the remainder would be negative.
  const Shape& s = kShapes[(variant - 1) % 5];
  Buffer out(samplesFor(s.beat * s.beats + 0.25), 0.0f);
  for (int b = 0; b < s.beats; ++b) {
    const double t = b * s.beat + rng.range(-0.015f, 0.015f) + 0.01;
    Buffer w = flap(s.beat * 0.9, s.centre * rng.range(0.92f, 1.08f), 0.9f, rng);
    // The first beat's jitter can reach 0.01 - 0.015 = -0.005 s, so the time is held at zero.
    at(out, std::max(0.0, t), w, rng.range(0.85f, 1.0f));
    Buffer bones = debris(5, 0.18, 1400, 3000, rng);
    // The flap is loudest at 35 percent of its length, about 0.32 of a beat, so bones at 0.4 of a
    // beat rattle just after the push.
    at(out, std::max(0.0, t) + s.beat * 0.4, bones, s.rattle);
  }
  if (s.growl > 0) {
    Buffer g = dragonGrowl(rng, 1.0, 55, 70, 50);
    at(out, s.beat * 1.2, g, s.growl);
  }
  fadeOut(out, 0.15);
  return out;
}

Buffer knightFlight(int variant, Rng& rng) {
  // Feathered wings on an armoured rider: quicker, lighter beats and a jingle of mail.
  struct Shape {
    double beat;
    int beats;
    float centre;
  };
  constexpr Shape kShapes[] = {{0.32, 5, 900}, {0.36, 4, 800}, {0.3, 6, 1000}, {0.34, 5, 850}};
  // Variants count from 1 here as well, with 5 returning to the first of the four shapes.
  const Shape& s = kShapes[(variant - 1) % 4];
  Buffer out(samplesFor(s.beat * s.beats + 0.2), 0.0f);
  for (int b = 0; b < s.beats; ++b) {
    const double t = 0.01 + b * s.beat + rng.range(-0.01f, 0.01f);
    Buffer w = flap(s.beat * 0.95, s.centre * rng.range(0.9f, 1.1f), 0.25f, rng);
    at(out, std::max(0.0, t), w, rng.range(0.8f, 1.0f));
    Buffer mail = clatter(3, 0.08, 3200, rng);
    // The mail is built from armour plates pitched at 3200 Hz with a tight 0.08 s spread; the cut
    // at 6000 Hz and the gain of 0.1 keep it a faint jingle behind the feathers.
    lowpassInPlace(mail, 6000);
    at(out, std::max(0.0, t) + s.beat * 0.3, mail, 0.1f);
  }
  fadeOut(out, 0.1);
  return out;
}

}  // namespace dusk::sound
