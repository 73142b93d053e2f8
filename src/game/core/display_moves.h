#pragma once
// Small display-list moves, child look-ups and the label test, shared by every subsystem.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "platform/display.h"

namespace dusk::moves {

// Puts `obj` at `places` above `ref` in their common parent (1: directly above).
inline void placeAbove(DisplayObject* obj, DisplayObject* ref, int places = 1) {
  if (!obj || !ref || obj == ref || !ref->parent() || obj->parent() != ref->parent()) return;
  Container& parent = *ref->parent();
  const int refIndex = parent.getChildIndex(*ref);
  // Taking obj out first shifts ref down by one when obj lay below it.
  const int target = parent.getChildIndex(*obj) < refIndex ? refIndex - 1 + places : refIndex + places;
  parent.setChildIndex(*obj, std::clamp(target, 0, parent.numChildren() - 1));
}

// Puts `obj` directly below `ref`.
inline void placeBelow(DisplayObject* obj, DisplayObject* ref) {
  if (!obj || !ref || obj == ref || !ref->parent() || obj->parent() != ref->parent()) return;
  Container& parent = *ref->parent();
  const int refIndex = parent.getChildIndex(*ref);
  const int target = parent.getChildIndex(*obj) < refIndex ? refIndex - 1 : refIndex;
  parent.setChildIndex(*obj, target);
}

// Puts `obj` on top of its parent's children.
inline void bringToTop(DisplayObject* obj) {
  if (!obj || !obj->parent()) return;
  Container& parent = *obj->parent();
  parent.setChildIndex(*obj, parent.numChildren() - 1);
}

// Puts `obj` at `depth` in its parent, kept within the children there are.
inline void moveToDepth(DisplayObject* obj, int depth) {
  if (!obj || !obj->parent()) return;
  Container& parent = *obj->parent();
  parent.setChildIndex(*obj, std::clamp(depth, 0, parent.numChildren() - 1));
}

inline void takeOff(DisplayObject* obj) {
  if (obj && obj->parent()) obj->parent()->removeChild(*obj);
}

inline Clip* clipChild(Container* parent, std::string_view path) {
  if (!parent) return nullptr;
  DisplayObject* found = parent->findByPath(path);
  return found ? found->asClip() : nullptr;
}

inline TextField* textChild(Container* parent, std::string_view path) {
  if (!parent) return nullptr;
  DisplayObject* found = parent->findByPath(path);
  return found ? found->asText() : nullptr;
}

inline bool isLabel(const Clip& c, std::string_view label) { return c.currentLabel() == label; }

inline void setText(Container* parent, std::string_view path, std::string_view text) {
  if (TextField* t = textChild(parent, path)) t->text.assign(text.data(), text.size());
}

// `prefix` then the number's digits, written into the text's own room, so a text that has held
// that many characters takes no fresh allocation.
inline void showNumber(TextField* out, std::string_view prefix, uint64_t n) {
  if (!out) return;
  char buf[48];
  const size_t room = std::min(prefix.size(), sizeof buf - 24);
  std::copy_n(prefix.begin(), room, buf);
  const auto res = std::to_chars(buf + room, buf + sizeof buf, n);
  out->text.assign(buf, res.ptr);
}

// The whole part of a running total (never below 0).
inline void showWhole(TextField* out, double v) {
  showNumber(out, "", v > 0 ? static_cast<uint64_t>(v) : 0);
}

}  // namespace dusk::moves
