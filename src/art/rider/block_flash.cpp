// The flash of a blow stopped by the shield: a quick ring of Death's glow with a pale core, so a
// block reads at a glance. It rests empty on frame 1 and plays from "_flash".

#include "art/palette.h"
#include "art/picture.h"
#include "art/rider/rider_art.h"
#include "art/rig_symbol.h"

namespace dusk::art {

namespace {

const Mesh* flashMesh(Library& lib) {
  namespace pal = palette;
  Picture pic;
  pic.fill(Path().circle(0, 0, 20),
           Paint::radial({0, 0}, 20,
                         {{0, withAlpha(mix(pal::deathGlow, pal::bone, 0.6f), 0.95f)},
                          {0.35f, withAlpha(pal::deathGlow, 0.6f)},
                          {1, withAlpha(pal::deathGlow, 0)}}));
  StrokeStyle ring;
  ring.width = 2;
  pic.stroke(Path().circle(0, 0, 14), ring, withAlpha(pal::bone, 0.7f));
  return pic.addTo(lib);
}

}  // namespace

void buildBlockFlash(Library& lib) {
  constexpr int kFrames = 7;
  Symbol& s = lib.define("shieldBlockFlash", kFrames);
  s.addLabel("_flash", 2);
  s.addStop(1);
  const std::vector<PlacementPose> track = {
      poseAt(0, 0, 1, 0.5f, 0.6f),      poseAt(2, 0, 1, 1, 1.1f),
      poseAt(3, 0, 0.8f, 1.3f, 1.4f),   poseAt(4, 0, 0.55f, 1.5f, 1.6f),
      poseAt(5, 0, 0.3f, 1.65f, 1.75f), poseAt(6, 0, 0.1f, 1.75f, 1.85f)};
  placeShape(s, flashMesh(lib), 2, kFrames, track, "flash");
}

}  // namespace dusk::art
