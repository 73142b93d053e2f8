/*
 * Decides when the stage has jumped to another screen and paints the old one over the new while it
 * fades. stepped reduces each draw list to a grid of topmost objects and compares it with the step
 * before, keeping the older list when they differ enough. The caller then draws that list into the
 * canvas and begins the fade, which drawOver blends on each frame.
 */
#include "backends/sdl/screen_fade.h"

#include <algorithm>
#include <cmath>

#include "platform/mesh.h"
#include "platform/stage.h"

namespace dusk::sdl {

void ScreenFade::topmost(const DrawList& list, Cells& cells) {
  cells.fill(nullptr);
  constexpr float kCellW = kStageWidth / kColumns, kCellH = kStageHeight / kRows;
  for (const DrawItem& item : list.items) {
    if (!item.mesh || item.mesh->bounds.empty || item.alpha < 0.5f) continue;
    const Rect box = item.matrix.apply(item.mesh->bounds);
    // The cells whose centres lie inside the box.
    const int c0 = std::max(0, int(std::ceil(box.x / kCellW - 0.5f)));
    const int c1 = std::min(kColumns - 1, int(std::floor(box.right() / kCellW - 0.5f)));
    const int r0 = std::max(0, int(std::ceil(box.y / kCellH - 0.5f)));
    const int r1 = std::min(kRows - 1, int(std::floor(box.bottom() / kCellH - 0.5f)));
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) cells[size_t(r * kColumns + c)] = item.source;
  }
}

float ScreenFade::changedShare(const Cells& before, const Cells& after) {
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  return float(changed) / float(before.size());
}

bool ScreenFade::stepped(const DrawList& list, size_t cover) {
  topmost(list, cells_);
  const DisplayObject* coverSource = cover < list.items.size() ? list.items[cover].source : nullptr;
  // With 240 cells, 144 must change to reach kNewScreen. The first call has nothing to compare
  // with.
  const bool changed =
      !first_ && coverSource != lastCover_ && changedShare(lastCells_, cells_) >= kNewScreen;
  first_ = false;
  // Must come before last_ is overwritten, or the old screen would be lost.
  if (changed) std::swap(previous_, last_);
  last_.items.assign(list.items.begin(), list.items.end());
  lastCells_ = cells_;
  lastCover_ = coverSource;
  return changed;
}

SDL_Texture* ScreenFade::canvas(SDL_Renderer* renderer, int width, int height) {
  if (!SDL_RenderTargetSupported(renderer) || width <= 0 || height <= 0) return nullptr;
  if (!canvas_ || canvasW_ != width || canvasH_ != height) {
    canvas_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height));
    canvasW_ = width;
    canvasH_ = height;
    if (canvas_) SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_BLEND);
  }
  return canvas_.get();
}

void ScreenFade::drawOver(SDL_Renderer* renderer, double nowMs) {
  if (!canvas_ || !active(nowMs)) return;
  const double t = std::clamp((nowMs - startMs_) / kFadeMs, 0.0, 1.0);
  // A quarter of the way through, left is 1 - 0.0625 * 2.5 = 0.84, an alpha of 215.
  const double left = 1 - t * t * (3 - 2 * t);  // eased at both ends
  SDL_SetTextureAlphaMod(canvas_.get(), Uint8(std::lround(255 * left)));
  SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr);
}

}  // namespace dusk::sdl
