/*
 * Draws the stage's current display list into a memory surface with SDL's software renderer and
 * can encode the result as a PNG, with no window involved. Smooth edges come from drawing up to
 * four times too large on each axis, unless the caller sets another factor, and then averaging
 * each block of pixels into one. Failures are told to the runtime's messages and come back as a
 * null surface or false, so callers need only test the result.
 */
#include "backends/sdl/software_render.h"


#include <string>

#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/stage_renderer.h"
#include "platform/file_read.h"
#include "platform/stage.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace dusk::sdl {

namespace {

// Keeps the supersampled surface of a large sheet within about 64 MB.
constexpr long long kMaxSupersampledPixels = 16LL * 1024 * 1024;

// The encoder's output is gathered in memory and then written with every write checked, so a
// full disk is an error rather than a short picture.
void appendToText(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

}  // namespace

int supersampleFactor(int width, int height) {
  // The largest factor that fits the limit wins: 800 x 480 takes 4 (about 6.1 million pixels),
  // while 1600 x 960 would need 24.6 million at 4 and so takes 3. The leading 1LL keeps the
  // product in 64 bits.
  for (int k = 4; k > 1; --k) {
    if (1LL * width * height * k * k <= kMaxSupersampledPixels) return k;
  }
  // The limit only governs the extra samples: a picture too large even for 2 is still drawn at its
  // full size, without antialiasing.
  return 1;
}

SurfacePtr downsample(const SDL_Surface& big, int factor) {
  // Rows and columns beyond a whole multiple of the factor are dropped; renderStageToSurface
  // passes exact multiples.
  const int w = big.w / factor, h = big.h / factor;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  const int n = factor * factor;
  for (int y = 0; y < h; ++y) {
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < w; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < factor; ++sy) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(big.pixels) +
                                                          (y * factor + sy) * big.pitch);
        for (int sx = 0; sx < factor; ++sx) {
          const Uint32 p = row[x * factor + sx];
          // Each byte of the pixel is summed on its own, so alpha is averaged just like the
          // colours.
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xffu;
        }
      }
      Uint32 p = 0;
      // Adding half of n rounds to nearest: with factor 2, a sum of 510 gives (510 + 2) / 4 = 128.
      // The result cannot pass 255, so no channel spills into the next.
      for (int c = 0; c < 4; ++c) p |= ((sum[c] + unsigned(n) / 2) / unsigned(n)) << (8 * c);
      dst[x] = p;
    }
  }
  return out;
}

SurfacePtr renderStageToSurface(Runtime& runtime, const FontSet& fonts, int width, int height,
                                const Affine& view, SDL_Color clear, int samples) {
  if (width <= 0 || height <= 0) {
    runtime.messages().tell("Cannot render a picture of " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels.");
    return nullptr;
  }
  // A positive `samples` is used as it is, without the pixel limit.
  const int k = samples > 0 ? samples : supersampleFactor(width, height);
  SurfacePtr big(
      SDL_CreateRGBSurfaceWithFormat(0, width * k, height * k, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!big) {
    runtime.messages().tell(std::string("Cannot make a picture surface: ") + SDL_GetError());
    return nullptr;
  }
  {
    // This scope ends the stage renderer first, then the SDL renderer, before the surface they
    // draw into is read or handed out.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(big.get()));
    if (!renderer) {
      runtime.messages().tell(std::string("Cannot start the software renderer: ") + SDL_GetError());
      return nullptr;
    }
    StageRenderer stage(renderer.get(), fonts);
    SDL_SetRenderDrawColor(renderer.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer.get());
    const Affine bigView = Affine::scale(float(k), float(k)) * view;
    stage.draw(runtime.buildDrawList(), bigView, big->w, big->h);
    // SDL may queue drawing commands; the flush makes sure the pixels are in the surface before
    // they are averaged.
    SDL_RenderFlush(renderer.get());
  }
  if (k == 1) return big;
  SurfacePtr small = downsample(*big, k);
  if (!small)
    runtime.messages().tell(std::string("Cannot make a picture surface: ") + SDL_GetError());
  return small;
}

bool savePng(SDL_Surface& surface, const std::filesystem::path& out, Messages& messages) {
  // The encoder takes bytes in R, G, B, A order.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    messages.tell("Cannot save " + out.string() + ": " + SDL_GetError());
    return false;
  }
  std::string bytes;
  // The pitch is passed as the row stride, so any padding at the end of a row stays out of the
  // picture.
  if (stbi_write_png_to_func(appendToText, &bytes, rgba->w, rgba->h, 4, rgba->pixels,
                             rgba->pitch) == 0) {
    messages.tell("Cannot save " + out.string() + ": the picture could not be encoded");
    return false;
  }
  std::string reason;
  if (!writeWholeFile(out.c_str(), bytes, reason)) {
    messages.tell("Cannot save " + out.string() + ": " + reason);
    return false;
  }
  return true;
}

}  // namespace dusk::sdl

namespace dusk {

bool renderStageToPng(Runtime& runtime, const std::filesystem::path& fontDir,
                      const std::filesystem::path& out, int width, int height) {
  const sdl::FontSet fonts(fontDir, runtime.messages());
  // Each axis has its own scale, so a size with other proportions stretches the stage rather than
  // adding bars.
  const Affine view = Affine::scale(float(width) / kStageWidth, float(height) / kStageHeight);
  sdl::SurfacePtr picture = sdl::renderStageToSurface(runtime, fonts, width, height, view);
  return picture && sdl::savePng(*picture, out, runtime.messages());
}

}  // namespace dusk
