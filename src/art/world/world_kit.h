#pragma once
// Small helpers shared by the world's picture files.

#include <string>
#include <vector>

#include "art/noise.h"
#include "art/palette.h"
#include "art/picture.h"
#include "art/rig_symbol.h"
#include "art/rim_light.h"
#include "platform/symbol.h"

namespace dusk::art::world {

namespace pal = palette;

// Defines `name` unless the library already has it.
inline Symbol* defineNew(Library& lib, const std::string& name, int frames) {
  if (lib.find(name)) return nullptr;
  return &lib.define(name, frames);
}

inline void placeChild(Symbol& s, const std::string& name, const Symbol* symbol, float x, float y,
                       int first, int last, bool visible = true) {
  Placement p;
  p.kind = PlacementKind::Clip;
  p.name = name;
  p.symbol = symbol;
  p.firstFrame = first;
  p.lastFrame = last;
  p.visible = visible;
  p.startPlaying = false;
  p.track = {poseAt(x, y)};
  s.place(std::move(p));
}

inline void stopEveryFrame(Symbol& s) {
  for (int f = 1; f <= s.totalFrames(); ++f) s.addStop(f);
}

// A ridge line from x0 to x1 as noise around `base`, closed down to `bottom`.
inline Path ridge(float x0, float x1, float base, float amplitude, float wavelength, uint32_t seed,
                  float bottom, float step = 6) {
  Path p;
  p.moveTo(x0, bottom);
  for (float x = x0; x < x1; x += step)
    p.lineTo(x, base + amplitude * fractalNoise1(seed, x / wavelength, 4));
  p.lineTo(x1, base + amplitude * fractalNoise1(seed, x1 / wavelength, 4));
  p.lineTo(x1, bottom).close();
  return p;
}

inline RimLightStyle rim(float alpha, float width = 1.5f, Color c = pal::amber) {
  RimLightStyle s;
  s.color = withAlpha(c, alpha);
  s.width = width;
  return s;
}

}  // namespace dusk::art::world
