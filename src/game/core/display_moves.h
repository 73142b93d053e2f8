#pragma once
// Small display-list moves and child look-ups shared by the run lifecycle and the shell.

#include <algorithm>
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

inline void setText(Container* parent, std::string_view path, std::string_view text) {
  if (TextField* t = textChild(parent, path)) t->text.assign(text.data(), text.size());
}

}  // namespace dusk::moves
