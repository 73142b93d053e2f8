#pragma once
// Stage pictures without a window: SDL's software renderer on a surface, supersampled and
// box-filtered down, so edges come out antialiased exactly as on screen (or better).

#include <SDL2/SDL.h>

#include <filesystem>

#include "backends/sdl/font_set.h"
#include "backends/sdl/sdl_handles.h"
#include "platform/runtime.h"

namespace dusk::sdl {

// Samples per output pixel along each axis for a picture of this size: 4 where memory allows,
// fewer for very large sheets.
int supersampleFactor(int width, int height);

// Renders the current draw list (and a simulated advert, if one shows) into a new ARGB8888
// surface of width x height; `view` maps stage pixels to output pixels. Background `clear`.
// `samples` per pixel along each axis; 0: as supersampleFactor says (a check that only asks
// whether something is drawn takes 1, many times faster). Returns null with a message when SDL
// cannot make the surfaces.
SurfacePtr renderStageToSurface(Runtime& runtime, const FontSet& fonts, int width, int height,
                                const Affine& view, SDL_Color clear = SDL_Color{0, 0, 0, 255},
                                int samples = 0);

// Averages each factor x factor block of `big` into one pixel of a new surface.
SurfacePtr downsample(const SDL_Surface& big, int factor);

bool savePng(SDL_Surface& surface, const std::filesystem::path& out, Messages& messages);

}  // namespace dusk::sdl
