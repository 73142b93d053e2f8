#include "art/shell/fader_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "art/noise.h"
#include "art/palette.h"
#include "art/picture.h"
#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;

constexpr float kW = 800, kH = 480;
// The hem hangs in swags between the points the veil is held by, all below the stage's bottom
// edge, so the veil at rest covers everything.
constexpr float kHemTop = 492, kSwag = 200, kSag = 30;
constexpr float kHemGlow = 46;  // the light under the hem reaches this far below it
// Where the loading card writes the game's name and its line under it.
constexpr Rect kWords{250, 150, 300, 160, false};

float hemY(float x) {
  const float along = std::fmod(x + kSwag * 4, kSwag) / kSwag;
  return kHemTop + kSag * std::sin(std::numbers::pi_v<float> * along) +
         4 * fractalNoise1(0xfade, x / 60, 2);
}

// Lines along the hem, `drop` px below it, from x `from` to x `to` (either way round).
void alongHem(Path& p, float from, float to, float drop) {
  const float step = from < to ? 5 : -5;
  for (float x = from; (to - x) * step > 0; x += step) p.lineTo(x, hemY(x) + drop);
  p.lineTo(to, hemY(to) + drop);
}

const Mesh* veil(Library& lib) {
  Picture pic;
  const float x0 = -10, x1 = kW + 10, bottom = kHemTop + kSag;
  Path body;
  body.moveTo(x0, -10).lineTo(x1, -10).lineTo(x1, hemY(x1));
  alongHem(body, x1, x0, 0);
  body.close();
  pic.fill(body, Paint::linear({0, 0}, {0, bottom},
                               {{0, pal::night},
                                {0.5f, mix(pal::night, pal::violet, 0.55f)},
                                {0.86f, pal::violet},
                                {1, mix(pal::violet, pal::crimson, 0.45f)}}));
  // Soft folds falling from the points the veil hangs by, darker between them.
  for (float x = 0; x <= kW; x += kSwag) {
    pic.fill(Path().ellipse(x + kSwag / 2, 250, 46, 330),
             Paint::radial({x + kSwag / 2, 250}, 46, 330,
                           {{0, withAlpha(pal::night, 0.32f)}, {1, withAlpha(pal::night, 0)}}));
    pic.fill(Path().ellipse(x, 230, 18, 300), Paint::radial({x, 230}, 18, 300,
                                                            {{0, withAlpha(pal::farHills, 0.16f)},
                                                             {1, withAlpha(pal::farHills, 0)}}));
  }
  // Stars, thinning towards the hem; none among the loading card's words, where a star would
  // read as a stray letter.
  Jitter j(0xd05c);
  for (int i = 0; i < 80; ++i) {
    const float x = j.range(8, kW - 8), y = 400 * j.unit() * j.unit() + 6, r = j.range(0.5f, 1.35f);
    const float alpha = j.range(0.25f, 0.8f);
    if (kWords.contains({x, y})) continue;
    pic.fill(Path().circle(x, y, r), withAlpha(pal::bone, alpha));
  }
  // A new moon caught in the cloth, with its glow.
  const Vec2 moon{648, 92};
  pic.fill(Path().circle(moon.x, moon.y, 54), Paint::radial(moon, 54,
                                                            {{0, withAlpha(pal::amber, 0.2f)},
                                                             {0.5f, withAlpha(pal::crimson, 0.07f)},
                                                             {1, withAlpha(pal::crimson, 0)}}));
  pic.fill(shell::crescent(moon.x, moon.y, 17, 10, -35), withAlpha(pal::bone, 0.92f));
  // The last of the sunset held in the hem: a glow below it and a thread of light along it.
  Path glow;
  glow.moveTo(x0, hemY(x0) - 2);
  alongHem(glow, x0, x1, -2);
  alongHem(glow, x1, x0, kHemGlow);
  glow.close();
  pic.fill(glow, Paint::linear({0, kHemTop}, {0, bottom + kHemGlow},
                               {{0, withAlpha(pal::crimson, 0.5f)},
                                {0.45f, withAlpha(pal::crimson, 0.18f)},
                                {1, withAlpha(pal::crimson, 0)}}));
  Path thread;
  thread.moveTo(x0, hemY(x0) - 1.5f);
  alongHem(thread, x0, x1, -1.5f);
  pic.stroke(thread, shell::pen(2.2f), withAlpha(pal::amber, 0.85f));
  return pic.addTo(lib);
}

// The haze the veil leaves behind it, which clears after it as it rises; it reaches below the
// stage so that it covers the bottom edge all the way up.
constexpr float kHazeRise = 70;
const Mesh* haze(Library& lib) {
  Picture pic;
  pic.fill(Path().rect(-10, -10, kW + 20, kH + kHazeRise + 20),
           Paint::linear({0, 0}, {0, kH},
                         {{0, withAlpha(pal::night, 0.8f)},
                          {0.6f, withAlpha(pal::violet, 0.55f)},
                          {1, withAlpha(mix(pal::violet, pal::crimson, 0.5f), 0.45f)}}));
  return pic.addTo(lib);
}

void defineFader(Library& lib, const Mesh* veilMesh) {
  constexpr int kN = kFaderFrames;
  // A breath under the full veil, then it is drawn up off the stage, the haze clearing behind.
  constexpr int kLiftStart = 4, kLiftEnd = kN - 6;
  const float lifted = -(kHemTop + kSag + kHemGlow + 12);
  const std::vector<PlacementPose> lift = sampleTrack({{1, poseAt(0, 0), Ease::Hold},
                                                       {kLiftStart, poseAt(0, 0), Ease::InOutSine},
                                                       {kLiftEnd, poseAt(0, lifted), Ease::Linear}},
                                                      kN, false);
  const std::vector<PlacementPose> clearing =
      sampleTrack({{1, poseAt(0, 0), Ease::Hold},
                   {kLiftStart + 8, poseAt(0, 0), Ease::InOutSine},
                   {kN - 1, poseAt(0, -kHazeRise, 0), Ease::Linear}},
                  kN, false);
  Symbol& s = lib.define("fader", kN);
  s.addLabel("faderVanish", 1);
  placeShape(s, haze(lib), 1, kN, clearing);
  placeShape(s, veilMesh, 1, kN, lift);
  s.addStop(kN);
}

void defineLoadingCard(Library& lib, const Mesh* veilMesh) {
  Symbol& s = lib.define("loadingCard", 1);
  placeShape(s, veilMesh, 1, 1);
  const TextStyle title = shell::textStyle(FontFace::Title, 76, pal::bone);
  TextStyle shadow = title;
  shadow.color = withAlpha(pal::night, 0.85f);
  shell::placeText(s, "", "Dusklope", shadow, Rect::of(3, 163, kW, 96), 1, 1);
  shell::placeText(s, "", "Dusklope", title, Rect::of(0, 160, kW, 96), 1, 1);
  shell::placeText(s, "loadingText", "Loading\xE2\x80\xA6",
                   shell::textStyle(FontFace::Body, 22, withAlpha(pal::bone, 0.7f)),
                   Rect::of(0, 270, kW, 32), 1, 1);
  s.addStop(1);
}

}  // namespace

void buildFaderArt(Library& library) {
  const Mesh* veilMesh = veil(library);
  defineFader(library, veilMesh);
  defineLoadingCard(library, veilMesh);
}

}  // namespace dusk::art
