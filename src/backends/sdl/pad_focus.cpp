#include "backends/sdl/pad_focus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dusk::sdl {

namespace {

constexpr int kCornerSteps = 8;                        // segments of a quarter circle
constexpr int kContour = 4 * (kCornerSteps + 1);       // points around one rounded rectangle
constexpr SDL_Color kAmber{240, 163, 94, 255};         // the palette's amber
constexpr SDL_Color kLit{255, 222, 168, 255};          // its lit middle
// Stage pixels: the ring's gap from the button, its width, the glow outside, the corner.
constexpr float kGap = 3, kWidth = 2.5f, kGlow = 7, kInnerGlow = 2, kCorner = 6;

SDL_Color withAlpha(SDL_Color c, int a) {
  c.a = Uint8(std::clamp(a, 0, 255));
  return c;
}

// One line around the box, `offset` target pixels out from its edge (the corners' centres stay
// put, so every line has the same points at the same angles).
struct Stop {
  float offset;
  SDL_Color colour;
};

}  // namespace

void drawPadFocus(SDL_Renderer* renderer, const Rect& box, float scale) {
  const float s = std::max(scale, 0.25f);
  const float px = 1;  // the feather: one target pixel
  const float gap = kGap * s, width = std::max(kWidth * s, 2 * px);
  const Stop stops[] = {
      {gap - kInnerGlow * s - px, withAlpha(kAmber, 0)},
      {gap - px, withAlpha(kAmber, 70)},
      {gap, kAmber},
      {gap + width / 2, kLit},
      {gap + width, kAmber},
      {gap + width + px, withAlpha(kAmber, 120)},
      {gap + width + px + kGlow * s, withAlpha(kAmber, 0)},
  };
  constexpr int kStops = int(std::size(stops));
  // The corners' centres, inside the box by the corner's radius (less for a small box).
  const float radius = std::min({kCorner * s, box.w / 2, box.h / 2});
  const float left = box.x + radius, right = box.right() - radius;
  const float top = box.y + radius, bottom = box.bottom() - radius;
  const float cx[4] = {right, left, left, right};  // bottom right, then on clockwise
  const float cy[4] = {bottom, bottom, top, top};
  std::array<SDL_Vertex, kStops * kContour> vertices{};
  for (int k = 0; k < kStops; ++k) {
    const float r = std::max(radius + stops[k].offset, 0.0f);
    for (int corner = 0; corner < 4; ++corner) {
      for (int i = 0; i <= kCornerSteps; ++i) {
        const float a = std::numbers::pi_v<float> / 2 * (float(corner) + float(i) / kCornerSteps);
        SDL_Vertex& v = vertices[size_t(k * kContour + corner * (kCornerSteps + 1) + i)];
        v.position = SDL_FPoint{cx[corner] + r * std::cos(a), cy[corner] + r * std::sin(a)};
        v.color = stops[k].colour;
      }
    }
  }
  std::array<int, (kStops - 1) * kContour * 6> indices{};
  size_t n = 0;
  for (int k = 0; k + 1 < kStops; ++k) {
    for (int i = 0; i < kContour; ++i) {
      const int j = (i + 1) % kContour;
      const int a = k * kContour + i, b = k * kContour + j;
      const int c = a + kContour, d = b + kContour;
      for (int idx : {a, b, c, b, d, c}) indices[n++] = idx;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), indices.data(),
                     int(n));
}

}  // namespace dusk::sdl
