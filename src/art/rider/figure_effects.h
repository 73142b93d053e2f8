#pragma once
// What the horse clip draws over its figures: the rim of sky light along the outline of the whole
// figure in each frame, and the smoke and ash of its spawns and dissolves.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/palette.h"
#include "art/path.h"
#include "art/rig_symbol.h"
#include "art/rim_light.h"
#include "platform/symbol.h"

namespace dusk::art::figure_fx {

// Each part's outline as drawn at rest, by part name: the rim is lit along the outline of the
// whole figure as it stands in each frame, not along every part's own edges.
using Outlines = std::vector<std::pair<std::string, Path>>;

// The figures' ink: the play plane's near-black, and a shade of violet lighter for what lies
// behind (the far legs, so the four read apart in the gallop).
inline constexpr Color kInk = palette::playPlane;
inline const Color kFarInk = mix(palette::playPlane, palette::violet, 0.62f);

// The sky's light along the figure's top edges: paler than the hills' amber lines behind, so the
// rider stands out from them.
inline constexpr RimLightStyle kRim{
    withAlpha(mix(palette::amber, palette::bone, 0.45f), 0.9f), 1.5f, 0.3f};

// Whether p lies inside the closed polygon (non-zero winding).
bool inside(const std::vector<Vec2>& poly, Vec2 p);

// The upper outline of a figure: for each column a pixel apart, the height of the figure's
// topmost edge there. Only what lies on it faces the open sky; a mane strand or a tatter with
// another above it is a seam inside the silhouette, whatever way its own edge faces.
class TopEnvelope {
 public:
  explicit TopEnvelope(const std::vector<std::vector<Vec2>>& contours);
  // How fully the point is lit: 1 on the upper outline, fading to 0 a couple of pixels below it.
  float light(Vec2 p) const;

 private:
  float x0_ = 0;
  std::vector<float> top_;
};

// Lights the sky-facing stretches of one closed contour, just inside it, into `mesh`, leaving
// dark the points `hidden` names (those under another part, or too near the ground). Where
// `strength` is given it scales the light point by point; a stretch it darkens keeps its
// vertices, fully clear, so the figure's box stays what the lit outline makes it.
void lightEdges(Mesh& mesh, const std::vector<Vec2>& contour, const std::function<bool(Vec2)>& hidden,
                const RimLightStyle& style = kRim, const std::function<float(Vec2)>& strength = {});

// The rim of sky light for each frame of a motion: every part's sky-facing edges, posed as the
// frame poses them, less the stretches that lie inside another part, so only the outline of the
// whole figure is lit. Shown on that frame over the figure, as opaque as its most opaque part.
void placeRim(Symbol& s, Library& lib, const Rig& rig, const Outlines& outlines, const Motion& motion,
              int first);

struct Puffs {
  std::vector<const Mesh*> smoke;
  const Mesh* ember = nullptr;
};

const Mesh* smokeMesh(Library& lib, uint32_t seed, float r, Color c);
const Mesh* emberMesh(Library& lib);

// What the player sees of a banish wherever it happens: a flash of Death's glow over the
// figure, a shaft of light rising from it through the whole height of the view, and the soul,
// a pale hooded wisp, climbing out of the smoke up the shaft, so a banish deep in a gap still
// shows above its lip. Everything stays within the clip's hit areas across (x 16 to 94) and
// rises from the figure, never below it, so the clip's box is as wide as before and grows only
// upwards.
struct Banish {
  const Mesh* flash = nullptr;
  const Mesh* shaft = nullptr;
  const Mesh* soul = nullptr;
};
Banish banishMeshes(Library& lib);
void banishInView(Symbol& s, const Banish& banish, const Puffs& puffs, int first, int last, uint32_t seed);

// Smoke rising around the figure over frames first..last; `gather` draws it inwards (a spawn)
// instead of out (a dissolve). Ash motes drift up and back with it.
void smokeBurst(Symbol& s, const Puffs& puffs, int first, int last, uint32_t seed, bool gather,
                int count = 9, float cy = 40);

}  // namespace dusk::art::figure_fx
