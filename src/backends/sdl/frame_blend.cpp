#include "backends/sdl/frame_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dusk::sdl {

namespace {

constexpr float kPi = 3.14159265358979f;
// Rotation or scale that changes this much in one step is a new pose, not motion.
constexpr float kMaxTurn = kPi / 2, kMaxGrowth = 2.5f;

uint32_t slotOf(const void* p, uint32_t mask) {
  uint64_t h = reinterpret_cast<uintptr_t>(p);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return uint32_t(h) & mask;
}

// A transform as translation, rotation, the two scales and a shear (x' = sx * (x + k * y)).
struct Parts {
  float tx, ty, rotation, sx, sy, shear;
};

Parts split(const Affine& m) {
  Parts p;
  p.tx = m.tx;
  p.ty = m.ty;
  p.sx = std::hypot(m.a, m.b);
  p.rotation = std::atan2(m.b, m.a);
  if (p.sx <= 0) {
    p.rotation = 0;
    p.sy = std::hypot(m.c, m.d);
    p.shear = 0;
    return p;
  }
  const float ca = m.a / p.sx, sa = m.b / p.sx;
  // The second column in the rotated frame: (shear * sx, sy).
  p.shear = (ca * m.c + sa * m.d) / p.sx;
  p.sy = ca * m.d - sa * m.c;
  return p;
}

Affine join(const Parts& p) {
  const float ca = std::cos(p.rotation), sa = std::sin(p.rotation);
  Affine m;
  m.a = p.sx * ca;
  m.b = p.sx * sa;
  m.c = p.shear * p.sx * ca - p.sy * sa;
  m.d = p.shear * p.sx * sa + p.sy * ca;
  m.tx = p.tx;
  m.ty = p.ty;
  return m;
}

float turnBetween(float from, float to) {
  float d = to - from;
  while (d > kPi) d -= 2 * kPi;
  while (d < -kPi) d += 2 * kPi;
  return d;
}

bool grewTooMuch(float from, float to) {
  const float a = std::fabs(from), b = std::fabs(to);
  if ((from < 0) != (to < 0)) return true;  // mirrored: a new pose
  const float lo = std::min(a, b), hi = std::max(a, b);
  return hi > lo * kMaxGrowth + 1e-6f;
}

}  // namespace

bool FrameBlend::jumped(const Affine& from, const Affine& to) {
  if (std::hypot(to.tx - from.tx, to.ty - from.ty) > kTeleport) return true;
  const Parts f = split(from), t = split(to);
  return std::fabs(turnBetween(f.rotation, t.rotation)) > kMaxTurn || grewTooMuch(f.sx, t.sx) ||
         grewTooMuch(f.sy, t.sy);
}

Affine FrameBlend::blend(const Affine& from, const Affine& to, float t) {
  const Parts f = split(from), g = split(to);
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  Parts p;
  p.tx = mix(f.tx, g.tx);
  p.ty = mix(f.ty, g.ty);
  p.rotation = f.rotation + turnBetween(f.rotation, g.rotation) * t;
  p.sx = mix(f.sx, g.sx);
  p.sy = mix(f.sy, g.sy);
  p.shear = mix(f.shear, g.shear);
  return join(p);
}

void FrameBlend::clear() {
  old_.clear();
  new_.clear();
  out_.clear();
  std::fill(table_.begin(), table_.end(), 0);
}

void FrameBlend::stepped(const DrawList& newest) {
  std::swap(old_, new_);
  new_.items.assign(newest.items.begin(), newest.items.end());
  // The table keeps at most half its slots full.
  size_t want = 16;
  while (want < old_.items.size() * 2) want *= 2;
  if (table_.size() < want) table_.resize(want);
  mask_ = uint32_t(table_.size() - 1);
  std::fill(table_.begin(), table_.end(), 0);
  for (size_t i = 0; i < old_.items.size(); ++i) {
    const DisplayObject* s = old_.items[i].source;
    if (!s) continue;
    uint32_t slot = slotOf(s, mask_);
    while (table_[slot] != 0) {
      if (old_.items[size_t(table_[slot] - 1)].source == s) break;  // the first one counts
      slot = (slot + 1) & mask_;
    }
    if (table_[slot] == 0) table_[slot] = int32_t(i + 1);
  }
}

int FrameBlend::findOld(const DisplayObject* source) const {
  if (!source || table_.empty()) return -1;
  for (uint32_t slot = slotOf(source, mask_);; slot = (slot + 1) & mask_) {
    const int32_t v = table_[slot];
    if (v == 0) return -1;
    if (old_.items[size_t(v - 1)].source == source) return v - 1;
  }
}

const DrawList& FrameBlend::at(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  out_.items.assign(new_.items.begin(), new_.items.end());
  if (t >= 1 || old_.items.empty()) return out_;
  for (DrawItem& item : out_.items) {
    const int i = findOld(item.source);
    if (i < 0) continue;  // new this step: where it is
    const DrawItem& before = old_.items[size_t(i)];
    // The same object drawing something else now is a new picture, not motion.
    if (before.mesh != item.mesh || before.text != item.text) continue;
    if (jumped(before.matrix, item.matrix)) continue;
    item.matrix = blend(before.matrix, item.matrix, t);
    item.alpha = before.alpha + (item.alpha - before.alpha) * t;
  }
  return out_;
}

}  // namespace dusk::sdl
