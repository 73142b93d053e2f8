#pragma once
// Small helpers shared by the start-up and menu pictures: text and clip placements, unions of
// shapes into one outline, and the bone-and-ink panels every shell control is made of.

#include <functional>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/picture.h"
#include "art/rig_symbol.h"
#include "platform/symbol.h"

namespace dusk::art::shell {

// The stage the start-up pictures fill.
inline constexpr float kStageW = 800, kStageH = 480;

// A pen for outlines and glyphs: `width` wide, round-capped unless told otherwise.
StrokeStyle pen(float width, LineCap cap = LineCap::Round);

// The scale of a pop over t in 0..1: eased out past full size, then settling back (an overshoot
// of about a tenth).
float popScale(float t);

// A soft disc of light about c: `alpha` at the centre, fading out by radius r.
void glow(Picture& pic, Vec2 c, float r, Color color, float alpha);

// The ink of the shell's panels: outlines, body text and the red of titles.
inline const Color kInk = palette::playPlane;
inline const Color kText = palette::nearHills;
inline const Color kTitleInk = shade(palette::knightRed, 0.85f);

TextStyle textStyle(FontFace face, float size, Color color, TextAlign align = TextAlign::Center);

// A text of `box` size with its top-left corner at (x, y), shown over frames first..last; it
// takes no pointer input, so presses fall through to the clip that carries it.
Placement& placeText(Symbol& symbol, std::string name, std::string text, const TextStyle& style,
                     Rect box, int first, int last, std::vector<PlacementPose> track = {});

// A stopped clip of `child` at (x, y). A button takes presses as a whole (its children do not
// answer) and shows the hand cursor.
Placement& placeClip(Symbol& symbol, std::string name, const Symbol& child, float x, float y,
                     int first, int last, bool button);

// A track that fades from `from` to `to` opacity between two frames of a span that starts at
// `first` and ends at `last`, holding (x, y) throughout.
std::vector<PlacementPose> fadeTrack(float x, float y, int first, int last, int fadeStart,
                                     int fadeEnd, float from, float to);

// Several fills and strokes merged into one outline, so a figure built of parts gets a single
// edge (and a single rim of light) rather than one per part.
class Silhouette {
 public:
  Silhouette& fill(const Path& path);
  Silhouette& stroke(const Path& path, const StrokeStyle& style);
  Silhouette& line(std::vector<Vec2> points, float width, float endWidth = -1);
  Path outline() const;
  // The pieces as they were given, each turned counter-clockwise and not merged: filled with
  // the non-zero rule they cover what the outline does.
  Path pieces() const;

 private:
  std::vector<Polyline> contours_;
};

// A rounded panel: fill from `top` to `bottom` colour, an ink border of width `border` drawn
// inside the box, and a thin light line just under the top edge.
void drawPanel(Picture& picture, Rect box, float radius, Color top, Color bottom, Color ink,
               float border);

// The three looks of a bone push button, in frame order: normal, pressed, pointer over.
enum class ButtonLook { Normal, Pressed, Over };
void drawButton(Picture& picture, float w, float h, ButtonLook look, float radius = 6);
// The button's picture for one look, box at (0, 0, w, h); the pressed look sits 1 px lower.
const Mesh* buttonMesh(Library& library, float w, float h, ButtonLook look, float radius = 6);
// The caption's colour and vertical shift for a look.
Color captionColor(ButtonLook look);
float lookShift(ButtonLook look);

// A small glyph beside a caption, drawn in `ink` about (cx, cy), some 18 px across.
using Glyph = std::function<void(Picture&, float cx, float cy, Color ink)>;
// A push button of three frames (normal, pressed, pointer over, each a stop): the bone look,
// a glyph at the left and a caption beside it; the pressed frame sinks by a pixel. With
// `frames` 2 it has no pointer-over frame (a button of the phones only).
Symbol& defineCaptionButton(Library& library, const std::string& name, float w, float h,
                            const std::string& caption, const Glyph& glyph, float captionSize = 19,
                            int frames = 3);

}  // namespace dusk::art::shell

namespace dusk::art::shell {

// The maker's mark, drawn about the origin with radius 1 (the ring): its strokes in the order a
// hand would draw them — the ring, the bow, the stem — and the diamond above, which is filled.
std::vector<Path> makerMarkStrokes();
Path makerMarkDiamond();
// A crescent moon: a disc of radius r with a disc of the same size, shifted by `bite` along the
// direction `angle` (degrees), taken away.
Path crescent(float cx, float cy, float r, float bite, float angle);

}  // namespace dusk::art::shell
