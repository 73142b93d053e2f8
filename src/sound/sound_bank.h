#pragma once
// Every sound of the game, synthesized in code when the bank is built. Looked up by asset name;
// an unknown name gives a silent, empty sound, so a typo is quiet rather than fatal.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace dusk::sound {

class SoundBank {
 public:
  // Synthesizes everything (the theme is the bulk). Deterministic: every bank is identical.
  SoundBank();

  const Sound& get(std::string_view asset) const;
  bool contains(std::string_view asset) const { return sounds_.find(asset) != sounds_.end(); }
  std::vector<std::string> names() const;  // sorted
  // The sounds made to repeat seamlessly: the theme, the wind and the gallops. All others start
  // and end in silence.
  bool isLoop(std::string_view asset) const { return loops_.find(asset) != loops_.end(); }

 private:
  std::map<std::string, Sound, std::less<>> sounds_;
  std::set<std::string, std::less<>> loops_;
  Sound silent_;
};

}  // namespace dusk::sound
