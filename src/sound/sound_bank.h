#pragma once
// Every sound of the game, synthesized in code: taken from the asset pack where it holds the
// sound under its current key (viewing the pack's samples, no copy), synthesized when the bank
// is built otherwise. Looked up by asset name; an unknown name gives a silent, empty sound, so a
// typo is quiet rather than fatal.

#include <functional>
#include <map>
#include <span>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_pack.h"
#include "platform/sound.h"

namespace dusk::sound {

class SoundBank {
 public:
  // Where a sound's samples will be when they are made after start-up: room for exactly its
  // samples, filled in later with make()'s; empty: none (it is made now).
  using LaterSamples = std::function<std::span<const int16_t>(std::string_view asset)>;

  // Synthesizes whatever the pack lacks (the theme is the bulk), on a few threads when the
  // source allows. Deterministic: every bank is identical, from the pack or not. With `later`,
  // a sound it gives room for views that room instead: its length is known at once (what the
  // game's timings need), its samples once they are filled in.
  explicit SoundBank(const AssetSource& source = {}, const LaterSamples& later = {});
  // Every sound's name, in the order the bank makes them (the theme first).
  static std::vector<std::string_view> assetNames();
  // One sound's samples, as the bank makes them (empty for an unknown name).
  static Samples make(std::string_view asset);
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
