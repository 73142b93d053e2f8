/*
 * Turns sizes, colours and poses into filled paths, text and clip placements and per-frame tracks
 * for the interface symbols. Controls are painted back to front: drawButton lays shadow or halo
 * first, then drawPanel, then the accents of the look, and defineCaptionButton puts one such
 * picture, a glyph and a caption on each frame. Silhouette works in two steps: its contours are
 * first gathered, all turned the same way, and then read out merged or separate. Nothing is shared
 * between calls except what lands in the Picture, Symbol or Library passed in.
 */
#include "art/shell/shell_kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/pose.h"
#include "art/tessellate.h"

namespace dusk::art::shell {

namespace pal = palette;

// A cubic in u = t - 1: 0 at t = 0, about 1.1 near t = 0.58 and exactly 1 at t = 1. Because it
// starts from zero, springTrack and the taunt bubble put a floor under it.
float popScale(float t) {
  const float c = 1.7f, u = std::clamp(t, 0.0f, 1.0f) - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

StrokeStyle pen(float width, LineCap cap) {
  StrokeStyle s;
  s.width = width;
  s.cap = cap;
  return s;
}

void glow(Picture& pic, Vec2 c, float r, Color color, float alpha) {
  pic.fill(Path().circle(c.x, c.y, r),
           Paint::radial(c, r, {{0, withAlpha(color, alpha)}, {0.35f, withAlpha(color, alpha * 0.45f)},
                                {1, withAlpha(color, 0)}}));
}

TextStyle textStyle(FontFace face, float size, Color color, TextAlign align) {
  TextStyle s;
  s.face = face;
  s.size = size;
  s.color = color;
  s.align = align;
  s.multiline = true;
  return s;
}

// The box's corner counts only when no track is given; a track replaces it, so its poses must
// carry the position themselves.
Placement& placeText(Symbol& symbol, std::string name, std::string text, const TextStyle& style,
                     Rect box, int first, int last, std::vector<PlacementPose> track) {
  Placement p;
  p.kind = PlacementKind::Text;
  p.name = std::move(name);
  p.text = std::move(text);
  p.textStyle = style;
  p.textWidth = box.w;
  p.textHeight = box.h;
  p.firstFrame = first;
  p.lastFrame = last;
  p.track = track.empty() ? std::vector<PlacementPose>{poseAt(box.x, box.y)} : std::move(track);
  p.mouseEnabled = false;
  return symbol.place(std::move(p));
}

// Keeps the address of `child`, so that symbol must outlive the placement. The track is a single
// pose; callers that animate the clip overwrite it through the returned reference.
Placement& placeClip(Symbol& symbol, std::string name, const Symbol& child, float x, float y,
                     int first, int last, bool button) {
  Placement p;
  p.kind = PlacementKind::Clip;
  p.name = std::move(name);
  p.symbol = &child;
  p.firstFrame = first;
  p.lastFrame = last;
  p.track = {poseAt(x, y)};
  p.mouseChildren = !button;
  p.buttonMode = button;
  p.startPlaying = false;
  return symbol.place(std::move(p));
}

// One pose per frame, so the track's first entry belongs to `first`. fadeStart and fadeEnd are
// frame numbers, not offsets: with 4 and 8, frame 6 is halfway.
std::vector<PlacementPose> fadeTrack(float x, float y, int first, int last, int fadeStart,
                                     int fadeEnd, float from, float to) {
  std::vector<PlacementPose> track;
  // At least 1, so equal fade frames give a jump on the next frame instead of a division by zero.
  const float span = static_cast<float>(std::max(1, fadeEnd - fadeStart));
  for (int f = first; f <= last; ++f) {
    const float t = std::clamp(static_cast<float>(f - fadeStart) / span, 0.0f, 1.0f);
    track.push_back(poseAt(x, y, from + (to - from) * ease(Ease::InOutSine, t)));
  }
  return track;
}

Silhouette& Silhouette::fill(const Path& path) {
  for (Polyline& line : path.flatten(0.2f)) {
    if (line.points.size() < 3) continue;
    // With one winding throughout, overlapping parts add up under the non-zero rule instead of
    // cancelling. It also means that a hole within a path is filled in.
    if (signedArea(line.points) < 0) std::reverse(line.points.begin(), line.points.end());
    line.closed = true;
    contours_.push_back(std::move(line));
  }
  return *this;
}

Silhouette& Silhouette::stroke(const Path& path, const StrokeStyle& style) {
  for (Polyline& piece : strokeOutline(path.flatten(0.2f), style)) {
    if (piece.points.size() < 3) continue;
    if (signedArea(piece.points) < 0) std::reverse(piece.points.begin(), piece.points.end());
    contours_.push_back(std::move(piece));
  }
  return *this;
}

Silhouette& Silhouette::line(std::vector<Vec2> points, float width, float endWidth) {
  StrokeStyle style;
  style.width = width;
  style.endWidth = endWidth;
  return stroke(Path().polygon(points, false), style);
}

// Merges afresh on each call and leaves the contours in place, so more parts can be added
// afterwards.
Path Silhouette::outline() const {
  Path out;
  for (const Polyline& loop : tessellateFill(contours_, FillRule::NonZero, true).boundary)
    if (loop.points.size() >= 3) out.polygon(loop.points, true);
  return out;
}

Path Silhouette::pieces() const {
  Path out;
  for (const Polyline& loop : contours_) out.polygon(loop.points, true);
  return out;
}

void drawPanel(Picture& picture, Rect box, float radius, Color top, Color bottom, Color ink,
               float border) {
  picture.fill(Path().roundedRect(box.x, box.y, box.w, box.h, radius), ink);
  // The inner corner is tightened to follow the outer one: radius 6 with border 2 gives 4.8.
  const float r = std::max(0.0f, radius - border * 0.6f);
  const Rect in = Rect::of(box.x + border, box.y + border, box.w - 2 * border, box.h - 2 * border);
  picture.fill(Path().roundedRect(in.x, in.y, in.w, in.h, r),
               Paint::linear({0, in.y}, {0, in.bottom()}, {{0, top}, {1, bottom}}));
  StrokeStyle light;
  light.width = 1;
  const float y = in.y + 1.2f;
  // Starts and ends a corner radius in, so the light stays off the rounded corners.
  picture.stroke(Path().moveTo(in.x + r, y).lineTo(in.right() - r, y), light,
                 withAlpha(shade(top, 1.25f), 0.7f));
}

void drawButton(Picture& pic, float w, float h, ButtonLook look, float radius) {
  const Color ink = pal::playPlane;
  switch (look) {
    case ButtonLook::Normal:
      pic.fill(Path().roundedRect(1, 3, w, h, radius), withAlpha(pal::night, 0.55f));
      drawPanel(pic, Rect::of(0, 0, w, h), radius, shade(pal::bone, 1.02f), shade(pal::bone, 0.84f),
                ink, 2);
      break;
    // The panel drops by 1 while its shadow rises by 1, and the gradient is darker at the top,
    // which makes the face look pushed in.
    case ButtonLook::Pressed: {
      pic.fill(Path().roundedRect(0, 2, w, h, radius), withAlpha(pal::night, 0.4f));
      drawPanel(pic, Rect::of(0, 1, w, h), radius, shade(pal::bone, 0.68f), shade(pal::bone, 0.78f),
                ink, 2);
      // The sunken top: a shadow under the upper border.
      StrokeStyle shadow;
      shadow.width = 2;
      // The border ends at y = 3, so this 2 px line about y = 4 sits right against it.
      pic.stroke(Path().moveTo(radius, 4).lineTo(w - radius, 4), shadow,
                 withAlpha(shade(pal::bone, 0.4f), 0.5f));
      break;
    }
    // The halo reaches 4 px beyond the box on every side, so this look's picture is larger than w
    // by h.
    case ButtonLook::Over: {
      pic.fill(Path().roundedRect(-4, -4, w + 8, h + 8, radius + 4),
               withAlpha(pal::amber, 0.28f));
      pic.fill(Path().roundedRect(1, 3, w, h, radius), withAlpha(pal::night, 0.55f));
      drawPanel(pic, Rect::of(0, 0, w, h), radius, shade(pal::bone, 1.08f), shade(pal::bone, 0.92f),
                ink, 2);
      StrokeStyle rim;
      rim.width = 2;
      pic.stroke(Path().roundedRect(3, 3, w - 6, h - 6, std::max(1.0f, radius - 3)), rim,
                 pal::amber);
      break;
    }
  }
}

const Mesh* buttonMesh(Library& library, float w, float h, ButtonLook look, float radius) {
  Picture pic;
  drawButton(pic, w, h, look, radius);
  return pic.addTo(library);
}

Color captionColor(ButtonLook look) {
  switch (look) {
    case ButtonLook::Pressed: return shade(pal::playPlane, 1.0f);
    case ButtonLook::Over: return shade(pal::knightRed, 0.8f);
    case ButtonLook::Normal: break;
  }
  return pal::nearHills;
}

// Must match the y offset of the pressed panel in drawButton, or glyph and caption slide against
// the face.
float lookShift(ButtonLook look) { return look == ButtonLook::Pressed ? 1.0f : 0.0f; }

Symbol& defineCaptionButton(Library& library, const std::string& name, float w, float h,
                            const std::string& caption, const Glyph& glyph, float captionSize,
                            int frames) {
  constexpr ButtonLook looks[] = {ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Over};
  // Keeps looks[f - 1] inside the table of three.
  frames = std::clamp(frames, 1, 3);
  Symbol& s = library.define(name, frames);
  for (int f = 1; f <= frames; ++f) {
    const ButtonLook look = looks[f - 1];
    const float dy = lookShift(look);
    Placement face;
    face.mesh = buttonMesh(library, w, h, look);
    face.firstFrame = face.lastFrame = f;
    s.place(std::move(face));
    Picture mark;
    // The face's mesh already holds its own sinking; glyph and caption are drawn apart from it and
    // need dy. `glyph` must hold a function, since calling an empty one throws.
    glyph(mark, 20, h / 2 + dy, captionColor(look));
    Placement icon;
    icon.mesh = mark.addTo(library);
    icon.firstFrame = icon.lastFrame = f;
    s.place(std::move(icon));
    // The line height centres the caption: size 19 in a button 40 high gives 23.75, so its top is
    // at 8.125. The width leaves 5 px free at the right.
    const float line = captionSize * 1.25f;
    placeText(s, "", caption, textStyle(FontFace::Body, captionSize, captionColor(look)),
              Rect::of(31, (h - line) / 2 + dy, w - 36, line), f, f);
    s.addStop(f);
  }
  return s;
}

}  // namespace dusk::art::shell

namespace dusk::art::shell {

std::vector<Path> makerMarkStrokes() {
  std::vector<Path> strokes;
  strokes.push_back(Path().arc(0, 0, 1, -90, 270));
  strokes.push_back(Path().moveTo(-0.66f, -0.46f).cubicTo(-0.4f, -0.12f, 0.4f, -0.12f, 0.66f, -0.46f));
  strokes.push_back(Path().moveTo(0, -0.24f).lineTo(0, 0.62f));
  // The head at the stem's foot; its tip at 0.7 reaches just past the stem's end at 0.62.
  strokes.push_back(Path().moveTo(-0.2f, 0.44f).lineTo(0, 0.7f).lineTo(0.2f, 0.44f));
  return strokes;
}

Path makerMarkDiamond() {
  return Path().polygon({{0, -0.7f}, {0.11f, -0.54f}, {0, -0.38f}, {-0.11f, -0.54f}});
}

// Both circles have radius r and cross at angles of plus and minus theta seen from the first
// centre. For r = 10 and bite = 10, theta is 60 degrees and the tips lie at (5, 8.66) and (5,
// -8.66) before the turn. r must be above zero.
Path crescent(float cx, float cy, float r, float bite, float angle) {
  const float pi = 3.14159265f;
  // Keeps the circles crossing, so acos stays in its domain and neither edge shrinks to nothing.
  const float d = std::clamp(bite, 0.05f * r, 1.95f * r);
  const float theta = std::acos(d / (2 * r));
  const Affine m = Affine::translate(cx, cy) * Affine::rotate(angle);
  std::vector<Vec2> pts;
  const int n = 28;
  for (int i = 0; i <= n; ++i) {  // the outer edge, round the far side
    const float a = theta + (2 * pi - 2 * theta) * static_cast<float>(i) / n;
    pts.push_back(m.apply(Vec2{r * std::cos(a), r * std::sin(a)}));
  }
  // Skips both ends, since the outer edge already holds the two tips.
  for (int i = 1; i < n; ++i) {  // the bitten edge, back again
    const float a = pi + theta - 2 * theta * static_cast<float>(i) / n;
    pts.push_back(m.apply(Vec2{d + r * std::cos(a), r * std::sin(a)}));
  }
  return Path().polygon(pts);
}

}  // namespace dusk::art::shell
