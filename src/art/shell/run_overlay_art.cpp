#include "art/shell/run_overlay_art.h"

#include <algorithm>
#include <vector>

#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/score_art.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::kInk;


// The bubble in the clip's space. The clip is placed by the rider's position so that Death's
// hood sits just below and left of its origin; the tail's tip points at it.
constexpr Rect kBody{6, -36, 210, 46, false};
constexpr Vec2 kTailTip{5, 21};
// Where the text's wrapper rests; the game puts the text 12.75 px down in it for one line and
// 6.75 for two, which centres either on the body.
constexpr Vec2 kWrapper{1, -39};

const Mesh* bubble(Library& lib) {
  // Drawn about the tail's tip, so a scale of the placement grows it out of Death's hood.
  Picture pic;
  pic.setTransform(Affine::translate(-kTailTip.x, -kTailTip.y));
  const Rect b = kBody;
  Path tail;
  tail.moveTo(b.x + 18, b.bottom() - 3).quadTo(b.x + 16, b.bottom() + 6, kTailTip.x, kTailTip.y)
      .quadTo(b.x + 26, b.bottom() + 4, b.x + 36, b.bottom() - 3).close();
  Path body = Path().roundedRect(b.x, b.y, b.w, b.h, 16);
  Path shadow = Path(body).append(tail);
  shadow.transform(Affine::translate(2, 3));
  pic.fill(shadow, withAlpha(pal::night, 0.45f));
  // Ink first, one outline round body and tail; then the bone inside it.
  shell::Silhouette outer;
  outer.fill(body).fill(tail);
  pic.fill(outer.outline(), kInk);
  const float in = 2;
  Path innerTail;
  innerTail.moveTo(b.x + 20, b.bottom() - 4).quadTo(b.x + 17.5f, b.bottom() + 4, kTailTip.x + 2.6f, kTailTip.y - 2.2f)
      .quadTo(b.x + 25.5f, b.bottom() + 1.5f, b.x + 34, b.bottom() - 4).close();
  shell::Silhouette inner;
  inner.fill(Path().roundedRect(b.x + in, b.y + in, b.w - 2 * in, b.h - 2 * in, 14)).fill(innerTail);
  pic.fill(inner.outline(), Paint::linear({0, b.y}, {0, b.bottom()}, {{0, shade(pal::bone, 1.04f)},
                                                                      {1, shade(pal::bone, 0.86f)}}));
  // A cold thread of Death's glow along the top, under the border.
  StrokeStyle thread;
  thread.width = 1.2f;
  pic.stroke(Path().moveTo(b.x + 16, b.y + 4.5f).lineTo(b.right() - 16, b.y + 4.5f), thread,
             Paint::linear({b.x, 0}, {b.right(), 0}, {{0, withAlpha(pal::deathGlow, 0)},
                                                      {0.5f, withAlpha(pal::deathGlow, 0.75f)},
                                                      {1, withAlpha(pal::deathGlow, 0)}}));
  return pic.addTo(lib);
}

void defineTauntBubble(Library& lib) {
  Symbol& wrapper = lib.define("deathTextWrapper", 1);
  TextStyle style = shell::textStyle(FontFace::Body, 15, pal::nearHills);
  shell::placeText(wrapper, "deathChatText", "", style, Rect::of(0, 0, kBody.w + 10, 40), 1, 1);
  wrapper.addStop(1);

  constexpr int kN = kTauntFrames;
  constexpr int kPopEnd = 8, kFadeStart = 78, kGone = kN - 1;
  std::vector<PlacementPose> box, text;
  for (int f = 1; f <= kN; ++f) {
    float s = 1, alpha = 1;
    if (f == 1 || f >= kGone) {
      alpha = 0;
    } else if (f <= kPopEnd) {
      const float t = static_cast<float>(f - 1) / (kPopEnd - 1);
      s = std::max(0.2f, shell::popScale(t));
      alpha = std::min(1.0f, t * 2.5f);
    } else if (f > kFadeStart) {
      const float t = static_cast<float>(f - kFadeStart) / (kGone - kFadeStart);
      alpha = 1 - ease(Ease::InOutSine, t);
      s = 1 - 0.04f * t;
    }
    PlacementPose b = poseAt(kTailTip.x, kTailTip.y, alpha);
    b.scaleX = b.scaleY = s;
    box.push_back(b);
    PlacementPose w = poseAt(kTailTip.x + s * (kWrapper.x - kTailTip.x), kTailTip.y + s * (kWrapper.y - kTailTip.y), alpha);
    w.scaleX = w.scaleY = s;
    text.push_back(w);
  }
  Symbol& s = lib.define("deathChatBox", kN);
  // Frame 1 is the rest in the menu: the bubble is not there and its text is clear.
  placeShape(s, bubble(lib), 2, kN, std::vector<PlacementPose>(box.begin() + 1, box.end()));
  Placement& t = shell::placeClip(s, "deathTextWrapper", wrapper, kWrapper.x, kWrapper.y, 1, kN, false);
  t.track = std::move(text);
  s.addStop(1);
  s.addStop(kN);
}

// The pop-up over the rider after a kill. Its clip is placed by the rider's position with the
// hood just below its origin; the texts stand above and behind him, clear of the taunt.
void defineKillPopup(Library& lib) {
  constexpr float kTw = 130;
  Symbol& wrapper = lib.define("textWrapper", 1);
  Picture haze;
  haze.fill(Path().ellipse(kTw / 2, 22, 68, 26),
            Paint::radial({kTw / 2, 22}, 68, 26, {{0, withAlpha(pal::night, 0.5f)}, {1, withAlpha(pal::night, 0)}}));
  placeShape(wrapper, haze.addTo(lib), 1, 1);
  shell::placeText(wrapper, "displayKillScoreText", "", shell::textStyle(FontFace::Body, 20, pal::amber),
                   Rect::of(0, 0, kTw, 26), 1, 1);
  // The points follow the shard, the pair about the middle under the combo.
  shell::placeText(wrapper, "displayKillScoreModifierText", "",
                   shell::textStyle(FontFace::Body, 18, pal::bone, TextAlign::Left), Rect::of(kTw / 2 - 16, 23, kTw / 2 + 16, 24),
                   1, 1);
  shell::placeClip(wrapper, "scoreDisplayLIB", defineScoreShard(lib), kTw / 2 - 34, 27, 1, 1, false);
  wrapper.addStop(1);

  Symbol& s = lib.define("displayKillScore", kKillPopupFrames);
  Placement& p = shell::placeClip(s, "textWrapper", wrapper, -kTw + 22, -40, 1, kKillPopupFrames, false);
  // Springs up out of the rider, rises slowly, fades.
  p.track = springTrack({.frames = kKillPopupFrames, .springEnd = 8, .fadeStart = 44, .middle = {kTw / 2, 24},
                         .from = {0, 10}, .drift = {0, -10}, .at = {-kTw + 22, -40}});
  s.addStop(1);
}

// The score in the corner: the digits over a faint slip of sky, the standing combo under them.
// The game moves the combo's text to x -19 to -23 by its digits, so the slip reaches left of
// the clip's origin. A high leap carries the rider through this corner, so the slip fades out
// before the rider's side of it and the rule stops short of it: the rider reads through.
void defineScore(Library& lib) {
  Symbol& s = lib.define("score", 1);
  Picture pic;
  const float x0 = -40, w = 190;
  pic.fill(Path().roundedRect(x0, -8, w, 66, 12),
           Paint::linear({x0, 0}, {x0 + w, 0}, {{0, withAlpha(pal::night, 0.45f)}, {0.3f, withAlpha(pal::night, 0.22f)},
                                                {0.55f, withAlpha(pal::night, 0)}, {1, withAlpha(pal::night, 0)}}));
  StrokeStyle rule;
  rule.width = 1;
  pic.stroke(Path().moveTo(x0 + 14, 33).lineTo(x0 + 92, 33), rule,
             Paint::linear({x0, 0}, {x0 + 92, 0}, {{0, withAlpha(pal::amber, 0.7f)}, {1, withAlpha(pal::amber, 0)}}));
  pic.fill(Path().polygon({{-30, 8}, {-25.5f, 15}, {-30, 22}, {-34.5f, 15}}), withAlpha(pal::deathGlow, 0.85f));
  placeShape(s, pic.addTo(lib), 1, 1);
  shell::placeText(s, "scoreText", "", shell::textStyle(FontFace::Title, 28, pal::bone, TextAlign::Left),
                   Rect::of(-24, -6, 170, 38), 1, 1);
  shell::placeText(s, "permanentCombo", "", shell::textStyle(FontFace::Body, 19, pal::amber, TextAlign::Left),
                   Rect::of(-21, 33, 120, 24), 1, 1);
  shell::placeClip(s, "multipleKillShow", defineMultiKillShow(lib), -30, 60, 1, 1, false).visible = false;
  s.addStop(1);
}

}  // namespace

void buildRunOverlayArt(Library& library) {
  defineTauntBubble(library);
  defineKillPopup(library);
  defineScore(library);
}

}  // namespace dusk::art
