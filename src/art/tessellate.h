#pragma once
// Polygon filling: any set of closed contours (overlapping, self-crossing, with holes, or
// degenerate) under the non-zero or even-odd rule, into triangles plus the region's boundary.
//
// A sweep down the y axis cuts the plane into slabs between consecutive vertex and crossing
// heights; inside a slab the edges are straight and do not cross, so every inside span between
// two neighbouring edges is a trapezoid. Spans that continue from slab to slab are merged, and
// every vertex where a neighbour's span starts or ends is kept on the shared edge, so the mesh
// has no T-junctions (no hairline cracks when rasterised).

#include <vector>

#include "art/path.h"
#include "platform/geometry.h"

namespace dusk::art {

enum class FillRule { NonZero, EvenOdd };

struct Triangles {
  std::vector<Vec2> points;
  std::vector<int> indices;  // three per triangle
};

struct FillResult {
  Triangles triangles;
  // The region's outline, as loops directed so that (d.y, -d.x) of each step points out of the
  // region. Only computed when asked for.
  std::vector<Polyline> boundary;
};

// Every polyline is taken as closed. Non-finite points are skipped; nothing here can produce
// NaN from finite input. An input with no area gives an empty result.
FillResult tessellateFill(const std::vector<Polyline>& contours, FillRule rule,
                          bool wantBoundary = false);

// Signed area of a closed polygon; positive when it turns clockwise on screen (y down).
double signedArea(const std::vector<Vec2>& polygon);
// Total area covered by the triangles (each counted by its absolute area).
double area(const Triangles& triangles);

}  // namespace dusk::art
