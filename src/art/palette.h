#pragma once
// The dusk palette and small colour arithmetic. Distance reads as colour: far shapes are light
// and tinted, near ones dark, the play plane darkest.

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace dusk::art {

namespace palette {
constexpr Color night = Color::hex(0x120d24);
constexpr Color violet = Color::hex(0x3b1f4f);
constexpr Color crimson = Color::hex(0xb8404f);
constexpr Color amber = Color::hex(0xf0a35e);
constexpr Color farHills = Color::hex(0x5a3a5e);
constexpr Color midHills = Color::hex(0x3e2842);
constexpr Color nearHills = Color::hex(0x2a1a30);
constexpr Color playPlane = Color::hex(0x120c16);
constexpr Color bone = Color::hex(0xf2e6c9);
constexpr Color moon = bone;
constexpr Color deathGlow = Color::hex(0x9fe8ff);
constexpr Color snow = Color::hex(0xe8eef5);
constexpr Color grassTint = Color::hex(0x1c2a1a);
constexpr Color ore = Color::hex(0xffb347);
constexpr Color lightning = Color::hex(0xfff6c2);
constexpr Color knightRed = Color::hex(0x8e1b2a);
constexpr Color knightGold = Color::hex(0xd9b24c);
constexpr Color transparent = Color{0, 0, 0, 0};
}  // namespace palette

// The same colour with another opacity (0..1).
constexpr Color withAlpha(Color c, float alpha) {
  const float a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
  c.a = static_cast<uint8_t>(a * 255.0f + 0.5f);
  return c;
}

// Straight blend of two colours, alpha included; t is clamped to 0..1.
constexpr Color mix(Color p, Color q, float t) {
  const float u = t < 0 ? 0 : (t > 1 ? 1 : t);
  auto ch = [u](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - x) * u + 0.5f);
  };
  return Color{ch(p.r, q.r), ch(p.g, q.g), ch(p.b, q.b), ch(p.a, q.a)};
}

// Scales the colour towards black (factor < 1) or white (factor > 1), keeping alpha.
constexpr Color shade(Color c, float factor) {
  return factor <= 1 ? mix(c, Color{0, 0, 0, c.a}, 1 - factor)
                     : mix(c, Color{255, 255, 255, c.a}, factor - 1);
}

}  // namespace dusk::art
