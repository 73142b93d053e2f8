#pragma once
// Frame scripts the game puts on the library's symbols. The library outlives any one game and
// its symbols are shared by every clip of them, so each script set through here is recorded and
// taken off again when its owner goes: no script of a game that is gone can run.

#include <memory>
#include <vector>

#include "platform/symbol.h"

namespace dusk {

class OwnedFrameScripts {
 public:
  OwnedFrameScripts() = default;
  OwnedFrameScripts(const OwnedFrameScripts&) = delete;
  OwnedFrameScripts& operator=(const OwnedFrameScripts&) = delete;
  ~OwnedFrameScripts() { clear(); }

  // Gives `frame` of `symbol` this script, replacing whatever it had; a frame outside the
  // symbol is ignored, as the symbol ignores it.
  void set(const Symbol& symbol, int frame, FrameScript script);
  // Whether `frame` of `symbol` still holds the script last set on it through here.
  bool holds(const Symbol& symbol, int frame) const;
  // Takes off every script set here that is still in place; a frame someone else has given a
  // script since keeps it.
  void clear();

 private:
  struct Owned {
    const Symbol* symbol;
    int frame;
    std::weak_ptr<const FrameScript> script;  // what the symbol held just after it was set here
  };
  std::vector<Owned> owned_;
};

}  // namespace dusk
