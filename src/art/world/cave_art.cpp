// The cave segment: a back wall in three tiles (the mouth, walls, open stretches and their edges,
// the way out) under a ceiling of hanging rock, and a floor of rock, river or nothing. The cave
// is dark; a thin rim of light picks out the floor's top, the ceiling's points, the ledges and
// the edges where the wall opens, so the way through reads at a glance.

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/stroke.h"
#include "art/world/cave_geometry.h"
#include "art/world/world_art.h"
#include "art/world/world_kit.h"

namespace dusk::art {

namespace {

using namespace world;
namespace cv = cave;

constexpr float kTau = 6.2831853f;

// The wall: dark and cool under the ceiling and in the chasm below, and between them, across
// the band the rider flies through, a dusky glow warmed by the light of the way in. The rider is
// the darkest thing in the cave, so the glow behind it is what makes its silhouette read.
const Color kWallHigh = shade(mix(pal::nearHills, pal::night, 0.35f), 0.85f);
const Color kWallGlow = mix(mix(pal::midHills, pal::farHills, 0.45f), pal::amber, 0.1f);
const Color kWallLow = shade(pal::nearHills, 0.7f);
const Color kWallDeep = shade(pal::playPlane, 0.6f);
const Color kRock = shade(pal::playPlane, 0.95f);       // ceiling and floor: the play plane
const Color kSeam = withAlpha(shade(pal::playPlane, 0.5f), 0.55f);
const Color kColdRim = mix(pal::deathGlow, pal::violet, 0.45f);
const Color kWater = mix(pal::playPlane, Color::hex(0x1b3140), 0.7f);

Paint wallPaint() {
  const float bottom = cv::kHeight;
  return Paint::linear({0, 0}, {0, bottom}, {{0.0f, kWallHigh},
                                             {0.18f, mix(kWallHigh, kWallGlow, 0.45f)},
                                             {0.36f, kWallGlow},
                                             {0.54f, kWallGlow},
                                             {0.7f, mix(kWallGlow, kWallLow, 0.6f)},
                                             {0.82f, kWallLow},
                                             {1.0f, kWallDeep}});
}

// The ceiling's lower edge at segment x, repeating every segment so neighbours meet.
float ceilingAt(float x) {
  const float u = x / cv::kWidth * kTau;
  return 26 + 6 * std::sin(3 * u + 0.7f) + 4 * std::sin(7 * u + 2.1f) + 2.5f * std::sin(13 * u);
}

// The floor's top at a piece's x, repeating every piece.
float floorAt(float x) {
  const float u = x / cv::kFloorW * kTau;
  return cv::kFloorY + 3 + 3 * std::sin(2 * u + 0.4f) + 2 * std::sin(5 * u + 1.7f);
}

// The band of hanging rock along the top of a tile at `x0` in the segment, `w` wide, with its
// points; their undersides catch a cold glint.
void ceiling(Picture& pic, float x0, float w, uint32_t seed) {
  Path band;
  band.moveTo(0, -2).lineTo(w, -2);
  for (float x = w; x >= 0; x -= 4) band.lineTo(x, ceilingAt(x0 + x));
  band.close();
  pic.fill(band, kRock);
  Jitter j(seed);
  Path points;
  const int count = static_cast<int>(w / 46);
  for (int i = 0; i < count; ++i) {
    const float cx = (float(i) + 0.5f) * w / float(count) + j.range(-10, 10);
    const float half = j.range(5, 11), len = j.range(18, 46);
    const float top = ceilingAt(x0 + cx) - 3;
    points.moveTo(cx - half, top).lineTo(cx - half * 0.3f, top + len * 0.6f).lineTo(cx, top + len)
        .lineTo(cx + half * 0.4f, top + len * 0.55f).lineTo(cx + half, top).close();
  }
  pic.fill(points, kRock);
  StrokeStyle glint;
  glint.width = 1.2f;
  glint.endWidth = 0.3f;
  Jitter k(seed + 1);
  for (int i = 0; i < count; ++i) {
    const float cx = (float(i) + 0.5f) * w / float(count) + k.range(-10, 10);
    const float top = ceilingAt(x0 + cx) + 2;
    pic.stroke(Path().moveTo(cx - 6, top).lineTo(cx - 1, top + 14), glint, withAlpha(kColdRim, 0.35f));
  }
}

// Seams and cracks in the rock face, and a ledge or two with light on their tops; kept inside
// the tile so no detail is cut at a join.
void wallDetails(Picture& pic, float w, float top, float bottom, uint32_t seed) {
  Jitter j(seed);
  // Broad faces of rock, a shade darker than the wall, their tops catching a little light.
  for (int i = 0; i < 3; ++i) {
    const float bw = j.range(70, 130), bh = j.range(50, 110);
    const float x = j.range(6, w - bw - 6), y = j.range(top + 10, bottom - bh);
    Path face = roughen(Path().roundedRect(x, y, bw, bh, 18), 4, 30, seed + 20 + uint32_t(i));
    pic.fill(face, Paint::linear({0, y}, {0, y + bh}, {{0, withAlpha(shade(pal::nearHills, 0.7f), 0.35f)},
                                                      {1, withAlpha(shade(pal::nearHills, 0.7f), 0.0f)}}));
    addRimLight(pic, face, rim(0.16f, 1.2f, mix(pal::amber, pal::violet, 0.4f)));
  }
  StrokeStyle seam;
  seam.width = 2;
  seam.endWidth = 0.6f;
  for (int i = 0; i < 4; ++i) {
    const float y = j.range(top + 40, bottom - 60);
    const float x0 = j.range(8, w * 0.4f), x1 = j.range(w * 0.6f, w - 8);
    Path s;
    s.moveTo(x0, y);
    for (float x = x0 + 20; x < x1; x += 20) s.lineTo(x, y + 5 * noise1(seed + uint32_t(i), x / 40));
    pic.stroke(s, seam, kSeam);
  }
  StrokeStyle crack;
  crack.width = 1.6f;
  crack.endWidth = 0.3f;
  for (int i = 0; i < 5; ++i) {
    float x = j.range(16, w - 16), y = j.range(top + 20, bottom - 40);
    Path c;
    c.moveTo(x, y);
    for (int b = 0; b < 4; ++b) {
      x = std::clamp(x + j.range(-12, 12), 8.0f, w - 8);
      y += j.range(8, 20);
      c.lineTo(x, y);
    }
    pic.stroke(c, crack, withAlpha(shade(pal::playPlane, 0.6f), 0.6f));
  }
  const int ledges = 1 + static_cast<int>(j.range(0, 2));
  for (int i = 0; i < ledges; ++i) {
    const float lw = j.range(50, 90);
    const float x = j.range(10, w - lw - 10), y = j.range(top + 70, bottom - 80);
    Path ledge;
    ledge.moveTo(x, y).lineTo(x + lw * 0.2f, y - 4).lineTo(x + lw * 0.8f, y - 3).lineTo(x + lw, y + 1)
        .lineTo(x + lw * 0.7f, y + 12).lineTo(x + lw * 0.3f, y + 10).close();
    ledge = roughen(ledge, 1.2f, 8, seed + 10 + uint32_t(i));
    pic.fill(ledge, withAlpha(shade(pal::nearHills, 0.6f), 0.9f));
    addRimLight(pic, ledge, rim(0.45f, 1.3f));
  }
}

// The wall between x0 and x1 of the tile, or bounded by a ragged edge: `edge(y)` gives the
// edge's x, `leftSide` whether the wall lies left of it.
Path wallShape(float w, const std::function<float(float)>& edge, bool leftSide) {
  Path p;
  const float top = -2, bottom = cv::kHeight;
  if (leftSide) {
    p.moveTo(0, top);
    for (float y = top; y <= bottom; y += 8) p.lineTo(edge(y), y);
    p.lineTo(0, bottom).close();
  } else {
    p.moveTo(w, top).lineTo(w, bottom);
    for (float y = bottom; y >= top; y -= 8) p.lineTo(edge(y), y);
    p.close();
  }
  return p;
}

// One frame of a wall tile. `kind`: 0 wall, 1 the mouth (open to the left), 2 the way out (open
// to the right), 3 open, 4 the wall ends (opening to the right), 5 the wall begins.
const Mesh* tileMesh(Library& lib, float x0, float w, int kind, uint32_t seed) {
  Picture pic;
  auto ragged = [seed](float base, float amp) {
    return [=](float y) { return base + amp * fractalNoise1(seed + 5, y / 70, 3); };
  };
  if (kind == 0) {
    pic.fill(Path().rect(0, -2, w, cv::kHeight + 2), wallPaint());
    wallDetails(pic, w, 60, cv::kFloorY, seed);
  } else if (kind == 1 || kind == 2) {
    // The light of the world outside spills a little way in.
    const bool mouth = kind == 1;
    const auto edge = ragged(mouth ? 34 : w - 34, 14);
    const Path wall = wallShape(w, edge, !mouth);
    pic.fill(wall, wallPaint());
    const float lit = mouth ? 30 : w - 30, dark = mouth ? 190 : w - 190;
    pic.fill(wall, Paint::linear({lit, 0}, {dark, 0}, {{0, withAlpha(mix(pal::amber, pal::violet, 0.6f), 0.3f)},
                                                        {1, withAlpha(pal::violet, 0)}}));
    Path rimEdge;
    rimEdge.moveTo(edge(60), 60);
    for (float y = 60; y <= cv::kFloorY; y += 8) rimEdge.lineTo(edge(y) + (mouth ? 2 : -2), y);
    StrokeStyle line;
    line.width = 2;
    pic.stroke(rimEdge, line, withAlpha(pal::amber, 0.45f));
    if (mouth) wallDetails(pic, w, 60, cv::kFloorY, seed);
  } else if (kind == 4 || kind == 5) {
    // The wall breaks off into the open chamber, its broken edge lit from the open side.
    const bool ends = kind == 4;
    const auto edge = ragged(ends ? w * 0.62f : w * 0.38f, 26);
    const Path wall = wallShape(w, edge, ends);
    pic.fill(wall, wallPaint());
    Path rimEdge;
    rimEdge.moveTo(edge(40), 40);
    for (float y = 40; y <= cv::kFloorY; y += 8) rimEdge.lineTo(edge(y) + (ends ? -2 : 2), y);
    StrokeStyle line;
    line.width = 2.2f;
    pic.stroke(rimEdge, line, withAlpha(kColdRim, 0.55f));
  }
  ceiling(pic, x0, w, seed + 100);
  return pic.addTo(lib);
}

Symbol* tileSymbol(Library& lib, const std::string& name, float x0, float w,
                   std::span<const cv::FrameLabel> labels, std::initializer_list<int> kinds,
                   uint32_t seed) {
  Symbol* s = defineNew(lib, name, static_cast<int>(kinds.size()));
  if (!s) return nullptr;
  int f = 1;
  for (int kind : kinds) {
    placeShape(*s, tileMesh(lib, x0, w, kind, seed + uint32_t(f) * 31), f, f);
    ++f;
  }
  for (const cv::FrameLabel& l : labels) s->addLabel(std::string(l.label), l.frame);
  stopEveryFrame(*s);
  return s;
}

// A floor piece: `part` 0 start, 1 middle, 2 end; `river` water between banks.
const Mesh* floorMesh(Library& lib, bool river, int part, uint32_t seed) {
  const float w = cv::kFloorW, bottom = cv::kHeight + 4;
  Picture pic;
  pic.setTransform(Affine::translate(0, -cv::kFloorY));  // drawn in the segment's space
  Jitter j(seed);
  // The rock's top, sloping in from the chasm at a run's start and out again at its end.
  auto rockTop = [&](float x) {
    float y = floorAt(x);
    if (part == 0 && x < 70) y = std::max(y, bottom - (bottom - y) * (x / 70) * (2 - x / 70));
    if (part == 2 && x > w - 70) {
      const float t = (w - x) / 70;
      y = std::max(y, bottom - (bottom - y) * t * (2 - t));
    }
    return y;
  };
  if (!river) {
    Path rock;
    rock.moveTo(0, bottom);
    for (float x = 0; x <= w; x += 4) rock.lineTo(x, rockTop(x));
    rock.lineTo(w, bottom).close();
    // Points of rock rising from the floor.
    const int count = 4 + static_cast<int>(j.range(0, 2));
    Path spikes;
    for (int i = 0; i < count; ++i) {
      const float cx = (float(i) + 0.5f) * w / float(count) + j.range(-12, 12);
      if ((part == 0 && cx < 60) || (part == 2 && cx > w - 60)) continue;
      const float half = j.range(6, 12), h = j.range(8, 18), base = rockTop(cx) + 3;
      spikes.moveTo(cx - half, base).lineTo(cx - 2, base - h).lineTo(cx + 1, base - h - 1)
          .lineTo(cx + half, base).close();
    }
    pic.fill(rock, Paint::linear({0, cv::kFloorY}, {0, bottom}, {{0, kRock}, {1, shade(kRock, 0.6f)}}));
    pic.fill(spikes, kRock);
    addRimLight(pic, rock, rim(0.65f, 1.6f));
    addRimLight(pic, spikes, rim(0.55f, 1.3f));
    return pic.addTo(lib);
  }
  // The river: dark water under a faintly lit skin, banks of rock at its ends.
  const float surface = cv::kFloorY + 9;
  auto waterTop = [&](float x) {
    const float u = x / w * kTau;
    return surface + 1.5f * std::sin(3 * u + 0.5f) + std::sin(8 * u);
  };
  const float from = part == 0 ? 46 : 0, to = part == 2 ? w - 46 : w;
  Path water;
  water.moveTo(from, bottom);
  for (float x = from; x <= to; x += 4) water.lineTo(x, waterTop(x));
  water.lineTo(to, bottom).close();
  pic.fill(water, Paint::linear({0, surface}, {0, bottom}, {{0, kWater}, {1, shade(pal::playPlane, 0.6f)}}));
  StrokeStyle skin;
  skin.width = 1.4f;
  Path line;
  line.moveTo(from, waterTop(from));
  for (float x = from; x <= to; x += 4) line.lineTo(x, waterTop(x));
  pic.stroke(line, skin, withAlpha(kColdRim, 0.5f));
  StrokeStyle glint;
  glint.width = 1.2f;
  for (int i = 0; i < 7; ++i) {
    const float x = j.range(from + 8, to - 24), y = j.range(surface + 8, bottom - 20);
    pic.stroke(Path().moveTo(x, y).lineTo(x + j.range(8, 22), y), glint,
               withAlpha(pal::deathGlow, j.range(0.12f, 0.3f)));
  }
  for (int side = 0; side < 2; ++side) {
    if ((side == 0 && part != 0) || (side == 1 && part != 2)) continue;
    Path bank;
    const float x0 = side == 0 ? 0 : w - 62, x1 = side == 0 ? 62 : w;
    bank.moveTo(x0, bottom);
    for (float x = x0; x <= x1; x += 4) {
      const float t = side == 0 ? x / 62 : (w - x) / 62;  // 0 at the outer edge
      bank.lineTo(x, floorAt(x) + 28 * t * t);
    }
    bank.lineTo(x1, bottom).close();
    pic.fill(bank, kRock);
    addRimLight(pic, bank, rim(0.6f, 1.5f));
  }
  return pic.addTo(lib);
}

void defineFloor(Library& lib) {
  if (Symbol* box = defineNew(lib, "caveFloorBox", 1)) {
    PictureOptions sharp;
    sharp.feather = 0;
    Picture pic(sharp);
    pic.fill(Path().rect(0, 0, cv::kFloorW, cv::kHeight - cv::kFloorBoxY), withAlpha(pal::crimson, 0.5f));
    placeShape(*box, pic.addTo(lib), 1, 1);
    stopEveryFrame(*box);
  }
  Symbol* s = defineNew(lib, "caveGroundLIB", cv::kFloorFrames);
  if (!s) return;
  for (int f = 1; f <= 6; ++f)
    placeShape(*s, floorMesh(lib, f >= 4, (f - 1) % 3, 900 + uint32_t(f)), f, f);
  // Frame 7, empty space: only the chasm's dark below.
  Picture chasm;
  chasm.setTransform(Affine::translate(0, -cv::kFloorY));
  chasm.fill(Path().rect(0, cv::kFloorY + 20, cv::kFloorW, cv::kHeight - cv::kFloorY - 20),
             Paint::linear({0, cv::kFloorY + 20}, {0, cv::kHeight},
                           {{0, withAlpha(pal::playPlane, 0)}, {1, withAlpha(pal::playPlane, 0.7f)}}));
  placeShape(*s, chasm.addTo(lib), 7, 7);
  placeChild(*s, "mortalityBoundingBox", lib.find("caveFloorBox"), 0, cv::kFloorBoxY - cv::kFloorY, 1,
             cv::kFloorFrames, false);
  for (const cv::FrameLabel& l : cv::kFloorLabels) s->addLabel(std::string(l.label), l.frame);
  stopEveryFrame(*s);
}

void defineSegment(Library& lib) {
  Symbol* s = defineNew(lib, "bigCaveLIB", 1);
  if (!s) return;
  const Symbol* marker = lib.find("mountainAccessoryBeacon");
  placeChild(*s, "firstCaveTile", lib.find("firstCaveTileLIB"), 0, 0, 1, 1);
  placeChild(*s, "middleCaveTile", lib.find("middleCaveTileLIB"), cv::kMiddleTileX, 0, 1, 1);
  placeChild(*s, "endCaveTile", lib.find("endCaveTileLIB"), cv::kEndTileX, 0, 1, 1);
  for (int i = 0; i < 3; ++i)
    placeChild(*s, "caveGround" + std::to_string(i + 1), lib.find("caveGroundLIB"),
               cv::kFloorStep * float(i), cv::kFloorY, 1, 1);
  placeChild(*s, "mountainAccessoryLowerLeftBeacon", marker, cv::kMarkerLeft, cv::kMarkerBottom, 1, 1,
             false);
  placeChild(*s, "mountainAccessoryUpperRightBeacon", marker, cv::kMarkerRight, cv::kMarkerTop, 1, 1,
             false);
  stopEveryFrame(*s);
}

}  // namespace

void buildCaveArt(Library& lib) {
  // Frames: the first tile is the mouth, a wall or open; the middle a wall, its end, open or
  // its beginning; the end tile the way out, a wall or open.
  tileSymbol(lib, "firstCaveTileLIB", 0, cv::kFirstTileW, cv::kFirstTileLabels, {1, 0, 3}, 300);
  tileSymbol(lib, "middleCaveTileLIB", cv::kMiddleTileX, cv::kMiddleTileW, cv::kMiddleTileLabels,
             {0, 4, 3, 5}, 400);
  tileSymbol(lib, "endCaveTileLIB", cv::kEndTileX, cv::kEndTileW, cv::kEndTileLabels, {2, 0, 3}, 500);
  defineFloor(lib);
  defineSegment(lib);
}

}  // namespace dusk::art
