// The interface over a run. Everything here sits above the dusk world, so it is drawn in bone
// and ink like the shell, but lighter: the touch buttons are translucent so the ground shows
// through, and the veil of the pause screen only dims the world beneath.

#include "art/shell/run_interface_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::pen;
using shell::kInk;
using shell::ButtonLook;

constexpr float kPi = 3.14159265f;

// ---- pause ------------------------------------------------------------------------------

void buildPause(Library& lib) {
  // Frame 1 while the run goes on (two bars: pause), frame 2 while paused (a play mark, and
  // the button sunk as if held).
  constexpr float kSide = 40;
  Symbol& button = lib.define("pauseGameButton", 2);
  {
    Picture pic;
    shell::drawButton(pic, kSide, kSide, ButtonLook::Normal, 8);
    pic.fill(Path().roundedRect(13, 11, 5, 18, 1.5f), pal::nearHills);
    pic.fill(Path().roundedRect(22, 11, 5, 18, 1.5f), pal::nearHills);
    placeShape(button, pic.addTo(lib), 1, 1);
  }
  {
    Picture pic;
    shell::drawButton(pic, kSide, kSide, ButtonLook::Pressed, 8);
    Path play;
    play.moveTo(15, 11).lineTo(29, 21).lineTo(15, 31).close();
    pic.fill(play, shade(pal::knightRed, 0.85f));
    placeShape(button, pic.addTo(lib), 2, 2);
  }
  button.addStop(1);
  button.addStop(2);

  // The caption: the word in the title face, a shadow under it and a small rule beneath.
  Symbol& caption = lib.define("pauseText", 1);
  {
    Picture pic;
    const float y = 52;
    pic.stroke(Path().moveTo(46, y).lineTo(88, y).moveTo(112, y).lineTo(154, y), pen(1.4f),
               withAlpha(pal::bone, 0.75f));
    pic.fill(Path().polygon({{100, y - 4.5f}, {104.5f, y}, {100, y + 4.5f}, {95.5f, y}}), pal::amber);
    placeShape(caption, pic.addTo(lib), 1, 1);
  }
  shell::placeText(caption, "", "paused", shell::textStyle(FontFace::Title, 40, withAlpha(pal::night, 0.8f)),
                   Rect::of(2, 3, 200, 50), 1, 1);
  shell::placeText(caption, "", "paused", shell::textStyle(FontFace::Title, 40, pal::bone),
                   Rect::of(0, 0, 200, 50), 1, 1);
  caption.addStop(1);

  // The veil: the world dimmed to night, darker towards the edges.
  Symbol& veil = lib.define("pauseBackground", 1);
  {
    PictureOptions o;
    o.feather = 0;
    Picture pic(o);
    pic.fill(Path().rect(0, 0, 800, 480),
             Paint::radial({400, 240}, 520, 360, {{0, withAlpha(pal::night, 0.5f)},
                                                  {0.6f, withAlpha(pal::night, 0.66f)},
                                                  {1, withAlpha(pal::night, 0.86f)}}));
    placeShape(veil, pic.addTo(lib), 1, 1);
  }
  veil.addStop(1);
}

// ---- the feat ribbon --------------------------------------------------------------------

struct Feat {
  const char* name;
  bool medal;
  std::function<void(Picture&, float cx, float cy, Color ink)> emblem;
};

void hourglass(Picture& pic, float cx, float cy, Color ink) {
  pic.stroke(Path().moveTo(cx - 7, cy - 10).lineTo(cx + 7, cy - 10).moveTo(cx - 7, cy + 10).lineTo(cx + 7, cy + 10),
             pen(2.2f), ink);
  Path glass;
  glass.moveTo(cx - 5.5f, cy - 9).lineTo(cx + 5.5f, cy - 9).lineTo(cx + 1, cy).lineTo(cx + 5.5f, cy + 9)
      .lineTo(cx - 5.5f, cy + 9).lineTo(cx - 1, cy).close();
  pic.stroke(glass, pen(1.6f), ink);
  pic.fill(Path().polygon({{cx - 3, cy - 5}, {cx + 3, cy - 5}, {cx, cy - 1}}), ink);
  pic.fill(Path().polygon({{cx, cy + 3}, {cx + 4.5f, cy + 8.5f}, {cx - 4.5f, cy + 8.5f}}), ink);
}

// The running-score trials: an hourglass with one, two or three pips beside it.
std::function<void(Picture&, float, float, Color)> scoreEmblem(int pips) {
  return [pips](Picture& pic, float cx, float cy, Color ink) {
    hourglass(pic, cx - 2, cy, ink);
    for (int i = 0; i < pips; ++i) pic.fill(Path().circle(cx + 10, cy - 6 + 6 * i, 1.8f), ink);
  };
}

void helm(Picture& pic, float cx, float cy, Color ink, Color eye) {
  Path h;
  h.moveTo(cx - 8, cy + 9).lineTo(cx - 8, cy - 3).cubicTo(cx - 8, cy - 10, cx + 8, cy - 10, cx + 8, cy - 3)
      .lineTo(cx + 8, cy + 9).close();
  pic.fill(h, ink);
  pic.fill(Path().rect(cx - 6, cy - 2, 12, 2), eye);
  pic.fill(Path().rect(cx - 0.8f, cy + 1, 1.6f, 6), eye);
  pic.stroke(Path().moveTo(cx, cy - 8).cubicTo(cx + 2, cy - 14, cx + 8, cy - 14, cx + 11, cy - 11), pen(2.4f),
             ink);
}

void skull(Picture& pic, float cx, float cy, Color ink, Color eye) {
  pic.fill(Path().ellipse(cx, cy - 2, 8, 7.5f).roundedRect(cx - 4.5f, cy + 3, 9, 6, 1.5f), ink);
  pic.fill(Path().circle(cx - 3.2f, cy - 2, 2.2f).circle(cx + 3.2f, cy - 2, 2.2f), eye);
  pic.fill(Path().polygon({{cx, cy + 1}, {cx + 1.2f, cy + 3.5f}, {cx - 1.2f, cy + 3.5f}}), eye);
}

void slashes(Picture& pic, float cx, float cy, Color ink, int n) {
  for (int i = 0; i < n; ++i) {
    const float x = cx + (i - (n - 1) / 2.0f) * 6;
    pic.stroke(Path().moveTo(x - 3, cy + 9).lineTo(x + 3, cy - 9), pen(2.6f), ink);
  }
}

std::vector<Feat> feats() {
  const Color glow = pal::deathGlow;
  return {
      {"score 1.000 points", false, scoreEmblem(1)},
      {"score 5.000 points", false, scoreEmblem(2)},
      {"score 10.000 points", false, scoreEmblem(3)},
      {"watch a leper run to his death", false,
       [](Picture& pic, float cx, float cy, Color ink) {
         pic.fill(Path().polygon({{cx - 12, cy + 4}, {cx - 4, cy + 4}, {cx - 4, cy + 12}, {cx - 12, cy + 12}}), ink);
         pic.fill(Path().polygon({{cx + 4, cy + 4}, {cx + 12, cy + 4}, {cx + 12, cy + 12}, {cx + 4, cy + 12}}), ink);
         // The hooded leper, head first into the gap.
         Path body;
         body.moveTo(cx - 3, cy - 10).cubicTo(cx + 4, cy - 12, cx + 6, cy - 6, cx + 3, cy + 4)
             .cubicTo(cx, cy + 2, cx - 4, cy - 2, cx - 3, cy - 10).close();
         pic.fill(body, ink);
       }},
      {"get a x15 combo", false,
       [](Picture& pic, float cx, float cy, Color ink) {
         for (int i = -1; i <= 1; ++i) pic.stroke(Path().ellipse(cx + i * 7.0f, cy, 5.5f, 4), pen(2.2f), ink);
       }},
      {"kill a bird from above its height", false,
       [](Picture& pic, float cx, float cy, Color ink) {
         Path bird;
         bird.moveTo(cx - 11, cy + 1).quadTo(cx - 5, cy - 1, cx, cy + 5).quadTo(cx + 5, cy - 1, cx + 11, cy + 1)
             .quadTo(cx + 5, cy + 2, cx, cy + 8).quadTo(cx - 5, cy + 2, cx - 11, cy + 1).close();
         pic.fill(bird, ink);
         pic.stroke(Path().moveTo(cx, cy - 11).lineTo(cx, cy - 3), pen(2), ink);
         pic.fill(Path().polygon({{cx - 3, cy - 4}, {cx + 3, cy - 4}, {cx, cy}}), ink);
       }},
      {"defeat a knight while jumping", false,
       [](Picture& pic, float cx, float cy, Color ink) {
         helm(pic, cx, cy + 3, ink, shade(pal::bone, 0.3f));
         pic.stroke(Path().moveTo(cx - 11, cy - 4).quadTo(cx - 10, cy - 12, cx - 4, cy - 13), pen(1.6f), ink);
       }},
      {"avatar of death", true,
       [glow](Picture& pic, float cx, float cy, Color ink) {
         Path hood;
         hood.moveTo(cx - 9, cy + 10).cubicTo(cx - 10, cy - 4, cx - 6, cy - 11, cx, cy - 11)
             .cubicTo(cx + 6, cy - 11, cx + 10, cy - 4, cx + 9, cy + 10).close();
         pic.fill(hood, ink);
         pic.fill(Path().circle(cx - 3, cy - 1, 1.6f).circle(cx + 3, cy - 1, 1.6f), glow);
       }},
      {"nice try, cheater", true,
       [](Picture& pic, float cx, float cy, Color ink) {
         helm(pic, cx, cy + 4, ink, shade(pal::knightGold, 0.6f));
         pic.stroke(Path().moveTo(cx - 12, cy - 2).quadTo(cx, cy - 20, cx + 12, cy - 2), pen(1.8f), ink);
       }},
      {"tarnel player", true,
       [](Picture& pic, float cx, float cy, Color ink) {
         std::vector<Vec2> star;
         for (int i = 0; i < 10; ++i) {
           const float a = (-90 + 36 * i) * kPi / 180, r = i % 2 ? 4.5f : 11;
           star.push_back({cx + r * std::cos(a), cy + 1 + r * std::sin(a)});
         }
         pic.fill(Path().polygon(star), ink);
       }},
      {"look mommy, i'm death", true,
       [](Picture& pic, float cx, float cy, Color ink) {
         pic.stroke(Path().moveTo(cx - 6, cy + 11).lineTo(cx + 3, cy - 10), pen(2.2f), ink);
         Path blade;
         blade.moveTo(cx + 3, cy - 10).cubicTo(cx - 4, cy - 13, cx - 10, cy - 9, cx - 12, cy - 3)
             .cubicTo(cx - 7, cy - 7, cx - 2, cy - 8, cx + 2, cy - 7).close();
         pic.fill(blade, ink);
       }},
      {"the black plague", true,
       [](Picture& pic, float cx, float cy, Color ink) { skull(pic, cx, cy, ink, shade(pal::knightGold, 0.7f)); }},
      {"critical hit", true,
       [](Picture& pic, float cx, float cy, Color ink) {
         for (int i = 0; i < 8; ++i) {
           const float a = i * 45 * kPi / 180, r0 = 5, r1 = i % 2 ? 8 : 11;
           pic.stroke(Path().moveTo(cx + r0 * std::cos(a), cy + r0 * std::sin(a))
                          .lineTo(cx + r1 * std::cos(a), cy + r1 * std::sin(a)),
                      pen(2), ink);
         }
         pic.fill(Path().circle(cx, cy, 2.5f), ink);
       }},
      {"double kill", true, [](Picture& pic, float cx, float cy, Color ink) { slashes(pic, cx, cy, ink, 2); }},
      {"triple kill", true, [](Picture& pic, float cx, float cy, Color ink) { slashes(pic, cx, cy, ink, 3); }},
      {"time favors death", true, [](Picture& pic, float cx, float cy, Color ink) { hourglass(pic, cx, cy, ink); }},
  };
}

// The ribbon: 300 px of bone with forked tails, centred on the 240 x 50 box the stage gives it.
const Mesh* ribbonMesh(Library& lib, const Feat& feat) {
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
  // The emblem: an ink seal for a trial, a gold medal for a medal.
  const float cx = 10, cy = 25;
  if (feat.medal) {
    pic.fill(Path().circle(cx, cy, 20), kInk);
    pic.fill(Path().circle(cx, cy, 18), Paint::radial({cx - 5, cy - 6}, 22, {{0, shade(pal::knightGold, 1.25f)},
                                                                               {1, shade(pal::knightGold, 0.75f)}}));
    pic.stroke(Path().circle(cx, cy, 15), pen(1), withAlpha(kInk, 0.5f));
    feat.emblem(pic, cx, cy, kInk);
  } else {
    pic.fill(Path().circle(cx, cy, 20), shade(pal::knightGold, 0.8f));
    pic.fill(Path().circle(cx, cy, 18), kInk);
    pic.stroke(Path().circle(cx, cy, 15), pen(1), withAlpha(pal::bone, 0.4f));
    feat.emblem(pic, cx, cy, pal::bone);
  }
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
  Symbol& ribbon = lib.define("trialComplete", kFeatCount);
  for (int n = 1; n <= kFeatCount; ++n) {
    const Feat& feat = all[static_cast<size_t>(n - 1)];
    placeShape(ribbon, ribbonMesh(lib, feat), n, n);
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

void buildRunInterfaceArt(Library& library) {
  buildPause(library);
  buildTouchButtons(library);
  buildTutorials(library);
  buildFeatRibbon(library);
}

}  // namespace dusk::art
