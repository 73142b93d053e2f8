#include "platform/sound.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace dusk {

namespace {

float saneGain(float v) { return v >= 0 && std::isfinite(v) ? v : 0; }

// Linear up to the knee, then bending smoothly (same slope at the knee) towards the ceiling,
// which it never reaches.
float softClip(float x) {
  constexpr float knee = Mixer::kSoftKnee;
  constexpr float room = Mixer::kCeiling - knee;
  const float a = std::fabs(x);
  if (a <= knee) return x;
  // tanh starts with slope 1, which gives the matching slope at the knee, and levels off at 1,
  // where knee + room is the ceiling. The min below guards against rounding past it.
  const float y = knee + room * std::tanh((a - knee) / room);
  return std::copysign(std::min(y, Mixer::kCeiling), x);
}

}  // namespace

int16_t Samples::quantize(float x) {
  if (!(x == x)) return 0;  // NaN
  // Clamping comes before the conversion, so loud input saturates at kScale instead of wrapping
  // round.
  return int16_t(std::lrint(std::clamp(x, -1.0f, 1.0f) * kScale));
}

Samples Samples::fromFloats(const std::vector<float>& x) {
  Samples s(x.size());
  for (size_t i = 0; i < x.size(); ++i) s.pcm_[i] = quantize(x[i]);
  return s;
}

Samples Samples::view(const int16_t* data, size_t count) {
  Samples s;
  s.pcm_ = ViewableArray<int16_t>::view(data, count);
  return s;
}

std::vector<float> Samples::toFloats() const {
  return std::vector<float>(begin(), end());
}

// ChannelRef -------------------------------------------------------------------------------

bool ChannelRef::valid() const {
  if (!mixer_) return false;
  const std::lock_guard lock(mixer_->mutex_);
  return mixer_->live(slot_, gen_) != nullptr;
}

void ChannelRef::stop() {
  if (!mixer_) return;
  const std::lock_guard lock(mixer_->mutex_);
  // release() drops the handler, so a stopped play reports no completion.
  if (mixer_->live(slot_, gen_)) mixer_->release(slot_, /*fade=*/true);
}

void ChannelRef::setVolume(float v) {
  if (!mixer_) return;
  const std::lock_guard lock(mixer_->mutex_);
  if (Mixer::Channel* c = mixer_->live(slot_, gen_)) {
    c->volume = saneGain(v);
    c->voice.setTarget(c->volume);
  }
}

float ChannelRef::volume() const {
  if (!mixer_) return 0;
  const std::lock_guard lock(mixer_->mutex_);
  const Mixer::Channel* c = mixer_->live(slot_, gen_);
  return c ? c->volume : 0;
}

double ChannelRef::positionMs() const {
  if (!mixer_) return 0;
  const std::lock_guard lock(mixer_->mutex_);
  const Mixer::Channel* c = mixer_->live(slot_, gen_);
  if (!c) return 0;
  const double length = c->sound->lengthMs();
  // Every loop starts again at startMs. For a 1000 ms sound started at 200 with 3 loops, the
  // segment is 800 and the duration 2400; 1000 ms in, the position is 200 + 200 = 400.
  const double segment = length - c->startMs;
  const double elapsed = std::clamp(mixer_->nowLocked() - c->startedAt, 0.0, c->durationMs);
  if (segment <= 0) return std::min(c->startMs, length);
  // At the exact end fmod would give 0 and report the start position instead of the end.
  if (elapsed >= c->durationMs) return length;
  return c->startMs + std::fmod(elapsed, segment);
}

void ChannelRef::onComplete(std::function<void()> fn) {
  if (!mixer_) return;
  const std::lock_guard lock(mixer_->mutex_);
  if (Mixer::Channel* c = mixer_->live(slot_, gen_)) c->onComplete = std::move(fn);
}

// Mixer ------------------------------------------------------------------------------------

void Mixer::Voice::setTarget(float t) {
  target = t;
  // The ramp takes about kRampFrames frames whatever the distance; the floor keeps the step above
  // zero when gain and target nearly agree.
  step = std::max(std::fabs(t - gain), 1e-6f) / float(kRampFrames);
}

// Slots are reused, so a slot number alone does not identify a play. play() and release() both
// raise gen, and a ref with an older one gets null. Callers hold mutex_.
Mixer::Channel* Mixer::live(int slot, uint32_t gen) {
  if (slot < 0 || slot >= kChannels) return nullptr;
  Channel& c = channels_[size_t(slot)];
  return c.active && c.gen == gen ? &c : nullptr;
}

const Mixer::Channel* Mixer::live(int slot, uint32_t gen) const {
  return const_cast<Mixer*>(this)->live(slot, gen);
}

double Mixer::nowLocked() const { return clock_ ? std::max(clockMs_, clock_->now()) : clockMs_; }

ChannelRef Mixer::play(const Sound& sound, double startMs, int loops, float volume) {
  const std::lock_guard lock(mutex_);
  // The first slot neither playing nor holding an undelivered report: chosen by the game
  // thread's state alone, so completion order replays exactly.
  int slot = -1;
  for (int i = 0; i < kChannels; ++i) {
    if (!channels_[size_t(i)].active && !pending_[size_t(i)]) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return {};

  const double length = sound.lengthMs();
  if (!(startMs > 0)) startMs = 0;  // NaN too
  startMs = std::min(startMs, length);
  loops = std::max(loops, 1);

  // A continuation (see the header): the tail of the sound that just ended becomes this voice.
  Voice* carry = nullptr;
  if (continuing_ >= 0 && startMs == 0 && sound.loops &&
      endedSound_[size_t(continuing_)] == &sound) {
    Voice& tail = tails_[size_t(continuing_)];
    if (tail.on && tail.sound == &sound && tail.target > 0) carry = &tail;
  }

  Channel& c = channels_[size_t(slot)];
  c.sound = &sound;
  c.startMs = startMs;
  c.startedAt = carry || (continuing_ >= 0 && endedSound_[size_t(continuing_)] == &sound &&
                          startMs == 0 && sound.loops)
                    ? endedAt_[size_t(continuing_)]
                    : nowLocked();
  c.durationMs = double(loops) * (length - startMs);
  c.volume = saneGain(volume);
  c.active = true;
  ++c.gen;
  c.onComplete = nullptr;

  const size_t first =
      std::min(sound.samples.size(), size_t(std::llround(startMs * kSampleRate / 1000.0)));
  Voice& v = c.voice;
  if (carry) {
    // Already past the end and into the start: that pass is the first of this play.
    v = *carry;
    // The new play's passes start at the sound's start, wherever the old one's began.
    v.loopStart = 0;
    v.loopsLeft = v.carried ? loops : loops + 1;
    v.carried = false;
    v.setTarget(c.volume);
    carry->on = false;
    return ChannelRef(this, slot, c.gen);
  }
  v.sound = &sound;
  v.pos = first;
  v.loopStart = first;
  v.loopsLeft = loops;
  v.gain = 0;
  v.carried = false;
  v.carryOn = sound.loops;
  v.setTarget(c.volume);
  v.on = first < sound.samples.size();
  return ChannelRef(this, slot, c.gen);
}

void Mixer::release(int slot, bool fade) {
  Channel& c = channels_[size_t(slot)];
  c.active = false;
  ++c.gen;  // every ref to this play goes stale
  c.onComplete = nullptr;
  // What is still sounding plays out (a natural end) or fades (a stop) in the slot's tail.
  if (c.voice.on) {
    // A slot has one tail, so a later release replaces whatever an earlier play left there.
    Voice& tail = tails_[size_t(slot)];
    tail = c.voice;
    if (fade) tail.setTarget(0);
    c.voice.on = false;
  }
}

// Handlers of the plays stopped here are dropped, but completions already queued are still
// delivered.
void Mixer::stopAll() {
  const std::lock_guard lock(mutex_);
  for (int i = 0; i < kChannels; ++i) {
    if (channels_[size_t(i)].active) release(i, /*fade=*/true);
  }
}

int Mixer::activeChannels() const {
  const std::lock_guard lock(mutex_);
  return int(std::count_if(channels_.begin(), channels_.end(),
                           [](const Channel& c) { return c.active; }));
}

void Mixer::advanceLocked(double clockMs) {
  if (clockMs > clockMs_) clockMs_ = clockMs;
  for (int i = 0; i < kChannels; ++i) {
    Channel& c = channels_[size_t(i)];
    if (!c.active) continue;
    const double elapsed = clockMs_ - c.startedAt;
    // A play of zero duration, started at the sound's very end, is over at the first look.
    if (c.durationMs > 0 && elapsed < c.durationMs) continue;
    const bool reported = bool(c.onComplete);
    if (reported) {
      // The handler is moved out before release() clears it. pending_ then keeps play() from
      // choosing this slot until the report is delivered.
      pendingCompletions_[size_t(i)] = std::move(c.onComplete);
      pending_[size_t(i)] = true;
    }
    endedSound_[size_t(i)] = c.sound;
    endedAt_[size_t(i)] = c.startedAt + c.durationMs;
    release(i, /*fade=*/false);
    // Nothing can continue a sound without a completion handler: what was carried goes.
    if (!reported) settleTail(i);
  }
}

void Mixer::advanceTo(double clockMs) {
  const std::lock_guard lock(mutex_);
  advanceLocked(clockMs);
}

void Mixer::deliverCompletions() {
  {
    // Most frames end no sound: one look under the lock settles that.
    const std::lock_guard lock(mutex_);
    if (std::find(pending_.begin(), pending_.end(), true) == pending_.end()) return;
  }
  for (size_t i = 0; i < size_t(kChannels); ++i) {
    std::function<void()> fn;
    {
      const std::lock_guard lock(mutex_);
      if (!pending_[i]) continue;
      // Taking the handler and clearing the flag first lets the handler's own play() reuse this
      // very slot.
      fn = std::move(pendingCompletions_[i]);
      pendingCompletions_[i] = nullptr;
      pending_[i] = false;
    }
    // Unlocked: a handler plays, stops and asks as it likes.
    {
      const std::lock_guard lock(mutex_);
      continuing_ = int(i);
    }
    if (fn) fn();
    const std::lock_guard lock(mutex_);
    continuing_ = -1;
    // A tail the handler took up is already off, so this settles only one left unclaimed.
    settleTail(int(i));
  }
}

void Mixer::settleTail(int slot) {
  Voice& tail = tails_[size_t(slot)];
  if (!tail.on) return;
  // Carried past its end and not taken up: it fades. Still in its last pass: it now ends there.
  if (tail.carried) tail.setTarget(0);
  tail.carryOn = false;
}

void Mixer::render(Voice& v, float* out, int frames) {
  const int16_t* samples = v.sound->samples.data();
  const size_t end = v.sound->samples.size();
  for (int f = 0; f < frames && v.on; ++f) {
    if (v.pos >= end) {
      if (--v.loopsLeft > 0 && v.loopStart < end) {
        v.pos = v.loopStart;
      } else if (v.carryOn && v.loopStart < end) {
        // The game may yet continue it, and a continuation plays the sound from its start: a
        // theme resumed from the middle after a pause goes on into its beginning, not back to
        // where the pause had left it.
        v.pos = 0;
        v.loopStart = 0;
        v.carried = true;
      } else {
        v.on = false;
        break;
      }
    }
    if (v.gain < v.target) {
      v.gain = std::min(v.gain + v.step, v.target);
    } else if (v.gain > v.target) {
      v.gain = std::max(v.gain - v.step, v.target);
    }
    const float x = float(samples[v.pos]) / Samples::kScale * v.gain;
    out[2 * f] += x;
    out[2 * f + 1] += x;
    ++v.pos;
    if (v.target == 0 && v.gain == 0) v.on = false;  // a finished fade
  }
}

void Mixer::renderAll(float* out, int frames) {
  for (Channel& c : channels_) {
    if (c.voice.on) render(c.voice, out, frames);
  }
  for (Voice& t : tails_) {
    if (t.on) render(t, out, frames);
  }
}

void Mixer::mix(float* out, int frames) {
  if (!out || frames <= 0) return;
  const std::lock_guard lock(mutex_);
  // out holds 2 * frames floats, and whatever it contained beforehand is mixed and limited along
  // with the voices.
  renderAll(out, frames);

  // Per-frame smoothing factors: after kAttackMs or kReleaseMs the gain has covered about 63% of
  // the way to a steady goal.
  const float attack = float(1 - std::exp(-1000.0 / (kAttackMs * kSampleRate)));
  const float release = float(1 - std::exp(-1000.0 / (kReleaseMs * kSampleRate)));
  float env = limiterGain_;
  for (int f = 0; f < frames; ++f) {
    float l = out[2 * f] * masterGain_;
    float r = out[2 * f + 1] * masterGain_;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    if (!std::isfinite(peak)) {  // a broken sample must not stick in the envelope
      out[2 * f] = out[2 * f + 1] = 0;
      continue;
    }
    // A peak at twice the threshold asks for a gain of 0.5.
    const float wanted = peak > kLimiterThreshold ? kLimiterThreshold / peak : 1.0f;
    env += (wanted - env) * (wanted < env ? attack : release);
    l *= env;
    r *= env;
    // The limiter takes time to close, so the start of a sudden loud sound can still overshoot;
    // softClip bends that part under the ceiling.
    out[2 * f] = softClip(l);
    out[2 * f + 1] = softClip(r);
  }
  // Kept for the next call, so the gain does not jump between buffers.
  limiterGain_ = env;
}

void Mixer::setMasterGain(float g) {
  const std::lock_guard lock(mutex_);
  masterGain_ = saneGain(g);
}

float Mixer::masterGain() const {
  const std::lock_guard lock(mutex_);
  return masterGain_;
}

}  // namespace dusk
