/*
 * Builds the art for the end of a run: the results tablet, the score plaque and ribbon, the
 * message scroll, the best-score reset with its confirming panel, and the buttons and badges of
 * the desktop release. It also builds the powers window, so one call to buildResultsArt covers
 * both. Faces, labels and rules are baked into shapes and fixed text, while changing values go
 * into named text fields placed over them. Many positions are plain numbers repeated between a
 * drawing and the clip or text that lies on it, so the two have to be moved together.
 */
#include "art/shell/results_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/rig_symbol.h"
#include "art/shell/powers_art.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::pen;
using shell::kInk;
using shell::kText;
using shell::kTitleInk;
using shell::ButtonLook;


// The shadow is offset by (2, 4), so the finished plaque reaches that far past its box on the
// right and below.
void plaque(Picture& pic, Rect box, float radius) {
  pic.fill(Path().roundedRect(box.x + 2, box.y + 4, box.w, box.h, radius), withAlpha(pal::night, 0.55f));
  shell::drawPanel(pic, box, radius, shade(pal::bone, 1.03f), shade(pal::bone, 0.85f), kInk, 2.5f);
  // The inner line sits 6 px in with a radius 4 px smaller, so 9 becomes 5 and 12 becomes 8. The
  // floor of 1 keeps the radius positive for a box with small corners.
  pic.stroke(Path().roundedRect(box.x + 6, box.y + 6, box.w - 12, box.h - 12, std::max(1.0f, radius - 4)), pen(0.9f),
             withAlpha(kInk, 0.3f));
}

// ---------------------------------------------------------------------------------------------
// The score plaque and the new-best ribbon.

void defineScorePlaque(Library& lib) {
  constexpr float kW = 220, kH = 74;
  Symbol& s = lib.define("youScored", 1);
  Picture pic;
  plaque(pic, Rect::of(0, 0, kW, kH), 9);
  // Dotted leaders from each label to its number, and a fine rule between the lines.
  for (float y : {27.0f, 56.0f})
    for (float x = 78; x < 118; x += 5) pic.fill(Path().circle(x, y, 0.9f), withAlpha(kText, 0.45f));
  // At y = 37 the rule halves the 74 px plaque, and the Best row repeats the Score row 30 px
  // lower.
  pic.stroke(Path().moveTo(18, 37).lineTo(kW - 18, 37), pen(0.8f), withAlpha(kInk, 0.25f));
  // A small crown beside the best score.
  const float cx = 16, cy = 51;
  // From cx = 16 the crown ends at x = 27, just short of the labels, which start at 30.
  pic.fill(Path().polygon({{cx, cy + 6}, {cx, cy - 2}, {cx + 3, cy + 2}, {cx + 5.5f, cy - 4}, {cx + 8, cy + 2}, {cx + 11, cy - 2},
                           {cx + 11, cy + 6}}),
           pal::knightGold);
  pic.stroke(Path().moveTo(cx, cy + 6).lineTo(cx + 11, cy + 6), pen(1.2f), shade(pal::knightGold, 0.5f));
  // A lance head beside the run's score.
  pic.fill(Path().polygon({{16, 20}, {27, 16}, {16, 12}, {18.5f, 16}}), kTitleInk);
  placeShape(s, pic.addTo(lib), 1, 1);
  const TextStyle label = shell::textStyle(FontFace::Title, 21, kTitleInk, TextAlign::Left);
  shell::placeText(s, "", "Score", label, Rect::of(30, 4, 70, 28), 1, 1);
  shell::placeText(s, "", "Best", label, Rect::of(30, 34, 70, 28), 1, 1);
  // Both numbers are right-aligned in a box from 104 to 208, so their last digits line up 12 px
  // from the plaque's edge however long they grow.
  const TextStyle number = shell::textStyle(FontFace::Body, 22, kText, TextAlign::Right);
  shell::placeText(s, "youScoredText", "", number, Rect::of(104, 6, kW - 116, 28), 1, 1);
  shell::placeText(s, "topScoredText", "", number, Rect::of(104, 36, kW - 116, 28), 1, 1);
  s.addStop(1);
}

void defineNewBestRibbon(Library& lib) {
  constexpr float kW = 104, kH = 26;
  Symbol& s = lib.define("newHiScore", 1);
  Picture pic;
  const Color red = pal::crimson, fold = shade(pal::knightRed, 0.75f);
  // The tails behind, forked, then the folds, then the band.
  for (float side : {-1.0f, 1.0f}) {
    // Here e is a tail's outer end and i its inner one: -6 and 12 on the left, 110 and 92 on the
    // right. Subtracting side * 6 from e cuts the fork inward on both sides, to 0 and 104.
    const float e = side < 0 ? -6.0f : kW + 6, i = side < 0 ? 12.0f : kW - 12;
    pic.fill(Path().polygon({{i, 5}, {e, 5}, {e - side * 6, 15}, {e, 25}, {i, 25}}), withAlpha(pal::night, 0.5f));
    pic.fill(Path().polygon({{i, 3}, {e, 3}, {e - side * 6, 13}, {e, 23}, {i, 23}}), shade(red, 0.78f));
    // The fold is a small triangle hanging below the band's edge, from 23 to 27, darker than the
    // tail so that the ribbon seems to turn behind itself.
    pic.fill(Path().polygon({{i, 23}, {side < 0 ? 6.0f : kW - 6, 23}, {side < 0 ? 6.0f : kW - 6, 27}}), fold);
  }
  pic.fill(Path().rect(6, 1, kW - 12, 22), withAlpha(pal::night, 0.5f));
  // The band covers x from 6 to 98 and has to come after the tails, because it hides their inner
  // ends at 12 and 92.
  pic.fill(Path().rect(6, -2, kW - 12, 25), Paint::linear({0, -2}, {0, 23}, {{0, shade(red, 1.15f)}, {1, shade(red, 0.85f)}}));
  pic.stroke(Path().moveTo(9, 1).lineTo(kW - 9, 1), pen(0.8f), withAlpha(pal::amber, 0.8f));
  pic.stroke(Path().moveTo(9, 20).lineTo(kW - 9, 20), pen(0.8f), withAlpha(pal::amber, 0.8f));
  placeShape(s, pic.addTo(lib), 1, 1);
  shell::placeText(s, "", "New best", shell::textStyle(FontFace::Title, 17, pal::bone), Rect::of(6, -1, kW - 12, kH - 2),
                   1, 1);
  s.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// The end-of-run message: a scroll with its rolled ends.

void defineStatusMessage(Library& lib) {
  // kRoll is half the width of a rolled end. The paper is inset by that much, so its edges stop at
  // the middle of the rolls and are hidden under them.
  constexpr float kW = 360, kH = 64, kRoll = 12;
  Symbol& box = lib.define("statusMessageBox", 1);
  Picture pic;
  pic.fill(Path().rect(kRoll + 2, 4, kW - 2 * kRoll, kH - 4), withAlpha(pal::night, 0.5f));
  // The ink sheet spans 2 to 62 and the paper over it 4 to 60, which leaves a 2 px outline along
  // the top and bottom.
  pic.fill(Path().rect(kRoll, 2, kW - 2 * kRoll, kH - 4), kInk);
  pic.fill(Path().rect(kRoll, 4, kW - 2 * kRoll, kH - 8),
           Paint::linear({0, 4}, {0, kH - 4}, {{0, shade(pal::bone, 1.03f)}, {0.5f, pal::bone}, {1, shade(pal::bone, 0.84f)}}));
  // A second pass over the same paper shades it towards the rolls. The tint fades to nothing over
  // the first 12 percent of the width, about 40 of 336 px, and returns over the last 12.
  pic.fill(Path().rect(kRoll, 4, kW - 2 * kRoll, kH - 8),
           Paint::linear({kRoll, 0}, {kW - kRoll, 0}, {{0, withAlpha(shade(pal::bone, 0.6f), 0.5f)},
                                                        {0.12f, withAlpha(pal::bone, 0)},
                                                        {0.88f, withAlpha(pal::bone, 0)},
                                                        {1, withAlpha(shade(pal::bone, 0.6f), 0.5f)}}));
  for (float x : {0.0f, kW - 2 * kRoll}) {
    pic.fill(Path().roundedRect(x + 1, 2, 2 * kRoll, kH, kRoll), withAlpha(pal::night, 0.5f));
    pic.fill(Path().roundedRect(x, 0, 2 * kRoll, kH, kRoll), kInk);
    // Insetting by 2 and taking 2 off the radius as well keeps the ink rim equally thick round the
    // curve.
    pic.fill(Path().roundedRect(x + 2, 2, 2 * kRoll - 4, kH - 4, kRoll - 2),
             Paint::linear({x, 0}, {x + 2 * kRoll, 0}, {{0, shade(pal::bone, 0.62f)}, {0.4f, shade(pal::bone, 1.02f)},
                                                        {1, shade(pal::bone, 0.7f)}}));
    pic.stroke(Path().moveTo(x + kRoll, 5).lineTo(x + kRoll, kH - 5), pen(0.8f), withAlpha(kInk, 0.35f));
  }
  placeShape(box, pic.addTo(lib), 1, 1);
  box.addStop(1);

  Symbol& s = lib.define("statusMessage", 1);
  shell::placeClip(s, "statusMessageBox", box, 0, 0, 1, 1, false);
  // The text box runs from 28 to 332, which leaves 4 px between it and the rolls, whose inner
  // edges are at 24 and 336.
  shell::placeText(s, "statusMessageText", "", shell::textStyle(FontFace::Body, 17, kText),
                   Rect::of(2 * kRoll + 4, 8, kW - 4 * kRoll - 8, kH - 12), 1, 1);
  s.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// Resetting the best score: the small button and the panel that asks first.

void crownStruck(Picture& pic, float cx, float cy, Color ink) {
  pic.fill(Path().polygon({{cx - 7, cy + 5}, {cx - 7, cy - 3}, {cx - 3.5f, cy + 1}, {cx, cy - 6}, {cx + 3.5f, cy + 1},
                           {cx + 7, cy - 3}, {cx + 7, cy + 5}}),
           ink);
  // The strike is drawn twice along the same line. The wide bone stroke leaves a rim of 0.8 px on
  // either side of the crimson one, which keeps it distinct from the crown.
  pic.stroke(Path().moveTo(cx - 8, cy + 7).lineTo(cx + 8, cy - 7), pen(3.2f), shade(pal::bone, 0.95f));
  pic.stroke(Path().moveTo(cx - 8, cy + 7).lineTo(cx + 8, cy - 7), pen(1.6f), pal::crimson);
}

// Frame 1 normal, 2 pointer over; an unseen margin round it takes presses near it too.
void defineResetBestButton(Library& lib) {
  constexpr float kW = 110, kH = 30;
  Symbol& area = lib.define("hitArea", 1);
  Picture margin;
  // Zero alpha makes the shape invisible while it still has an area to press. It is 130 by 46, and
  // placed at (-10, -8) it adds 10 px at the sides and 8 px above and below the button.
  margin.fill(Path().rect(0, 0, kW + 20, kH + 16), withAlpha(pal::crimson, 0));
  placeShape(area, margin.addTo(lib), 1, 1);
  area.addStop(1);

  Symbol& s = lib.define("resetHiScore", 2);
  // The second frame here is the pointer-over look, unlike the calibrate button of the powers
  // window, whose second frame is the pressed one.
  const ButtonLook looks[] = {ButtonLook::Normal, ButtonLook::Over};
  for (int f = 1; f <= 2; ++f) {
    const ButtonLook look = looks[f - 1];
    placeShape(s, shell::buttonMesh(lib, kW, kH, look, 5), f, f);
    Picture glyph;
    crownStruck(glyph, 17, kH / 2, shell::captionColor(look));
    placeShape(s, glyph.addTo(lib), f, f);
    shell::placeText(s, "", "Reset best", shell::textStyle(FontFace::Body, 15, shell::captionColor(look)),
                     Rect::of(28, kH / 2 - 10, kW - 32, 20), f, f);
    s.addStop(f);
  }
  // The margin spans both frames, so the area that takes presses does not change when the button
  // switches to its pointer-over look.
  shell::placeClip(s, "deleteTopScoreExtraBoundingBox", area, -10, -8, 1, 2, false);
}

void defineResetPanel(Library& lib) {
  constexpr float kW = 320, kH = 140, kAw = 90, kAh = 40;
  // One panel serves two questions: frame 1 asks about the best score, frame 2 about the medals.
  // The panel holds this clip by name, so the question can be changed by moving it to the other
  // frame.
  Symbol& question = lib.define("resetPanelText", 2);
  const char* const asked[] = {"Forget your best score?", "Forget every medal won?"};
  for (int f = 1; f <= 2; ++f) {
    shell::placeText(question, "", asked[f - 1], shell::textStyle(FontFace::Title, 23, kTitleInk),
                     Rect::of(0, 6, 300, 30), f, f);
    shell::placeText(question, "", "it cannot be undone", shell::textStyle(FontFace::Body, 15, kText),
                     Rect::of(0, 38, 300, 20), f, f);
    question.addStop(f);
  }

  // A single invisible symbol stands for both answers; they are told apart by the names resetYes
  // and resetNo given where it is placed.
  Symbol& answer = lib.define("answer", 1);
  Picture spot;
  spot.fill(Path().roundedRect(0, 0, kAw, kAh, 6), withAlpha(pal::bone, 0));
  placeShape(answer, spot.addTo(lib), 1, 1);
  answer.addStop(1);

  Symbol& s = lib.define("resetPanel", 1);
  Picture pic;
  pic.fill(Path().roundedRect(3, 6, kW, kH, 12), withAlpha(pal::night, 0.6f));
  shell::drawPanel(pic, Rect::of(0, 0, kW, kH), 12, shade(pal::bone, 1.03f), shade(pal::bone, 0.85f), kInk, 3);
  pic.stroke(Path().roundedRect(8, 8, kW - 16, kH - 16, 7), pen(0.9f), withAlpha(kInk, 0.3f));
  // The two answers' faces; the panel's unseen answer spots lie over them.
  for (float x : {40.0f, 190.0f}) {
    // drawButton is given a size but no position, so the picture's transform moves each face to
    // its place.
    pic.setTransform(Affine::translate(x, 84));
    shell::drawButton(pic, kAw, kAh, ButtonLook::Normal, 7);
  }
  // Back to the identity, or anything drawn into this picture afterwards would be shifted to the
  // second answer's place.
  pic.setTransform(Affine{});
  placeShape(s, pic.addTo(lib), 1, 1);
  shell::placeClip(s, "resetPanelText", question, 10, 10, 1, 1, false);
  // The numbers 40, 190 and 84 appear again in the drawn faces, and the x values in the captions
  // below. Move a face without its spot and presses would land beside the button. The faces cover
  // 40 to 130 and 190 to 280, which leaves 40 px at either side of the panel.
  shell::placeClip(s, "resetYes", answer, 40, 84, 1, 1, false);
  shell::placeClip(s, "resetNo", answer, 190, 84, 1, 1, false);
  // The captions belong to the panel because the answer symbol is shared and could not carry two
  // different words.
  shell::placeText(s, "", "Yes", shell::textStyle(FontFace::Title, 22, kTitleInk), Rect::of(40, 88, kAw, 30), 1, 1);
  shell::placeText(s, "", "No", shell::textStyle(FontFace::Title, 22, kText), Rect::of(190, 88, kAw, 30), 1, 1);
  s.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// The desktop release: the portal's score board and the phone stores.

void sendGlyph(Picture& pic, float cx, float cy, Color ink) {
  // A sealed letter with an arrow rising off it.
  pic.fill(Path().roundedRect(cx - 8, cy - 3, 16, 11, 1.5f), ink);
  // The flap is a bone line over the filled letter; drawn first, it would be lost under the ink.
  pic.stroke(Path().moveTo(cx - 7, cy - 2).lineTo(cx, cy + 3).lineTo(cx + 7, cy - 2), pen(1.1f), shade(pal::bone, 0.9f));
  pic.stroke(Path().moveTo(cx + 5, cy - 5).lineTo(cx + 5, cy - 10), pen(1.6f), pal::crimson);
  pic.fill(Path().polygon({{cx + 2, cy - 9}, {cx + 5, cy - 13}, {cx + 8, cy - 9}}), pal::crimson);
}

void boardGlyph(Picture& pic, float cx, float cy, Color ink) {
  // Three steps of a podium.
  pic.fill(Path().rect(cx - 9, cy, 6, 8), ink);
  // The three steps differ in their tops but share a foot at cy + 8: 0 + 8, -5 + 13 and 3 + 5.
  pic.fill(Path().rect(cx - 3, cy - 5, 6, 13), ink);
  pic.fill(Path().rect(cx + 3, cy + 3, 6, 5), ink);
  // Ten points alternate between the star's tips and its inner corners. The two lower tips reach
  // cy - 4, one pixel into the middle step, so the star stands on it.
  pic.fill(Path().polygon({{cx, cy - 12}, {cx + 1.4f, cy - 9}, {cx + 4, cy - 8.6f}, {cx + 2, cy - 6.8f}, {cx + 2.6f, cy - 4},
                           {cx, cy - 5.5f}, {cx - 2.6f, cy - 4}, {cx - 2, cy - 6.8f}, {cx - 4, cy - 8.6f}, {cx - 1.4f, cy - 9}}),
           pal::knightGold);
}

// Builds a one-frame store badge with a small line over a large one; the play flag chooses between
// the two drawn marks and changes nothing else.
void badge(Library& lib, const std::string& name, const std::string& small, const std::string& big, bool play) {
  constexpr float kW = 110, kH = 34;
  Symbol& s = lib.define(name, 1);
  Picture pic;
  pic.fill(Path().roundedRect(1, 3, kW, kH, 7), withAlpha(pal::night, 0.55f));
  pic.fill(Path().roundedRect(0, 0, kW, kH, 7), shade(pal::bone, 0.85f));
  // Insetting the dark face by 1.5 px, with the radius reduced from 7 to 5.5, leaves an even pale
  // rim round it.
  pic.fill(Path().roundedRect(1.5f, 1.5f, kW - 3, kH - 3, 5.5f),
           Paint::linear({0, 0}, {0, kH}, {{0, shade(pal::night, 1.5f)}, {1, pal::playPlane}}));
  const float cx = 18, cy = kH / 2;
  if (play) {
    // A play mark in four bands of colour.
    const Vec2 a{cx - 7, cy - 10}, b{cx - 7, cy + 10}, tip{cx + 9, cy}, mid{cx - 1.5f, cy};
    // With cx = 18 and cy = 17 the corners are (11, 7), (11, 27) and the tip (27, 17). The four
    // triangles meet at mid, (16.5, 17), so they fill the whole mark without gaps or overlaps.
    pic.fill(Path().polygon({a, mid, {cx - 7, cy}}), pal::deathGlow);
    pic.fill(Path().polygon({a, tip, mid}), pal::knightGold);
    pic.fill(Path().polygon({b, {cx - 7, cy}, mid}), shade(pal::deathGlow, 0.75f));
    pic.fill(Path().polygon({b, mid, tip}), pal::crimson);
  } else {
    // A handheld: its case, glass and button.
    pic.fill(Path().roundedRect(cx - 6, cy - 11, 12, 22, 2.5f), shade(pal::bone, 0.95f));
    pic.fill(Path().rect(cx - 4.5f, cy - 8, 9, 14), Paint::linear({0, cy - 8}, {0, cy + 6}, {{0, pal::violet}, {1, pal::crimson}}));
    pic.fill(Path().circle(cx, cy + 8.3f, 1.2f), pal::night);
  }
  placeShape(s, pic.addTo(lib), 1, 1);
  TextStyle note = shell::textStyle(FontFace::Body, 11.5f, withAlpha(pal::bone, 0.9f), TextAlign::Left);
  TextStyle store = shell::textStyle(FontFace::Body, 15, pal::bone, TextAlign::Left);
  note.multiline = store.multiline = false;
  shell::placeText(s, "", small, note, Rect::of(31, 3, kW - 33, 13), 1, 1);
  shell::placeText(s, "", big, store, Rect::of(31, 13, kW - 33, 20), 1, 1);
  s.addStop(1);
}

// ---------------------------------------------------------------------------------------------
// The run's results: a tablet on which the run is counted out line by line, each line's label
// waiting for its number, the earnings and the balance set apart below a rule.

void backGlyph(Picture& pic, float cx, float cy, Color ink) {
  // The curve ends at cx - 4, inside the arrow head that spans cx - 8 to cx - 2, so no seam shows
  // between them.
  pic.stroke(Path().moveTo(cx + 6, cy - 5).quadTo(cx + 6, cy + 5, cx - 4, cy + 5), pen(2.2f), ink);
  pic.fill(Path().polygon({{cx - 8, cy + 5}, {cx - 2, cy}, {cx - 2, cy + 10}}), ink);
}

void defineResultsPanel(Library& lib) {
  constexpr float kW = 360, kH = 240, kRow = 36;
  // Defined before the panel because the panel looks it up by name further down.
  shell::defineCaptionButton(lib, "back", 110, 36, "Back", backGlyph, 19);
  Symbol& s = lib.define("currencyGained", 1);
  Picture pic;
  // The plaque starts 26 px above the origin to make room for the title, so the rows below can be
  // counted from zero and the bottom edge stays at kH.
  plaque(pic, Rect::of(0, -26, kW, kH + 26), 12);
  pic.stroke(Path().moveTo(30, 8).lineTo(kW - 30, 8), pen(0.9f), withAlpha(kTitleInk, 0.45f));
  const char* const labels[] = {"souls reaped", "best combo", "shards earned", "shards held"};
  for (int i = 0; i < 4; ++i) {
    // This gives 32, 68, 104 and 140 for the four rows. The dots sit 4 px lower, and for the third
    // row the dividing rule falls at 104 - 14 = 90.
    const float y = 20 + i * kRow + 12;
    // Dotted leaders from the label to where its number will stand.
    for (float x = 150; x < 236; x += 6) pic.fill(Path().circle(x, y + 4, 0.9f), withAlpha(kText, 0.35f));
    if (i == 2) pic.stroke(Path().moveTo(20, y - 14).lineTo(kW - 20, y - 14), pen(1.2f), withAlpha(kInk, 0.45f));
  }
  // A shard beside the earnings and the balance.
  for (float y : {92.0f, 128.0f}) {
    // The values 92 and 128 are 20 + i * kRow for the third and fourth rows, written out. If kRow
    // changes they have to change too, or the shards leave their lines.
    shell::glow(pic, {30, y + 12}, 10, pal::deathGlow, 0.4f);
    pic.fill(Path().polygon({{30, y + 3}, {35, y + 10}, {32, y + 21}, {27, y + 19}, {25, y + 9}}), kInk);
    // A slightly smaller shard over the ink one leaves a thin dark outline.
    pic.fill(Path().polygon({{30, y + 5}, {33.6f, y + 10.4f}, {31.3f, y + 19}, {27.8f, y + 17.6f}, {26.4f, y + 9.4f}}),
             pal::deathGlow);
  }
  placeShape(s, pic.addTo(lib), 1, 1);
  shell::placeText(s, "", "Lifeless shards", shell::textStyle(FontFace::Title, 24, kTitleInk), Rect::of(20, -24, kW - 40, 32),
                   1, 1);
  const TextStyle label = shell::textStyle(FontFace::Body, 18, kText, TextAlign::Left);
  // The last two labels start at 42 instead of 22, which clears the shards drawn from 25 to 35.
  for (int i = 0; i < 4; ++i)
    shell::placeText(s, "", labels[i], label, Rect::of(i >= 2 ? 42 : 22, 20 + i * kRow, 130, 26), 1, 1);
  // Paired with the labels by index, so maxKills stands against souls reaped and
  // acumulatedCurrency against shards held. Keep both lists in the same order.
  const char* const numbers[] = {"maxKills", "maxCombo", "currencyTotal", "acumulatedCurrency"};
  for (int i = 0; i < 4; ++i) {
    const bool total = i >= 2;
    // The earnings and the balance get larger digits in the title ink. All four numbers end at 160
    // + 178 = 338, which matches the 22 px margin at the left.
    const TextStyle digits = shell::textStyle(FontFace::Title, total ? 25 : 22, total ? kTitleInk : kText, TextAlign::Right);
    shell::placeText(s, numbers[i], "", digits, Rect::of(160, 16 + i * kRow, kW - 182, 30), 1, 1);
  }
  // An x of 125 centres the 110 px button on the 360 px tablet, and 184 puts it below the last
  // number, whose box ends at 154.
  shell::placeClip(s, "back", *lib.find("back"), 125, 184, 1, 1, true);
  s.addStop(1);
}

}  // namespace

void buildResultsArt(Library& library) {
  defineResultsPanel(library);
  // The powers window is built from here, so a caller that also ran buildPowersWindowArt on the
  // same library would define its symbols a second time.
  buildPowersWindowArt(library);
  defineScorePlaque(library);
  defineNewBestRibbon(library);
  defineStatusMessage(library);
  defineResetBestButton(library);
  defineResetPanel(library);
  shell::defineCaptionButton(library, "sendScore", 110, 36, "Send score", sendGlyph, 16);
  shell::defineCaptionButton(library, "viewScore", 110, 36, "Scores", boardGlyph, 18);
  badge(library, "appStore", "download on the", "App Store", false);
  badge(library, "androidMarket", "get it on", "Google Play", true);
}

}  // namespace dusk::art
