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

// Each frame of `symbol` from `first` to `last` gets the pose `poseOf(frame)`.
void placeTracked(Symbol& symbol, const Mesh* mesh, int first, int last,
                  const std::function<PlacementPose(int)>& poseOf) {
  std::vector<PlacementPose> track;
  for (int f = first; f <= last; ++f) track.push_back(poseOf(f));
  placeShape(symbol, mesh, first, last, std::move(track));
}

PlacementPose posed(float x, float y, float alpha, float scale = 1) {
  PlacementPose p = poseAt(x, y, alpha);
  p.scaleX = p.scaleY = scale;
  return p;
}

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

// ---- touch buttons ----------------------------------------------------------------------

// A round bone button of 110 px: a clear disc, a bone ring with an ink edge, the glyph on top.
void drawTouchFace(Picture& pic, float c, float r) {
  pic.fill(Path().circle(c, c + 2, r), withAlpha(pal::night, 0.28f));
  pic.fill(Path().circle(c, c, r), Paint::radial({c, c - r * 0.3f}, r * 1.1f,
                                                 {{0, withAlpha(pal::bone, 0.34f)},
                                                  {1, withAlpha(pal::bone, 0.16f)}}));
  pic.stroke(Path().circle(c, c, r - 1), pen(2), withAlpha(kInk, 0.7f));
  pic.stroke(Path().circle(c, c, r - 3.5f), pen(3), withAlpha(pal::bone, 0.85f));
  pic.stroke(Path().circle(c, c, r - 6), pen(1), withAlpha(kInk, 0.45f));
}

// A glyph filled in bone with an ink edge, so it reads on sky and ground alike.
void inkedGlyph(Picture& pic, const Path& glyph, Color fill, float edge = 3.5f) {
  pic.stroke(glyph, pen(edge), withAlpha(kInk, 0.8f));
  pic.fill(glyph, fill);
}

Path upArrow(float cx, float top, float scale) {
  const float s = scale;
  return Path().polygon({{cx, top},
                         {cx + 22 * s, top + 24 * s},
                         {cx + 9 * s, top + 24 * s},
                         {cx + 9 * s, top + 50 * s},
                         {cx - 9 * s, top + 50 * s},
                         {cx - 9 * s, top + 24 * s},
                         {cx - 22 * s, top + 24 * s}});
}

// A heater shield about (cx, cy), `h` tall.
Path shieldShape(float cx, float cy, float h) {
  const float w = h * 0.82f, top = cy - h / 2;
  Path p;
  p.moveTo(cx - w / 2, top + h * 0.08f)
      .quadTo(cx, top - h * 0.04f, cx + w / 2, top + h * 0.08f)
      .cubicTo(cx + w / 2, top + h * 0.55f, cx + w * 0.2f, top + h * 0.85f, cx, top + h)
      .cubicTo(cx - w * 0.2f, top + h * 0.85f, cx - w / 2, top + h * 0.55f, cx - w / 2, top + h * 0.08f)
      .close();
  return p;
}

void buildTouchButtons(Library& lib) {
  constexpr float kSize = 110, kC = kSize / 2, kR = 52;
  Symbol& jump = lib.define("jumpButton", 1);
  {
    Picture pic;
    drawTouchFace(pic, kC, kR);
    // Swept wings at the arrow's foot: the leap.
    Path wings;
    wings.moveTo(kC - 8, 70).cubicTo(kC - 22, 70, kC - 32, 62, kC - 36, 50)
        .cubicTo(kC - 28, 56, kC - 20, 58, kC - 8, 60).close();
    wings.moveTo(kC + 8, 70).cubicTo(kC + 22, 70, kC + 32, 62, kC + 36, 50)
        .cubicTo(kC + 28, 56, kC + 20, 58, kC + 8, 60).close();
    inkedGlyph(pic, wings, withAlpha(pal::bone, 0.8f), 3);
    inkedGlyph(pic, upArrow(kC, 24, 1), pal::bone);
    placeShape(jump, pic.addTo(lib), 1, 1);
  }
  jump.addStop(1);

  // The block button's invisible margin, so a hurried thumb still raises the shield.
  Symbol& margin = lib.define("blockButtonExtenderArea", 1);
  {
    PictureOptions o;
    o.feather = 0;
    placeShape(margin, Picture(o).fill(Path().rect(0, 0, 150, 150), withAlpha(pal::bone, 0.2f)).addTo(lib), 1,
               1);
  }
  margin.addStop(1);

  Symbol& block = lib.define("blockButton", 1);
  shell::placeClip(block, "blockButtonExtenderArea", margin, -20, -20, 1, 1, false);
  {
    Picture pic;
    pic.fill(Path().circle(kC, kC, kR - 8), Paint::radial({kC, kC}, kR - 8, {{0, withAlpha(pal::deathGlow, 0.3f)},
                                                                            {1, withAlpha(pal::deathGlow, 0)}}));
    drawTouchFace(pic, kC, kR);
    const Path ward = shieldShape(kC, kC + 2, 54);
    inkedGlyph(pic, ward, pal::bone);
    // Death's pale ward on the shield's face.
    pic.fill(shieldShape(kC, kC + 2, 38), Paint::linear({kC, kC - 18}, {kC, kC + 22},
                                                       {{0, shade(pal::deathGlow, 0.95f)},
                                                        {1, shade(pal::deathGlow, 0.6f)}}));
    pic.stroke(Path().moveTo(kC, kC - 12).lineTo(kC, kC + 16).moveTo(kC - 9, kC - 2).lineTo(kC + 9, kC - 2),
               pen(3), withAlpha(kInk, 0.75f));
    placeShape(block, pic.addTo(lib), 1, 1);
  }
  block.addStop(1);
}

// ---- the first run's hints --------------------------------------------------------------

// How much of a hint shows at `local` (1..kTutorialHintFrames): a short fade at each end.
float hintAlpha(int local) {
  constexpr int kFade = 6;
  const float in = std::clamp(static_cast<float>(local) / kFade, 0.0f, 1.0f);
  const float out = std::clamp(static_cast<float>(kTutorialHintFrames - local) / kFade, 0.0f, 1.0f);
  return ease(Ease::InOutSine, std::min(in, out));
}

// How far down a finger or key is at `local`: quick taps, three to a hint.
float tapDepth(int local) {
  const int t = (local - 1) % 28;
  if (t < 10 || t > 19) return 0;
  if (t < 12) return (t - 9) / 3.0f;
  if (t > 17) return (20 - t) / 3.0f;
  return 1;
}

// One long hold: down from frame 14, up at frame 66.
float holdDepth(int local) {
  if (local < 12 || local > 68) return 0;
  if (local < 15) return (local - 11) / 4.0f;
  if (local > 65) return (69 - local) / 4.0f;
  return 1;
}

// The held leap: how far the arc has grown while the hold lasts.
float holdReach(int local) { return ease(Ease::OutSine, std::clamp((local - 14) / 50.0f, 0.0f, 1.0f)); }

const Mesh* keyBase(Library& lib, float w) {
  Picture pic;
  pic.fill(Path().roundedRect(-w / 2, -8, w, 20, 4), kInk);
  pic.fill(Path().roundedRect(-w / 2 + 2, -6, w - 4, 16, 3), shade(pal::bone, 0.55f));
  return pic.addTo(lib);
}

const Mesh* keyTop(Library& lib, float w) {
  Picture pic;
  pic.fill(Path().roundedRect(-w / 2 + 1, -10, w - 2, 15, 3.5f), kInk);
  pic.fill(Path().roundedRect(-w / 2 + 2.5f, -8.5f, w - 5, 12, 2.5f),
           Paint::linear({0, -8.5f}, {0, 3.5f}, {{0, shade(pal::bone, 1.04f)}, {1, shade(pal::bone, 0.86f)}}));
  pic.stroke(Path().moveTo(-w / 2 + 8, -2).lineTo(w / 2 - 8, -2), pen(1.2f), withAlpha(pal::nearHills, 0.5f));
  return pic.addTo(lib);
}

// A hand pointing down, its fingertip at the origin.
const Mesh* fingerMesh(Library& lib) {
  Picture pic;
  shell::Silhouette hand;
  hand.line({{0, -2}, {0, -18}}, 7.5f);
  hand.fill(Path().roundedRect(-4, -30, 20, 16, 6));
  hand.line({{8, -18}, {9, -12}}, 6);
  hand.line({{13.5f, -20}, {14, -14}}, 5.5f);
  hand.fill(Path().roundedRect(-2, -40, 16, 14, 3));  // the cuff
  const Path outline = hand.outline();
  pic.stroke(outline, pen(3), kInk);
  pic.fill(outline, pal::bone);
  pic.fill(Path().roundedRect(-2, -40, 16, 10, 2.5f), shade(pal::violet, 1.3f));
  pic.stroke(Path().moveTo(-1.5f, -8).lineTo(1.5f, -8), pen(1), withAlpha(pal::nearHills, 0.6f));
  return pic.addTo(lib);
}

const Mesh* rippleMesh(Library& lib) {
  Picture pic;
  pic.stroke(Path().circle(0, 0, 10), pen(2.2f), pal::crimson);
  return pic.addTo(lib);
}

// A mouse seen from above, its left button lit when `lit`.
const Mesh* mouseMesh(Library& lib, bool lit) {
  Picture pic;
  if (!lit) {
    pic.stroke(Path().moveTo(0, -17).cubicTo(0, -24, 6, -24, 4, -30), pen(1.6f), kInk);
    pic.fill(Path().roundedRect(-11, -17, 22, 32, 11), kInk);
    pic.fill(Path().roundedRect(-9, -15, 18, 28, 9), shade(pal::bone, 0.92f));
    pic.stroke(Path().moveTo(0, -15).lineTo(0, -3).moveTo(-9, -3).lineTo(9, -3), pen(1.3f), kInk);
  } else {
    Path button;
    button.moveTo(-9, -3).lineTo(-9, -6).cubicTo(-9, -11, -5, -15, -0.7f, -15).lineTo(-0.7f, -3.7f).close();
    pic.fill(button, pal::crimson);
  }
  return pic.addTo(lib);
}

// The round jump button, small, as the phone shows it.
const Mesh* miniJumpButton(Library& lib) {
  Picture pic;
  pic.fill(Path().circle(0, 0, 12), withAlpha(pal::nearHills, 0.4f));
  pic.stroke(Path().circle(0, 0, 11), pen(2), pal::nearHills);
  pic.fill(upArrow(0, -8, 0.33f), pal::nearHills);
  return pic.addTo(lib);
}

// The leap a held jump makes: a dashed arc rising from the left.
const Mesh* leapArc(Library& lib) {
  Picture pic;
  Path arc;
  for (int i = 0; i < 7; ++i) {
    const float t0 = i / 7.0f, t1 = t0 + 0.08f;
    auto point = [](float t) { return Vec2{-14 + 28 * t, 4 - 26 * std::sin(t * kPi * 0.9f)}; };
    arc.moveTo(point(t0)).lineTo(point(t1));
  }
  pic.stroke(arc, pen(2.2f), pal::crimson);
  pic.fill(Path().polygon({{14, -12}, {20, -6}, {12, -4}}), pal::crimson);
  return pic.addTo(lib);
}

// A lance pointing right at the tap.
const Mesh* lanceGlyph(Library& lib) {
  Picture pic;
  pic.stroke(Path().moveTo(-26, 6).lineTo(-4, 0), pen(2.4f), kInk);
  pic.fill(Path().polygon({{-6, -2.5f}, {2, -0.5f}, {-5, 3}}), kInk);
  return pic.addTo(lib);
}

struct Hint {
  std::string line;
  std::string detail;
  // Places the hint's pictogram over frames first..first + kTutorialHintFrames - 1.
  std::function<void(Symbol&, int first)> pictogram;
};

void defineTutorial(Library& lib, const std::string& name, const std::vector<Hint>& hints) {
  Symbol& s = lib.define(name, kTutorialFrames);
  {
    Picture pic;
    pic.fill(Path().roundedRect(2, 4, 300, 60, 9), withAlpha(pal::night, 0.5f));
    shell::drawPanel(pic, Rect::of(0, 0, 300, 60), 9, shade(pal::bone, 1.02f), shade(pal::bone, 0.86f), kInk, 2);
    // The pictogram's sunken well.
    pic.fill(Path().roundedRect(7, 7, 62, 46, 6), withAlpha(shade(pal::bone, 0.7f), 0.7f));
    placeShape(s, pic.addTo(lib), 1, kTutorialFrames);
  }
  for (size_t i = 0; i < hints.size(); ++i) {
    const int first = 1 + static_cast<int>(i) * kTutorialHintFrames;
    const int last = first + kTutorialHintFrames - 1;
    auto faded = [first](float x, float y) {
      std::vector<PlacementPose> track;
      for (int f = first; f <= first + kTutorialHintFrames - 1; ++f) track.push_back(poseAt(x, y, hintAlpha(f - first + 1)));
      return track;
    };
    shell::placeText(s, "", hints[i].line, shell::textStyle(FontFace::Body, 19, pal::nearHills, TextAlign::Left),
                     Rect::of(78, 8, 214, 26), first, last, faded(78, 8));
    shell::placeText(s, "", hints[i].detail,
                     shell::textStyle(FontFace::Body, 14, shade(pal::knightRed, 0.9f), TextAlign::Left),
                     Rect::of(78, 33, 214, 20), first, last, faded(78, 33));
    hints[i].pictogram(s, first);
  }
}

void buildTutorials(Library& lib) {
  const Mesh* spaceBase = keyBase(lib, 50);
  const Mesh* spaceTop = keyTop(lib, 50);
  const Mesh* finger = fingerMesh(lib);
  const Mesh* ripple = rippleMesh(lib);
  const Mesh* mouse = mouseMesh(lib, false);
  const Mesh* mouseLit = mouseMesh(lib, true);
  const Mesh* mini = miniJumpButton(lib);
  const Mesh* arc = leapArc(lib);
  const Mesh* lance = lanceGlyph(lib);
  const int span = kTutorialHintFrames;
  auto local = [](int first, int f) { return f - first + 1; };

  // The space bar, tapped or held; `held` adds the growing leap above it.
  auto spaceBar = [=](bool held) {
    return [=](Symbol& s, int first) {
      const int last = first + span - 1;
      auto depth = [=](int f) { return held ? holdDepth(local(first, f)) : tapDepth(local(first, f)); };
      placeTracked(s, spaceBase, first, last, [=](int f) { return poseAt(38, 36, hintAlpha(local(first, f))); });
      placeTracked(s, spaceTop, first, last,
                   [=](int f) { return poseAt(38, 36 + 3 * depth(f), hintAlpha(local(first, f))); });
      if (held)
        placeTracked(s, arc, first, last, [=](int f) {
          const int l = local(first, f);
          return posed(38, 19, hintAlpha(l) * std::min(1.0f, holdReach(l) * 3), 0.5f + 0.5f * holdReach(l));
        });
    };
  };
  // A finger on the small jump button, tapping or holding.
  auto fingerOnButton = [=](bool held) {
    return [=](Symbol& s, int first) {
      const int last = first + span - 1;
      auto depth = [=](int f) { return held ? holdDepth(local(first, f)) : tapDepth(local(first, f)); };
      placeTracked(s, mini, first, last, [=](int f) { return poseAt(30, 38, hintAlpha(local(first, f))); });
      if (held)
        placeTracked(s, arc, first, last, [=](int f) {
          const int l = local(first, f);
          return posed(52, 26, hintAlpha(l) * std::min(1.0f, holdReach(l) * 3), 0.4f + 0.4f * holdReach(l));
        });
      placeTracked(s, finger, first, last,
                   [=](int f) { return posed(33, 40 - 5 * (1 - depth(f)), hintAlpha(local(first, f)), 0.8f); });
    };
  };
  // A tap or click ahead of a lance, with a ring where it lands.
  auto ringAt = [=](Symbol& s, int first, float x, float y) {
    placeTracked(s, ripple, first, first + span - 1, [=](int f) {
      const int t = (local(first, f) - 1) % 28 - 11;  // frames since the press
      const float u = std::clamp(t / 10.0f, 0.0f, 1.0f);
      return posed(x, y, t < 0 ? 0 : hintAlpha(local(first, f)) * (1 - u), 0.3f + 0.9f * u);
    });
  };
  auto tapAhead = [=](Symbol& s, int first) {
    const int last = first + span - 1;
    placeTracked(s, lance, first, last, [=](int f) { return poseAt(38, 34, hintAlpha(local(first, f))); });
    ringAt(s, first, 46, 34);
    placeTracked(s, finger, first, last, [=](int f) {
      return posed(48, 40 - 5 * (1 - tapDepth(local(first, f))), hintAlpha(local(first, f)), 0.8f);
    });
  };
  auto clickAhead = [=](Symbol& s, int first) {
    const int last = first + span - 1;
    placeTracked(s, lance, first, last, [=](int f) { return poseAt(30, 20, hintAlpha(local(first, f))); });
    ringAt(s, first, 36, 20);
    placeTracked(s, mouse, first, last, [=](int f) { return poseAt(52, 38, hintAlpha(local(first, f))); });
    placeTracked(s, mouseLit, first, last,
                 [=](int f) { return poseAt(52, 38, hintAlpha(local(first, f)) * tapDepth(local(first, f))); });
  };

  defineTutorial(lib, "tutorialPC",
                 {{"press space to jump", "X will do as well", spaceBar(false)},
                  {"hold it to leap higher", "let go to come down sooner", spaceBar(true)},
                  {"click ahead of the rider", "to thrust the lance", clickAhead}});
  defineTutorial(lib, "tutorialMobile",
                 {{"tap the arrow to jump", "the round button, bottom right", fingerOnButton(false)},
                  {"hold it to leap higher", "let go to come down sooner", fingerOnButton(true)},
                  {"tap ahead of the rider", "to thrust the lance", tapAhead}});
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
  const std::vector<TrackKey> glowKeys = {{1, posed(0, 0, 0)},       {9, posed(0, 0, 0), Ease::OutSine},
                                          {12, posed(0, 0, 1), Ease::InOutSine}, {34, posed(0, 0, 0)}};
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
