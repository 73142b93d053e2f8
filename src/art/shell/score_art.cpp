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

  // Under the score: the banner springs in from the left, holds, and drifts off as it fades.
  constexpr int kN = kMultiKillFrames;
  std::vector<PlacementPose> track =
      springTrack({.frames = kN, .springEnd = 9, .fadeStart = 78, .middle = {75, 15}, .from = {-30, 0}, .drift = {8, 0}});
  Symbol& s = lib.define("multipleKillShow", kN);
  Placement& p = shell::placeClip(s, "multipleScoreAnimationBox", box, 0, 0, 1, kN, false);
  p.track = std::move(track);
  s.addStop(1);
  return s;
}

std::vector<PlacementPose> springTrack(const SpringMotion& m) {
  std::vector<PlacementPose> track;
  for (int f = 1; f <= m.frames; ++f) {
    float s = 1, alpha = 1;
    Vec2 off{0, 0};
    if (f == 1 || f >= m.frames) {
      alpha = 0;
    } else if (f <= m.springEnd) {
      // Springing in from `from`, past full size and back.
      const float t = static_cast<float>(f - 2) / (m.springEnd - 2);
      s = std::max(0.3f, shell::popScale(t));
      alpha = std::min(1.0f, 0.4f + t);
      const float left = 1 - ease(Ease::OutCubic, t);
      off = {m.from.x * left, m.from.y * left};
    } else {
      // A slow drift over the whole stay, and the fade at its end.
      const float t = ease(Ease::OutSine, static_cast<float>(f - m.springEnd) / (m.frames - 1 - m.springEnd));
      off = {m.drift.x * t, m.drift.y * t};
      if (f > m.fadeStart)
        alpha = 1 - ease(Ease::InSine, static_cast<float>(f - m.fadeStart) / (m.frames - 1 - m.fadeStart));
    }
    // Scaled about the middle.
    track.push_back(poseAt(m.at.x + off.x + (1 - s) * m.middle.x, m.at.y + off.y + (1 - s) * m.middle.y, alpha, s, s));
  }
  return track;
}

}  // namespace dusk::art
