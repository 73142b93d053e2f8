#pragma once
// The rim of sky light along the top edges of near silhouettes, which separates them from the
// ground behind.

#include <vector>

#include "art/palette.h"
#include "art/path.h"
#include "art/picture.h"

namespace dusk::art {

struct RimLightStyle {
  Color color = withAlpha(palette::amber, 0.8f);
  float width = 1.5f;
  // How squarely an edge must face up to catch the light: the upward part of its outward
  // normal, 0 (any edge not facing down) to 1 (only flat tops).
  float minUp = 0.35f;
};

// The stretches of each contour's outline that face the sky, as open polylines, drawn-side
// out: each contour is taken as an outline of its own, whichever way it turns.
std::vector<Polyline> skyFacingEdges(const Path& silhouette, float minUp = 0.35f,
                                     float tolerance = 0.2f);

// Strokes the silhouette's sky-facing edges just inside its outline (so the light lies on the
// shape, not on the sky), in the picture's current transform.
void addRimLight(Picture& picture, const Path& silhouette, const RimLightStyle& style = {});

}  // namespace dusk::art
