#pragma once
// The pictures and sounds at start-up: taken from the asset pack beside the program, made for
// whatever it lacks. A missing, damaged or outdated pack costs time, never correctness, and is
// reported in one line on stderr.

#include <filesystem>
#include <memory>

#include "platform/asset_pack.h"
#include "platform/symbol.h"
#include "sound/sound_bank.h"

namespace dusk {

// The folder of the running program (fonts and the asset pack sit beside it).
std::filesystem::path programFolder(const char* argv0);

constexpr const char* kAssetPackName = "dusklope.pack";

struct StartAssets {
  std::unique_ptr<sound::SoundBank> sounds;
  // The pack, where it was good: it also holds the tiles of the first frame's pictures.
  std::shared_ptr<const AssetPack> pack;
};
// Fills `library` with every symbol and makes the sound bank. `pack` may be empty (no pack).
StartAssets loadStartAssets(Library& library, const std::filesystem::path& pack);

}  // namespace dusk
