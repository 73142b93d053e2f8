#pragma once
// Builds every symbol of the game's art into the library: each family of pictures is taken
// from the asset pack when the pack holds it under the family's current key, and tessellated
// here otherwise.

#include "platform/asset_pack.h"
#include "platform/symbol.h"

namespace dusk::art {

// With no pack every family is made here; with source.threads the families are made side by
// side, otherwise one after another (the same library either way).
AssetUse buildSymbolLibrary(Library& library, const AssetSource& source = {});

// Makes every family and stores it in the pack being written (the build's bake step).
void bakeSymbolLibrary(AssetPackWriter& pack, bool threads = kThreadsAvailable);

// The keys of a family's two items (see EncodedLibrary): its name, the library encoding and a
// hash of the art code's sources, so an item made by other code is never taken.
enum class FamilyPart { Head, Bulk };
uint64_t familyKey(size_t family, FamilyPart part);
size_t familyCount();

}  // namespace dusk::art
