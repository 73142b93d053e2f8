// The pictures of the controls: the touch buttons of the phone editions, and the first run's
// hints, a finger, a key or the mouse showing each control in turn.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/run_interface_art.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::pen;
using shell::kInk;

constexpr float kPi = 3.14159265f;

// ---- touch buttons ----------------------------------------------------------------------

// A round bone button of 110 px: a clear disc, a bone ring with an ink edge, the glyph on top.
// Pressed, it sits down on its shadow and its disc fills with Death's pale light.
void drawTouchFace(Picture& pic, float c, float r, bool pressed) {
  pic.fill(Path().circle(c, c + (pressed ? 0.5f : 2), r), withAlpha(pal::night, pressed ? 0.4f : 0.28f));
  const Color face = pressed ? mix(pal::bone, pal::deathGlow, 0.5f) : pal::bone;
  pic.fill(Path().circle(c, c, r), Paint::radial({c, c - r * 0.3f}, r * 1.1f,
                                                 {{0, withAlpha(face, pressed ? 0.55f : 0.34f)},
                                                  {1, withAlpha(face, pressed ? 0.3f : 0.16f)}}));
  pic.stroke(Path().circle(c, c, r - 1), pen(2), withAlpha(kInk, pressed ? 0.85f : 0.7f));
  pic.stroke(Path().circle(c, c, r - 3.5f), pen(3), withAlpha(shade(face, pressed ? 0.85f : 1), 0.85f));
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

// Each frame of `symbol` from `first` to `last` gets the pose `poseOf(frame)`.
void placeTracked(Symbol& symbol, const Mesh* mesh, int first, int last,
                  const std::function<PlacementPose(int)>& poseOf) {
  std::vector<PlacementPose> track;
  for (int f = first; f <= last; ++f) track.push_back(poseOf(f));
  placeShape(symbol, mesh, first, last, std::move(track));
}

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

}  // namespace

void buildTouchButtons(Library& lib) {
  constexpr float kSize = 110, kC = kSize / 2, kR = 52;
  // Frame 1 at rest, frame 2 held down: the glyph sinks with the disc.
  constexpr int kRest = 1, kHeld = 2;
  Symbol& jump = lib.define("jumpButton", kHeld);
  for (int f : {kRest, kHeld}) {
    const bool held = f == kHeld;
    const float dy = held ? 1.5f : 0;
    Picture pic;
    drawTouchFace(pic, kC, kR, held);
    // Swept wings at the arrow's foot: the leap.
    Path wings;
    wings.moveTo(kC - 8, 70 + dy).cubicTo(kC - 22, 70 + dy, kC - 32, 62 + dy, kC - 36, 50 + dy)
        .cubicTo(kC - 28, 56 + dy, kC - 20, 58 + dy, kC - 8, 60 + dy).close();
    wings.moveTo(kC + 8, 70 + dy).cubicTo(kC + 22, 70 + dy, kC + 32, 62 + dy, kC + 36, 50 + dy)
        .cubicTo(kC + 28, 56 + dy, kC + 20, 58 + dy, kC + 8, 60 + dy).close();
    inkedGlyph(pic, wings, withAlpha(pal::bone, 0.8f), 3);
    inkedGlyph(pic, upArrow(kC, 24 + dy, 1), pal::bone);
    placeShape(jump, pic.addTo(lib), f, f);
    jump.addStop(f);
  }

  // The block button's invisible margin, so a hurried thumb still raises the shield.
  Symbol& margin = lib.define("blockButtonExtenderArea", 1);
  {
    PictureOptions o;
    o.feather = 0;
    placeShape(margin, Picture(o).fill(Path().rect(0, 0, 150, 150), withAlpha(pal::bone, 0.2f)).addTo(lib), 1,
               1);
  }
  margin.addStop(1);

  Symbol& block = lib.define("blockButton", kHeld);
  shell::placeClip(block, "blockButtonExtenderArea", margin, -20, -20, kRest, kHeld, false);
  for (int f : {kRest, kHeld}) {
    const bool held = f == kHeld;
    const float cy = kC + (held ? 1.5f : 0);
    Picture pic;
    pic.fill(Path().circle(kC, kC, kR - 8), Paint::radial({kC, kC}, kR - 8, {{0, withAlpha(pal::deathGlow, held ? 0.6f : 0.3f)},
                                                                            {1, withAlpha(pal::deathGlow, 0)}}));
    drawTouchFace(pic, kC, kR, held);
    const Path ward = shieldShape(kC, cy + 2, 54);
    inkedGlyph(pic, ward, pal::bone);
    // Death's pale ward on the shield's face.
    pic.fill(shieldShape(kC, cy + 2, 38), Paint::linear({kC, cy - 18}, {kC, cy + 22},
                                                       {{0, shade(pal::deathGlow, 0.95f)},
                                                        {1, shade(pal::deathGlow, 0.6f)}}));
    pic.stroke(Path().moveTo(kC, cy - 12).lineTo(kC, cy + 16).moveTo(kC - 9, cy - 2).lineTo(kC + 9, cy - 2),
               pen(3), withAlpha(kInk, 0.75f));
    placeShape(block, pic.addTo(lib), f, f);
    block.addStop(f);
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
          const float grow = 0.5f + 0.5f * holdReach(l);
          return poseAt(38, 19, hintAlpha(l) * std::min(1.0f, holdReach(l) * 3), grow, grow);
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
          const float grow = 0.4f + 0.4f * holdReach(l);
          return poseAt(52, 26, hintAlpha(l) * std::min(1.0f, holdReach(l) * 3), grow, grow);
        });
      placeTracked(s, finger, first, last,
                   [=](int f) { return poseAt(33, 40 - 5 * (1 - depth(f)), hintAlpha(local(first, f)), 0.8f, 0.8f); });
    };
  };
  // A tap or click ahead of a lance, with a ring where it lands.
  auto ringAt = [=](Symbol& s, int first, float x, float y) {
    placeTracked(s, ripple, first, first + span - 1, [=](int f) {
      const int t = (local(first, f) - 1) % 28 - 11;  // frames since the press
      const float u = std::clamp(t / 10.0f, 0.0f, 1.0f);
      const float grow = 0.3f + 0.9f * u;
      return poseAt(x, y, t < 0 ? 0 : hintAlpha(local(first, f)) * (1 - u), grow, grow);
    });
  };
  auto tapAhead = [=](Symbol& s, int first) {
    const int last = first + span - 1;
    placeTracked(s, lance, first, last, [=](int f) { return poseAt(38, 34, hintAlpha(local(first, f))); });
    ringAt(s, first, 46, 34);
    placeTracked(s, finger, first, last, [=](int f) {
      return poseAt(48, 40 - 5 * (1 - tapDepth(local(first, f))), hintAlpha(local(first, f)), 0.8f, 0.8f);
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

}  // namespace dusk::art
