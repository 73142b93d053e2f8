#pragma once
// Builds every symbol of the game's art into the library: each family of pictures is taken
// from the asset pack when the pack holds it under the family's current key, and tessellated
// here otherwise.

#include <cstddef>
#include <functional>
#include <span>

#include "platform/asset_pack.h"
#include "platform/library_pack.h"
#include "platform/symbol.h"

namespace dusk::art {

// Where a family's vertices and indices will be when they are made after start-up: bytes the
// size of the family's bulk item, filled in later with makeFamilyBulk's; empty: none.
using LaterBulk = std::function<std::span<const std::byte>(size_t family)>;

// With no pack every family is made here; with source.threads the families are made side by
// side, otherwise one after another (the same library either way). With `laterBulk`, a family
// whose head the pack holds without its bulk is read over the bytes laterBulk gives it: its
// symbols and their bounds are all there, its meshes' vertices only once those bytes are filled.
AssetUse buildSymbolLibrary(Library& library, const AssetSource& source = {},
                            const LaterBulk& laterBulk = {});

// Makes one family and returns its two items, byte for byte what the bake stores.
EncodedLibrary makeFamilyItems(size_t family);

// Makes every family and stores it in the pack being written (the build's bake step). `built`,
// if given, sees each family's library once it is made, before it is stored.
void bakeSymbolLibrary(AssetPackWriter& pack, bool threads = kThreadsAvailable,
                       const std::function<void(const Library&)>& built = {});

// The keys of a family's two items (see EncodedLibrary): its name, the library encoding and a
// hash of the art code's sources, so an item made by other code is never taken.
enum class FamilyPart { Head, Bulk };
uint64_t familyKey(size_t family, FamilyPart part);
size_t familyCount();
// Every family once, in the order a player meets them: the intro and the menu, then what a run
// shows, then the screens after it.
std::span<const size_t> familiesAsMet();

}  // namespace dusk::art
