// The program's icon, drawn by its own art: the rider on a dusk-red disc, written as PNGs at the
// sizes desktops look for.
//   icon OUT_DIR [SIZE...]   writes OUT_DIR/<S>x<S>/apps/dusklope.png (16 ... 256 by default)

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/symbol_library.h"
#include "backends/sdl/font_set.h"
#include "backends/sdl/software_render.h"
#include "platform/display.h"
#include "platform/mesh.h"
#include "platform/runtime.h"

namespace {

using namespace dusk;

constexpr float kBox = 480;  // the icon is laid out in a square of this many stage pixels
constexpr int kSegments = 96;

// A disc lit from the top, a sunset's colours, with a dark rim.
Mesh disc() {
  Mesh m;
  const float c = kBox / 2, r = kBox / 2 - 6;
  const auto ring = [&](float radius, Color top, Color bottom, Color middle) {
    const int base = int(m.vertices.size());
    m.vertices.push_back({c, c, middle});
    for (int i = 0; i < kSegments; ++i) {
      const float a = 2 * float(M_PI) * float(i) / kSegments;
      const float x = c + radius * std::cos(a), y = c + radius * std::sin(a);
      const float t = (y - (c - radius)) / (2 * radius);  // 0 at the top, 1 at the bottom
      m.vertices.push_back({x, y, art::mix(top, bottom, t)});
    }
    for (int i = 0; i < kSegments; ++i) {
      m.indices.push_back(base);
      m.indices.push_back(base + 1 + i);
      m.indices.push_back(base + 1 + (i + 1) % kSegments);
    }
  };
  ring(r, Color::hex(0x1c1420), Color::hex(0x1c1420), Color::hex(0x1c1420));
  ring(r - 10, Color::hex(0xf0a050), Color::hex(0x4a1628), Color::hex(0xb0442e));
  m.computeBounds();
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: icon OUT_DIR [SIZE...]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const int s = std::atoi(argv[i]);
    if (s < 8 || s > 1024) {
      std::fprintf(stderr, "icon: a size from 8 to 1024, not '%s'\n", argv[i]);
      return 2;
    }
    sizes.push_back(s);
  }
  if (sizes.empty()) sizes = {16, 24, 32, 48, 64, 128, 256};

  Runtime runtime;
  art::buildSymbolLibrary(runtime.library());
  const Symbol* rider = runtime.library().find("deathHorse");
  if (!rider) {
    std::fprintf(stderr, "icon: the library has no rider\n");
    return 1;
  }
  const Mesh background = disc();
  Shape ground(&background);
  runtime.stage().addChild(ground);
  Clip clip(*rider);
  runtime.stage().addChild(clip);
  clip.gotoAndStop("_run");  // mid-gallop (frame 1 is the empty one before the spawn)
  // The rider fills most of the disc, centred, a little low so the hood stands clear of the rim.
  const Rect b = clip.boundsIn(&clip);
  if (b.empty || b.w <= 0 || b.h <= 0) {
    std::fprintf(stderr, "icon: the rider has no picture\n");
    return 1;
  }
  const float s = std::min(kBox * 0.66f / b.w, kBox * 0.66f / b.h);
  clip.setScaleX(s);
  clip.setScaleY(s);
  clip.setX(kBox / 2 - (b.x + b.w / 2) * s);
  clip.setY(kBox / 2 - (b.y + b.h / 2) * s + kBox * 0.03f);

  const sdl::FontSet fonts("", runtime.messages());
  for (int size : sizes) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = out / dim / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const float k = float(size) / kBox;
    sdl::SurfacePtr picture = sdl::renderStageToSurface(runtime, fonts, size, size,
                                                        Affine::scale(k, k), SDL_Color{0, 0, 0, 0});
    if (!picture || !sdl::savePng(*picture, dir / "dusklope.png", runtime.messages())) return 1;
  }
  return 0;
}
