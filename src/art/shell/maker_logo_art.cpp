// The maker's logo: its mark drawn stroke by stroke by a pen of light, then the name, then a
// fade onto the first page of the cinematic, waiting in the dark.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/intro_art.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;

constexpr float kW = shell::kStageW, kH = shell::kStageH;

using shell::glow;
using shell::pen;

constexpr Vec2 kMarkCentre{400, 194};
constexpr float kMarkRadius = 64;

// The mark's strokes as one list of polylines in stage space, in drawing order.
std::vector<Polyline> markLines() {
  const Affine m = Affine::translate(kMarkCentre.x, kMarkCentre.y) * Affine::scale(kMarkRadius, kMarkRadius);
  std::vector<Polyline> lines;
  for (const Path& stroke : shell::makerMarkStrokes())
    for (Polyline& line : stroke.transformed(m).flatten(0.2f)) {
      if (line.closed && !line.points.empty()) line.points.push_back(line.points.front());
      line.closed = false;
      lines.push_back(std::move(line));
    }
  return lines;
}

float length(const Polyline& line) {
  float sum = 0;
  for (size_t i = 1; i < line.points.size(); ++i)
    sum += std::hypot(line.points[i].x - line.points[i - 1].x, line.points[i].y - line.points[i - 1].y);
  return sum;
}

// The first `fraction` of the lines' total length, and where the pen is at that point.
Path partialLines(const std::vector<Polyline>& lines, float fraction, Vec2& penAt) {
  float total = 0;
  for (const Polyline& l : lines) total += length(l);
  float left = std::clamp(fraction, 0.0f, 1.0f) * total;
  Path out;
  penAt = lines.empty() || lines.front().points.empty() ? Vec2{} : lines.front().points.front();
  for (const Polyline& l : lines) {
    if (left <= 0 || l.points.empty()) break;
    std::vector<Vec2> pts{l.points.front()};
    for (size_t i = 1; i < l.points.size() && left > 0; ++i) {
      const Vec2 a = l.points[i - 1], b = l.points[i];
      const float step = std::hypot(b.x - a.x, b.y - a.y);
      if (step <= left) {
        pts.push_back(b);
        left -= step;
      } else {
        const float t = left / step;
        pts.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        left = 0;
      }
    }
    penAt = pts.back();
    if (pts.size() >= 2) out.polygon(pts, false);
  }
  return out;
}

void strokeMark(Picture& pic, const Path& lines, float brightness) {
  StrokeStyle wide = pen(12);
  pic.stroke(lines, wide, withAlpha(pal::amber, 0.12f * brightness));
  pic.stroke(lines, pen(6.5f), withAlpha(pal::amber, 0.3f * brightness));
  pic.stroke(lines, pen(3.4f), mix(pal::amber, pal::bone, 0.35f));
  pic.stroke(lines, pen(1.3f), withAlpha(pal::lightning, 0.9f));
}

}  // namespace

void buildMakerLogo(Library& lib) {
  constexpr int kFrames = kMakerLogoFrames;
  constexpr int kDrawStart = 14, kDrawEnd = 62;  // the pen's journey
  constexpr int kFadeOut = 124, kGone = 144;
  Symbol& s = lib.define("tarnelBigLogo", kFrames);

  Picture card;
  card.fill(Path().rect(0, 0, kW, kH), pal::night);
  card.fill(Path().rect(0, 0, kW, kH), Paint::radial({400, 210}, 420, 300,
                                                     {{0, withAlpha(pal::violet, 0.55f)}, {1, withAlpha(pal::violet, 0)}}));
  // Once the mark has gone the card itself fades, onto the first page of the cinematic waiting
  // beneath. The last frame is never shown (the logo hides as it enters it): the card is whole.
  std::vector<PlacementPose> cardFade = shell::fadeTrack(0, 0, 1, kFrames, kGone, kFrames - 1, 1, 0);
  cardFade.back().alpha = 1;
  placeShape(s, card.addTo(lib), 1, kFrames, std::move(cardFade));

  // A warm halo gathers behind the mark as it is drawn, and leaves with it.
  Picture haloPic;
  glow(haloPic, {0, 0}, 170, pal::amber, 0.32f);
  const Mesh* halo = haloPic.addTo(lib);
  {
    std::vector<TrackKey> keys = {{kDrawStart, poseAt(kMarkCentre.x, kMarkCentre.y, 0)},
                                  {kDrawEnd, poseAt(kMarkCentre.x, kMarkCentre.y, 0.8f)},
                                  {96, poseAt(kMarkCentre.x, kMarkCentre.y, 1)},
                                  {kFadeOut, poseAt(kMarkCentre.x, kMarkCentre.y, 0.85f)},
                                  {kGone, poseAt(kMarkCentre.x, kMarkCentre.y, 0)}};
    for (TrackKey& k : keys) k.frame -= kDrawStart - 1;
    keys[2].pose.scaleX = keys[2].pose.scaleY = 1.08f;
    placeShape(s, halo, kDrawStart, kGone, sampleTrack(keys, kGone - kDrawStart + 1, false));
  }

  // The mark draws itself: one picture per frame, with a spark at the pen.
  const std::vector<Polyline> lines = markLines();
  Picture sparkPic;
  glow(sparkPic, {0, 0}, 22, pal::lightning, 0.7f);
  sparkPic.fill(Path().circle(0, 0, 2.6f), pal::lightning);
  const Mesh* spark = sparkPic.addTo(lib);
  for (int f = kDrawStart; f < kDrawEnd; ++f) {
    const float t = ease(Ease::InOutSine, static_cast<float>(f - kDrawStart + 1) / (kDrawEnd - kDrawStart));
    Vec2 penAt;
    const Path drawn = partialLines(lines, t, penAt);
    Picture pic;
    strokeMark(pic, drawn, 1);
    placeShape(s, pic.addTo(lib), f, f);
    placeShape(s, spark, f, f, {poseAt(penAt.x, penAt.y, 1)});
  }
  Vec2 end;
  Picture whole;
  strokeMark(whole, partialLines(lines, 1, end), 1);
  placeShape(s, whole.addTo(lib), kDrawEnd, kGone,
             shell::fadeTrack(0, 0, kDrawEnd, kGone, kFadeOut, kGone, 1, 0));
  // The spark leaves the stem's point in a flash.
  placeShape(s, spark, kDrawEnd, kDrawEnd + 8,
             shell::fadeTrack(end.x, end.y, kDrawEnd, kDrawEnd + 8, kDrawEnd, kDrawEnd + 8, 1, 0));

  // The diamond above the bow pops in once the pen is done.
  Picture gem;
  gem.setTransform(Affine::scale(kMarkRadius, kMarkRadius) * Affine::translate(0, 0.54f));
  gem.fill(shell::makerMarkDiamond(), Paint::linear({0, -0.7f}, {0, -0.38f}, {{0, pal::lightning}, {1, pal::amber}}));
  const Mesh* gemMesh = gem.addTo(lib);
  {
    const Vec2 c{kMarkCentre.x, kMarkCentre.y - 0.54f * kMarkRadius};
    PlacementPose small = poseAt(c.x, c.y, 0), big = poseAt(c.x, c.y, 1), rest = poseAt(c.x, c.y, 1);
    small.scaleX = small.scaleY = 0.2f;
    big.scaleX = big.scaleY = 1.35f;
    PlacementPose gone = rest;
    gone.alpha = 0;
    const int first = kDrawEnd - 4;
    std::vector<TrackKey> keys = {{1, small, Ease::OutCubic}, {7, big}, {12, rest, Ease::Hold},
                                  {kFadeOut - first + 1, rest}, {kGone - first + 1, gone}};
    placeShape(s, gemMesh, first, kGone, sampleTrack(keys, kGone - first + 1, false));
  }

  // The maker's name rises into place, underlined by a rule that opens from the middle.
  {
    const int first = 54;
    PlacementPose low = poseAt(0, 292, 0), up = poseAt(0, 282, 1), gone = poseAt(0, 282, 0);
    std::vector<TrackKey> keys = {{1, low, Ease::OutCubic}, {26, up, Ease::Hold}, {kFadeOut - first + 1, up},
                                  {kGone - first + 1, gone}};
    shell::placeText(s, "", "tarnel", shell::textStyle(FontFace::Title, 58, pal::bone), Rect::of(0, 0, kW, 70),
                     first, kGone, sampleTrack(keys, kGone - first + 1, false));
    Picture rule;
    rule.fill(Path().polygon({{-150, -0.8f}, {150, -0.8f}, {150, 0.8f}, {-150, 0.8f}}),
              Paint::linear({-150, 0}, {150, 0}, {{0, withAlpha(pal::amber, 0)}, {0.5f, pal::amber},
                                                   {1, withAlpha(pal::amber, 0)}}));
    const Mesh* ruleMesh = rule.addTo(lib);
    PlacementPose closed = poseAt(400, 350, 1), open = closed;
    closed.scaleX = 0.02f;
    PlacementPose ruleGone = open;
    ruleGone.alpha = 0;
    const int rf = 66;
    std::vector<TrackKey> rk = {{1, closed, Ease::InOutCubic}, {22, open, Ease::Hold}, {kFadeOut - rf + 1, open},
                                {kGone - rf + 1, ruleGone}};
    placeShape(s, ruleMesh, rf, kGone, sampleTrack(rk, kGone - rf + 1, false));
  }

  // A soft sheen passes over the mark and the name.
  {
    Picture sheen;
    sheen.setTransform(Affine::rotate(18));
    sheen.fill(Path().ellipse(0, 0, 30, 150),
               Paint::radial({0, 0}, 30, 150, {{0, withAlpha(pal::lightning, 0.3f)},
                                               {0.5f, withAlpha(pal::bone, 0.12f)},
                                               {1, withAlpha(pal::bone, 0)}}));
    const int first = 90, last = 116;
    std::vector<TrackKey> keys = {{1, poseAt(290, 230, 0), Ease::InOutSine}, {6, poseAt(330, 230, 1), Ease::InOutSine},
                                  {21, poseAt(470, 230, 1), Ease::InOutSine}, {27, poseAt(510, 230, 0)}};
    placeShape(s, sheen.addTo(lib), first, last, sampleTrack(keys, last - first + 1, false));
  }
  s.addStop(1);
}

}  // namespace dusk::art
