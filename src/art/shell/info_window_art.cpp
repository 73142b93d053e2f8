/*
 * Builds the pictures and clips of a 400 by 200 window, its three pages and its message area, and
 * stores them in a Library under fixed names. Small painters draw into a Picture, which is added
 * to the library as a mesh and placed on a symbol's frames; larger symbols then look up the
 * smaller ones by name and place them as clips. That lookup sets the order of work: the highlight
 * frame and icons come before their pages, and the pages before the window. The medal painters
 * share one centre point and one set of colours.
 */
#include "art/shell/info_window_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::pen;
using shell::kInk;
using shell::kText;
using shell::kTitleInk;

constexpr float kW = kInfoWindowWidth, kH = kInfoWindowHeight;
constexpr float kTile = 40;           // a trial's tile and a medal's box
// With a 40 unit tile this pitch leaves a gap of 12, enough for a wax seal that overhangs its tile
// by 4.
constexpr float kTrialPitch = 52;     // seven tiles across
// Here the gap is just 2, so the highlight frame, which stands 4 outside its icon, reaches over
// the neighbouring medals.
constexpr float kMedalPitch = 42;     // nine medals across
constexpr float kPageTop = 82;        // the pages sit under the message area
constexpr float kChainTop = -340;     // well above the stage when the window is down
constexpr float kChainInset = 56;


// ---------------------------------------------------------------------------------------------
// The panel and its chains.

void chain(Picture& pic, float x, float top, float bottom) {
  const Color iron = mix(pal::farHills, pal::bone, 0.25f);
  const Color shine = withAlpha(pal::bone, 0.55f);
  // The pitch is less than the height of a link (11.6 for a ring, 12 for a bar), so neighbours
  // overlap and the chain looks joined.
  constexpr float kLink = 9;
  bool face = true;
  for (float y = bottom - kLink / 2; y > top; y -= kLink, face = !face) {
    // Links alternate between a ring seen from the front and a narrow bar seen edge on. The lowest
    // is a ring, whose end at -2.7 overlaps the bracket's ring.
    if (face) {
      // The same ellipse is stroked twice, wide in ink and then narrower in iron, which leaves a
      // thin dark outline on both sides of the metal.
      pic.stroke(Path().ellipse(x, y, 3.3f, 5.8f), pen(2.6f), kInk);
      pic.stroke(Path().ellipse(x, y, 3.3f, 5.8f), pen(1.5f), iron);
      pic.stroke(Path().arc(x, y, 3.0f, 200, 250), pen(0.8f), shine);
    } else {
      pic.fill(Path().roundedRect(x - 1.6f, y - 6, 3.2f, 12, 1.6f), kInk);
      pic.fill(Path().roundedRect(x - 0.8f, y - 5.2f, 1.6f, 10.4f, 0.8f), iron);
    }
  }
}

// A bracket on the panel's top edge that the chain hangs from: a plate with a ring and rivets.
void bracket(Picture& pic, float x) {
  pic.fill(Path().roundedRect(x - 11, -3, 22, 12, 3), kInk);
  pic.fill(Path().roundedRect(x - 9, -1.5f, 18, 9, 2),
           Paint::linear({0, -1.5f}, {0, 7.5f}, {{0, mix(pal::knightGold, pal::bone, 0.2f)},
                                                 {1, shade(pal::knightGold, 0.6f)}}));
  for (float dx : {-5.5f, 5.5f}) pic.fill(Path().circle(x + dx, 3, 1.3f), kInk);
  pic.stroke(Path().circle(x, -5, 3.6f), pen(2.6f), kInk);
  pic.stroke(Path().circle(x, -5, 3.6f), pen(1.4f), mix(pal::farHills, pal::bone, 0.3f));
}

// A rule with a diamond in its middle, fading outwards, drawn in ink on bone.
void divider(Picture& pic, float cx, float y, float half) {
  // Running the gradient from x0 to x1 lets one piece of code serve both sides, since on the left
  // x1 is simply the smaller number. With cx 200 and half 150 the arms cover 192 to 50 and 208 to
  // 350, thinning from 1.6 to 0.4.
  for (float side : {-1.0f, 1.0f}) {
    const float x0 = cx + side * 8, x1 = cx + side * half;
    pic.fill(Path().polygon({{x0, y - 0.8f}, {x1, y - 0.2f}, {x1, y + 0.2f}, {x0, y + 0.8f}}),
             Paint::linear({x0, y}, {x1, y}, {{0, withAlpha(kInk, 0.7f)}, {1, withAlpha(kInk, 0)}}));
  }
  pic.fill(Path().polygon({{cx, y - 4}, {cx + 4, y}, {cx, y + 4}, {cx - 4, y}}), kTitleInk);
}

// Paints from back to front: chains, shadow, panel, ageing, inner rule, and last the brackets,
// which must cover the ends of the chains. The panel's top edge is y = 0, so the chains lie at
// negative y.
const Mesh* windowPicture(Library& lib) {
  Picture pic;
  for (float x : {kChainInset, kW - kChainInset}) chain(pic, x, kChainTop, -4);
  // The shadow is the panel's own shape moved by (2, 5), so it shows along the right and bottom
  // edges.
  pic.fill(Path().roundedRect(2, 5, kW, kH, 12), withAlpha(pal::night, 0.55f));
  shell::drawPanel(pic, Rect::of(0, 0, kW, kH), 12, shade(pal::bone, 1.03f), shade(pal::bone, 0.86f), kInk,
                   3);
  // Age at the edges of the bone, and a fine inner rule with pricked corners.
  pic.fill(Path().roundedRect(3, 3, kW - 6, kH - 6, 10),
           Paint::radial({kW / 2, kH / 2}, kW * 0.62f, kH * 0.75f,
                         {{0.55f, withAlpha(shade(pal::bone, 0.7f), 0)}, {1, withAlpha(shade(pal::bone, 0.62f), 0.45f)}}));
  pic.stroke(Path().roundedRect(9, 9, kW - 18, kH - 18, 7), pen(1), withAlpha(kInk, 0.35f));
  // The diamonds sit on the square corners of the inner rule's box, where the rounded line itself
  // doesn't reach.
  for (Vec2 c : {Vec2{9, 9}, Vec2{kW - 9, 9}, Vec2{9, kH - 9}, Vec2{kW - 9, kH - 9}})
    pic.fill(Path().polygon({{c.x, c.y - 3}, {c.x + 3, c.y}, {c.x, c.y + 3}, {c.x - 3, c.y}}), kTitleInk);
  divider(pic, kW / 2, 76, 150);
  for (float x : {kChainInset, kW - kChainInset}) bracket(pic, x);
  return pic.addTo(lib);
}

// ---------------------------------------------------------------------------------------------
// The trials: dark tiles with a pale emblem each.

void tile(Picture& pic) {
  pic.fill(Path().roundedRect(1, 2, kTile, kTile, 7), withAlpha(pal::night, 0.45f));
  // The full tile is filled with ink and the gradient laid 1.5 inside it, so the border is what
  // remains of the ink.
  pic.fill(Path().roundedRect(0, 0, kTile, kTile, 7), kInk);
  pic.fill(Path().roundedRect(1.5f, 1.5f, kTile - 3, kTile - 3, 5.5f),
           Paint::linear({0, 0}, {0, kTile}, {{0, pal::violet}, {1, pal::nearHills}}));
  pic.stroke(Path().roundedRect(3, 3, kTile - 6, kTile - 6, 4), pen(0.9f), withAlpha(pal::knightGold, 0.7f));
}

const Color kEmblem = pal::bone;

void scorePips(Picture& pic, int count) {
  const float y = 33;
  for (int i = 0; i < count; ++i) {
    // Centres the row for any count: the index is measured from the middle one and spaced by 7.
    // Three pips land at 13, 20 and 27, two at 16.5 and 23.5, and one at 20.
    const float x = kTile / 2 + (static_cast<float>(i) - (count - 1) / 2.0f) * 7;
    pic.fill(Path().polygon({{x, y - 2.6f}, {x + 2.6f, y}, {x, y + 2.6f}, {x - 2.6f, y}}), pal::amber);
  }
}

void leperFalling(Picture& pic) {
  // A ledge on the left, the pale rags of a leper tumbling off it.
  pic.fill(Path().polygon({{5, 19}, {19, 19}, {21, 22}, {19.5f, 27}, {21, 31}, {19, 36}, {5, 36}}),
           mix(pal::farHills, pal::bone, 0.35f));
  pic.stroke(Path().moveTo(5, 19).lineTo(19, 19), pen(1.2f), withAlpha(pal::amber, 0.8f));
  // The figure is drawn upright about its own origin, then turned by 35 degrees and moved to (29,
  // 26). The product applies the rotation first; the other order would swing the figure round the
  // tile's corner.
  pic.setTransform(Affine::translate(29, 26) * Affine::rotate(35));
  pic.fill(Path().polygon({{-3.5f, -3}, {3, -3.5f}, {4.5f, 6}, {-4.5f, 6.5f}}), kEmblem);
  pic.fill(Path().circle(-0.5f, -6, 2.6f), kEmblem);
  pic.stroke(Path().moveTo(-2, 6).lineTo(-3, 10).moveTo(2, 6).lineTo(3.5f, 9.5f), pen(1.3f), kEmblem);
  pic.stroke(Path().moveTo(3, -2).lineTo(7, -5), pen(1.2f), kEmblem);
  // The transform stays on the picture until it is replaced, so it is reset here, or the speed
  // lines below would be turned and moved too.
  pic.setTransform(Affine{});
  // The lines start lower towards the right, at y 6, 7 and 8, and each is 6 long.
  for (float x : {25.0f, 30.0f, 35.0f})
    pic.stroke(Path().moveTo(x, 6 + (x - 25) * 0.2f).lineTo(x, 12 + (x - 25) * 0.2f), pen(1),
               withAlpha(kEmblem, 0.55f));
}

void treeAndStone(Picture& pic) {
  const Color c = kEmblem;
  pic.stroke(Path().moveTo(12, 25).lineTo(12, 7), pen(2.2f, LineCap::Butt), c);
  pic.stroke(Path().moveTo(12, 15).lineTo(7, 9).moveTo(12, 12).lineTo(16.5f, 6.5f).moveTo(12, 19).lineTo(17, 15),
             pen(1.2f), c);
  pic.fill(Path().polygon({{22, 25}, {22.5f, 19.5f}, {26, 16}, {31, 15.5f}, {34.5f, 19}, {35, 25}}),
           mix(pal::farHills, pal::bone, 0.6f));
  pic.stroke(Path().moveTo(27, 16).lineTo(28.5f, 20).lineTo(27.5f, 23), pen(0.8f), withAlpha(kInk, 0.7f));
  pic.stroke(Path().moveTo(5, 25).lineTo(36, 25), pen(1), withAlpha(kEmblem, 0.5f));
}

void birdBelowLance(Picture& pic) {
  // The lance comes down from above; the bird flies under the line of its height.
  pic.stroke(Path().moveTo(20, 2).lineTo(20, 13), pen(2, LineCap::Butt), kEmblem);
  pic.fill(Path().polygon({{16.5f, 12}, {23.5f, 12}, {20, 19.5f}}), pal::deathGlow);
  // Seven dashes at y 23 mark the height that divides the two shapes: the lance's point ends at
  // 19.5 above them, and the bird's wings stay below.
  for (float x = 6; x < 35; x += 4.5f) pic.stroke(Path().moveTo(x, 23).lineTo(x + 2, 23), pen(0.9f), withAlpha(kEmblem, 0.6f));
  // A crow with its wings raised, its beak to the right.
  Path bird;
  bird.moveTo(6, 26).quadTo(13, 22, 18, 30).lineTo(22, 30).quadTo(27, 22, 34, 26).quadTo(27, 26.5f, 23, 34)
      .lineTo(17, 34).quadTo(13, 26.5f, 6, 26).close();
  pic.fill(bird, kEmblem);
  pic.fill(Path().circle(23.5f, 30.5f, 2.4f), kEmblem);
  pic.fill(Path().polygon({{25.5f, 29.5f}, {29.5f, 31}, {25.5f, 32}}), pal::amber);
}

void knightBelowJump(Picture& pic) {
  // A great helm with its red plume, and the dotted arc of a leap over it.
  for (int i = 0; i <= 8; ++i) {
    // Half a sine wave makes the arc. It starts at (5, 22), peaks at (20, 5) when t is 0.5 and
    // comes down at (35, 22).
    const float t = static_cast<float>(i) / 8, x = 5 + 30 * t, y = 22 - 17 * std::sin(t * 3.14159265f);
    // The ninth point is worked out but not drawn, because the arrowhead below takes its place at
    // the landing end.
    if (i < 8) pic.fill(Path().circle(x, y, 1.1f), withAlpha(kEmblem, 0.85f));
  }
  pic.fill(Path().polygon({{35.5f, 23}, {31.5f, 18.5f}, {37, 18}}), kEmblem);
  Path plume;
  plume.moveTo(20, 23).cubicTo(22, 17, 27, 17, 30, 19).cubicTo(26, 20, 24, 22, 22, 25).close();
  pic.fill(plume, pal::crimson);
  pic.fill(Path().moveTo(14, 37).lineTo(14, 27).cubicTo(14, 22, 26, 22, 26, 27).lineTo(26, 37).close(),
           mix(pal::farHills, pal::bone, 0.55f));
  pic.stroke(Path().moveTo(15.5f, 29).lineTo(24.5f, 29), pen(1.4f, LineCap::Butt), kInk);
  pic.stroke(Path().moveTo(20, 31).lineTo(20, 36), pen(0.9f, LineCap::Butt), kInk);
  pic.fill(Path().rect(13, 35.5f, 14, 1.6f), pal::knightGold);
}

// Defines trialIcon1 to trialIcon7, each with a single frame. The first three differ by a number
// and their count of pips, the other four by a painted emblem.
void defineTrialIcons(Library& lib) {
  // Indexed by i - 1, so this is read for icons 1 to 3 alone; a fourth numbered icon would need
  // another entry here.
  const char* const numbers[] = {"1000", "5000", "10000"};
  for (int i = 1; i <= 7; ++i) {
    Symbol& s = lib.define("trialIcon" + std::to_string(i), 1);
    Picture pic;
    tile(pic);
    if (i <= 3) scorePips(pic, i);
    if (i == 4) leperFalling(pic);
    if (i == 5) treeAndStone(pic);
    if (i == 6) birdBelowLance(pic);
    if (i == 7) knightBelowJump(pic);
    placeShape(s, pic.addTo(lib), 1, 1);
    // The five digits of the third number need a smaller face, 13 instead of 15, and a box one
    // unit lower to stay level with the others. The box is 2 wider than the tile on either side.
    if (i <= 3)
      shell::placeText(s, "", numbers[i - 1], shell::textStyle(FontFace::Title, i == 3 ? 13 : 15, kEmblem),
                       Rect::of(-2, i == 3 ? 9 : 8, kTile + 4, 22), 1, 1);
    // The caption's box starts at y 23, in the lower part of the tile; the tree and stone stand on
    // a line at y 25.
    if (i == 5)
      shell::placeText(s, "", "x15", shell::textStyle(FontFace::Body, 14, pal::amber), Rect::of(0, 23, kTile, 18),
                       1, 1);
    s.addStop(1);
  }
}

// A trial still to do: its tile under a veil, sealed in red wax at the corner.
void defineTrialMarker(Library& lib) {
  Symbol& s = lib.define("trialMarker", 1);
  Picture pic;
  pic.fill(Path().roundedRect(1.5f, 1.5f, kTile - 3, kTile - 3, 5.5f), withAlpha(pal::night, 0.5f));
  // The seal is centred at (37, 3), close to the tile's top right corner. With a radius of 7 it
  // reaches x 44 and y -4, outside the tile.
  const Vec2 c{kTile - 3, 3};
  Path wax;
  for (int i = 0; i < 14; ++i) {
    // Alternating radii of 7 and 6.2 give the wax an uneven edge. The number of points must be
    // even, or two long radii would meet where the outline closes.
    const float a = static_cast<float>(i) / 14 * 2 * 3.14159265f, r = (i % 2) ? 6.2f : 7;
    const float x = c.x + r * std::cos(a), y = c.y + r * std::sin(a);
    if (i == 0) wax.moveTo(x, y); else wax.lineTo(x, y);
  }
  wax.close();
  pic.fill(Path().circle(c.x + 0.6f, c.y + 1.2f, 7), withAlpha(pal::night, 0.5f));
  pic.fill(wax, Paint::radial({c.x - 2, c.y - 2}, 9, {{0, shade(pal::crimson, 1.15f)}, {1, shade(pal::knightRed, 0.8f)}}));
  pic.stroke(Path().circle(c.x, c.y, 4), pen(0.9f), withAlpha(shade(pal::knightRed, 0.55f), 0.9f));
  pic.fill(shell::crescent(c.x, c.y, 2.3f, 1.6f, -35), withAlpha(pal::bone, 0.75f));
  placeShape(s, pic.addTo(lib), 1, 1);
  s.addStop(1);
}

// The frame round the icon last pressed; it is moved onto the icon, so it surrounds (0, 0, 40, 40).
void defineHighlight(Library& lib) {
  Symbol& s = lib.define("highlight", 1);
  Picture pic;
  // Three strokes on the same outline build the frame up from a wide faint glow through solid
  // amber to a thin bright core. The order matters, since each later stroke is narrower than the
  // one before.
  pic.stroke(Path().roundedRect(-4, -4, kTile + 8, kTile + 8, 10), pen(7), withAlpha(pal::amber, 0.22f));
  pic.stroke(Path().roundedRect(-4, -4, kTile + 8, kTile + 8, 10), pen(2.4f), pal::amber);
  pic.stroke(Path().roundedRect(-4, -4, kTile + 8, kTile + 8, 10), pen(0.8f), withAlpha(pal::lightning, 0.9f));
  for (Vec2 d : {Vec2{kTile / 2, -4}, Vec2{kTile / 2, kTile + 4}})
    pic.fill(Path().polygon({{d.x, d.y - 3.5f}, {d.x + 3.5f, d.y}, {d.x, d.y + 3.5f}, {d.x - 3.5f, d.y}}), pal::amber);
  placeShape(s, pic.addTo(lib), 1, 1);
  s.addStop(1);
}

// The highlight must already be in the library, and the icons and marker are defined first,
// because the results of find are dereferenced at once.
void defineTrialsPage(Library& lib) {
  defineTrialIcons(lib);
  defineTrialMarker(lib);
  Symbol& s = lib.define("trialsGrouper", 1);
  // Seven tiles have six steps between them, so the row is 6 * 52 + 40 = 352 wide and starts at
  // (400 - 352) / 2 = 24, leaving the same margin at its right end.
  const float x0 = (kW - 6 * kTrialPitch - kTile) / 2, y = 14;
  for (int i = 1; i <= 7; ++i) {
    const float x = x0 + static_cast<float>(i - 1) * kTrialPitch;
    const std::string n = std::to_string(i);
    shell::placeClip(s, "trialIcon" + n, *lib.find("trialIcon" + n), x, y, 1, 1, false);
    // One marker symbol serves all seven tiles. The instance names carry the number, so each seal
    // can be addressed on its own, and it shares its tile's origin so that the veil covers the
    // tile.
    shell::placeClip(s, "trialMarker" + n, *lib.find("trialMarker"), x, y, 1, 1, false);
  }
  // It starts on the first icon. A tile's clip and the frame use the same origin, so moving the
  // frame to an icon's x and y surrounds that icon.
  shell::placeClip(s, "trialsHighlight", *lib.find("highlight"), x0, y, 1, 1, false);
  shell::placeText(s, "", "a red seal: not yet met since the game began",
                   shell::textStyle(FontFace::Body, 16, withAlpha(kText, 0.85f)), Rect::of(20, 70, kW - 40, 22), 1, 1);
  s.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// The medals: discs on ribbons, dim until won, then gold.

struct MedalLook {
  Color disc, rim, ribbon, emblem, cut;  // `cut` shows through the emblem
};

// For a medal not yet won, the cut colour is the disc's own colour, so details drawn with it look
// like holes through the emblem. A won medal uses a brighter gold there instead.
MedalLook medalLook(bool won) {
  if (won)
    return {pal::knightGold, shade(pal::knightGold, 0.55f), pal::crimson, shade(pal::knightGold, 0.28f),
            mix(pal::knightGold, pal::lightning, 0.4f)};
  const Color dim = mix(pal::farHills, pal::bone, 0.35f);
  return {dim, shade(dim, 0.7f), mix(pal::farHills, pal::bone, 0.2f), withAlpha(shade(dim, 0.62f), 0.8f), dim};
}

// The centre sits above the middle of the 40 unit box to leave room for the ribbon: the disc spans
// y 0.5 to 30.5 and the tails end at 38.5.
const Vec2 kMedalCentre{kTile / 2, 15.5f};

void medalBase(Picture& pic, const MedalLook& look, bool won) {
  const Vec2 c = kMedalCentre;
  // The tails are painted before the disc, which hides their upper ends. Each leans outwards by 2
  // and has a notch at c.y + 20; the right one is darker, so the pair reads as two.
  for (float side : {-1.0f, 1.0f}) {
    const float x = c.x + side * 5;
    pic.fill(Path().polygon({{x - 4, c.y + 6}, {x + 4, c.y + 6}, {x + 4 + side * 2, c.y + 23}, {x + side * 1, c.y + 20},
                             {x - 4 + side * 2, c.y + 23}}),
             side < 0 ? look.ribbon : shade(look.ribbon, 0.82f));
  }
  pic.fill(Path().circle(c.x + 0.5f, c.y + 1.5f, 15), withAlpha(pal::night, won ? 0.4f : 0.25f));
  // Circles of 15, 13.6 and 11.8 stacked on each other leave a dark outline and then a rim 1.8
  // wide around the face.
  pic.fill(Path().circle(c.x, c.y, 15), kInk);
  pic.fill(Path().circle(c.x, c.y, 13.6f), look.rim);
  pic.fill(Path().circle(c.x, c.y, 11.8f),
           won ? Paint::radial({c.x - 4, c.y - 5}, 16, {{0, mix(look.disc, pal::lightning, 0.55f)}, {1, shade(look.disc, 0.85f)}})
               : Paint::solid(look.disc));
  // A radius of 12.7 runs along the middle of the rim, halfway between 11.8 and 13.6.
  if (won) pic.stroke(Path().arc(c.x, c.y, 12.7f, 200, 290), pen(0.9f), withAlpha(pal::lightning, 0.85f));
}

// This painter needs the won flag besides the colours, because a won medal has a night-dark face
// with glowing eyes, which are not among the look's colours.
void hoodEmblem(Picture& pic, const MedalLook& l, bool won) {
  const Vec2 c = kMedalCentre;
  Path hood;
  hood.moveTo(c.x, c.y - 9).cubicTo(c.x + 6, c.y - 8, c.x + 8, c.y, c.x + 8, c.y + 9)
      .lineTo(c.x - 8, c.y + 9).cubicTo(c.x - 8, c.y, c.x - 6, c.y - 8, c.x, c.y - 9).close();
  pic.fill(hood, l.emblem);
  pic.fill(Path().ellipse(c.x, c.y + 1.5f, 4.2f, 5.2f), won ? pal::night : shade(l.disc, 0.5f));
  for (float dx : {-1.8f, 1.8f}) pic.fill(Path().circle(c.x + dx, c.y + 0.5f, 0.9f), won ? pal::deathGlow : l.cut);
}

void dieEmblem(Picture& pic, const MedalLook& l) {
  const Vec2 c = kMedalCentre;
  // The die is drawn around its own origin so that the 14 degree tilt turns the square and its
  // five pips together.
  pic.setTransform(Affine::translate(c.x, c.y) * Affine::rotate(14));
  pic.fill(Path().roundedRect(-6.5f, -6.5f, 13, 13, 2.5f), l.emblem);
  for (Vec2 d : {Vec2{-3.2f, -3.2f}, Vec2{3.2f, -3.2f}, Vec2{0, 0}, Vec2{-3.2f, 3.2f}, Vec2{3.2f, 3.2f}})
    pic.fill(Path().circle(d.x, d.y, 1.2f), l.cut);
  pic.setTransform(Affine{});
}

void makerEmblem(Picture& pic, const MedalLook& l) {
  // The mark's paths are tiny and are enlarged eight times, so the pen width is given in the
  // mark's units: 0.2 comes out as 1.6.
  pic.setTransform(Affine::translate(kMedalCentre.x, kMedalCentre.y) * Affine::scale(8, 8));
  for (const Path& stroke : shell::makerMarkStrokes()) pic.stroke(stroke, pen(0.2f), l.emblem);
  pic.fill(shell::makerMarkDiamond(), l.emblem);
  pic.setTransform(Affine{});
}

void scytheEmblem(Picture& pic, const MedalLook& l) {
  const Vec2 c = kMedalCentre;
  pic.stroke(Path().moveTo(c.x - 4, c.y + 9).quadTo(c.x + 1, c.y, c.x + 3.5f, c.y - 8), pen(1.8f), l.emblem);
  Path blade;
  blade.moveTo(c.x + 3.5f, c.y - 8.5f).cubicTo(c.x - 2, c.y - 11, c.x - 8, c.y - 8, c.x - 9.5f, c.y - 2)
      .cubicTo(c.x - 6, c.y - 6, c.x - 1.5f, c.y - 7, c.x + 3.5f, c.y - 5.5f).close();
  pic.fill(blade, l.emblem);
  pic.stroke(Path().moveTo(c.x - 1, c.y + 4).lineTo(c.x + 2, c.y + 5), pen(1.4f), l.emblem);
}

// The overlapping pieces are separate fills. On a medal not won the emblem colour is partly
// transparent, so the overlaps come out slightly stronger.
void plagueEmblem(Picture& pic, const MedalLook& l) {
  // The plague doctor's beaked mask under a brimmed hat, seen from the side.
  const Vec2 c = kMedalCentre;
  pic.fill(Path().circle(c.x - 3, c.y + 1, 5.5f), l.emblem);
  pic.fill(Path().moveTo(c.x, c.y - 2).quadTo(c.x + 7, c.y + 1, c.x + 10, c.y + 8).quadTo(c.x + 4, c.y + 5, c.x - 1, c.y + 5)
               .close(),
           l.emblem);
  pic.fill(Path().roundedRect(c.x - 10, c.y - 5.5f, 15, 2.2f, 1), l.emblem);
  pic.fill(Path().roundedRect(c.x - 6.5f, c.y - 10.5f, 8, 5.5f, 1.2f), l.emblem);
  pic.fill(Path().circle(c.x - 0.5f, c.y, 1.6f), l.cut);
}

void shieldEmblem(Picture& pic, const MedalLook& l) {
  const Vec2 c = kMedalCentre;
  Path shield;
  shield.moveTo(c.x - 7.5f, c.y - 8).lineTo(c.x + 7.5f, c.y - 8).cubicTo(c.x + 7.5f, c.y + 2, c.x + 4, c.y + 6, c.x, c.y + 9)
      .cubicTo(c.x - 4, c.y + 6, c.x - 7.5f, c.y + 2, c.x - 7.5f, c.y - 8).close();
  pic.fill(shield, l.emblem);
  // The final false leaves the zigzag open, so it is stroked as a crack from the top edge to the
  // shield's point and not closed back to its start.
  pic.stroke(Path().polygon({{c.x + 1.5f, c.y - 8}, {c.x - 2, c.y - 3}, {c.x + 2.2f, c.y + 0.5f}, {c.x - 1.5f, c.y + 5},
                             {c.x, c.y + 9}},
                            false),
             pen(1.5f), l.cut);
}

// Every offset from (cx, cy), every size and the pen width are multiplied by s, so the skull keeps
// its proportions at whatever scale is asked for.
void skull(Picture& pic, float cx, float cy, float s, const MedalLook& l) {
  pic.fill(Path().circle(cx, cy, 3.8f * s), l.emblem);
  pic.fill(Path().roundedRect(cx - 2.4f * s, cy + 1.5f * s, 4.8f * s, 3.6f * s, 1 * s), l.emblem);
  for (float dx : {-1.5f, 1.5f}) pic.fill(Path().circle(cx + dx * s, cy + 0.4f * s, 1.15f * s), l.cut);
  pic.stroke(Path().moveTo(cx - 0.9f * s, cy + 4.4f * s).lineTo(cx - 0.9f * s, cy + 5 * s)
                 .moveTo(cx + 0.9f * s, cy + 4.4f * s).lineTo(cx + 0.9f * s, cy + 5 * s),
             pen(0.6f * s, LineCap::Butt), l.cut);
}

void hourglassEmblem(Picture& pic, const MedalLook& l) {
  const Vec2 c = kMedalCentre;
  pic.fill(Path().roundedRect(c.x - 6.5f, c.y - 9.5f, 13, 2.4f, 1), l.emblem);
  pic.fill(Path().roundedRect(c.x - 6.5f, c.y + 7.1f, 13, 2.4f, 1), l.emblem);
  Path glass;
  glass.moveTo(c.x - 5, c.y - 7).lineTo(c.x + 5, c.y - 7).quadTo(c.x + 4.5f, c.y - 2, c.x + 0.8f, c.y)
      .quadTo(c.x + 4.5f, c.y + 2, c.x + 5, c.y + 7).lineTo(c.x - 5, c.y + 7).quadTo(c.x - 4.5f, c.y + 2, c.x - 0.8f, c.y)
      .quadTo(c.x - 4.5f, c.y - 2, c.x - 5, c.y - 7).close();
  pic.stroke(glass, pen(1.3f), l.emblem);
  // Sand in the upper half narrows to the neck, a thin stroke falls through it, and a heap stands
  // below. The neck is 1.6 wide, so the stream of 0.7 fits within it.
  pic.fill(Path().polygon({{c.x - 3, c.y - 4.5f}, {c.x + 3, c.y - 4.5f}, {c.x, c.y - 0.8f}}), l.emblem);
  pic.fill(Path().polygon({{c.x, c.y + 3}, {c.x + 3.8f, c.y + 6.5f}, {c.x - 3.8f, c.y + 6.5f}}), l.emblem);
  pic.stroke(Path().moveTo(c.x, c.y).lineTo(c.x, c.y + 3), pen(0.7f), l.emblem);
}

// Medal 9 is handled by the default case, which would also catch a number outside 1 to 9. The
// emblem goes on top of what medalBase has painted, so that call must come first.
void medalEmblem(Picture& pic, int medal, const MedalLook& l, bool won) {
  const Vec2 c = kMedalCentre;
  switch (medal) {
    case 1: hoodEmblem(pic, l, won); break;
    case 2: if (won) dieEmblem(pic, l); break;  // the secret one shows a question until won
    case 3: makerEmblem(pic, l); break;
    case 4: scytheEmblem(pic, l); break;
    case 5: plagueEmblem(pic, l); break;
    case 6: shieldEmblem(pic, l); break;
    case 7:
      // At scale 1.05 each head has a radius of about 4. With the centres 9.2 apart, a gap of
      // about 1.2 stays between them.
      skull(pic, c.x - 4.6f, c.y - 1, 1.05f, l);
      skull(pic, c.x + 4.6f, c.y - 1, 1.05f, l);
      break;
    case 8:
      // Three skulls need the smaller scale. The upper one is 5 higher than the outer pair, so its
      // jaw drops between them without touching.
      skull(pic, c.x - 6, c.y + 1, 0.85f, l);
      skull(pic, c.x + 6, c.y + 1, 0.85f, l);
      skull(pic, c.x, c.y - 4, 0.85f, l);
      break;
    default: hourglassEmblem(pic, l); break;
  }
}

// Medal n: frame 1 not won, frame 2 won.
void defineMedals(Library& lib) {
  for (int i = 1; i <= 9; ++i) {
    Symbol& s = lib.define("achieve" + std::to_string(i), 2);
    // Each state is painted into its own picture and placed on just its frame. A stop on both
    // frames keeps the medal in the state it was sent to.
    for (int f = 1; f <= 2; ++f) {
      const bool won = f == 2;
      const MedalLook look = medalLook(won);
      Picture pic;
      medalBase(pic, look, won);
      medalEmblem(pic, i, look, won);
      placeShape(s, pic.addTo(lib), f, f);
      s.addStop(f);
    }
    // The question mark exists on frame 1 alone, so going to frame 2 replaces it with the die. It
    // takes the dim emblem colour to match the other medals not won.
    if (i == 2)
      shell::placeText(s, "", "?", shell::textStyle(FontFace::Title, 19, medalLook(false).emblem),
                       Rect::of(0, kMedalCentre.y - 12.5f, kTile, 24), 1, 1);
  }
}

// Handed to the caption button as its painter, which supplies the centre and ink. The slash is
// crimson whatever the ink is.
void resetGlyph(Picture& pic, float cx, float cy, Color ink) {
  // A medal with a stroke of undoing across it.
  pic.stroke(Path().circle(cx, cy + 1, 6), pen(1.8f), ink);
  pic.fill(Path().polygon({{cx - 4, cy - 9}, {cx - 1, cy - 9}, {cx, cy - 5}, {cx - 3, cy - 5}}), ink);
  pic.fill(Path().polygon({{cx + 4, cy - 9}, {cx + 1, cy - 9}, {cx, cy - 5}, {cx + 3, cy - 5}}), ink);
  pic.stroke(Path().moveTo(cx - 7, cy + 8).lineTo(cx + 7, cy - 6), pen(2.2f), pal::crimson);
}

void defineMedalsPage(Library& lib) {
  defineMedals(lib);
  shell::defineCaptionButton(lib, "resetAchievements", 110, 36, "Reset", resetGlyph, 18);
  Symbol& medals = lib.define("medalsGrouper", 1);
  // Nine medals make a row of 8 * 42 + 40 = 376, so it starts at x 12 and ends at 388.
  const float x0 = (kW - 8 * kMedalPitch - kTile) / 2, y = 10;
  for (int i = 1; i <= 9; ++i) {
    const std::string n = std::to_string(i);
    shell::placeClip(medals, "achieve" + n, *lib.find("achieve" + n), x0 + static_cast<float>(i - 1) * kMedalPitch,
                     y, 1, 1, false);
  }
  shell::placeClip(medals, "achievesHighlight", *lib.find("highlight"), x0, y, 1, 1, false);
  // The button is 110 wide, so it starts at x 145. This width repeats the one given when the
  // button was defined, and the two must change together to keep it centred.
  shell::placeClip(medals, "resetAchievements", *lib.find("resetAchievements"), (kW - 110) / 2, 62, 1, 1, true);
  medals.addStop(1);
  Symbol& page = lib.define("playTipsWindow", 1);
  // The reference to medals is used after another define call, so this relies on the library
  // leaving earlier symbols where they are. The group sits at the page's origin, so both share the
  // same coordinates.
  shell::placeClip(page, "medalsGrouper", medals, 0, 0, 1, 1, false);
  page.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// The credits, and the message area.

void defineCreditsPage(Library& lib) {
  // The size is tied to the window: placed at x 10 and y 85, the page has equal side margins and
  // ends at y 187, just above the strip at 188.
  constexpr float kCw = 380, kCh = 102;
  Symbol& s = lib.define("creditsWindow", 1);
  Picture pic;
  pic.fill(Path().roundedRect(0, 0, kCw, kCh, 8), withAlpha(shade(pal::bone, 0.8f), 0.35f));
  pic.stroke(Path().roundedRect(0.5f, 0.5f, kCw - 1, kCh - 1, 7.5f), pen(1), withAlpha(kInk, 0.3f));
  const Vec2 mark{50, kCh / 2};
  pic.fill(Path().circle(mark.x, mark.y, 30),
           Paint::radial(mark, 30, {{0, withAlpha(pal::amber, 0.35f)}, {1, withAlpha(pal::amber, 0)}}));
  // The same mark as on the third medal, here 21 times its own size, with a pen of 0.12 that comes
  // out about 2.5 wide.
  pic.setTransform(Affine::translate(mark.x, mark.y) * Affine::scale(21, 21));
  for (const Path& stroke : shell::makerMarkStrokes()) pic.stroke(stroke, pen(0.12f), kTitleInk);
  pic.fill(shell::makerMarkDiamond(), kInk);
  pic.setTransform(Affine{});
  placeShape(s, pic.addTo(lib), 1, 1);
  // The text column begins to the right of the mark's glow, which ends at x 80, and keeps 10 free
  // at the right edge, so it is 274 wide.
  const float x = 96, w = kCw - x - 10;
  shell::placeText(s, "", "Dusklope", shell::textStyle(FontFace::Title, 26, kTitleInk, TextAlign::Left),
                   Rect::of(x, 10, w, 32), 1, 1);
  shell::placeText(s, "", "a game by tarnel", shell::textStyle(FontFace::Body, 17, kText, TextAlign::Left),
                   Rect::of(x, 44, w, 22), 1, 1);
  shell::placeText(s, "", "every picture and sound of it made in code",
                   shell::textStyle(FontFace::Body, 15, withAlpha(kText, 0.85f), TextAlign::Left),
                   Rect::of(x, 68, w, 18), 1, 1);
  s.addStop(1);
}

void defineMessageArea(Library& lib) {
  Symbol& s = lib.define("trialsMessage", 1);
  // The two fields carry names, unlike the fixed captions elsewhere, so they can be addressed one
  // by one. At 360 wide and 68 high in total, they end at y 80 in the window, above the pages at
  // 82.
  shell::placeText(s, "trialTextMsgTitle", "", shell::textStyle(FontFace::Title, 24, kTitleInk),
                   Rect::of(0, 0, kW - 40, 32), 1, 1);
  shell::placeText(s, "trialTextMsg", "", shell::textStyle(FontFace::Body, 18, kText), Rect::of(0, 32, kW - 40, 36),
                   1, 1);
  s.addStop(1);
}

void defineWindow(Library& lib) {
  Symbol& strip = lib.define("trialMouseUnblock", 1);
  Picture none;
  // The fill has zero alpha, so the strip shows nothing but still has a shape 400 wide and 10
  // high.
  none.fill(Path().rect(0, 0, kW, 10), withAlpha(pal::bone, 0));
  placeShape(strip, none.addTo(lib), 1, 1);
  strip.addStop(1);

  Symbol& s = lib.define("trials", 1);
  placeShape(s, windowPicture(lib), 1, 1);
  shell::placeClip(s, "trialsGrouper", *lib.find("trialsGrouper"), 0, kPageTop, 1, 1, false);
  // The three pages occupy the same area, so this one and the credits start hidden and the trials
  // are what the window first shows. Whatever switches pages must hide one as it shows another.
  shell::placeClip(s, "playTipsWindow", *lib.find("playTipsWindow"), 0, kPageTop, 1, 1, false).visible = false;
  shell::placeClip(s, "creditsWindow", *lib.find("creditsWindow"), 10, kPageTop + 3, 1, 1, false).visible = false;
  shell::placeClip(s, "trialsMessage", *lib.find("trialsMessage"), 20, 12, 1, 1, false);
  // The strip covers y 188 to 198 across the full width and is placed after the pages and the
  // message.
  shell::placeClip(s, "trialMouseUnblock", strip, 0, kH - 12, 1, 1, false);
  s.addStop(1);
}

}  // namespace

void buildInfoWindowArt(Library& library) {
  // Comes first because both the trials page and the medals page place this frame.
  defineHighlight(library);
  defineTrialsPage(library);
  defineMedalsPage(library);
  defineCreditsPage(library);
  defineMessageArea(library);
  defineWindow(library);
  // Called once the trial icons and medals are in the library, since the ribbon shows the window's
  // icons.
  buildFeatRibbonArt(library);
}

}  // namespace dusk::art
