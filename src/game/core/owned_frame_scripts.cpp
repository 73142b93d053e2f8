/*
 * Ties each frame script to the object that set it by remembering, as a weak reference, what the
 * symbol reports holding right after the set. Later checks compare identity with what the frame
 * holds now, so a script put there by other code is told apart and left alone. Setting the same
 * frame twice updates its one record. Symbols are kept as raw pointers, so they must outlive this
 * object.
 */
#include "game/core/owned_frame_scripts.h"

#include <utility>

namespace dusk {

void OwnedFrameScripts::set(const Symbol& symbol, int frame, FrameScript script) {
  symbol.setFrameScript(frame, std::move(script));
  std::shared_ptr<const FrameScript> now = symbol.frameScriptRef(frame);
  for (Owned& o : owned_)
    if (o.symbol == &symbol && o.frame == frame) {
      o.script = now;
      return;
    }
  // When nothing reads back, no record is made; a record that already exists is kept and simply
  // holds an empty reference.
  if (now) owned_.push_back({&symbol, frame, now});
}

bool OwnedFrameScripts::holds(const Symbol& symbol, int frame) const {
  for (const Owned& o : owned_)
    if (o.symbol == &symbol && o.frame == frame) {
      const std::shared_ptr<const FrameScript> current = symbol.frameScriptRef(frame);
      // The null test comes first because an expired reference also locks to null, and two nulls
      // would compare equal.
      return current && current == o.script.lock();
    }
  return false;
}

void OwnedFrameScripts::clear() {
  for (const Owned& o : owned_) {
    const std::shared_ptr<const FrameScript> current = o.symbol->frameScriptRef(o.frame);
    if (current && current == o.script.lock()) o.symbol->setFrameScript(o.frame, {});
  }
  owned_.clear();
}

}  // namespace dusk
