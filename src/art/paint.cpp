/*
 * Answers what colour a solid, linear or radial paint has at a point. The gradient factories
 * normalise their stops through tidy and record whether the geometry is unusable; colorAt then
 * turns a point into a gradient parameter and looks up the stops around it. The lookup reads the
 * first and last stop unchecked, so it relies on a list that is sorted and not empty.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace dusk::art {
namespace {

std::vector<GradientStop> tidy(std::vector<GradientStop> stops, const char* what) {
  if (stops.empty()) {
    throw std::invalid_argument(std::string("Paint::") + what +
                                ": a gradient needs at least one colour stop");
  }
  // NaN has to go before the sort, whose comparison needs a consistent order.
  for (GradientStop& s : stops) s.offset = std::isfinite(s.offset) ? std::clamp(s.offset, 0.f, 1.f) : 0.f;
  // Stability keeps stops with equal offsets in the caller's order, so two stops at 0.5 make a
  // hard edge from the first colour to the second.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
  return stops;
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

Color blendPremultiplied(Color a, Color b, float t) {
  const float u = std::clamp(t, 0.f, 1.f);
  const float aa = a.a / 255.f, ba = b.a / 255.f;
  const float alpha = aa + (ba - aa) * u;
  if (alpha <= 0) return Color{a.r, a.g, a.b, 0};
  auto ch = [&](uint8_t x, uint8_t y) {
    // Weights each channel by its alpha, then divides the blended alpha out again. Halfway from
    // opaque red to clear black, alpha is 0.5 and red is 127.5 / 0.5 = 255, so the hue holds.
    const float v = (x * aa + (y * ba - x * aa) * u) / alpha;
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
  };
  return Color{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b),
               static_cast<uint8_t>(std::clamp(alpha * 255.f + 0.5f, 0.f, 255.f))};
}

Paint Paint::solid(Color color) {
  Paint p;
  p.stops_ = {{0, color}};
  return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.stops_ = tidy(std::move(stops), "linear");
  p.from_ = from;
  p.to_ = to;
  const float dx = to.x - from.x, dy = to.y - from.y;
  // The negated test also catches NaN and a squared length that underflows to zero, which
  // parameterAt would otherwise divide by.
  p.degenerate_ = !finite(from) || !finite(to) || !(dx * dx + dy * dy > 0);
  return p;
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
  return radial(centre, radius, radius, std::move(stops));
}

Paint Paint::radial(Vec2 centre, float radiusX, float radiusY, std::vector<GradientStop> stops) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.stops_ = tidy(std::move(stops), "radial");
  p.from_ = centre;
  p.to_ = {std::abs(radiusX), std::abs(radiusY)};
  p.degenerate_ = !finite(centre) || !std::isfinite(radiusX) || !std::isfinite(radiusY) ||
                  !(p.to_.x > 0) || !(p.to_.y > 0);
  return p;
}

float Paint::parameterAt(Vec2 p) const {
  if (kind_ == Kind::Solid) return 0;
  // Offsets never exceed 1 after tidy, so this selects the last stop.
  if (degenerate_) return 1;
  if (kind_ == Kind::Linear) {
    const float dx = to_.x - from_.x, dy = to_.y - from_.y;
    // Projects p onto the gradient line: from (0, 0) to (10, 0), the point (5, 3) gives 50 / 100 =
    // 0.5.
    return ((p.x - from_.x) * dx + (p.y - from_.y) * dy) / (dx * dx + dy * dy);
  }
  return std::hypot((p.x - from_.x) / to_.x, (p.y - from_.y) / to_.y);
}

Color Paint::colorAtParameter(float t) const {
  // Written as a negation so that a NaN parameter takes the first colour.
  if (!(t > stops_.front().offset)) return stops_.front().color;
  if (t >= stops_.back().offset) return stops_.back().color;
  // The end checks guarantee a pair with t above a.offset and at most b.offset. For stops at 0.2
  // and 0.6, t = 0.3 blends a quarter of the way.
  for (size_t i = 1; i < stops_.size(); ++i) {
    const GradientStop &a = stops_[i - 1], &b = stops_[i];
    if (t > b.offset) continue;
    const float span = b.offset - a.offset;
    return span > 0 ? blendPremultiplied(a.color, b.color, (t - a.offset) / span) : b.color;
  }
  return stops_.back().color;
}

Color Paint::colorAt(Vec2 p) const {
  if (kind_ == Kind::Solid) return stops_.front().color;
  return colorAtParameter(parameterAt(p));
}

Paint Paint::withOpacity(float alpha) const {
  Paint p = *this;
  const float k = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 1.f;
  for (GradientStop& s : p.stops_) s.color.a = static_cast<uint8_t>(s.color.a * k + 0.5f);
  return p;
}

}  // namespace dusk::art
