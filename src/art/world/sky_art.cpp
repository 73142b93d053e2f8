// The sky through a day-night cycle, the parallax hills, the distant city, foreground trees,
// mist, the darkness overlay, the cave backdrop and the dust puff. The sky clips share one cycle
// of kSkyCycleFrames frames: each layer's colour comes from the opacity tracks of a few
// pictures laid over one another, so the cycle costs poses, not pictures.

#include <array>
#include <cmath>
#include <functional>

#include "art/stroke.h"
#include "platform/display.h"
#include "art/world/world_art.h"
#include "art/world/world_kit.h"

namespace dusk::art {

namespace {

using namespace world;

constexpr int kN = kSkyCycleFrames;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float smooth(float v) {
  v = clamp01(v);
  return v * v * (3 - 2 * v);
}
// 0 before a, rising to 1 at b, 1 until c, falling to 0 at d.
float trapezoid(float t, float a, float b, float c, float d) {
  if (t <= a || t >= d) return 0;
  if (t < b) return smooth((t - a) / (b - a));
  if (t <= c) return 1;
  return 1 - smooth((t - c) / (d - c));
}
// Phase of a frame in the cycle: 0 at frame 1, dusk; the cycle wraps seamlessly.
float phase(int frame) { return static_cast<float>(frame - 1) / kN; }
float nightAt(float t) { return trapezoid(t, 0.18f, 0.34f, 0.58f, 0.70f); }
float dawnAt(float t) { return trapezoid(t, 0.58f, 0.72f, 0.80f, 0.94f); }

using PoseOf = std::function<PlacementPose(float t)>;

std::vector<PlacementPose> cycleTrack(const PoseOf& poseOf) {
  std::vector<PlacementPose> track;
  track.reserve(kN);
  for (int f = 1; f <= kN; ++f) track.push_back(poseOf(phase(f)));
  return track;
}

std::vector<PlacementPose> alphaTrack(const std::function<float(float)>& alphaOf,
                                      float x = 0, float y = 0) {
  return cycleTrack([&](float t) { return poseAt(x, y, alphaOf(t)); });
}

Symbol* cycleSymbol(Library& lib, const std::string& name) { return defineNew(lib, name, kN); }

const Mesh* gradientMesh(Library& lib, std::vector<GradientStop> stops) {
  Picture pic;
  pic.fill(Path().rect(0, 0, 800, 520), Paint::linear({0, 0}, {0, 520}, std::move(stops)));
  return pic.addTo(lib);
}

void defineGradient(Library& lib) {
  Symbol* s = cycleSymbol(lib, "gradient");
  if (!s) return;
  // Origin 80 px above the stage; the horizon sits near stage y 280.
  placeShape(*s, gradientMesh(lib, {{0.0f, pal::night}, {0.32f, pal::violet},
                                    {0.56f, pal::crimson}, {0.72f, pal::amber},
                                    {1.0f, mix(pal::amber, pal::crimson, 0.4f)}}),
             1, kN);
  placeShape(*s, gradientMesh(lib, {{0.0f, shade(pal::night, 0.7f)}, {0.45f, pal::night},
                                    {0.7f, mix(pal::night, pal::violet, 0.6f)},
                                    {1.0f, pal::violet}}),
             1, kN, alphaTrack(nightAt));
  placeShape(*s, gradientMesh(lib, {{0.0f, mix(pal::night, pal::violet, 0.5f)},
                                    {0.4f, mix(pal::violet, pal::crimson, 0.45f)},
                                    {0.66f, mix(pal::crimson, pal::bone, 0.3f)},
                                    {1.0f, mix(pal::amber, pal::bone, 0.45f)}}),
             1, kN, alphaTrack(dawnAt));
  // Stars come out with the night.
  Picture stars;
  Jitter j(0x51a7);
  for (int i = 0; i < 110; ++i) {
    const float x = j.range(0, 800), y = 320 * j.unit() * j.unit();
    stars.fill(Path().circle(x, y, j.range(0.5f, 1.5f)), withAlpha(pal::bone, j.range(0.4f, 1)));
  }
  placeShape(*s, stars.addTo(lib), 1, kN,
             alphaTrack([](float t) { return clamp01(nightAt(t) * 1.2f - 0.1f); }));
}

void defineSunset(Library& lib) {
  Symbol* s = cycleSymbol(lib, "sunset");
  if (!s) return;
  // Origin at stage y 135; the sun sinks through dusk and comes back up at dawn.
  Picture glow;
  glow.fill(Path().ellipse(0, 0, 420, 170),
            Paint::radial({0, 0}, 420, 170,
                          {{0.0f, withAlpha(pal::amber, 0.55f)},
                           {0.35f, withAlpha(pal::crimson, 0.35f)},
                           {1.0f, withAlpha(pal::crimson, 0)}}));
  Picture sun;
  sun.fill(Path().circle(0, 0, 30),
           Paint::radial({0, 0}, 30, {{0, mix(pal::bone, pal::amber, 0.3f)}, {1, pal::amber}}));
  auto sunY = [](float t) {
    if (t < 0.25f) return 30 + 150 * smooth(t / 0.25f);
    if (t > 0.7f) return 180 - 150 * smooth((t - 0.7f) / 0.3f);
    return 180.0f;
  };
  auto light = [](float t) { return clamp01(1 - nightAt(t) * 1.1f); };
  placeShape(*s, glow.addTo(lib), 1, kN,
             cycleTrack([&](float t) { return poseAt(560, sunY(t) + 20, light(t)); }));
  placeShape(*s, sun.addTo(lib), 1, kN,
             cycleTrack([&](float t) { return poseAt(560, sunY(t), light(t)); }));
}

void defineMoon(Library& lib) {
  Symbol* s = cycleSymbol(lib, "moon");
  if (!s) return;
  Picture halo;
  halo.fill(Path().circle(0, 0, 90),
            Paint::radial({0, 0}, 90, {{0, withAlpha(pal::bone, 0.3f)},
                                       {1, withAlpha(pal::bone, 0)}}));
  Picture disc;
  disc.fill(Path().circle(0, 0, 22),
            Paint::radial({-6, -7}, 30, {{0, pal::moon}, {1, shade(pal::moon, 0.85f)}}));
  const Color mare = withAlpha(shade(pal::moon, 0.75f), 0.5f);
  disc.fill(Path().ellipse(-7, -3, 6, 5), mare);
  disc.fill(Path().ellipse(6, 6, 5, 3.5f), mare);
  // An arc over the night sky, from the left low down to the right low down.
  auto pose = [](float t) {
    const float u = clamp01((t - 0.12f) / 0.76f);
    const float fade = trapezoid(t, 0.12f, 0.22f, 0.78f, 0.88f);
    return poseAt(-320 + 420 * u, 170 - 560 * u * (1 - u), fade * (0.3f + 0.7f * nightAt(t)));
  };
  placeShape(*s, halo.addTo(lib), 1, kN, cycleTrack(pose));
  placeShape(*s, disc.addTo(lib), 1, kN, cycleTrack(pose));
}

Path cloudBank(uint32_t seed) {
  Path p;
  Jitter j(seed);
  for (int i = 0; i < 9; ++i) {
    const float cx = -680 + i * 160 + j.range(-40, 40), cy = j.range(-24, 30);
    p.append(roughen(Path().ellipse(cx, cy, j.range(90, 150), j.range(9, 17)), 3, 30, seed + i));
  }
  return p;
}

void defineClouds(Library& lib) {
  Symbol* s = cycleSymbol(lib, "clouds");
  if (!s) return;
  const Path bank = cloudBank(77);
  auto look = [&](Color body, Color lit) {
    Picture pic;
    pic.fill(bank, Paint::linear({0, -30}, {0, 40}, {{0, body}, {1, lit}}));
    return pic.addTo(lib);
  };
  const Mesh* dusk = look(withAlpha(pal::violet, 0.8f), withAlpha(pal::crimson, 0.85f));
  const Mesh* night = look(withAlpha(pal::night, 0.8f), withAlpha(pal::violet, 0.8f));
  const Mesh* dawn = look(withAlpha(pal::farHills, 0.75f), withAlpha(mix(pal::amber, pal::bone, 0.4f), 0.8f));
  placeShape(*s, dusk, 1, kN, alphaTrack([](float t) { return 1 - nightAt(t) - dawnAt(t); }));
  placeShape(*s, night, 1, kN, alphaTrack(nightAt));
  placeShape(*s, dawn, 1, kN, alphaTrack(dawnAt));
}

void defineHorizon(Library& lib) {
  Symbol* s = cycleSymbol(lib, "horizon");
  if (!s) return;
  // The origin sits on the ground line: the glow is brightest just above it, behind the rider.
  Picture pic;
  pic.fill(Path().rect(0, -120, 800, 230),
           Paint::linear({0, -120}, {0, 110}, {{0, withAlpha(pal::amber, 0)},
                                               {0.35f, withAlpha(pal::amber, 0.3f)},
                                               {0.5f, withAlpha(mix(pal::amber, pal::bone, 0.25f), 0.75f)},
                                               {0.62f, withAlpha(pal::amber, 0.6f)},
                                               {1, withAlpha(pal::crimson, 0.3f)}}));
  placeShape(*s, pic.addTo(lib), 1, kN,
             alphaTrack([](float t) { return 1 - 0.75f * nightAt(t); }));
}

void defineDarkness(Library& lib) {
  Symbol* s = cycleSymbol(lib, "darkness");
  if (!s) return;
  Picture pic;
  pic.fill(Path().rect(0, 0, 800, 480),
           Paint::radial({400, 220}, 560, 380, {{0, withAlpha(pal::night, 0.15f)},
                                                {0.7f, withAlpha(pal::night, 0.45f)},
                                                {1, withAlpha(pal::night, 0.85f)}}));
  placeShape(*s, pic.addTo(lib), 1, kN,
             alphaTrack([](float t) { return 0.35f + 0.5f * nightAt(t) + 0.1f * dawnAt(t); }));
}

void defineBackdrop(Library& lib) {
  Symbol* s = defineNew(lib, "backGround", 1);
  if (!s) return;
  Picture pic;
  pic.fill(Path().rect(0, 0, 800, 900),
           Paint::linear({0, 0}, {0, 900}, {{0, pal::night}, {1, pal::playPlane}}));
  placeShape(*s, pic.addTo(lib), 1, 1);
  stopEveryFrame(*s);
}

// The stage height of the ground line the camera holds the ground near.
constexpr float kPlayLine = 208;

// Hill pieces: a range about 950 px wide with tapered ends, and a detail peak that moves.
struct HillLayer {
  const char* name;
  const char* detail;
  Color color;
  float height;  // ridge height above the origin
  float rim;     // rim light strength
  uint32_t seed;
  float playLine;  // where the ground line falls, below the origin
  Color haze;      // the warm glow the range fades into towards the ground line
};

// The hills fade from their own colour at the ridge into a warm haze where they meet the ground
// line: the glow of the horizon behind the play plane, against which the dark rider reads.
Paint hazedFill(Color color, Color haze, float top, float playLine) {
  const float span = std::max(1.0f, playLine + 40 - top);
  auto at = [&](float y) { return clamp01((y - top) / span); };
  return Paint::linear({0, top}, {0, playLine + 40},
                       {{0, color},
                        {at(playLine - 115), shade(color, 0.97f)},
                        {at(playLine - 20), haze},
                        {1, haze}});
}

const Mesh* hillMesh(Library& lib, const HillLayer& layer) {
  Path p;
  constexpr float w = 950, bottom = 320;
  p.moveTo(-30, bottom);
  for (float x = -30; x <= w + 30; x += 5) {
    const float u = x / w;
    const float taper = smooth(std::min(u + 0.03f, 1.03f - u) * 6);
    const float y = -layer.height * taper * (0.55f + 0.45f * fractalNoise1(layer.seed, x / 170, 4)) -
                    8 * noise1(layer.seed + 3, x / 31);
    p.lineTo(x, std::min(y + layer.height * 0.25f * (1 - taper) + 20 * (1 - taper), 40.0f));
  }
  p.lineTo(w + 30, bottom).close();
  Picture pic;
  pic.fill(p, hazedFill(layer.color, layer.haze, -layer.height, layer.playLine));
  if (layer.rim > 0) addRimLight(pic, p, rim(layer.rim, 1.3f));
  return pic.addTo(lib);
}

const Mesh* detailMesh(Library& lib, const HillLayer& layer, int kind) {
  Picture pic;
  Path p;
  const float h = layer.height;
  if (kind == 3) {  // a lone tall peak
    p.moveTo(-110, 40).lineTo(-40, -h * 1.3f).lineTo(-22, -h * 1.5f).lineTo(10, -h * 1.25f)
        .lineTo(120, 40).close();
  } else if (kind == 2) {  // a crag with a watchtower
    p.moveTo(-90, 40).lineTo(-30, -h * 0.9f).lineTo(30, -h * 0.95f).lineTo(90, 40).close();
    p.rect(-10, -h * 0.95f - 46, 22, 48);
    p.moveTo(-14, -h * 0.95f - 46).lineTo(1, -h * 0.95f - 66).lineTo(16, -h * 0.95f - 46).close();
  } else {  // a rock spire with a bare tree
    p.moveTo(-40, 40).lineTo(-14, -h * 1.1f).lineTo(6, -h * 1.25f).lineTo(22, -h * 0.9f)
        .lineTo(50, 40).close();
  }
  pic.fill(p, hazedFill(layer.color, layer.haze, -h * 1.5f, layer.playLine));
  if (kind == 1) {
    StrokeStyle branch;
    branch.width = 3;
    branch.endWidth = 0.6f;
    const float top = -h * 1.25f;
    pic.stroke(Path().moveTo(6, top + 4).lineTo(8, top - 30), branch, layer.color);
    pic.stroke(Path().moveTo(8, top - 14).quadTo(18, top - 24, 26, top - 34), branch, layer.color);
    pic.stroke(Path().moveTo(7, top - 20).quadTo(-4, top - 30, -12, top - 36), branch, layer.color);
  }
  if (layer.rim > 0) addRimLight(pic, p, rim(layer.rim, 1.3f));
  return pic.addTo(lib);
}

void defineHills(Library& lib) {
  const std::array<HillLayer, 3> layers{{
      {"paralax3", "paralax3a2", mix(pal::farHills, pal::crimson, 0.12f), 120, 0, 31, kPlayLine - 170.7f,
       mix(pal::farHills, pal::amber, 0.6f)},
      {"paralax2", "paralax2a2", pal::midHills, 95, 0.35f, 47, kPlayLine - 175,
       mix(pal::midHills, mix(pal::crimson, pal::amber, 0.5f), 0.6f)},
      {"paralax1", "paralax1a2", pal::nearHills, 70, 0.55f, 59, kPlayLine - 206.4f,
       mix(pal::nearHills, mix(pal::crimson, pal::amber, 0.3f), 0.58f)},
  }};
  for (int i = 0; i < 3; ++i) {
    const HillLayer& layer = layers[i];
    const std::string detailName = std::string(layer.name) + "Detail";
    Symbol* detail = defineNew(lib, detailName, 1);
    if (detail) {
      placeShape(*detail, detailMesh(lib, layer, 3 - i), 1, 1);
      stopEveryFrame(*detail);
    }
    const Mesh* range = nullptr;
    for (const char* suffix : {"a", "b"}) {
      Symbol* s = defineNew(lib, std::string(layer.name) + suffix, 1);
      if (!s) continue;
      if (!range) range = hillMesh(lib, layer);
      // The detail sits behind the range so it rises out of it.
      const float base = i == 0 ? 173.5f : (i == 1 ? 263.5f : 270.5f);
      placeChild(*s, layer.detail, lib.find(detailName), base + 25, 0, 1, 1);
      placeShape(*s, range, 1, 1);
      stopEveryFrame(*s);
    }
  }
}

void defineCity(Library& lib) {
  const Color stone = mix(pal::midHills, pal::nearHills, 0.4f);
  if (Symbol* castle = defineNew(lib, "paralaxCastleLook", 1)) {
    Picture pic;
    Path p;
    p.rect(-40, -110, 80, 150);                                       // keep
    p.rect(-70, -80, 22, 120);                                        // towers
    p.rect(48, -90, 22, 130);
    p.moveTo(-74, -80).lineTo(-59, -108).lineTo(-44, -80).close();
    p.moveTo(44, -90).lineTo(59, -122).lineTo(74, -90).close();
    p.moveTo(-44, -110).lineTo(0, -150).lineTo(44, -110).close();
    for (float x = -40; x < 40; x += 13) p.rect(x, -118, 7, 8);      // battlements
    pic.fill(p, stone);
    for (auto [x, y] : {std::pair{-8.0f, -86.0f}, {10.0f, -70.0f}, {-62.0f, -60.0f}, {56.0f, -70.0f}})
      pic.fill(Path().rect(x, y, 5, 8), withAlpha(pal::amber, 0.85f));
    pic.fill(Path().rect(58, -134, 2, 14), stone);
    pic.fill(Path().moveTo(60, -134).lineTo(74, -130).lineTo(60, -126).close(), pal::knightRed);
    addRimLight(pic, p, rim(0.5f, 1.2f));
    placeShape(*castle, pic.addTo(lib), 1, 1);
    stopEveryFrame(*castle);
  }
  Symbol* s = defineNew(lib, "paralaxCity", 1);
  if (!s) return;
  Picture pic;
  Path p;
  Jitter j(4242);
  p.moveTo(0, 80);
  for (float x = 0; x < 540;) {
    const float w = j.range(18, 40), h = j.range(40, 95);
    p.lineTo(x, -h);
    if (j.unit() < 0.5f) p.lineTo(x + w / 2, -h - j.range(10, 26));
    p.lineTo(x + w, -h);
    x += w;
  }
  p.lineTo(540, 80).close();
  // A spire or two above the roofs.
  p.moveTo(120, -60).lineTo(128, -140).lineTo(136, -60).close();
  p.moveTo(420, -60).lineTo(426, -120).lineTo(432, -60).close();
  pic.fill(p, hazedFill(stone, mix(stone, mix(pal::crimson, pal::amber, 0.3f), 0.55f), -140, kPlayLine - 220));
  for (int i = 0; i < 22; ++i)
    pic.fill(Path().rect(j.range(6, 530), j.range(-80, -20), 3, 4), withAlpha(pal::amber, j.range(0.4f, 0.9f)));
  addRimLight(pic, p, rim(0.4f, 1.2f));
  // The castle stands behind the roofs.
  placeChild(*s, "paralaxCastle", lib.find("paralaxCastleLook"), 307.95f, 0, 1, 1);
  placeShape(*s, pic.addTo(lib), 1, 1);
  stopEveryFrame(*s);
}

// Appends a stroke's outline to a silhouette, so a whole figure fills as one region: a see-through
// shape drawn limb by limb would darken wherever two limbs cross.
void addLimb(Path& into, const Path& line, float width, float endWidth) {
  StrokeStyle st;
  st.width = width;
  st.endWidth = endWidth;
  for (const Polyline& piece : strokeOutline(line.flatten(0.3f), st, 0.3f))
    into.polygon(piece.points, true);
}

void defineTree(Library& lib) {
  Symbol* s = defineNew(lib, "paralaxTree", 1);
  if (!s) return;
  // A bough this near the eye hangs into the top of the view from a trunk above it, out of
  // focus: blurred, see-through, and nothing of it reaches down to the rider or the ground, so
  // it never hides the play line or reads as a gap. A leap carries the rider up into it, so it
  // is faint enough for the rider to read through. The origin sits 198 px below the top edge.
  Path tree;
  addLimb(tree, Path().moveTo(-70, -360).cubicTo(-52, -300, -40, -250, -16, -214), 46, 30);
  Jitter j(9001);
  struct Limb { float x0, y0, cx, cy, x1, y1, w; };
  const std::array<Limb, 6> limbs{{{-16, -214, -90, -200, -210, -150, 20},
                                   {-16, -214, 90, -215, 260, -150, 22},
                                   {-20, -220, 40, -270, 130, -300, 14},
                                   {-30, -230, -90, -270, -170, -300, 12},
                                   {120, -180, 170, -200, 220, -240, 8},
                                   {-120, -180, -160, -205, -200, -230, 7}}};
  for (const Limb& b : limbs) {
    Path l;
    l.moveTo(b.x0, b.y0).quadTo(b.cx, b.cy, b.x1, b.y1);
    addLimb(tree, l, b.w, b.w * 0.15f);
    // Twigs droop from each limb, the lowest ending well above the rider's head.
    const int twigs = b.w > 10 ? 5 : 3;
    for (int t = 0; t < twigs; ++t) {
      const float u = 0.3f + 0.65f * static_cast<float>(t) / static_cast<float>(twigs);
      const float a = (1 - u) * (1 - u), m = 2 * u * (1 - u), c = u * u;
      const float x = a * b.x0 + m * b.cx + c * b.x1, y = a * b.y0 + m * b.cy + c * b.y1;
      const float drop = j.range(24, 62), lean = j.range(-26, 26);
      Path twig;
      twig.moveTo(x, y).quadTo(x + lean * 0.3f, y + drop * 0.4f, x + lean, std::min(y + drop, -118.0f));
      addLimb(tree, twig, b.w * 0.32f + 1.2f, 0.6f);
      if (j.unit() < 0.6f) {
        Path spur;
        spur.moveTo(x + lean * 0.2f, y + drop * 0.2f).lineTo(x + lean * 0.2f + j.range(-18, 18), y - j.range(12, 26));
        addLimb(tree, spur, 1.8f, 0.5f);
      }
    }
  }
  // A few ragged clumps of dead leaves along the boughs, the canopy's mass.
  for (int i = 0; i < 9; ++i) {
    const float x = j.range(-190, 230), y = j.range(-300, -200) + std::abs(x) * 0.15f;
    tree.append(roughen(Path().ellipse(x, y, j.range(22, 40), j.range(10, 18)), 4, 18, 300 + i));
  }
  PictureOptions soft;
  soft.feather = 6;
  Picture pic(soft);
  pic.fill(tree, Paint::linear({0, -340}, {0, -110},
                               {{0, withAlpha(shade(pal::night, 0.55f), 0.6f)},
                                {1, withAlpha(mix(pal::night, pal::violet, 0.3f), 0.32f)}}));
  placeShape(*s, pic.addTo(lib), 1, 1);
  stopEveryFrame(*s);
}

void defineMist(Library& lib) {
  Symbol* s = defineNew(lib, "mist", 1);
  if (!s) return;
  // Repeats every 223 px, so the wrap back to x 0 is seamless. The origin is 249 px down, a
  // little under the ground line: thin warm wisps drift along the cliffs' upper reach, and a
  // dark, soft-edged ridge of near rock runs along the bottom edge of the view, the nearest
  // thing in the picture.
  constexpr float period = 223;
  constexpr float kTau = 6.2831853f;
  Picture pic;
  for (float x = -period; x < 800 + 2 * period; x += period) {
    for (auto [dx, dy, rx, ry, a] : {std::array{0.0f, -6.0f, 150.0f, 14.0f, 0.11f},
                                     std::array{120.0f, 10.0f, 120.0f, 11.0f, 0.08f},
                                     std::array{60.0f, 34.0f, 170.0f, 18.0f, 0.05f}}) {
      const Color wisp = mix(pal::farHills, pal::amber, 0.35f);
      pic.fill(Path().ellipse(x + dx, dy, rx, ry),
               Paint::radial({x + dx, dy}, rx, ry, {{0, withAlpha(wisp, a)}, {1, withAlpha(wisp, 0)}}));
    }
  }
  // The ridge's top edge: waves whose lengths divide the period, so it tiles.
  const float x0 = -period, x1 = 800 + 2 * period;
  auto ridgeTop = [&](float x) {
    const float u = x / period * kTau;
    return 196 + 6 * std::sin(u) + 4 * std::sin(2 * u + 1.3f) + 2.5f * std::sin(5 * u + 0.4f);
  };
  Path near;
  near.moveTo(x0, 240);
  for (float x = x0; x <= x1; x += 4) near.lineTo(x, ridgeTop(x));
  near.lineTo(x1, 240).close();
  PictureOptions soft;
  soft.feather = 5;
  Picture ridgePic(soft);
  ridgePic.fill(near, Paint::linear({0, 186}, {0, 232}, {{0, withAlpha(shade(pal::playPlane, 0.6f), 0.85f)},
                                                        {1, shade(pal::playPlane, 0.3f)}}));
  pic.mesh(ridgePic.build());
  placeShape(*s, pic.addTo(lib), 1, 1);
  stopEveryFrame(*s);
}

void defineCaveBackdrop(Library& lib) {
  Symbol* s = defineNew(lib, "caveParalax", 1);
  if (!s) return;
  // Repeats every 576.45 px for its wrap; a deep rock wall lit faintly from the cave mouth, a
  // little darker than the cave's own wall, with the same dusky glow across the band the rider
  // flies through, so the rider stands out against it.
  constexpr float period = 576.45f;
  const Color high = shade(mix(pal::nearHills, pal::night, 0.35f), 0.75f);
  const Color glow = mix(mix(pal::midHills, pal::farHills, 0.3f), pal::amber, 0.08f);
  Picture pic;
  pic.fill(Path().rect(0, -20, 800 + 2 * period, 520),
           Paint::linear({0, 0}, {0, 480}, {{0, high},
                                            {0.2f, mix(high, glow, 0.5f)},
                                            {0.38f, glow},
                                            {0.54f, glow},
                                            {0.75f, shade(pal::nearHills, 0.75f)},
                                            {1, shade(pal::playPlane, 0.8f)}}));
  StrokeStyle crack;
  crack.width = 2.5f;
  crack.endWidth = 0.5f;
  for (float x0 = 0; x0 < 800 + 2 * period; x0 += period) {
    Jitter j(2024);  // the same in every tile
    for (int i = 0; i < 14; ++i) {
      float x = x0 + j.range(0, period), y = j.range(20, 440);
      Path c;
      c.moveTo(x, y);
      for (int b = 0; b < 4; ++b) {
        x += j.range(-18, 18);
        y += j.range(10, 30);
        c.lineTo(x, y);
      }
      pic.stroke(c, crack, withAlpha(shade(pal::playPlane, 0.5f), 0.8f));
    }
    for (int i = 0; i < 6; ++i) {
      const float x = x0 + j.range(0, period), w = j.range(14, 30), h = j.range(30, 80);
      pic.fill(Path().moveTo(x - w / 2, -20).lineTo(x, h).lineTo(x + w / 2, -20).close(),
               shade(pal::nearHills, 0.5f));
    }
  }
  placeShape(*s, pic.addTo(lib), 1, 1);
  stopEveryFrame(*s);
}

// The dust puff of a landing stone: shows itself on frame 1, hides and stops on frame 9.
void defineDustPuff(Library& lib) {
  Symbol* s = defineNew(lib, "rockSmoke", 9);
  if (!s) return;
  for (int f = 1; f <= 8; ++f) {
    const float t = (f - 1) / 7.0f;
    Picture pic;
    Jitter j(600);
    for (int i = 0; i < 6; ++i) {
      const float cx = 46 + (i - 2.5f) * (10 + 22 * t) + j.range(-4, 4);
      const float cy = 20 - 10 * t - j.range(0, 12) * t;
      const float r = 8 + 14 * t + j.range(0, 4);
      pic.fill(Path().circle(cx, cy, r),
               Paint::radial({cx, cy}, r, {{0, withAlpha(mix(pal::farHills, pal::bone, 0.35f), 0.6f * (1 - t))},
                                           {1, withAlpha(pal::farHills, 0)}}));
    }
    placeShape(*s, pic.addTo(lib), f, f);
  }
}

}  // namespace

void attachWorldScripts(Library& lib) {
  const Symbol* s = lib.find("rockSmoke");
  if (!s) return;
  s->setFrameScript(1, [](Clip& c) { c.setVisible(true); });
  s->setFrameScript(9, [](Clip& c) {
    c.setVisible(false);
    c.stop();
  });
}

void buildSkyArt(Library& lib) {
  defineBackdrop(lib);
  defineGradient(lib);
  defineSunset(lib);
  defineMoon(lib);
  defineClouds(lib);
  defineHorizon(lib);
  defineDarkness(lib);
  defineHills(lib);
  defineCity(lib);
  defineTree(lib);
  defineMist(lib);
  defineCaveBackdrop(lib);
  defineDustPuff(lib);
}

}  // namespace dusk::art
