#include "art/rim_light.h"

#include <cmath>

#include "art/tessellate.h"

namespace dusk::art {

std::vector<Polyline> skyFacingEdges(const Path& silhouette, float minUp, float tolerance) {
  std::vector<Polyline> out;
  for (const Polyline& line : silhouette.flatten(tolerance)) {
    const std::vector<Vec2>& p = line.points;
    const size_t n = p.size();
    if (n < 2) continue;
    // Clockwise on screen (positive area): the outside lies to the left of each step.
    const float side = signedArea(p) >= 0 ? 1.f : -1.f;
    std::vector<char> lit(n, 0);
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = p[i], b = p[(i + 1) % n];
      const float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
      const float up = l > 0 ? side * dx / l : 0;  // -(outward normal).y
      lit[i] = up >= minUp;
    }
    // Start just after an unlit step, so a run through the seam stays whole.
    size_t start = 0;
    while (start < n && lit[start]) ++start;
    if (start == n) {  // every step faces up
      out.push_back({p, true});
      continue;
    }
    Polyline run;
    for (size_t k = 1; k <= n; ++k) {
      const size_t i = (start + k) % n;
      if (lit[i]) {
        if (run.points.empty()) run.points.push_back(p[i]);
        run.points.push_back(p[(i + 1) % n]);
      } else if (!run.points.empty()) {
        out.push_back(std::move(run));
        run = Polyline{};
      }
    }
    if (!run.points.empty()) out.push_back(std::move(run));
  }
  return out;
}

void addRimLight(Picture& picture, const Path& silhouette, const RimLightStyle& style) {
  const Affine m = picture.transform();
  const float scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  const float width = style.width * scale;
  const float inset = width / 2;
  const Path drawn = silhouette.transformed(m);
  Path rim;
  for (const Polyline& line : skyFacingEdges(drawn, style.minUp, picture.options().tolerance)) {
    const size_t n = line.points.size();
    std::vector<Vec2> pts;
    for (size_t i = 0; i < n; ++i) {
      // Step inwards along the mean of the neighbouring steps' normals; lit edges face up, so
      // inwards is down.
      const Vec2 a = line.points[i > 0 ? i - 1 : (line.closed ? n - 1 : i)];
      const Vec2 b = line.points[i + 1 < n ? i + 1 : (line.closed ? 0 : i)];
      const float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
      Vec2 in{0, 1};
      if (l > 0) {
        in = {-dy / l, dx / l};
        if (in.y < 0) in = {-in.x, -in.y};
      }
      pts.push_back({line.points[i].x + in.x * inset, line.points[i].y + in.y * inset});
    }
    rim.polygon(pts, line.closed);
  }
  if (rim.empty()) return;
  picture.setTransform(Affine{});
  StrokeStyle stroke;
  stroke.width = width;
  stroke.cap = LineCap::Round;
  stroke.join = LineJoin::Round;
  picture.stroke(rim, stroke, style.color);
  picture.setTransform(m);
}

}  // namespace dusk::art
