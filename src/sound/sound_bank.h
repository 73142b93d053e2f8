#pragma once
// Every sound of the game, synthesized in code: taken from the asset pack where it holds the
// sound under its current key (viewing the pack's samples, no copy), synthesized when the bank
// is built otherwise. Looked up by asset name; an unknown name gives a silent, empty sound, so a
// typo is quiet rather than fatal.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_pack.h"
#include "platform/sound.h"

namespace dusk::sound {

class SoundBank {
 public:
  // Synthesizes whatever the pack lacks (the theme is the bulk), on a few threads when the
  // source allows. Deterministic: every bank is identical, from the pack or not.
  explicit SoundBank(const AssetSource& source = {});
  // Synthesizes every sound into the pack being written (the build's bake step).
  static void bake(AssetPackWriter& pack, bool threads = kThreadsAvailable);
  // A sound's key: its name, level and loop flag, the sample encoding and a hash of the sound
  // code's sources.
  static uint64_t keyOf(std::string_view asset);
  const AssetUse& use() const { return use_; }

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
  AssetUse use_;
  std::shared_ptr<const AssetPack> pack_;  // what the sounds taken from it view
};

}  // namespace dusk::sound
