// The ribbon that announces a feat over everything, a trial completed or a medal won: it drops
// in from above the stage with the feat's name and the emblem the info window shows for it, holds
// and fades as it rises. Built with the info window, whose icons it shows.

#include <string>
#include <vector>

#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/info_window_art.h"
#include "art/shell/run_interface_art.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::kInk;
using shell::pen;

// The ribbon names the feat and shows the same emblem as the info window: the trial's tile or
// the medal won.
struct Feat {
  const char* name;
  bool medal;
};

std::vector<Feat> feats() {
  return {
      {"score 1.000 points", false},      {"score 5.000 points", false},
      {"score 10.000 points", false},     {"watch a leper run to his death", false},
      {"get a x15 combo", false},         {"kill a bird from above its height", false},
      {"defeat a knight while jumping", false},
      {"avatar of death", true},          {"nice try, cheater", true},
      {"tarnel player", true},            {"look mommy, i'm death", true},
      {"the black plague", true},         {"critical hit", true},
      {"double kill", true},              {"triple kill", true},
      {"time favors death", true},
  };
}

constexpr float kEmblemX = 10, kEmblemY = 25;

// The ribbon: 300 px of bone with forked tails, centred on the 240 x 50 box the stage gives it.
const Mesh* ribbonMesh(Library& lib, bool medal) {
  Picture pic;
  const Color tail = shade(pal::bone, 0.72f);
  auto fork = [&](float sx) {  // sx: -1 left, +1 right
    const float x0 = 120 + sx * 138, x1 = 120 + sx * 162, xn = 120 + sx * 152;
    Path p = Path().polygon({{x0, 10}, {x1, 10}, {xn, 27}, {x1, 44}, {x0, 44}});
    pic.fill(p, kInk);
    pic.fill(Path().polygon({{x0, 12.5f}, {x1 - sx * 3.5f, 12.5f}, {xn - sx * 2.5f, 27}, {x1 - sx * 3.5f, 41.5f},
                             {x0, 41.5f}}),
             tail);
  };
  pic.fill(Path().roundedRect(-22, 6, 288, 48, 6), withAlpha(pal::night, 0.45f));
  fork(-1);
  fork(1);
  shell::drawPanel(pic, Rect::of(-16, 0, 272, 50), 5, shade(pal::bone, 1.04f), shade(pal::bone, 0.84f), kInk, 2);
  // A thin crimson rule inside the border, as on a herald's banner.
  pic.stroke(Path().roundedRect(-11, 5, 262, 40, 3), pen(1), withAlpha(pal::knightRed, 0.55f));
  // The emblem's seat: a gold ring, the window's picture of the feat goes on it.
  pic.fill(Path().circle(kEmblemX, kEmblemY, 23), kInk);
  pic.fill(Path().circle(kEmblemX, kEmblemY, 21.5f), Paint::radial({kEmblemX - 5, kEmblemY - 6}, 24,
                                                                   {{0, shade(pal::knightGold, 1.2f)},
                                                                    {1, shade(pal::knightGold, 0.7f)}}));
  pic.fill(Path().circle(kEmblemX, kEmblemY, medal ? 19 : 20.5f), medal ? shade(pal::bone, 0.9f) : kInk);
  return pic.addTo(lib);
}

const Mesh* arrivalGlow(Library& lib) {
  Picture pic;
  pic.fill(Path().ellipse(120, 25, 190, 46), Paint::radial({120, 25}, 190, 46, {{0, withAlpha(pal::amber, 0.5f)},
                                                                               {1, withAlpha(pal::amber, 0)}}));
  return pic.addTo(lib);
}

void buildFeatRibbon(Library& lib) {
  const std::vector<Feat> all = feats();
  const Mesh* seats[2] = {ribbonMesh(lib, false), ribbonMesh(lib, true)};
  Symbol& ribbon = lib.define("trialComplete", kFeatCount);
  for (int n = 1; n <= kFeatCount; ++n) {
    const Feat& feat = all[static_cast<size_t>(n - 1)];
    placeShape(ribbon, seats[feat.medal ? 1 : 0], n, n);
    // The medal as won (its frame 2), its disc on the seat; the trial's tile inside the ring.
    const std::string icon = feat.medal ? "achieve" + std::to_string(n - 7) : "trialIcon" + std::to_string(n);
    if (const Symbol* art = lib.find(icon)) {
      const float scale = feat.medal ? 1.1f : 0.72f;
      const float cx = 20, cy = feat.medal ? 15.5f : 20;  // the picture's centre
      Placement& p = shell::placeClip(ribbon, "", *art, kEmblemX - cx * scale, kEmblemY - cy * scale, n, n, false);
      p.track = {PlacementPose{kEmblemX - cx * scale, kEmblemY - cy * scale, 0, scale, scale, 1}};
      p.startFrame = feat.medal ? 2 : 1;
      p.startPlaying = false;
      p.mouseEnabled = p.mouseChildren = false;
    }
    shell::placeText(ribbon, "", feat.medal ? "Medal earned" : "Trial complete",
                     shell::textStyle(FontFace::Title, 15, shade(pal::knightRed, 0.9f)), Rect::of(34, 4, 218, 20), n, n);
    shell::placeText(ribbon, "", feat.name, shell::textStyle(FontFace::Body, 16, pal::nearHills),
                     Rect::of(34, 22, 218, 24), n, n);
    ribbon.addStop(n);
  }

  // Frame 1 is the rest and shows nothing. From frame 2 the ribbon drops in from above the
  // stage, holds, and fades as it rises; the clip then wraps to frame 1 and stops there.
  constexpr int kF = kFeatRibbonFrames;
  Symbol& wrapper = lib.define("trialCompleteAnimationWrapper", kF);
  wrapper.addStop(1);
  const PlacementPose hidden = poseAt(0, -70, 0);
  const std::vector<TrackKey> glowKeys = {{1, poseAt(0, 0, 0)},       {9, poseAt(0, 0, 0), Ease::OutSine},
                                          {12, poseAt(0, 0, 1), Ease::InOutSine}, {34, poseAt(0, 0, 0)}};
  placeShape(wrapper, arrivalGlow(lib), 1, kF, sampleTrack(glowKeys, kF, false));
  Placement& feat = shell::placeClip(wrapper, "trialComplete", ribbon, 0, 0, 1, kF, false);
  feat.track = sampleTrack({{1, hidden, Ease::Hold},
                            {2, poseAt(0, -64, 0), Ease::OutCubic},
                            {11, poseAt(0, 0, 1)},
                            {8 + kF - 24, poseAt(0, 0, 1), Ease::InSine},
                            {kF, poseAt(0, -10, 0)}},
                           kF, false);
}

}  // namespace

void buildFeatRibbonArt(Library& library) { buildFeatRibbon(library); }

}  // namespace dusk::art
