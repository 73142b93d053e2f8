#include "backends/sdl/pad_focus.h"

#include <gtest/gtest.h>

#include "backends/sdl/sdl_handles.h"

namespace dusk::sdl {
namespace {

// The ring on a black picture: amber just outside the button, fading out beyond it, and the
// button's own face left as it was, at the stage's size and twice it.
TEST(PadFocus, AnAmberRingAroundTheButtonLeavesItsFaceAlone) {
  for (const float scale : {1.0f, 2.0f}) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, int(400 * scale), int(200 * scale), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    RendererPtr r(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(r);
    SDL_SetRenderDrawColor(r.get(), 0, 0, 0, 255);
    SDL_RenderClear(r.get());
    const Rect button = Rect::of(100 * scale, 60 * scale, 200 * scale, 60 * scale);
    drawPadFocus(r.get(), button, scale);
    SDL_RenderFlush(r.get());
    const auto pixel = [&](float x, float y) {
      SDL_Color c;
      const Uint32 p = static_cast<const Uint32*>(
          surface->pixels)[int(y * scale) * (surface->pitch / 4) + int(x * scale)];
      SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
      return c;
    };
    // The ring's middle, 3 to 5.5 stage pixels out from each side.
    for (const auto& [x, y] : {std::pair{95.5f, 90.0f}, {304.5f, 90.0f}, {200.0f, 55.5f},
                               {200.0f, 124.5f}}) {
      const SDL_Color c = pixel(x, y);
      EXPECT_GT(c.r, 200) << x << "," << y << " at " << scale;
      EXPECT_GT(c.r, c.g);
      EXPECT_GT(c.g, c.b);  // amber: warm, not white
    }
    const SDL_Color face = pixel(200, 90), glow = pixel(90, 90), far = pixel(40, 90);
    EXPECT_EQ(face.r + face.g + face.b, 0) << scale;
    EXPECT_GT(glow.r, 0);
    EXPECT_LT(glow.r, pixel(95.5f, 90).r);  // the glow fades outwards
    EXPECT_EQ(far.r + far.g + far.b, 0);
  }
}

}  // namespace
}  // namespace dusk::sdl
