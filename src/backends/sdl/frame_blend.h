#pragma once
// Frames drawn between two game frames. The game steps 28 times a second; a faster display
// draws the objects part of the way from where the previous step left them to where the last
// one did: position, rotation, scale and alpha. An object is matched by the display object
// that draws it, so a picture that newly appears (a clip moved to another label shows fresh
// children) is drawn where it is, and so is one that jumped further than anything moves in one
// step (a platform recycled to the far right, a foe re-framed).

#include <cstdint>
#include <vector>

#include "platform/draw_list.h"

namespace dusk::sdl {

class FrameBlend {
 public:
  // A jump of more than this many stage pixels between two steps is not motion.
  static constexpr float kTeleport = 120;

  // Call after each step with its draw list: it becomes the newest frame, the one before it
  // the oldest. The list's items are copied.
  void stepped(const DrawList& newest);
  // The frame `t` of the way (0..1) from the oldest frame to the newest, in paint order of the
  // newest; valid until the next call. With a single frame so far, that frame.
  const DrawList& at(float t);
  void clear();

  // How far an object moved between two steps counts as a jump (exposed for tests).
  static bool jumped(const Affine& from, const Affine& to);
  // The transform `t` of the way from `from` to `to`, by position, rotation, scale and skew.
  static Affine blend(const Affine& from, const Affine& to, float t);

 private:
  int findOld(const DisplayObject* source) const;

  DrawList old_, new_, out_;
  // Open-addressed table of the oldest frame's sources: index + 1 into old_ (0: empty).
  std::vector<int32_t> table_;
  uint32_t mask_ = 0;
};

}  // namespace dusk::sdl
