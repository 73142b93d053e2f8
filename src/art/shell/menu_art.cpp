/*
 * Each helper below paints vector paths into a Picture, turns it into a shape with addTo and
 * places that shape on a frame range of a symbol defined in the Library by name. Captions are
 * added to the symbol as separate texts. The controls with several looks repeat this once per
 * frame, drawing the same parts with different colours and offsets, and put a stop on each frame.
 * Push button icons are drawn about a centre they are given, while the toggle icons use fixed
 * coordinates that fit the toggle's 44-pixel square.
 */
#include "art/shell/menu_art.h"

#include <cmath>
#include <functional>
#include <string>

#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::pen;
using shell::ButtonLook;

// Indexed by frame number minus one, so the order fixes what each frame shows: 1 normal, 2
// pressed, 3 pointer over. The toggles number their frames differently and do not use this table.
constexpr ButtonLook kLooks[] = {ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Over};

// Small glyphs beside the captions, drawn in `ink` about (cx, cy), some 18 px across.
using Icon = std::function<void(Picture&, float cx, float cy, Color ink)>;

// The arc covers 290 degrees and leaves a gap of 70 for the arrow head, which sits at the arc's
// starting end.
void retryIcon(Picture& pic, float cx, float cy, Color ink) {
  pic.stroke(Path().arc(cx, cy, 6.5f, -40, 250), pen(2.2f), ink);
  // The arc takes degrees but cos and sin take radians. With y growing downwards, -40 degrees is
  // up and to the right, so the head lies near (cx + 5, cy - 4.2). Change this angle together with
  // the arc's start.
  const float a = -40 * 3.14159265f / 180;
  const Vec2 tip{cx + 6.5f * std::cos(a), cy + 6.5f * std::sin(a)};
  pic.fill(Path().polygon({{tip.x - 5, tip.y - 3}, {tip.x + 3.5f, tip.y - 4.5f}, {tip.x + 1, tip.y + 4}}), ink);
}

void mapIcon(Picture& pic, float cx, float cy, Color ink) {
  // A folded map of three panels, a path dotted across it.
  const float x = cx - 9, y = cy - 7;
  // The whole outline is filled with ink first; the three panels laid over it are inset, and the
  // ink left showing becomes the border and the folds. The edge steps by 1.5 at every fold to give
  // the zigzag.
  pic.fill(Path().polygon({{x, y + 1.5f}, {x + 6, y}, {x + 12, y + 1.5f}, {x + 18, y}, {x + 18, y + 13},
                           {x + 12, y + 14.5f}, {x + 6, y + 13}, {x, y + 14.5f}}),
           ink);
  const Color paper = shade(pal::bone, 0.95f);
  pic.fill(Path().polygon({{x + 1.5f, y + 2.6f}, {x + 5.5f, y + 1.6f}, {x + 5.5f, y + 11.8f}, {x + 1.5f, y + 12.8f}}),
           paper);
  pic.fill(Path().polygon({{x + 6.5f, y + 1.6f}, {x + 11.5f, y + 2.8f}, {x + 11.5f, y + 13}, {x + 6.5f, y + 11.8f}}),
           shade(paper, 0.85f));
  pic.fill(Path().polygon({{x + 12.5f, y + 2.8f}, {x + 16.5f, y + 1.6f}, {x + 16.5f, y + 11.8f}, {x + 12.5f, y + 13}}),
           paper);
  // One dot falls on the first panel and two on the middle one, leading to the cross on the third.
  for (Vec2 d : {Vec2{x + 3.5f, y + 10}, Vec2{x + 7, y + 7.5f}, Vec2{x + 10.5f, y + 8.5f}})
    pic.fill(Path().circle(d.x, d.y, 0.9f), pal::crimson);
  StrokeStyle cross = pen(1.3f);
  pic.stroke(Path().moveTo(x + 13, y + 4).lineTo(x + 16, y + 7).moveTo(x + 16, y + 4).lineTo(x + 13, y + 7), cross,
             pal::crimson);
}

void shardIcon(Picture& pic, float cx, float cy, Color ink) {
  // A lifeless shard: a split crystal with a glint.
  pic.fill(Path().polygon({{cx - 1, cy - 9}, {cx + 5.5f, cy - 2}, {cx + 2, cy + 9}, {cx - 5.5f, cy + 1}}), ink);
  // The glint keeps its own colour whatever `ink` is, so only the crystal and its chip follow the
  // button's look.
  pic.fill(Path().polygon({{cx - 0.6f, cy - 6}, {cx + 3.4f, cy - 1.6f}, {cx + 0.6f, cy + 1}}),
           withAlpha(pal::deathGlow, 0.9f));
  pic.fill(Path().polygon({{cx + 7, cy - 9}, {cx + 9.5f, cy - 5}, {cx + 7.5f, cy - 2.5f}, {cx + 5.5f, cy - 6}}), ink);
}

void trialIcon(Picture& pic, float cx, float cy, Color ink) {
  // Two crossed lances.
  StrokeStyle shaft = pen(2, LineCap::Butt);
  // The sign mirrors x about cx: 1 gives the lance rising to the right, -1 the one rising to the
  // left.
  for (float s : {-1.0f, 1.0f}) {
    pic.stroke(Path().moveTo(cx - 8 * s, cy + 8).lineTo(cx + 5 * s, cy - 5), shaft, ink);
    pic.fill(Path().polygon({{cx + 4 * s, cy - 7.5f}, {cx + 9 * s, cy - 9}, {cx + 7.5f * s, cy - 4}}), ink);
  }
}

void medalIcon(Picture& pic, float cx, float cy, Color ink) {
  // The ribbons go down before the disc, whose top edge then covers their lower ends. `ink`
  // colours only the disc's rim, 2 pixels wide between the radii 6.5 and 4.5.
  pic.fill(Path().polygon({{cx - 5, cy - 10}, {cx - 1, cy - 10}, {cx + 1.5f, cy - 3}, {cx - 2.5f, cy - 3}}),
           pal::knightRed);
  pic.fill(Path().polygon({{cx + 5, cy - 10}, {cx + 1, cy - 10}, {cx - 1.5f, cy - 3}, {cx + 2.5f, cy - 3}}),
           shade(pal::knightRed, 0.8f));
  pic.fill(Path().circle(cx, cy + 3, 6.5f), ink);
  pic.fill(Path().circle(cx, cy + 3, 4.5f), pal::knightGold);
  pic.fill(Path().circle(cx - 1, cy + 2, 1.6f), withAlpha(pal::lightning, 0.9f));
}

void quillIcon(Picture& pic, float cx, float cy, Color ink) {
  Path feather;
  feather.moveTo(cx + 8, cy - 10)
      .cubicTo(cx + 2, cy - 8, cx - 4, cy - 1, cx - 6, cy + 6)
      .cubicTo(cx - 1, cy + 3, cx + 6, cy - 3, cx + 8, cy - 10)
      .close();
  pic.fill(feather, ink);
  // The shaft starts at the feather's lower point, (cx - 6, cy + 6), so the two must move
  // together.
  pic.stroke(Path().moveTo(cx - 6, cy + 6).lineTo(cx - 8, cy + 10), pen(1.4f), ink);
  pic.stroke(Path().moveTo(cx + 6.5f, cy - 8.5f).lineTo(cx - 4.5f, cy + 4.5f), pen(0.8f),
             withAlpha(pal::bone, 0.7f));
}

// A push button of three frames with an icon and a caption; the pressed frame sinks by a pixel.
void defineButton(Library& lib, const std::string& name, float w, float h, const std::string& caption,
                  const Icon& icon) {
  Symbol& s = lib.define(name, 3);
  for (int f = 1; f <= 3; ++f) {
    const ButtonLook look = kLooks[f - 1];
    // The icon and caption are placed apart from the plate, so both need this shift added, or they
    // would stay put while the plate sinks.
    const float dy = shell::lookShift(look);
    placeShape(s, shell::buttonMesh(lib, w, h, look), f, f);
    Picture glyph;
    icon(glyph, 21, h / 2 + dy, shell::captionColor(look));
    placeShape(s, glyph.addTo(lib), f, f);
    // The caption's box starts at 32, clear of the icon centred on 21, and ends 6 short of the
    // right edge: for a width of 110 it runs from 32 to 104.
    shell::placeText(s, "", caption, shell::textStyle(FontFace::Body, 19, shell::captionColor(look)),
                     Rect::of(32, h / 2 - 11 + dy, w - 38, 24), f, f);
    // A stop on every frame makes the button hold its look until it is sent to another frame.
    s.addStop(f);
  }
}

void speakerIcon(Picture& pic, Color ink, bool sounding) {
  pic.fill(Path().roundedRect(9, 17, 7, 10, 1.5f), ink);
  pic.fill(Path().polygon({{14, 17}, {23, 10}, {23, 34}, {14, 27}}), ink);
  // A silent speaker is the body and cone alone; the two sound waves, centred on the cone's mouth
  // at (23, 22), are left out.
  if (!sounding) return;
  pic.stroke(Path().arc(23, 22, 6, -48, 48), pen(2.2f), ink);
  pic.stroke(Path().arc(23, 22, 11, -50, 50), pen(2.2f), ink);
}

void noteIcon(Picture& pic, Color ink, bool sounding) {
  pic.setTransform(Affine::translate(15, 31) * Affine::rotate(-22));
  pic.fill(Path().ellipse(0, 0, 5, 3.6f), ink);
  pic.setTransform(Affine::translate(29, 28) * Affine::rotate(-22));
  pic.fill(Path().ellipse(0, 0, 5, 3.6f), ink);
  // The transform stays in force until it is replaced, so it is reset here; otherwise the stems
  // and beam would be tilted and moved with the second note head.
  pic.setTransform(Affine{});
  pic.stroke(Path().moveTo(19.2f, 30).lineTo(19.2f, 12), pen(2, LineCap::Butt), ink);
  pic.stroke(Path().moveTo(33.2f, 27).lineTo(33.2f, 9), pen(2, LineCap::Butt), ink);
  // The beam's ends match the outer edges of the stems: 19.2 - 1 = 18.2 on the left and 33.2 + 1 =
  // 34.2 on the right. Its slope covers both stem tops, at 12 and 9.
  pic.fill(Path().polygon({{18.2f, 11}, {34.2f, 7}, {34.2f, 12}, {18.2f, 16}}), ink);
  if (sounding) {
    pic.fill(Path().circle(38, 15, 1.3f), ink);
    pic.fill(Path().circle(10, 19, 1.1f), ink);
  }
}

// A toggle: frame 1 on, 2 off (greyed, struck through), 3 pointer over (from on).
void defineToggle(Library& lib, const std::string& name, void (*icon)(Picture&, Color, bool)) {
  constexpr float kSide = 44;
  Symbol& s = lib.define(name, 3);
  for (int f = 1; f <= 3; ++f) {
    const bool off = f == 2;
    // Only the sounding state has a pointer-over look; frame 2 is the sole picture of the off
    // state.
    const ButtonLook look = f == 3 ? ButtonLook::Over : ButtonLook::Normal;
    Picture pic;
    if (off) {
      pic.fill(Path().roundedRect(1, 3, kSide, kSide, 8), withAlpha(pal::night, 0.45f));
      shell::drawPanel(pic, Rect::of(0, 0, kSide, kSide), 8, shade(pal::bone, 0.62f), shade(pal::bone, 0.52f),
                       pal::playPlane, 2);
      icon(pic, withAlpha(pal::nearHills, 0.5f), false);
      StrokeStyle strike = pen(5);
      // The same line is stroked twice, 5 wide in the dark colour and then 3 wide in crimson,
      // which leaves a dark edge of 1 pixel on either side.
      pic.stroke(Path().moveTo(9, 36).lineTo(35, 8), strike, pal::playPlane);
      pic.stroke(Path().moveTo(9, 36).lineTo(35, 8), pen(3), pal::crimson);
    } else {
      shell::drawButton(pic, kSide, kSide, look, 8);
      icon(pic, shell::captionColor(look), true);
    }
    placeShape(s, pic.addTo(lib), f, f);
    s.addStop(f);
  }
}

void defineBeginControl(Library& lib) {
  constexpr float kW = 180, kH = 50;
  // The plate with its three looks is a symbol of its own, finished first so that the single-frame
  // outer symbol can hold it as a clip.
  Symbol& state = lib.define("playButtonState", 3);
  for (int f = 1; f <= 3; ++f) {
    const ButtonLook look = kLooks[f - 1];
    const float dy = shell::lookShift(look);
    Picture pic;
    shell::drawButton(pic, kW, kH, look, 8);
    // Lance heads either side of the word, pointing at it.
    const Color ink = shell::captionColor(look);
    for (float s : {-1.0f, 1.0f}) {
      // `s` mirrors the lance about the middle, 90. On the left x is 28, the shaft runs from 12 to
      // 28 and the point reaches 37; on the right x is 152 and the point reaches 143, so both aim
      // inwards.
      const float x = kW / 2 + s * 62;
      pic.stroke(Path().moveTo(x + s * 16, kH / 2 + dy).lineTo(x, kH / 2 + dy), pen(1.6f), ink);
      pic.fill(Path().polygon({{x, kH / 2 - 4 + dy}, {x - s * 9, kH / 2 + dy}, {x, kH / 2 + 4 + dy}}), ink);
    }
    placeShape(state, pic.addTo(lib), f, f);
    shell::placeText(state, "", "Begin", shell::textStyle(FontFace::Title, 30, ink),
                     Rect::of(0, 4 + dy, kW, 42), f, f);
    state.addStop(f);
  }
  Symbol& begin = lib.define("howToBeginGame", 1);
  shell::placeClip(begin, "playButtonState", state, 0, 0, 1, 1, false);
  // This text has a name, unlike the fixed captions, and starts as "outskirts". It belongs to the
  // outer symbol, below the 50-pixel plate, so it does not sink when the plate is pressed.
  shell::placeText(begin, "currentStage", "outskirts",
                   shell::textStyle(FontFace::Body, 20, withAlpha(pal::bone, 0.95f)), Rect::of(0, 55, kW, 26), 1,
                   1);
  begin.addStop(1);
}

void defineTitle(Library& lib) {
  constexpr float kW = 340;
  Symbol& s = lib.define("dusklopeTitle", 1);
  Picture glow;
  // The gradient has the same centre and radii as the ellipse and fades to nothing at its rim, so
  // no edge shows. The glow spans -20 to 360, wider than the 340 of the title's box.
  glow.fill(Path().ellipse(kW / 2, 34, 190, 46),
            Paint::radial({kW / 2, 34}, 190, 46,
                          {{0, withAlpha(pal::amber, 0.22f)}, {0.6f, withAlpha(pal::crimson, 0.1f)},
                           {1, withAlpha(pal::crimson, 0)}}));
  placeShape(s, glow.addTo(lib), 1, 1);
  // A dark copy set 3 pixels right and down of the bone one; it is placed first so that it lies
  // beneath as a shadow.
  shell::placeText(s, "", "Dusklope", shell::textStyle(FontFace::Title, 62, withAlpha(pal::night, 0.85f)),
                   Rect::of(3, -6, kW, 74), 1, 1);
  shell::placeText(s, "", "Dusklope", shell::textStyle(FontFace::Title, 62, pal::bone), Rect::of(0, -9, kW, 74),
                   1, 1);
  // The ornament under the name: two rules fading outwards from a crescent between diamonds.
  Picture orn;
  const float y = 72, c = kW / 2;
  for (float side : {-1.0f, 1.0f}) {
    // Measured from the centre, the crescent reaches 6, each diamond covers 10 to 16 and each rule
    // runs from 18 to 140, so the parts never touch. The rule also thins from 2 pixels to 0.4 as
    // it fades.
    const float x0 = c + side * 18, x1 = c + side * 140;
    orn.fill(Path().polygon({{x0, y - 1}, {x1, y - 0.2f}, {x1, y + 0.2f}, {x0, y + 1}}),
             Paint::linear({x0, y}, {x1, y}, {{0, pal::bone}, {1, withAlpha(pal::amber, 0)}}));
    const float d = c + side * 13;
    orn.fill(Path().polygon({{d, y - 3}, {d + 3, y}, {d, y + 3}, {d - 3, y}}), pal::amber);
  }
  orn.fill(shell::crescent(c, y - 1, 6, 4.5f, -30), pal::bone);
  placeShape(s, orn.addTo(lib), 1, 1);
  s.addStop(1);
}

// A small ornament of the side panel: a diamond with rules either side.
void panelDivider(Picture& pic, float cx, float y, float half) {
  for (float side : {-1.0f, 1.0f}) {
    // `half` is the reach from the centre to a rule's outer end and must be more than 7, where the
    // rule begins. Because the gradient runs from x0 to x1, both sides fade outwards whichever way
    // `side` points.
    const float x0 = cx + side * 7, x1 = cx + side * half;
    pic.fill(Path().polygon({{x0, y - 0.8f}, {x1, y - 0.2f}, {x1, y + 0.2f}, {x0, y + 0.8f}}),
             Paint::linear({x0, y}, {x1, y}, {{0, withAlpha(pal::bone, 0.8f)}, {1, withAlpha(pal::bone, 0)}}));
  }
  pic.fill(Path().polygon({{cx, y - 4}, {cx + 4, y}, {cx, y + 4}, {cx - 4, y}}), withAlpha(pal::amber, 0.9f));
}

void defineSidePanel(Library& lib) {
  constexpr float kW = 170, kH = 480;
  Symbol& s = lib.define("lateralInterface", 1);
  Picture pic;
  pic.fill(Path().rect(0, 0, kW, kH), Paint::linear({0, 0}, {0, kH},
                                                    {{0, pal::night}, {0.55f, shade(pal::violet, 0.55f)},
                                                     {1, pal::night}}));
  // The shadow it casts on the world, and its edge: an ink rule with a thread of bone.
  pic.fill(Path().rect(kW, 0, 14, kH), Paint::linear({kW, 0}, {kW + 14, 0},
                                                     {{0, withAlpha(pal::night, 0.7f)}, {1, withAlpha(pal::night, 0)}}));
  // The edge takes the last 4 pixels, leaving 166 clear. That is why the crest and dividers are
  // centred on kW / 2 - 2 = 83 rather than on 85.
  pic.fill(Path().rect(kW - 4, 0, 4, kH), pal::playPlane);
  pic.fill(Path().rect(kW - 3, 0, 1, kH), withAlpha(pal::bone, 0.55f));
  // A crest at the top: the moon over a rule.
  pic.fill(Path().circle(kW / 2 - 2, 62, 30), Paint::radial({kW / 2 - 2, 62}, 30,
                                                            {{0, withAlpha(pal::amber, 0.25f)},
                                                             {1, withAlpha(pal::amber, 0)}}));
  pic.fill(shell::crescent(kW / 2 - 2, 62, 15, 9, -35), withAlpha(pal::bone, 0.9f));
  panelDivider(pic, kW / 2 - 2, 98, 62);
  panelDivider(pic, kW / 2 - 2, 232, 62);
  panelDivider(pic, kW / 2 - 2, 402, 62);
  placeShape(s, pic.addTo(lib), 1, 1);
  s.addStop(1);
}

void defineVeil(Library& lib) {
  constexpr float kW = 800, kH = 480;
  Symbol& s = lib.define("shellBackGround", 1);
  Picture pic;
  // Two layers darken the same 800 x 480 area and add up. This one is lightest at 45% of the
  // height, y = 216.
  pic.fill(Path().rect(0, 0, kW, kH), Paint::linear({0, 0}, {0, kH},
                                                    {{0, withAlpha(pal::night, 0.5f)},
                                                     {0.45f, withAlpha(pal::night, 0.3f)},
                                                     {1, withAlpha(pal::night, 0.62f)}}));
  // The second layer adds nothing within 45% of its radii, about 234 by 162 pixels around (470,
  // 230), then darkens towards the rim, so that part of the world stays clearest.
  pic.fill(Path().rect(0, 0, kW, kH), Paint::radial({470, 230}, 520, 360,
                                                    {{0.45f, withAlpha(pal::night, 0)},
                                                     {1, withAlpha(pal::night, 0.55f)}}));
  placeShape(s, pic.addTo(lib), 1, 1);
  s.addStop(1);
}

void defineSmallLogo(Library& lib) {
  Symbol& s = lib.define("tarnelLogo", 1);
  Picture pic;
  pic.fill(Path().roundedRect(0, 0, 80, 30, 15), withAlpha(pal::night, 0.6f));
  pic.stroke(Path().roundedRect(0.5f, 0.5f, 79, 29, 14.5f), pen(1), withAlpha(pal::amber, 0.6f));
  // The mark's strokes are in small units, scaled by 9.5 about the centre of the pill's round left
  // end. The pen is scaled too: 0.17 becomes about 1.6 pixels. The transform is not reset, so
  // anything more drawn into this picture would be scaled as well.
  pic.setTransform(Affine::translate(15, 15) * Affine::scale(9.5f, 9.5f));
  for (const Path& stroke : shell::makerMarkStrokes()) pic.stroke(stroke, pen(0.17f), pal::amber);
  pic.fill(shell::makerMarkDiamond(), pal::bone);
  placeShape(s, pic.addTo(lib), 1, 1);
  shell::placeText(s, "", "tarnel", shell::textStyle(FontFace::Title, 21, pal::bone, TextAlign::Left),
                   Rect::of(25, 1, 56, 28), 1, 1);
  s.addStop(1);
}

void defineDesktopNotice(Library& lib) {
  Symbol& s = lib.define("PCVersion", 1);
  // The two escapes are the UTF-8 bytes of a middle dot. The space after them matters: a hex
  // escape takes in every hex digit that follows, so a letter such as "d" directly behind it would
  // be read as part of the number.
  shell::placeText(s, "", "PC version \xC2\xB7 desktop edition",
                   shell::textStyle(FontFace::Body, 14, withAlpha(pal::bone, 0.75f), TextAlign::Right),
                   Rect::of(0, 1, 194, 22), 1, 1);
  s.addStop(1);
}

}  // namespace

void buildMenuArt(Library& library) {
  // No helper here looks up a symbol that another one defines; the one nested symbol, the begin
  // plate, is made in the helper that places it.
  defineVeil(library);
  defineSidePanel(library);
  defineTitle(library);
  defineBeginControl(library);
  defineButton(library, "retryButton", 110, 36, "Retry", retryIcon);
  defineButton(library, "openPowersMenu", 110, 36, "Powers", shardIcon);
  defineButton(library, "openMapMenu", 110, 36, "Map", mapIcon);
  defineButton(library, "trialsButton", 110, 36, "Trials", trialIcon);
  // The symbol's name and its caption are separate arguments and need not agree, as here, so a
  // caption can be reworded without touching the name the symbol is found by.
  defineButton(library, "playTips", 110, 36, "Medals", medalIcon);
  defineButton(library, "credits", 110, 36, "Credits", quillIcon);
  defineToggle(library, "soundEffectsToggle", speakerIcon);
  defineToggle(library, "musicToggle", noteIcon);
  defineSmallLogo(library);
  defineDesktopNotice(library);
}

}  // namespace dusk::art
