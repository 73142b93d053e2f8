#pragma once
// Shared by the backend tests: temporary folders and reading back the PNGs the backend writes.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>

#include "backends/sdl/picture_cache.h"
#include "backends/sdl/sdl_handles.h"
#include "platform/geometry.h"

namespace dusk::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  explicit TempDir(const std::string& tag) {
    path_ = std::filesystem::temp_directory_path() /
            ("dusk-" + tag + "-" + std::to_string(SDL_GetPerformanceCounter()));
    std::filesystem::create_directories(path_);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Where a picture cache sends its quads, counting them.
struct QuadCounter final : sdl::PictureCache::QuadSink {
  int quads = 0;
  void quad(SDL_Texture*, const SDL_Vertex (&)[4]) override { ++quads; }
};

// A small software renderer, for a picture cache to make its pages on.
struct SoftwareRenderer {
  sdl::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  sdl::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  SDL_Renderer* get() const { return renderer.get(); }
};

// A loaded picture, read pixel by pixel.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png) {
    sdl::SurfacePtr loaded(IMG_Load(png.c_str()));
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  explicit Picture(const SDL_Surface& s)
      : surface_(
            SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&s), SDL_PIXELFORMAT_RGBA32, 0)) {}
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Color at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Color{p[0], p[1], p[2], p[3]};
  }
  // Pixels in the box brighter than `level` in any channel.
  int litPixels(int x0, int y0, int x1, int y1, int level = 64) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color c = at(x, y);
        if (c.r > level || c.g > level || c.b > level) ++n;
      }
    return n;
  }

 private:
  sdl::SurfacePtr surface_;
};

}  // namespace dusk::testing
