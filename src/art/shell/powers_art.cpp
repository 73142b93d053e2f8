/*
 * Draws the powers window and registers its parts in the library as symbols whose frames are
 * states rather than animation steps. A helper paints shapes into a Picture, turns it into a mesh
 * with addTo, places that on a frame, then adds text and nested clips and marks a stop. Power n
 * has the same position in the emblem table and the page table, and it is the number in the icon's
 * name and the tooltip's frame. Nested symbols are placed by reference or by a lookup that is
 * dereferenced at once, so they have to be defined before the symbol that holds them.
 */
#include "art/shell/powers_art.h"

#include <array>
#include <string>

#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::ButtonLook;
using shell::kInk;
using shell::kText;
using shell::kTitleInk;
using shell::pen;

// Indexed by frame minus one, so this order is the frame order of the buttons that use it. The
// cancel button takes all three looks; the calibrate button stops after the first two.
constexpr ButtonLook kLooks[] = {ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Over};
// The window's size and where its pieces sit in it (the stage layout places them there).
constexpr float kWinW = 560, kWinH = 380;
// A step of 56 less an icon of 44 leaves a 12 px gap for each link, and the seventh icon ends at
// 90 + 6 * 56 + 44 = 470. The backdrop draws its chain from these offsets, while powersMenu lays
// its icons out from its own origin, so moving kIconsX or kIconsY shifts the chain but not the
// icons.
constexpr float kIconsX = 90, kIconsY = 40, kIconStep = 56, kIcon = 44;

// ---------------------------------------------------------------------------------------------
// The seven emblems, drawn in `ink` about (cx, cy), some 26 px across.

void shieldEmblem(Picture& p, float cx, float cy, Color ink) {
  Path s;
  // The outline runs down the right side to the point at cy + 13 and back up the left with the
  // same offsets negated in x. Change one side and its mirror together, or the shield turns
  // lopsided.
  s.moveTo(cx, cy - 12).cubicTo(cx + 6, cy - 9, cx + 10, cy - 10, cx + 11, cy - 10)
      .cubicTo(cx + 11, cy + 2, cx + 6, cy + 9, cx, cy + 13)
      .cubicTo(cx - 6, cy + 9, cx - 11, cy + 2, cx - 11, cy - 10)
      .cubicTo(cx - 10, cy - 10, cx - 6, cy - 9, cx, cy - 12).close();
  p.fill(s, ink);
  // The cross is bone whatever the ink is, so it keeps its colour on the dark, unowned icon too.
  p.stroke(Path().moveTo(cx, cy - 8).lineTo(cx, cy + 8), pen(1.4f), withAlpha(pal::bone, 0.6f));
  p.stroke(Path().moveTo(cx - 7, cy - 3).lineTo(cx + 7, cy - 3), pen(1.4f), withAlpha(pal::bone, 0.6f));
}

void wingEmblem(Picture& p, float cx, float cy, Color ink) {
  Path w;
  w.moveTo(cx - 12, cy + 8).cubicTo(cx - 8, cy - 6, cx + 2, cy - 13, cx + 13, cy - 12)
      .lineTo(cx + 9, cy - 6).lineTo(cx + 12, cy - 5).lineTo(cx + 6, cy + 1).lineTo(cx + 9, cy + 2)
      .lineTo(cx + 1, cy + 7).lineTo(cx + 3, cy + 9).cubicTo(cx - 4, cy + 9, cx - 8, cy + 8, cx - 12, cy + 8).close();
  p.fill(w, ink);
  // Three ribs fan out from one root. As t goes 0, 5, 10 their ends fall at (cx + 11, cy - 10),
  // (cx + 6, cy - 2) and (cx + 1, cy + 6), following the ragged edge down.
  for (float t : {0.0f, 5.0f, 10.0f})
    p.stroke(Path().moveTo(cx - 10, cy + 7).lineTo(cx + 11 - t, cy - 10 + t * 1.6f), pen(0.8f), withAlpha(pal::bone, 0.45f));
}

void batEmblem(Picture& p, float cx, float cy, Color ink) {
  Path b;
  b.moveTo(cx, cy - 3).lineTo(cx + 3, cy - 7).lineTo(cx + 4, cy - 3)
      .cubicTo(cx + 8, cy - 8, cx + 12, cy - 6, cx + 14, cy - 2)
      .quadTo(cx + 10, cy - 1, cx + 9, cy + 4).quadTo(cx + 6, cy + 1, cx + 3, cy + 4)
      .quadTo(cx, cy + 2, cx - 3, cy + 4).quadTo(cx - 6, cy + 1, cx - 9, cy + 4)
      .quadTo(cx - 10, cy - 1, cx - 14, cy - 2).cubicTo(cx - 12, cy - 6, cx - 8, cy - 8, cx - 4, cy - 3)
      .lineTo(cx - 3, cy - 7).close();
  p.fill(b, ink);
  // The eyes and the shard below have fixed colours and come after the body, which would otherwise
  // cover the eyes.
  p.fill(Path().circle(cx - 1.5f, cy - 2.5f, 0.9f), pal::crimson);
  p.fill(Path().circle(cx + 1.5f, cy - 2.5f, 0.9f), pal::crimson);
  // The bounty: a small shard under it.
  p.fill(Path().polygon({{cx, cy + 6}, {cx + 3, cy + 9}, {cx, cy + 13}, {cx - 3, cy + 9}}), pal::deathGlow);
}

void dropEmblem(Picture& p, float cx, float cy, Color ink) {
  // The butt cap ends the shaft exactly at cy + 4, two pixels inside the head that starts at cy +
  // 2, so the two join without a gap or a bulge.
  p.stroke(Path().moveTo(cx, cy - 12).lineTo(cx, cy + 4), pen(2.6f, LineCap::Butt), ink);
  p.fill(Path().polygon({{cx - 6, cy + 2}, {cx + 6, cy + 2}, {cx, cy + 13}}), ink);
  for (float s : {-1.0f, 1.0f})
    p.stroke(Path().moveTo(cx + 6 * s, cy - 11).lineTo(cx + 6 * s, cy - 3), pen(1.2f), withAlpha(ink, 0.6f));
  p.stroke(Path().moveTo(cx - 11, cy + 12).lineTo(cx + 11, cy + 12), pen(1.4f), withAlpha(pal::amber, 0.9f));
}

void doubleEmblem(Picture& p, float cx, float cy, Color ink) {
  // The sign s mirrors x, giving two arrows that cross at (cx, cy). The amber dot is drawn after
  // the loop so that it covers the crossing.
  for (float s : {-1.0f, 1.0f}) {
    p.stroke(Path().moveTo(cx - 10 * s, cy + 10).lineTo(cx + 7 * s, cy - 7), pen(2.2f, LineCap::Butt), ink);
    p.fill(Path().polygon({{cx + 5 * s, cy - 10}, {cx + 11 * s, cy - 11}, {cx + 10 * s, cy - 5}}), ink);
  }
  p.fill(Path().circle(cx, cy + 1, 3), pal::amber);
}

void skullEmblem(Picture& p, float cx, float cy, Color ink) {
  p.fill(Path().ellipse(cx, cy - 2, 10, 9.5f), ink);
  // The jaw starts at cy + 4 and the cranium reaches down to cy + 7.5, so they overlap and read as
  // one shape.
  p.fill(Path().roundedRect(cx - 6, cy + 4, 12, 8, 2), ink);
  // Eyes, nose and teeth are painted over the skull in pale bone; they are not holes, so the panel
  // behind does not show through them as such.
  const Color hollow = withAlpha(pal::bone, 0.85f);
  p.fill(Path().ellipse(cx - 4, cy - 1, 2.8f, 3.2f), hollow);
  p.fill(Path().ellipse(cx + 4, cy - 1, 2.8f, 3.2f), hollow);
  p.fill(Path().polygon({{cx, cy + 2}, {cx + 1.6f, cy + 5}, {cx - 1.6f, cy + 5}}), hollow);
  for (float x : {-3.0f, 0.0f, 3.0f}) p.stroke(Path().moveTo(cx + x, cy + 8).lineTo(cx + x, cy + 12), pen(0.9f), hollow);
}

void bookEmblem(Picture& p, float cx, float cy, Color ink) {
  // Both pages share the spine at cx, from cy - 7 to cy + 10, and s mirrors everything else
  // outward from it.
  for (float s : {-1.0f, 1.0f}) {
    Path page;
    page.moveTo(cx, cy - 7).quadTo(cx + 6 * s, cy - 11, cx + 12 * s, cy - 9).lineTo(cx + 12 * s, cy + 8)
        .quadTo(cx + 6 * s, cy + 6, cx, cy + 10).close();
    p.fill(page, ink);
    for (float y : {-4.0f, 0.0f, 4.0f})
      p.stroke(Path().moveTo(cx + 3 * s, cy + y - 1).lineTo(cx + 9 * s, cy + y - 2), pen(0.8f), withAlpha(pal::bone, 0.6f));
  }
}

using Emblem = void (*)(Picture&, float, float, Color);
// Entry n - 1 belongs to power n, in the same order as kPages. An eighth entry would not compile,
// but a missing one would leave a null pointer at the end that defineIcons would then call.
constexpr std::array<Emblem, 7> kEmblems{shieldEmblem, wingEmblem, batEmblem, dropEmblem,
                                         doubleEmblem, skullEmblem, bookEmblem};

// The shackle is drawn before the body so that the body hides its feet. The body starts at y + 2,
// which leaves the shackle standing a little above y.
void padlock(Picture& p, float x, float y) {
  p.fill(Path().roundedRect(x - 1, y + 1, 12, 10, 2), withAlpha(pal::night, 0.6f));
  p.stroke(Path().arc(x + 5, y + 2, 3.4f, 180, 360), pen(1.8f), shade(pal::bone, 0.8f));
  p.fill(Path().roundedRect(x, y + 2, 10, 8, 1.6f), shade(pal::knightGold, 0.8f));
  p.fill(Path().circle(x + 5, y + 5.5f, 1.2f), pal::night);
}

// Each power's icon: frame 1 owned (a bright seal), 2 not owned (dark, locked), and its hidden
// hover ring.
void defineIcons(Library& lib) {
  // One ring serves all seven icons. The reference is still used after more symbols have been
  // defined, so it relies on the library not moving earlier symbols when it grows.
  Symbol& ring = lib.define("mouseOverFrame", 1);
  Picture r;
  // The icons place the ring at (-2, -2), so this line runs from -1 to 45 around a 44 px icon, one
  // pixel outside it. The fainter line after it runs from -3 to 47.
  r.stroke(Path().roundedRect(1, 1, kIcon + 2, kIcon + 2, 11), pen(2.5f), pal::amber);
  r.stroke(Path().roundedRect(-1, -1, kIcon + 6, kIcon + 6, 13), pen(1), withAlpha(pal::amber, 0.4f));
  placeShape(ring, r.addTo(lib), 1, 1);
  ring.addStop(1);
  for (int n = 1; n <= 7; ++n) {
    Symbol& s = lib.define("powerUpIcon" + std::to_string(n), 2);
    for (int f = 1; f <= 2; ++f) {
      const bool owned = f == 1;
      Picture p;
      p.fill(Path().roundedRect(1, 3, kIcon, kIcon, 10), withAlpha(pal::night, 0.5f));
      if (owned) {
        shell::drawPanel(p, Rect::of(0, 0, kIcon, kIcon), 10, shade(pal::bone, 1.05f), shade(pal::amber, 0.9f), kInk, 2);
        // The glow has to come after the panel and before the emblem, so that it lights the seal
        // without washing out the drawing.
        shell::glow(p, {kIcon / 2, kIcon / 2}, 20, pal::lightning, 0.5f);
        kEmblems[n - 1](p, kIcon / 2, kIcon / 2, kInk);
      } else {
        shell::drawPanel(p, Rect::of(0, 0, kIcon, kIcon), 10, shade(pal::midHills, 1.1f), pal::nearHills,
                         shade(pal::playPlane, 1.0f), 2);
        // Passing a different ink dims the emblem's main shape; accents with colours of their own,
        // such as the bat's eyes, stay as they are.
        kEmblems[n - 1](p, kIcon / 2, kIcon / 2, withAlpha(pal::farHills, 0.95f));
        // With a 44 px icon the lock is drawn at (31, 30), its body covering 31 to 41 across and
        // 32 to 40 down, which keeps it inside the icon's lower right corner.
        padlock(p, kIcon - 13, kIcon - 14);
      }
      placeShape(s, p.addTo(lib), f, f);
      s.addStop(f);
    }
    // A single placement spans both frames, so the hover ring is the same clip whether the power
    // is owned or not. It starts invisible and has to be switched on from outside this code.
    shell::placeClip(s, "mouseOverFrame", ring, -2, -2, 1, 2, false).visible = false;
  }
  Symbol& group = lib.define("powersMenu", 1);
  // The icons land at x = 0, 56 and so on up to 336. This loop has to follow the one that defines
  // them, because the result of find is dereferenced without a check.
  for (int n = 1; n <= 7; ++n)
    shell::placeClip(group, "powerUp" + std::to_string(n), *lib.find("powerUpIcon" + std::to_string(n)),
                     (n - 1) * kIconStep, 0, 1, 1, true);
  group.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// The window's backdrop: frame 1 the map view, frame 2 the powers view with the chain drawn
// behind the icons.

void defineBackdrop(Library& lib) {
  Symbol& s = lib.define("mapAndPowersBG", 2);
  const char* const titles[] = {"The lands of the living", "Powers of death"};
  for (int f = 1; f <= 2; ++f) {
    Picture p;
    p.fill(Path().roundedRect(4, 8, kWinW, kWinH, 16), withAlpha(pal::night, 0.6f));
    shell::drawPanel(p, Rect::of(0, 0, kWinW, kWinH), 16, shade(pal::bone, 1.03f), shade(pal::bone, 0.82f), kInk, 3);
    p.stroke(Path().roundedRect(9, 9, kWinW - 18, kWinH - 18, 10), pen(1), withAlpha(kInk, 0.3f));
    p.stroke(Path().moveTo(40, 34).lineTo(kWinW - 60, 34), pen(0.9f), withAlpha(kTitleInk, 0.4f));
    // The links belong to the powers view alone; the map view shares the panel, its inner line and
    // the rule under the title.
    if (f == 2) {
      // The chain: a link between each icon and the next.
      const float y = kIconsY + kIcon / 2;
      for (int n = 1; n < 7; ++n) {
        // For n = 1 the gap runs from 90 + 44 = 134 to 146, and the bar is drawn from 132 to 148.
        // Those two extra pixels at each end tuck under the icons, so the chain looks unbroken.
        const float x0 = kIconsX + (n - 1) * kIconStep + kIcon, x1 = x0 + kIconStep - kIcon;
        p.stroke(Path().moveTo(x0 - 2, y).lineTo(x1 + 2, y), pen(3), withAlpha(kInk, 0.55f));
        p.stroke(Path().ellipse((x0 + x1) / 2, y, 4, 2.6f), pen(1.3f), withAlpha(kInk, 0.7f));
      }
      // A hint under the icons until one is chosen.
      p.stroke(Path().moveTo(kIconsX, kIconsY + kIcon + 14).lineTo(kIconsX + 6 * kIconStep + kIcon, kIconsY + kIcon + 14),
               pen(0.8f), withAlpha(kInk, 0.2f));
    }
    placeShape(s, p.addTo(lib), f, f);
    shell::placeText(s, "", titles[f - 1], shell::textStyle(FontFace::Title, 22, kTitleInk), Rect::of(40, 6, kWinW - 100, 30),
                     f, f);
    // The text box starts 18 px below the icons, just under the thin rule at 14, and its width of
    // 6 * 56 + 44 = 380 matches the row of icons.
    if (f == 2)
      shell::placeText(s, "", "choose a power; each opens the next", shell::textStyle(FontFace::Body, 14, kText),
                       Rect::of(kIconsX, kIconsY + kIcon + 18, 6 * kIconStep + kIcon, 20), f, f);
    s.addStop(f);
  }
}

// ---------------------------------------------------------------------------------------------
// The tooltip: one page a power, the control hints, the calibration button, the tips.

struct PowerPage {
  const char* name;
  const char* text;
};
// Page f - 1 is shown on tooltip frame f. Reordering the pages also means reordering kEmblems and
// moving the clips that defineTooltip pins to frames 1, 2 and 7.
constexpr PowerPage kPages[] = {
    {"Shield barrier", "Raise a barrier of bone against blows and arrows. Opens the mountain pass."},
    {"Dragonform", "Take wing in mid-air and hunt from the sky. Opens the province of evila."},
    {"Bat harvest", "Bats are worth 500 points, and one that flies past no longer breaks your combo."},
    {"Death from above", "Falling out of dragonform, crush what lies below for ten times the points."},
    {"Reaper's rhythm", "Double and triple kills score twice as much, from your next start on."},
    {"Patience of the grave", "No power of its own: the last step before the whispers."},
    {"Whispers of the dead", "The dead tell what they learned too late."},
};

// A small hint of the controls: frame 1 the phone's, frame 2 the desktop's.
void defineHint(Library& lib, const std::string& name, const char* phone, const char* desktop) {
  // The same hint box is drawn on both frames and only the words differ, so switching frame leaves
  // the layout unchanged.
  Symbol& s = lib.define(name, 2);
  const char* const texts[] = {phone, desktop};
  for (int f = 1; f <= 2; ++f) {
    Picture p;
    p.fill(Path().roundedRect(0, 0, 230, 30, 6), withAlpha(pal::violet, 0.16f));
    p.stroke(Path().roundedRect(0.5f, 0.5f, 229, 29, 6), pen(1), withAlpha(pal::violet, 0.5f));
    placeShape(s, p.addTo(lib), f, f);
    shell::placeText(s, "", texts[f - 1], shell::textStyle(FontFace::Body, 14, shade(pal::violet, 0.8f)),
                     Rect::of(6, 5, 218, 20), f, f);
    s.addStop(f);
  }
}

void defineTooltip(Library& lib) {
  defineHint(lib, "shieldBarrierControls", "press the shield button", "shift or C: raise the shield");
  defineHint(lib, "dragonformControls", "jump again in the air; tilt to steer", "jump again in the air; W and S steer");
  Symbol& calibrate = lib.define("calibrateButton", 2);
  for (int f = 1; f <= 2; ++f) {
    placeShape(calibrate, shell::buttonMesh(lib, 100, 30, kLooks[f - 1], 5), f, f);
    // The caption is lowered by the look's own shift so that it moves together with the button's
    // face.
    shell::placeText(calibrate, "", "calibrate", shell::textStyle(FontFace::Body, 15, shell::captionColor(kLooks[f - 1])),
                     Rect::of(4, 4 + shell::lookShift(kLooks[f - 1]), 92, 22), f, f);
    calibrate.addStop(f);
  }
  // Frame 1 is for a power not yet bought and frame 2 holds the tips themselves.
  Symbol& tips = lib.define("duskTips1", 2);
  shell::placeText(tips, "", "buy this power to hear them", shell::textStyle(FontFace::Body, 14, withAlpha(kText, 0.7f), TextAlign::Left),
                   Rect::of(0, 4, 360, 20), 1, 1);
  shell::placeText(tips, "",
                   "Every foe let past breaks your combo. A bird is worth more struck from above. "
                   "Never ride past a knight.",
                   [] {
                     // The style is built inside the call so that multiline can be set on it
                     // first. These tips need to wrap, hence a box 52 px high against 20 px for
                     // the single line on frame 1.
                     TextStyle t = shell::textStyle(FontFace::Body, 13, kText, TextAlign::Left);
                     t.multiline = true;
                     return t;
                   }(),
                   Rect::of(0, -4, 360, 52), 2, 2);
  tips.addStop(1);
  tips.addStop(2);

  Symbol& s = lib.define("powerUpTooltip", 7);
  for (int f = 1; f <= 7; ++f) {
    Picture p;
    p.fill(Path().roundedRect(0, 0, 380, 150, 10), withAlpha(pal::bone, 0.5f));
    p.stroke(Path().roundedRect(1, 1, 378, 148, 10), pen(1.2f), withAlpha(kInk, 0.45f));
    p.stroke(Path().moveTo(12, 108).lineTo(368, 108), pen(0.8f), withAlpha(kInk, 0.25f));
    placeShape(s, p.addTo(lib), f, f);
    shell::placeText(s, "", kPages[f - 1].name, shell::textStyle(FontFace::Title, 21, kTitleInk, TextAlign::Left),
                     Rect::of(12, 4, 356, 26), f, f);
    TextStyle body = shell::textStyle(FontFace::Body, 14, kText, TextAlign::Left);
    // On pages 1, 2 and 7 the text box ends at 28 + 32 = 60, clear of the clips placed at 66 and
    // 68. On the others it may run to 100, still above the rule at 108.
    body.multiline = true;
    // Pages with a hint or tips under the text keep it to one line's room.
    shell::placeText(s, "", kPages[f - 1].text, body, Rect::of(12, 28, 356, f == 1 || f == 2 || f == 7 ? 32 : 72), f, f);
    s.addStop(f);
  }
  // One field spans all seven pages, in the strip below the rule, so it keeps its name and place
  // whichever power is shown.
  shell::placeText(s, "cost", "", shell::textStyle(FontFace::Body, 15, kText, TextAlign::Left), Rect::of(10, 110, 360, 24), 1, 7);
  shell::placeClip(s, "shieldBarrierControls", *lib.find("shieldBarrierControls"), 12, 68, 1, 1, false);
  shell::placeClip(s, "dragonformControls", *lib.find("dragonformControls"), 12, 68, 2, 2, false);
  // The hint beside it covers 12 to 242, so starting at 262 leaves a 20 px gap and ends the button
  // at 362, inside the 380 px page.
  shell::placeClip(s, "calibrateButton", calibrate, 262, 68, 2, 2, false);
  shell::placeClip(s, "duskTips1", tips, 12, 66, 7, 7, false);
}

// ---------------------------------------------------------------------------------------------
// The purchase button and the window's small buttons.

void shardGlyph(Picture& p, float cx, float cy, Color ink) {
  p.fill(Path().polygon({{cx, cy - 9}, {cx + 5, cy - 2}, {cx + 2, cy + 9}, {cx - 3, cy + 7}, {cx - 5, cy - 3}}), ink);
  p.stroke(Path().moveTo(cx, cy - 7).lineTo(cx, cy + 6), pen(0.8f), withAlpha(pal::deathGlow, 0.8f));
}

void definePurchaseButton(Library& lib) {
  // This has to come first: the live button is looked up by name at the end of the function and
  // placed on frame 1.
  shell::defineCaptionButton(lib, "unlockerButton", 110, 36, "Unlock", shardGlyph, 19);
  Symbol& s = lib.define("purchasePowerButton", 4);
  struct Look {
    const char* text;
    Color ink;
  };
  // Frame 1 draws nothing from this table; its entry keeps the index at frame minus one for the
  // other three. The ink colours a frame's outline, its words and, on the owned frame, the tick.
  const Look looks[] = {{"", kText}, {"too few shards", shade(pal::crimson, 0.9f)}, {"owned", shade(pal::knightGold, 0.55f)},
                        {"buy the one before", shade(pal::violet, 0.9f)}};
  for (int f = 1; f <= 4; ++f) {
    // Frame 1 gets no box because the unlock button stands there; the other frames are plain
    // notices that replace it.
    if (f > 1) {
      Picture p;
      p.fill(Path().roundedRect(0, 0, 130, 36, 8), withAlpha(pal::night, 0.12f));
      p.stroke(Path().roundedRect(0.5f, 0.5f, 129, 35, 8), pen(1.2f), withAlpha(looks[f - 1].ink, 0.7f));
      if (f == 3) p.stroke(Path().moveTo(12, 18).lineTo(17, 24).lineTo(26, 11), pen(2.4f), looks[f - 1].ink);
      if (f == 4) padlock(p, 10, 11);
      placeShape(s, p.addTo(lib), f, f);
      shell::placeText(s, "", looks[f - 1].text, shell::textStyle(FontFace::Body, 14, looks[f - 1].ink),
                       Rect::of(24, 8, 104, 22), f, f);
    }
    s.addStop(f);
  }
  // An x of 10 centres the 110 px button in the 130 px width of the notices.
  shell::placeClip(s, "unlockerButton", *lib.find("unlockerButton"), 10, 2, 1, 1, false);
}

void crossGlyph(Picture& p, float cx, float cy, Color ink) {
  p.stroke(Path().moveTo(cx - 6, cy - 6).lineTo(cx + 6, cy + 6), pen(2.6f), ink);
  p.stroke(Path().moveTo(cx + 6, cy - 6).lineTo(cx - 6, cy + 6), pen(2.6f), ink);
}

void defineSmallButtons(Library& lib) {
  Symbol& cancel = lib.define("cancelButton", 3);
  for (int f = 1; f <= 3; ++f) {
    const ButtonLook look = kLooks[f - 1];
    // A radius of 18 on a 36 px square makes the button round.
    placeShape(cancel, shell::buttonMesh(lib, 36, 36, look, 18), f, f);
    Picture g;
    // The cross is drawn directly here, so the look's shift and caption colour have to be applied
    // by hand for it to follow the face.
    crossGlyph(g, 18, 18 + shell::lookShift(look), shell::captionColor(look));
    placeShape(cancel, g.addTo(lib), f, f);
    cancel.addStop(f);
  }
  // The balance's frame: a dark slip the bone digits stand on, the shard and its name at the end.
  Symbol& viewer = lib.define("currencyViewer", 1);
  Picture p;
  p.fill(Path().roundedRect(1, 3, 200, 36, 8), withAlpha(pal::night, 0.5f));
  p.fill(Path().roundedRect(0, 0, 200, 36, 8), Paint::linear({0, 0}, {0, 36}, {{0, shade(pal::night, 1.6f)}, {1, pal::playPlane}}));
  p.stroke(Path().roundedRect(1, 1, 198, 34, 7), pen(1.2f), withAlpha(pal::amber, 0.7f));
  // The glow reaches from 172 to 200, and the word's box ends at 110 + 62 = 172, so the two stand
  // side by side.
  shell::glow(p, {186, 18}, 14, pal::deathGlow, 0.35f);
  shardGlyph(p, 186, 18, pal::bone);
  placeShape(viewer, p.addTo(lib), 1, 1);
  shell::placeText(viewer, "", "shards", shell::textStyle(FontFace::Body, 13, withAlpha(pal::amber, 0.85f), TextAlign::Right),
                   Rect::of(110, 9, 62, 18), 1, 1);
  viewer.addStop(1);
}

}  // namespace

// Each of these helpers looks up by name just the symbols it defined itself, so their order here
// is free; the order inside each one is not.
void buildPowersWindowArt(Library& library) {
  defineIcons(library);
  defineBackdrop(library);
  defineTooltip(library);
  definePurchaseButton(library);
  defineSmallButtons(library);
}

}  // namespace dusk::art
