// The tilt calibration in the shell's bone and ink: a small button under the pause caption, and a
// panel that shows a hand-held device tipped on its level with a bubble, the two lines that say
// what to do, and the save button. Texts are large enough to read in the smallest window, where
// the stage is drawn at half size.

#include "art/shell/pause_art.h"

#include <string>

#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::kInk;
using shell::kText;
using shell::kTitleInk;
using shell::pen;

// A device seen from its face, tipped back: a rounded slab about (cx, cy), `h` tall.
void device(Picture& pic, float cx, float cy, float h, float tilt, Color ink, Color face) {
  const float w = h * 0.56f;
  pic.setTransform(Affine::translate(cx, cy) * Affine::rotate(tilt));
  pic.fill(Path().roundedRect(-w / 2, -h / 2, w, h, w * 0.18f), ink);
  pic.fill(Path().roundedRect(-w / 2 + 2.5f, -h / 2 + 5, w - 5, h - 10, w * 0.08f), face);
  pic.setTransform(Affine{});
}

// The button's glyph: a small device with a curved arrow of tipping beside it.
void tiltGlyph(Picture& pic, float cx, float cy, Color ink) {
  device(pic, cx - 1, cy, 16, -18, ink, withAlpha(pal::bone, 0.9f));
  Path sweep;
  sweep.arc(cx - 1, cy, 10, -60, 20);
  pic.stroke(sweep, pen(1.5f), pal::crimson);
  const float ax = cx - 1 + 10 * 0.94f, ay = cy + 10 * 0.34f;
  pic.fill(Path().polygon({{ax - 3.5f, ay - 1}, {ax + 2.5f, ay - 2.5f}, {ax + 0.5f, ay + 3.5f}}), pal::crimson);
}

void saveGlyph(Picture& pic, float cx, float cy, Color ink) {
  // A level's bubble between its marks: the pose taken as level.
  pic.stroke(Path().roundedRect(cx - 9, cy - 4.5f, 18, 9, 4.5f), pen(1.6f), ink);
  pic.fill(Path().circle(cx, cy, 2.6f), pal::crimson);
  pic.stroke(Path().moveTo(cx - 4.5f, cy - 3).lineTo(cx - 4.5f, cy + 3).moveTo(cx + 4.5f, cy - 3).lineTo(cx + 4.5f, cy + 3),
             pen(1.1f), ink);
}

void defineCalibrateScreen(Library& lib) {
  constexpr float kW = 400, kH = 200;
  Symbol& save = shell::defineCaptionButton(lib, "saveCalibrationButton", 110, 36, "Save", saveGlyph, 19);

  Symbol& s = lib.define("calibrateScreen", 1);
  Picture pic;
  pic.fill(Path().roundedRect(3, 6, kW, kH, 12), withAlpha(pal::night, 0.6f));
  shell::drawPanel(pic, Rect::of(0, 0, kW, kH), 12, shade(pal::bone, 1.03f), shade(pal::bone, 0.85f), kInk, 3);
  pic.stroke(Path().roundedRect(8, 8, kW - 16, kH - 16, 7), pen(0.9f), withAlpha(kInk, 0.3f));
  // A rule under the title, with the diamond the other shell panels carry.
  pic.stroke(Path().moveTo(60, 50).lineTo(188, 50).moveTo(212, 50).lineTo(340, 50), pen(1.2f), withAlpha(kInk, 0.45f));
  pic.fill(Path().polygon({{200, 45.5f}, {204.5f, 50}, {200, 54.5f}, {195.5f, 50}}), pal::crimson);

  // The device held tipped back, its ghost upright behind it, the sweep between them.
  const float cx = 72, cy = 122;
  device(pic, cx, cy, 82, 0, withAlpha(kInk, 0.14f), withAlpha(kInk, 0.05f));
  Path sweep;
  sweep.arc(cx, cy, 52, -112, -68);
  pic.stroke(sweep, pen(1.6f), withAlpha(pal::crimson, 0.8f));
  const float tx = cx + 52 * 0.375f, ty = cy - 52 * 0.927f;
  pic.fill(Path().polygon({{tx - 1, ty - 5}, {tx + 6, ty + 1}, {tx - 2, ty + 4}}), pal::crimson);
  device(pic, cx, cy, 82, 22, kInk, pal::violet);
  // On its screen, the dusk: a thin horizon held level by the calibration.
  pic.setTransform(Affine::translate(cx, cy) * Affine::rotate(22));
  pic.fill(Path().circle(6, -12, 5), withAlpha(pal::amber, 0.9f));
  pic.fill(Path().polygon({{-18, 8}, {-8, 0}, {2, 6}, {10, -2}, {18, 5}, {18, 31}, {-18, 31}}), pal::nearHills);
  pic.setTransform(Affine{});
  // The level beneath, its bubble centred.
  pic.stroke(Path().roundedRect(cx - 30, 176, 60, 12, 6), pen(1.6f), kInk);
  pic.fill(Path().circle(cx, 182, 3.8f), pal::crimson);
  pic.stroke(Path().moveTo(cx - 8, 178).lineTo(cx - 8, 186).moveTo(cx + 8, 178).lineTo(cx + 8, 186), pen(1.1f), kInk);
  placeShape(s, pic.addTo(lib), 1, 1);

  shell::placeText(s, "", "Calibrate the tilt", shell::textStyle(FontFace::Title, 27, kTitleInk),
                   Rect::of(0, 12, kW, 34), 1, 1);
  const TextStyle body = shell::textStyle(FontFace::Body, 18, kText);
  shell::placeText(s, "", "Hold the device as you", body, Rect::of(138, 66, 250, 24), 1, 1);
  shell::placeText(s, "", "like to play, then save:", body, Rect::of(138, 88, 250, 24), 1, 1);
  shell::placeText(s, "", "that tilt flies level.", body, Rect::of(138, 110, 250, 24), 1, 1);
  shell::placeClip(s, "saveCalibrationButton", save, 208, 146, 1, 1, true);
  s.addStop(1);
}

}  // namespace

void buildPauseArt(Library& lib) {
  // Frame 1 normal, 2 pressed: it shows on the phones only.
  shell::defineCaptionButton(lib, "calibratePause", 110, 36, "Calibrate", tiltGlyph, 16, 2);
  defineCalibrateScreen(lib);
}

}  // namespace dusk::art
