#pragma once
// Vector paths: contours of lines and Bézier curves, flattened to polylines on demand.
// Angles are in degrees, 0 along +x; with y down, increasing angles turn clockwise on screen.

#include <vector>

#include "platform/geometry.h"

namespace dusk::art {

enum class ArcDirection { Clockwise, CounterClockwise };

// A flattened contour. Closed contours do not repeat their first point at the end.
struct Polyline {
  std::vector<Vec2> points;
  bool closed = false;
};

// Coordinates must be finite: a command given NaN or infinity throws std::invalid_argument and
// leaves the path as it was.

// Skew by the given angles (degrees) along x and y: the one shear Affine lacks a maker for.
Affine skew(float degreesX, float degreesY);

class Path {
 public:
  enum class Verb { Move, Line, Quad, Cubic, Close };

  Path& moveTo(float x, float y);
  Path& lineTo(float x, float y);
  Path& quadTo(float cx, float cy, float x, float y);
  Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
  // Closes the current contour; the next drawing command starts a new one at the same point.
  Path& close();

  Path& moveTo(Vec2 p) { return moveTo(p.x, p.y); }
  Path& lineTo(Vec2 p) { return lineTo(p.x, p.y); }

  // Circular arc continuing the current contour (with a line to its start, as a pen would); a
  // path with no contour open starts one at the arc's start. A sweep of 360 or more degrees
  // draws a full circle.
  Path& arc(float cx, float cy, float radius, float startDeg, float endDeg,
            ArcDirection dir = ArcDirection::Clockwise);
  Path& ellipticalArc(float cx, float cy, float rx, float ry, float startDeg, float endDeg,
                      ArcDirection dir = ArcDirection::Clockwise);
  // Rounds the corner at (x1, y1) between the current point and (x2, y2), as in a canvas.
  Path& arcTo(float x1, float y1, float x2, float y2, float radius);

  // Closed shapes, each its own contour. The direction matters for holes under the non-zero
  // rule: draw a hole the other way round from its outline.
  Path& rect(float x, float y, float w, float h, ArcDirection dir = ArcDirection::Clockwise);
  Path& roundedRect(float x, float y, float w, float h, float radius,
                    ArcDirection dir = ArcDirection::Clockwise);
  Path& ellipse(float cx, float cy, float rx, float ry, ArcDirection dir = ArcDirection::Clockwise);
  Path& circle(float cx, float cy, float r, ArcDirection dir = ArcDirection::Clockwise) {
    return ellipse(cx, cy, r, r, dir);
  }
  Path& polygon(const std::vector<Vec2>& points, bool closed = true);
  Path& append(const Path& other);

  // Maps every point; Béziers stay exact under affine maps, and arcs are stored as Béziers.
  Path& transform(const Affine& m);
  Path transformed(const Affine& m) const;

  // Adaptive flattening: no point of a curve is further than `tolerance` from its polyline.
  // Non-finite points are dropped rather than passed on.
  std::vector<Polyline> flatten(float tolerance = 0.2f) const;

  bool empty() const { return verbs_.empty(); }
  // Box of every point and control point.
  Rect controlBounds() const;
  const std::vector<Verb>& verbs() const { return verbs_; }
  const std::vector<Vec2>& points() const { return points_; }

 private:
  void ensureOpen(Vec2 p);
  void arcSegment(Vec2 c, float rx, float ry, float a0, float a1);

  std::vector<Verb> verbs_;
  std::vector<Vec2> points_;  // Move/Line 1, Quad 2, Cubic 3, Close 0
  bool open_ = false;         // a contour is being drawn
  bool hasCurrent_ = false;   // a pen position exists (after any command)
  Vec2 current_;
  Vec2 start_;
};

}  // namespace dusk::art
