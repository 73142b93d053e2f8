#pragma once
// Strokes: lines of a width turned into filled outlines (outlines, cracks, hair, grass).

#include <vector>

#include "art/path.h"

namespace dusk::art {

enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };

struct StrokeStyle {
  float width = 1;
  LineJoin join = LineJoin::Round;
  LineCap cap = LineCap::Round;
  float miterLimit = 4;  // longest miter, in half widths, before it is bevelled
  // Width at the far end of an open line, for tapering hair, whiskers and blades; below zero
  // means the same as `width`. The width changes evenly along the line's length.
  float endWidth = -1;
};

// The stroke as pieces (segment quads, join wedges, caps), each turning clockwise, whose
// non-zero union is the stroke: fill them with FillRule::NonZero.
std::vector<Polyline> strokeOutline(const std::vector<Polyline>& lines, const StrokeStyle& style,
                                    float tolerance = 0.2f);

}  // namespace dusk::art
