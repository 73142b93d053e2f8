#include "art/shell/map_art.h"

#include <array>
#include <cmath>
#include <string>

#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::kInk;
using shell::kText;
using shell::kTitleInk;
using shell::pen;

// The map's sheet and where the three places stand on it (the stage layout puts the sheet in
// the window at the matching offset).
constexpr float kMapW = 500, kMapH = 206;
constexpr float kPlaceW = 104, kPlaceH = 96;
struct Spot {
  float x, y;
};
constexpr std::array<Spot, 3> kSpots{{{34, 92}, {198, 14}, {362, 66}}};
const char* const kNames[] = {"outskirts", "mountain pass", "province of evila"};

Vec2 cubicAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  const float u = 1 - t;
  return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
          u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// A road of ink dots along a curve, as a traveller's route is drawn on an old map.
void dottedRoad(Picture& p, Vec2 a, Vec2 b, Vec2 c, Vec2 d, int dots, Color ink) {
  for (int i = 0; i <= dots; ++i) {
    const Vec2 q = cubicAt(a, b, c, d, static_cast<float>(i) / dots);
    p.fill(Path().circle(q.x, q.y, 1.5f), ink);
  }
}

// A small fir, the map's mark for woods.
void fir(Picture& p, float x, float y, float h, Color ink) {
  p.fill(Path().polygon({{x, y - h}, {x + h * 0.32f, y}, {x - h * 0.32f, y}}), ink);
}

// A hill drawn as an ink arc with a little hatching on its shaded side.
void hill(Picture& p, float x, float y, float w, Color ink) {
  p.stroke(Path().moveTo(x, y).quadTo(x + w / 2, y - w * 0.45f, x + w, y), pen(1.2f), ink);
  for (int i = 1; i <= 3; ++i) {
    const float hx = x + w * (0.55f + i * 0.1f);
    p.stroke(Path().moveTo(hx, y - w * 0.08f * (4 - i)).lineTo(hx - 3, y), pen(0.7f), withAlpha(ink, 0.6f));
  }
}

// The sheet: an aged parchment with a double ink border, hills, woods, a river, the road that
// joins the three places, and a compass rose.
void drawSheet(Picture& p) {
  p.fill(Path().roundedRect(2, 4, kMapW, kMapH, 8), withAlpha(pal::night, 0.35f));
  p.fill(Path().roundedRect(0, 0, kMapW, kMapH, 8),
         Paint::linear({0, 0}, {0, kMapH}, {{0, shade(pal::bone, 0.98f)}, {1, mix(pal::bone, pal::amber, 0.28f)}}));
  // Darker, burnt edges.
  p.stroke(Path().roundedRect(3, 3, kMapW - 6, kMapH - 6, 7), pen(6), withAlpha(mix(pal::amber, pal::nearHills, 0.5f), 0.18f));
  p.stroke(Path().roundedRect(1, 1, kMapW - 2, kMapH - 2, 8), pen(2), withAlpha(kInk, 0.85f));
  p.stroke(Path().roundedRect(7, 7, kMapW - 14, kMapH - 14, 5), pen(0.8f), withAlpha(kInk, 0.5f));
  const Color faint = withAlpha(kText, 0.45f);
  // The river, from the mountains down past the outskirts.
  p.stroke(Path().moveTo(262, 10).cubicTo(240, 60, 300, 90, 250, 130).cubicTo(220, 160, 190, 150, 160, 198),
           pen(3.2f), withAlpha(pal::violet, 0.28f));
  p.stroke(Path().moveTo(262, 10).cubicTo(240, 60, 300, 90, 250, 130).cubicTo(220, 160, 190, 150, 160, 198),
           pen(1), withAlpha(pal::violet, 0.55f));
  // Hills and woods between the places.
  for (const auto& [x, y, w] : std::array<std::array<float, 3>, 6>{
           {{20, 70, 40}, {150, 120, 34}, {300, 188, 40}, {330, 40, 30}, {460, 60, 28}, {120, 40, 32}}})
    hill(p, x, y, w, faint);
  for (const auto& [x, y] : std::array<std::array<float, 2>, 14>{{{80, 44},  {90, 50},  {100, 42}, {172, 170},
                                                                  {182, 176}, {192, 168}, {316, 128}, {326, 134},
                                                                  {336, 126}, {440, 180}, {450, 186}, {460, 178},
                                                                  {30, 180},  {40, 186}}})
    fir(p, x, y, 10, withAlpha(kText, 0.55f));
  // The road: outskirts to the pass, the pass down to the province.
  const Color road = withAlpha(shade(pal::knightRed, 0.9f), 0.75f);
  dottedRoad(p, {96, 168}, {130, 120}, {190, 120}, {232, 100}, 22, road);
  dottedRoad(p, {272, 100}, {320, 110}, {360, 150}, {398, 150}, 18, road);
  // The compass rose, bottom right.
  const float cx = 472, cy = 176;
  p.stroke(Path().circle(cx, cy, 13), pen(0.8f), withAlpha(kInk, 0.6f));
  for (int i = 0; i < 4; ++i) {
    const float a = i * 1.5707963f;
    const Vec2 tip{cx + 17 * std::sin(a), cy - 17 * std::cos(a)};
    const Vec2 l{cx + 4 * std::sin(a - 1.5707963f), cy - 4 * std::cos(a - 1.5707963f)};
    const Vec2 r{cx + 4 * std::sin(a + 1.5707963f), cy - 4 * std::cos(a + 1.5707963f)};
    p.fill(Path().polygon({tip, l, {cx, cy}}), i == 0 ? kTitleInk : withAlpha(kInk, 0.8f));
    p.fill(Path().polygon({tip, r, {cx, cy}}), withAlpha(kInk, 0.45f));
  }
}

// ---------------------------------------------------------------------------------------------
// The three places, each drawn in `ink` within a kPlaceW x kPlaceH box, lights in `lit`.

void drawOutskirts(Picture& p, Color ink, Color lit) {
  p.fill(Path().moveTo(6, 72).quadTo(52, 60, 98, 72).lineTo(98, 76).lineTo(6, 76).close(), withAlpha(ink, 0.35f));
  // Cottages.
  for (const auto& [x, w] : std::array<std::array<float, 2>, 3>{{{14, 18}, {36, 16}, {70, 20}}}) {
    const float base = 70;
    p.fill(Path().rect(x, base - 12, w, 12), ink);
    p.fill(Path().polygon({{x - 3, base - 11}, {x + w / 2, base - 22}, {x + w + 3, base - 11}}), ink);
    p.fill(Path().rect(x + w / 2 - 2, base - 8, 4, 5), lit);
  }
  // The chapel and its spire.
  p.fill(Path().rect(54, 44, 12, 26), ink);
  p.fill(Path().polygon({{52, 45}, {60, 24}, {68, 45}}), ink);
  p.stroke(Path().moveTo(60, 24).lineTo(60, 15), pen(1.4f), ink);
  p.stroke(Path().moveTo(56.5f, 18.5f).lineTo(63.5f, 18.5f), pen(1.4f), ink);
  p.fill(Path().ellipse(60, 56, 2.4f, 3.4f), lit);
  // Graves and a bare tree.
  for (float x : {86.0f, 93.0f}) p.fill(Path().roundedRect(x, 62, 4, 8, 2), ink);
  p.stroke(Path().moveTo(8, 70).lineTo(9, 50).moveTo(9, 56).lineTo(3, 48).moveTo(9, 54).lineTo(15, 46), pen(1.6f), ink);
}

void drawMountainPass(Picture& p, Color ink, Color lit) {
  // Three peaks, snow on their heads; the road climbs through the notch.
  for (const auto& [x0, x1, base] : std::array<std::array<float, 3>, 3>{{{4, 60, 76}, {44, 100, 76}, {24, 78, 76}}}) {
    const float top = base - (x1 - x0) * 1.0f;
    const float mx = (x0 + x1) / 2;
    p.fill(Path().polygon({{x0, base}, {mx, top}, {x1, base}}), ink);
    const float s = (x1 - x0) * 0.22f;
    p.fill(Path().polygon({{mx - s, top + s * 1.6f}, {mx, top}, {mx + s, top + s * 1.6f}, {mx + s * 0.4f, top + s * 1.2f},
                           {mx - s * 0.1f, top + s * 1.7f}, {mx - s * 0.5f, top + s * 1.25f}}),
           lit);
  }
  // The road through the pass.
  p.stroke(Path().moveTo(36, 78).quadTo(52, 66, 50, 58).quadTo(48, 52, 62, 46), pen(1.6f), withAlpha(pal::bone, 0.75f));
}

void drawEvila(Picture& p, Color ink, Color lit) {
  // The crag, with a cave's mouth at its foot.
  p.fill(Path().moveTo(4, 78).cubicTo(14, 60, 24, 56, 30, 46).lineTo(78, 44).cubicTo(84, 56, 94, 62, 100, 78).close(), ink);
  p.fill(Path().moveTo(62, 78).quadTo(70, 62, 80, 78).close(), withAlpha(pal::night, 0.9f));
  for (float x : {66.0f, 72.0f}) p.fill(Path().polygon({{x, 70}, {x + 2.5f, 76}, {x - 2.5f, 76}}), lit);
  // The castle: a keep between two towers, crimson windows.
  p.fill(Path().rect(38, 22, 30, 24), ink);
  for (float x : {38.0f, 45.0f, 52.0f, 59.0f}) p.fill(Path().rect(x, 18, 4, 5), ink);
  for (float x : {28.0f, 68.0f}) {
    p.fill(Path().rect(x, 20, 10, 26), ink);
    p.fill(Path().polygon({{x - 2, 21}, {x + 5, 4}, {x + 12, 21}}), ink);
    p.fill(Path().rect(x + 3.5f, 28, 3, 5), lit);
  }
  p.fill(Path().moveTo(48, 46).lineTo(48, 38).quadTo(53, 32, 58, 38).lineTo(58, 46).close(), withAlpha(pal::night, 0.9f));
  p.fill(Path().rect(51.5f, 26, 3, 4), lit);
  // A pennant on the keep and two bats on the wind.
  p.stroke(Path().moveTo(53, 22).lineTo(53, 8), pen(1), ink);
  p.fill(Path().polygon({{53, 8}, {63, 11}, {53, 14}}), pal::knightRed);
  for (const auto& [x, y] : std::array<std::array<float, 2>, 2>{{{14, 18}, {88, 30}}})
    p.fill(Path().moveTo(x - 6, y).quadTo(x - 3, y - 3, x, y + 1).quadTo(x + 3, y - 3, x + 6, y).quadTo(x, y - 1, x - 6, y).close(), ink);
}

using Place = void (*)(Picture&, Color, Color);
constexpr std::array<Place, 3> kPlaces{drawOutskirts, drawMountainPass, drawEvila};

// A wax seal with a keyhole: the stage is shut until its power is owned.
void seal(Picture& p, float cx, float cy) {
  p.fill(Path().circle(cx + 1, cy + 2, 13), withAlpha(pal::night, 0.35f));
  p.fill(Path().circle(cx, cy, 13), Paint::linear({cx, cy - 13}, {cx, cy + 13}, {{0, pal::crimson}, {1, pal::knightRed}}));
  p.stroke(Path().circle(cx, cy, 10), pen(1), withAlpha(pal::bone, 0.45f));
  p.fill(Path().circle(cx, cy - 2.5f, 3.2f), shade(pal::night, 1.2f));
  p.fill(Path().polygon({{cx - 2, cy - 1}, {cx + 2, cy - 1}, {cx + 3, cy + 6}, {cx - 3, cy + 6}}), shade(pal::night, 1.2f));
}

// A banner planted where the player rides now.
void banner(Picture& p, float x, float y) {
  p.stroke(Path().moveTo(x, y).lineTo(x, y - 30), pen(1.6f), kInk);
  p.fill(Path().moveTo(x, y - 30).lineTo(x + 18, y - 26).lineTo(x + 13, y - 21).lineTo(x + 18, y - 16).lineTo(x, y - 18).close(),
         kTitleInk);
  p.fill(Path().circle(x, y - 31, 1.8f), pal::knightGold);
}

// Each place: frame 1 open, 2 the stage the player rides now, 3 locked; its hidden hover ring.
void definePlaces(Library& lib) {
  Symbol& ring = lib.define("mapOverFrame", 1);
  Picture r;
  r.fill(Path().roundedRect(0, 0, kPlaceW, kPlaceH, 12), withAlpha(pal::amber, 0.18f));
  r.stroke(Path().roundedRect(1, 1, kPlaceW - 2, kPlaceH - 2, 12), pen(2.2f), pal::amber);
  placeShape(ring, r.addTo(lib), 1, 1);
  ring.addStop(1);
  const std::string symbols[] = {"outskirtsPlace", "mountainPassPlace", "evilaPlace"};
  for (int i = 0; i < 3; ++i) {
    Symbol& s = lib.define(symbols[i], 3);
    for (int f = 1; f <= 3; ++f) {
      const bool locked = f == 3, stored = f == 2;
      Picture p;
      // A faint pad under the drawing, so a press between its roofs and peaks still takes.
      p.fill(Path().roundedRect(0, 0, kPlaceW, kPlaceH, 12), withAlpha(pal::bone, 0.01f));
      if (stored) shell::glow(p, {kPlaceW / 2, 62}, 52, pal::amber, 0.45f);
      const Color ink = locked ? withAlpha(kText, 0.32f) : kInk;
      const Color lit = locked ? withAlpha(pal::bone, 0.3f) : (i == 2 ? pal::crimson : pal::amber);
      kPlaces[static_cast<size_t>(i)](p, ink, i == 1 && !locked ? pal::snow : lit);
      if (stored) banner(p, kPlaceW - 12, 44);
      if (locked) seal(p, kPlaceW / 2, 44);
      placeShape(s, p.addTo(lib), f, f);
      // The places' names in the body face, which stays legible this small; a sealed one
      // stays readable, only fainter.
      const Color label = locked ? withAlpha(kText, 0.7f) : stored ? kTitleInk : kInk;
      shell::placeText(s, "", kNames[i], shell::textStyle(FontFace::Body, stored ? 19 : 18, label),
                       Rect::of(-20, 76, kPlaceW + 40, 20), f, f);
      s.addStop(f);
    }
    shell::placeClip(s, "mapOverFrame", ring, 0, 0, 1, 3, false).visible = false;
  }
  Symbol& map = lib.define("mapMenu", 1);
  Picture sheet;
  drawSheet(sheet);
  placeShape(map, sheet.addTo(lib), 1, 1);
  for (int i = 0; i < 3; ++i)
    shell::placeClip(map, "mapLocation" + std::to_string(i + 1), *lib.find(symbols[i]), kSpots[i].x, kSpots[i].y, 1, 1, true);
  shell::placeText(map, "", "choose where death rides", shell::textStyle(FontFace::Body, 15, withAlpha(kText, 0.8f)),
                   Rect::of(0, kMapH + 22, kMapW, 22), 1, 1);
  map.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// The tooltip, its tutorial box and the play button.

constexpr const char* kStories[] = {
    "Farms and graves at the edge of the living: lepers, crows, trees and the first knights.",
    "A road over the snowy peaks, where goats keep to the ledges and stones come rolling down.",
    "The far province of villages and storms, and deep caves crossed on dragon wings.",
};

void tick(Picture& p, float x, float y, Color ink) {
  p.stroke(Path().moveTo(x + 5, y + 12).lineTo(x + 10, y + 17).lineTo(x + 19, y + 5), pen(2.6f), ink);
}

void defineTooltip(Library& lib) {
  Symbol& box = lib.define("tutorialCheckBox", 2);
  for (int f = 1; f <= 2; ++f) {
    Picture p;
    shell::drawPanel(p, Rect::of(0, 0, 22, 22), 4, shade(pal::bone, 1.04f), shade(pal::bone, 0.86f), kInk, 1.6f);
    if (f == 1) tick(p, 0, 0, kTitleInk);
    placeShape(box, p.addTo(lib), f, f);
    box.addStop(f);
  }
  Symbol& s = lib.define("mapTooltip", 3);
  for (int f = 1; f <= 3; ++f) {
    Picture p;
    p.fill(Path().roundedRect(2, 4, 380, 110, 10), withAlpha(pal::night, 0.3f));
    shell::drawPanel(p, Rect::of(0, 0, 380, 110), 10, shade(pal::bone, 1.04f), shade(pal::bone, 0.9f), kInk, 1.6f);
    p.stroke(Path().moveTo(14, 32).lineTo(366, 32), pen(0.8f), withAlpha(kInk, 0.25f));
    placeShape(s, p.addTo(lib), f, f);
    shell::placeText(s, "", kNames[f - 1], shell::textStyle(FontFace::Title, 21, kTitleInk, TextAlign::Left),
                     Rect::of(14, 5, 352, 26), f, f);
    TextStyle body = shell::textStyle(FontFace::Body, 14, kText, TextAlign::Left);
    body.multiline = true;
    shell::placeText(s, "", kStories[f - 1], body, Rect::of(14, 35, 352, 36), f, f);
    s.addStop(f);
  }
  shell::placeClip(s, "tutorialCheckBox", box, 14, 78, 1, 1, true);
  shell::placeText(s, "", "show the tutorial", shell::textStyle(FontFace::Body, 14, kText, TextAlign::Left),
                   Rect::of(42, 79, 130, 20), 1, 1);
}

void rideGlyph(Picture& p, float cx, float cy, Color ink) {
  p.fill(Path().polygon({{cx - 5, cy - 7}, {cx + 7, cy}, {cx - 5, cy + 7}}), ink);
}

void definePlayButton(Library& lib) {
  shell::defineCaptionButton(lib, "playUnlocker", 110, 36, "Play", rideGlyph, 19);
  Symbol& s = lib.define("playMapLocationButton", 2);
  // Frame 2: a shut plate that says which power opens the stage.
  Picture p;
  p.fill(Path().roundedRect(0, 0, 236, 40, 8), withAlpha(pal::night, 0.1f));
  p.stroke(Path().roundedRect(0.5f, 0.5f, 235, 39, 8), pen(1.2f), withAlpha(pal::knightRed, 0.7f));
  seal(p, 20, 20);
  placeShape(s, p.addTo(lib), 2, 2);
  TextStyle req = shell::textStyle(FontFace::Body, 13, shade(pal::knightRed, 0.9f), TextAlign::Left);
  req.multiline = true;
  shell::placeText(s, "stageRequirement", "", req, Rect::of(40, 3, 192, 36), 2, 2);
  shell::placeClip(s, "playUnlocker", *lib.find("playUnlocker"), 126, 2, 1, 1, false);
  s.addStop(1);
  s.addStop(2);
}

}  // namespace

void buildMapViewArt(Library& library) {
  definePlaces(library);
  defineTooltip(library);
  definePlayButton(library);
}

}  // namespace dusk::art
