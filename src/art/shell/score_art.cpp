#include "art/shell/score_art.h"

#include <algorithm>
#include <string>

#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::kInk;
using shell::pen;

// Eased out past full size and settling back, about a tenth over.
float springScale(float t) {
  const float c = 1.7f, u = std::clamp(t, 0.0f, 1.0f) - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

// A banner of the multi-kill art: a dark ribbon with forked tails and a bright rim, its word in
// the title face. 150 x 30, drawn about its top-left corner.
void drawBanner(Library& lib, Symbol& s, int frame, const std::string& word, Color band, Color rim) {
  constexpr float kW = 150, kH = 30;
  Picture pic;
  for (float side : {-1.0f, 1.0f}) {
    const float in = side < 0 ? 14.0f : kW - 14, out = side < 0 ? -4.0f : kW + 4;
    pic.fill(Path().polygon({{in, 5}, {out, 5}, {out - side * 7, 17}, {out, 29}, {in, 29}}), withAlpha(pal::night, 0.55f));
    pic.fill(Path().polygon({{in, 3}, {out, 3}, {out - side * 7, 15}, {out, 27}, {in, 27}}), shade(band, 0.65f));
  }
  pic.fill(Path().roundedRect(8, 2, kW - 16, kH - 2, 4), withAlpha(pal::night, 0.55f));
  pic.fill(Path().roundedRect(8, 0, kW - 16, kH - 2, 4),
           Paint::linear({0, 0}, {0, kH}, {{0, shade(band, 1.2f)}, {1, shade(band, 0.8f)}}));
  pic.stroke(Path().roundedRect(9, 1, kW - 18, kH - 4, 3.5f), pen(1.2f), rim);
  // Two small lance heads point at the word from either side.
  for (float side : {-1.0f, 1.0f}) {
    const float x = side < 0 ? 16.0f : kW - 16;
    pic.fill(Path().polygon({{x, kH / 2 - 1}, {x - side * 6, kH / 2 - 5}, {x - side * 4, kH / 2 - 1},
                             {x - side * 6, kH / 2 + 3}}),
             rim);
  }
  placeShape(s, pic.addTo(lib), frame, frame);
  shell::placeText(s, "", word, shell::textStyle(FontFace::Title, 19, pal::bone), Rect::of(20, 1, kW - 40, kH - 4),
                   frame, frame);
}

}  // namespace

const Symbol& defineScoreShard(Library& lib) {
  Symbol& s = lib.define("scoreDisplayLIB", 1);
  Picture pic;
  // A splinter of pale crystal with a cold glow: the currency a kill leaves behind.
  shell::glow(pic, {7, 9}, 11, pal::deathGlow, 0.35f);
  const std::vector<Vec2> shard{{7, 0}, {12, 6}, {9, 17}, {4, 15}, {2, 5}};
  pic.fill(Path().polygon(shard), kInk);
  pic.fill(Path().polygon({{7, 1.6f}, {10.8f, 6.4f}, {8.4f, 15.6f}, {4.6f, 14}, {3.2f, 5.4f}}),
           Paint::linear({3, 2}, {11, 16}, {{0, pal::bone}, {0.55f, pal::deathGlow}, {1, shade(pal::deathGlow, 0.6f)}}));
  pic.stroke(Path().moveTo(7, 2.5f).lineTo(7.6f, 14.5f), pen(0.8f), withAlpha(pal::bone, 0.8f));
  placeShape(s, pic.addTo(lib), 1, 1);
  s.addStop(1);
  return s;
}

const Symbol& defineMultiKillShow(Library& lib) {
  Symbol& box = lib.define("multipleScoreAnimationBox", 3);
  drawBanner(lib, box, 1, "Double kill", pal::violet, pal::deathGlow);
  drawBanner(lib, box, 2, "Triple kill", pal::crimson, pal::amber);
  drawBanner(lib, box, 3, "Critical hit", shade(pal::knightRed, 0.9f), pal::knightGold);
  for (int f = 1; f <= 3; ++f) box.addStop(f);

  // Under the score: the banner springs in from the left, holds, and fades.
  constexpr int kN = kMultiKillFrames, kIn = 9, kFade = 78;
  std::vector<PlacementPose> track;
  for (int f = 1; f <= kN; ++f) {
    float x = 0, alpha = 1, s = 1;
    if (f == 1 || f >= kN) {
      alpha = 0;
    } else if (f <= kIn) {
      const float t = static_cast<float>(f - 2) / (kIn - 2);
      s = std::max(0.3f, springScale(t));
      x = -30 * (1 - ease(Ease::OutCubic, t));
      alpha = std::min(1.0f, t * 2);
    } else if (f > kFade) {
      const float t = static_cast<float>(f - kFade) / (kN - 1 - kFade);
      alpha = 1 - ease(Ease::InOutSine, t);
      x = 8 * t;
    }
    // Scaled about the banner's middle.
    track.push_back(poseAt(x + (1 - s) * 75, (1 - s) * 15, alpha, s, s));
  }
  Symbol& s = lib.define("multipleKillShow", kN);
  Placement& p = shell::placeClip(s, "multipleScoreAnimationBox", box, 0, 0, 1, kN, false);
  p.track = std::move(track);
  s.addStop(1);
  return s;
}

std::vector<PlacementPose> killPopupTrack(float x, float y, Vec2 middle) {
  constexpr int kN = kKillPopupFrames, kSpring = 8, kFade = 44;
  std::vector<PlacementPose> track;
  for (int f = 1; f <= kN; ++f) {
    float s = 1, alpha = 1, rise = 0;
    if (f == 1 || f >= kN) {
      alpha = 0;
    } else if (f <= kSpring) {
      const float t = static_cast<float>(f - 2) / (kSpring - 2);
      s = std::max(0.3f, springScale(t));
      alpha = std::min(1.0f, 0.4f + t);
      rise = 10 * (1 - ease(Ease::OutCubic, t));
    } else {
      // A slow rise over the whole stay, and the fade at its end.
      const float t = static_cast<float>(f - kSpring) / (kN - 1 - kSpring);
      rise = -10 * ease(Ease::OutSine, t);
      if (f > kFade) alpha = 1 - ease(Ease::InSine, static_cast<float>(f - kFade) / (kN - 1 - kFade));
    }
    track.push_back(poseAt(x + (1 - s) * middle.x, y + rise + (1 - s) * middle.y, alpha, s, s));
  }
  return track;
}

}  // namespace dusk::art
