// The ground segments: sixty frames of rock, grass and snow in small, medium, big and jousting
// sizes. Each body runs from its surface far below the stage, so no gap shows a floor.

#include <cmath>

#include "art/stroke.h"
#include "art/world/world_art.h"
#include "art/world/world_kit.h"

namespace dusk::art {

namespace {

using namespace world;

constexpr float kDepth = 640;  // body height below the surface

// Widths by ground kind and offset within it (1..20). Grass and snow have four small looks
// (offsets 1..4), rock three (2..4): its offset 1 is the tutorial's long third segment.
float widthOf(int kind, int offset) {
  if (kind > 0 && offset <= 4) return 280 + (offset - 1) * 80 / 3.0f;
  if (offset == 1) return 1400;
  if (offset <= 4) return 280 + (offset - 2) * 40.0f;   // small
  if (offset <= 10) return 400 + (offset - 5) * 40.0f;  // medium
  if (offset <= 12) return 650;                         // never chosen
  if (offset <= 18) return 700 + (offset - 13) * 60.0f;  // big
  return 900;                                            // tutorial start, jousting
}

// The ground's top bands stay darker than the near hills behind them: the play plane is the
// darkest layer, and the rim of sky light along the edge is what sets it apart.
const Color kRockTop = mix(pal::nearHills, Color::hex(0x4a4660), 0.35f);
const Color kGrassTop = pal::grassTint;
const Color kSnowTop = pal::snow;

// The silhouette: a near-flat top (the ground line is y 0) and rough cliff faces.
Path bodyPath(float w, uint32_t seed) {
  Path p;
  p.moveTo(0, 0);
  for (float x = 8; x < w - 8; x += 10) p.lineTo(x, 0.8f * noise1(seed, x / 23.0f));
  p.lineTo(w, 0);
  // Right face: a short lip, then a cliff that leans in and out as it falls.
  for (float y = 6; y <= kDepth; y += 14)
    p.lineTo(w - 4 + 9 * fractalNoise1(seed + 1, y / 60.0f, 3) - y * 0.015f, y);
  for (float y = kDepth; y >= 6; y -= 14)
    p.lineTo(4 + 9 * fractalNoise1(seed + 2, y / 60.0f, 3) + y * 0.015f, y);
  p.close();
  return p;
}

// The body darkens with depth, to near black where it leaves the stage, through broad strata:
// soft bands of lighter and darker rock. They are tones of one vertical gradient rather than
// drawn lines, so each cliff stays as cheap to draw as a plain fill.
Paint bodyPaint(Color top, float band) {
  const Color deep = shade(pal::playPlane, 0.45f);
  const Color seam = mix(pal::playPlane, pal::nearHills, 0.45f);
  auto at = [](float y) { return y / kDepth; };
  return Paint::linear({0, 0}, {0, kDepth},
                       {{0.0f, top},
                        {at(band), mix(top, pal::playPlane, 0.75f)},
                        {at(band + 50), pal::playPlane},
                        {at(band + 80), mix(pal::playPlane, seam, 0.8f)},
                        {at(band + 110), shade(pal::playPlane, 0.85f)},
                        {at(band + 165), mix(shade(pal::playPlane, 0.8f), seam, 0.55f)},
                        {at(band + 200), shade(pal::playPlane, 0.72f)},
                        {at(band + 270), mix(shade(pal::playPlane, 0.65f), seam, 0.35f)},
                        {at(band + 310), shade(pal::playPlane, 0.58f)},
                        {1.0f, deep}});
}

void rockDetails(Picture& pic, float w, uint32_t seed) {
  Jitter j(seed * 7919u);
  StrokeStyle crack;
  crack.width = 1.4f;
  crack.endWidth = 0.3f;
  const int cracks = static_cast<int>(w / 70);
  for (int i = 0; i < cracks; ++i) {
    float x = j.range(14, w - 14), y = j.range(1, 6);
    Path c;
    c.moveTo(x, y);
    const int bends = 3 + static_cast<int>(j.range(0, 3));
    for (int b = 0; b < bends; ++b) {
      x += j.range(-9, 9);
      y += j.range(6, 16);
      c.lineTo(x, y);
    }
    pic.stroke(c, crack, withAlpha(shade(kRockTop, 0.35f), 0.9f));
  }
  // Pale chips catch the light along the edge.
  for (int i = 0; i < cracks * 2; ++i) {
    const float x = j.range(6, w - 6);
    pic.fill(Path().ellipse(x, j.range(3, 9), j.range(2, 6), j.range(1, 2)),
             withAlpha(shade(kRockTop, 1.25f), 0.35f));
  }
}

void grassTufts(Picture& pic, float w, uint32_t seed) {
  Jitter j(seed * 104729u);
  const Color blade = shade(kGrassTop, 0.8f);
  Path tufts;
  for (float x = 2; x < w - 4; x += j.range(5, 11)) {
    const float h = j.range(6, 13);
    const float lean = j.range(-4, 4);
    tufts.moveTo(x - 2.5f, 2).lineTo(x + lean, -h).lineTo(x + 2.5f, 2).close();
  }
  pic.fill(tufts, blade);
  addRimLight(pic, tufts, rim(0.45f, 1.0f, mix(pal::amber, Color::hex(0x9fbf6a), 0.5f)));
}

void snowCap(Picture& pic, float w, uint32_t seed) {
  auto capEdge = [&](float depth, float amp, uint32_t s) {
    Path p;
    p.moveTo(-1, -1.5f);
    for (float x = 0; x <= w; x += 12) p.lineTo(x, -1.5f + 0.8f * noise1(seed, x / 23.0f));
    for (float x = w; x >= 0; x -= 9)
      p.lineTo(x, depth + amp * fractalNoise1(s, x / 40.0f, 3));
    p.close();
    return p;
  };
  // A soft fringe under a firm cap.
  pic.fill(capEdge(20, 6, seed + 11), withAlpha(kSnowTop, 0.25f));
  pic.fill(capEdge(14, 4, seed + 12), withAlpha(kSnowTop, 0.55f));
  pic.fill(capEdge(9, 3, seed + 13),
           Paint::linear({0, 0}, {0, 12}, {{0, kSnowTop}, {1, shade(kSnowTop, 0.86f)}}));
}

// The lists: a low tilt rail in the knight's colours along the middle of the ground.
void lists(Picture& pic, float w) {
  const float x0 = 140, x1 = w - 230;
  Path posts;
  for (float x = x0; x <= x1; x += 46) posts.rect(x - 2, -20, 4, 22);
  pic.fill(posts, shade(pal::knightGold, 0.45f));
  Path rail;
  rail.rect(x0 - 2, -19, x1 - x0 + 4, 5);
  pic.fill(rail, pal::knightRed);
  for (float x = x0; x < x1; x += 23)
    pic.fill(Path().rect(x, -19, 11.5f, 5), withAlpha(pal::knightGold, 0.85f));
  addRimLight(pic, rail, rim(0.6f, 1.0f));
}

const Mesh* segmentMesh(Library& lib, int frame) {
  const int kind = (frame - 1) / 20;
  const int offset = frame - kind * 20;
  const float w = widthOf(kind, offset);
  const auto seed = static_cast<uint32_t>(frame * 31 + 7);
  Picture pic;
  const Path body = bodyPath(w, seed);
  const Color top = kind == 0 ? kRockTop : (kind == 1 ? kGrassTop : shade(kRockTop, 0.8f));
  pic.fill(body, bodyPaint(top, kind == 2 ? 24 : 30));
  if (kind == 0) rockDetails(pic, w, seed);
  addRimLight(pic, body, rim(kind == 2 ? 0.3f : 0.75f, 1.6f));
  if (kind == 1) grassTufts(pic, w, seed);
  if (kind == 2) snowCap(pic, w, seed);
  if (offset == 20) lists(pic, w);
  return pic.addTo(lib);
}

}  // namespace

void buildGroundArt(Library& lib) {
  Symbol* s = defineNew(lib, "landScapeLIB", 60);
  if (!s) return;
  for (int f = 1; f <= 60; ++f) placeShape(*s, segmentMesh(lib, f), f, f);
  stopEveryFrame(*s);
}

}  // namespace dusk::art
