#pragma once
// How a filled or stroked region is coloured: a solid colour or a linear or radial gradient of
// several stops. Gradients are baked into vertex colours when a picture is tessellated.

#include <vector>

#include "platform/geometry.h"

namespace dusk::art {

struct GradientStop {
  float offset = 0;  // 0..1 along the gradient
  Color color;
};

class Paint {
 public:
  enum class Kind { Solid, Linear, Radial };

  Paint() = default;
  static Paint solid(Color color);
  // Offsets are clamped to 0..1 and sorted; beyond the ends the end colours hold. At least one
  // stop is needed (std::invalid_argument otherwise). A gradient of zero length or radius shows
  // its last stop.
  static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
  static Paint radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
  static Paint radial(Vec2 centre, float radiusX, float radiusY, std::vector<GradientStop> stops);

  Kind kind() const { return kind_; }
  // The colour at a point, in the paint's own space.
  Color colorAt(Vec2 p) const;
  // Gradient parameter at a point (0 for a solid paint), before clamping to 0..1.
  float parameterAt(Vec2 p) const;
  Color colorAtParameter(float t) const;
  const std::vector<GradientStop>& stops() const { return stops_; }
  Vec2 from() const { return from_; }
  Vec2 to() const { return to_; }
  // Every colour scaled in opacity by `alpha` (0..1).
  Paint withOpacity(float alpha) const;
  bool degenerate() const { return degenerate_; }

 private:
  Kind kind_ = Kind::Solid;
  std::vector<GradientStop> stops_{{0, Color{}}};
  Vec2 from_;  // linear start, or radial centre
  Vec2 to_;    // linear end, or radial radii
  bool degenerate_ = false;
};

// Blend in premultiplied alpha, so a colour fading to transparent does not darken on the way.
Color blendPremultiplied(Color a, Color b, float t);

}  // namespace dusk::art
