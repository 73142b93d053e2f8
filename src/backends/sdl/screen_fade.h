#pragma once
// A short cross-fade when the picture changes to another screen in one step (a cinematic page
// giving way to the next or to the menu, a run's last frozen moment to the veil before the
// menu; a run's start shares the menu's backdrop, so it is no other screen): the screen before
// is kept in a texture and drawn over the new one, fading out. Which screen shows is the game's
// affair; this only softens the cut, so nothing the game knows depends on it.

#include <SDL2/SDL.h>

#include <array>

#include "backends/sdl/sdl_handles.h"
#include "platform/draw_list.h"

namespace dusk::sdl {

class ScreenFade {
 public:
  static constexpr double kFadeMs = 420;
  // What a screen is: the picture that covers the whole stage opaquely beneath the rest (a
  // sky, the shell's backdrop, a cinematic page), and which objects show on top where. The stage
  // is looked at as a grid of cells, each shown by the last object (in paint order) whose
  // picture's box covers its centre at half alpha or more.
  static constexpr int kColumns = 20, kRows = 12;
  using Cells = std::array<const DisplayObject*, kColumns * kRows>;
  static void topmost(const DrawList& list, Cells& cells);
  static float changedShare(const Cells& before, const Cells& after);
  // Another screen: another object covers the stage, and this share of the cells or more is
  // shown by another object than before. Either alone is not enough: a run's sky gives way to
  // a cave's backdrop as it scrolls in, and a veil over the whole stage (the darkness of a cave)
  // comes and goes within one screen.
  static constexpr float kNewScreen = 0.6f;

  // Call after each step with its draw list and the index of its item that covers the stage
  // (see StageRenderer::stageCover), before it is drawn: true when it starts another screen,
  // and then `previous()` holds the one before, to be drawn into `canvas(...)` and the fade
  // begun with `begin`.
  bool stepped(const DrawList& list, size_t cover);
  const DrawList& previous() const { return previous_; }
  // A target texture of the output's size for the screen before (null where the renderer has
  // none: then there is no fade).
  SDL_Texture* canvas(SDL_Renderer* renderer, int width, int height);
  void begin(double nowMs) { startMs_ = nowMs; }
  // Draws the screen before over the frame, by how far the fade has gone; nothing once done.
  void drawOver(SDL_Renderer* renderer, double nowMs);
  bool active(double nowMs) const { return startMs_ >= 0 && nowMs - startMs_ < kFadeMs; }

 private:
  DrawList previous_, last_;
  Cells lastCells_{}, cells_{};
  const DisplayObject* lastCover_ = nullptr;
  bool first_ = true;
  TexturePtr canvas_;
  int canvasW_ = 0, canvasH_ = 0;
  double startMs_ = -1;
};

}  // namespace dusk::sdl
