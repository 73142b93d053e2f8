#include "art/symbol_library.h"

#include <array>
#include <exception>
#include <iterator>
#include <string_view>
#include <thread>
#include <vector>

#include "art/art_recipe.h"
#include "art/foes/foe_art.h"
#include "art/shell/fader_art.h"
#include "art/shell/info_window_art.h"
#include "art/shell/intro_art.h"
#include "art/shell/map_art.h"
#include "art/shell/menu_art.h"
#include "art/shell/pause_art.h"
#include "art/shell/run_interface_art.h"
#include "art/shell/results_art.h"
#include "art/shell/run_overlay_art.h"
#include "art/rider/rider_art.h"
#include "art/stage_layout.h"
#include "art/world/world_art.h"
#include "platform/library_pack.h"

namespace dusk::art {

namespace {

// One builder per family of pictures, in the order their symbols should be defined: where two
// families draw the same name, the earlier one's picture is used.
struct Family {
  const char* name;
  void (*build)(Library&);
  void (*attachScripts)(Library&) = nullptr;  // the family's own frame scripts, if any
};
constexpr Family kFamilies[] = {
    {"intro", buildIntroArt},
    {"menu", buildMenuArt},
    {"infoWindow", buildInfoWindowArt},
    {"results", buildResultsArt},
    {"mapView", buildMapViewArt},
    {"runOverlay", buildRunOverlayArt},
    {"rider", buildRiderArt},
    {"foes", buildFoeArt, attachFoeScripts},
    {"world", buildWorldArt, attachWorldScripts},
    {"runInterface", buildRunInterfaceArt},
    {"pause", buildPauseArt},
    {"fader", buildFaderArt},
};
constexpr size_t kCount = std::size(kFamilies);

// Runs job(i) for every family whose slot is marked, on threads of their own or in turn.
template <typename Job>
void forFamilies(const std::array<bool, kCount>& wanted, bool threads, Job job) {
  std::array<std::exception_ptr, kCount> faults;
  const auto run = [&](size_t i) {
    try {
      job(i);
    } catch (...) {
      faults[i] = std::current_exception();
    }
  };
  if (threads) {
    std::vector<std::jthread> workers;
    workers.reserve(kCount);
    for (size_t i = 0; i < kCount; ++i)
      if (wanted[i]) workers.emplace_back(run, i);
  } else {
    for (size_t i = 0; i < kCount; ++i)
      if (wanted[i]) run(i);
  }
  for (const std::exception_ptr& fault : faults)
    if (fault) std::rethrow_exception(fault);
}

}  // namespace

size_t familyCount() { return kCount; }

namespace {

constexpr std::string_view kAsMet[] = {"intro", "menu", "fader", "rider", "world", "foes",
                                       "runInterface", "runOverlay", "pause", "results",
                                       "infoWindow", "mapView"};
// kAsMet as indices, kCount (never a family) for a name no family has.
constexpr std::array<size_t, kCount> kMetOrder = [] {
  std::array<size_t, kCount> o{};
  for (size_t k = 0; k < kCount; ++k) {
    o[k] = kCount;
    for (size_t i = 0; i < kCount; ++i)
      if (std::string_view(kFamilies[i].name) == kAsMet[k]) o[k] = i;
  }
  return o;
}();
constexpr bool eachFamilyOnce() {
  for (size_t i = 0; i < kCount; ++i) {
    int seen = 0;
    for (size_t f : kMetOrder) seen += f == i;
    if (seen != 1) return false;
  }
  return std::size(kAsMet) == kCount;
}
static_assert(eachFamilyOnce(), "kAsMet must name every family once");

}  // namespace

std::span<const size_t> familiesAsMet() { return kMetOrder; }

uint64_t familyKey(size_t family, FamilyPart part) {
  return KeyHasher()
      .add("art family")
      .add(uint64_t(kLibraryEncoding))
      .add(artRecipe())
      .add(kFamilies[family].name)
      .add(part == FamilyPart::Head ? "head" : "bulk")
      .key();
}

AssetUse buildSymbolLibrary(Library& library, const AssetSource& source,
                            const LaterBulk& laterBulk) {
  // The families draw only their own symbols, so each goes into a library of its own, taken
  // from the pack or made (side by side when threads may be used), then taken over in order;
  // the stage layout, which names symbols of every family, comes last.
  std::array<Library, kCount> parts;
  std::array<bool, kCount> missing{};
  AssetUse use;
  for (size_t i = 0; i < kCount; ++i) {
    std::span<const std::byte> head, bulk;
    if (source.pack) {
      head = source.pack->find(familyKey(i, FamilyPart::Head));
      bulk = source.pack->find(familyKey(i, FamilyPart::Bulk));
      if (bulk.empty() && !head.empty() && laterBulk) bulk = laterBulk(i);
    }
    missing[i] = head.empty() || !decodeLibrary(head, bulk, parts[i]);
    if (missing[i]) {
      ++use.made;
    } else {
      ++use.fromPack;
      source.pack->release(head);  // copied into the library: its pages are not needed again
    }
  }
  if (use.fromPack > 0) {
    library.keepAlive(source.pack);
    library.setPageReleaser(
        [pack = source.pack](std::span<const std::byte> bytes) { pack->release(bytes); });
  }
  forFamilies(missing, source.threads, [&parts](size_t i) { kFamilies[i].build(parts[i]); });
  for (Library& part : parts) library.adopt(std::move(part));
  for (const Family& f : kFamilies)
    if (f.attachScripts) f.attachScripts(library);
  buildStageLayout(library);
  return use;
}

EncodedLibrary makeFamilyItems(size_t family) {
  Library part;
  kFamilies[family].build(part);
  return encodeLibrary(part);
}

void bakeSymbolLibrary(AssetPackWriter& pack, bool threads,
                       const std::function<void(const Library&)>& built) {
  std::array<Library, kCount> parts;
  std::array<bool, kCount> all;
  all.fill(true);
  forFamilies(all, threads, [&parts](size_t i) { kFamilies[i].build(parts[i]); });
  if (built)
    for (const Library& part : parts) built(part);
  // Every head, then every bulk: start-up reads the heads together.
  std::array<EncodedLibrary, kCount> items;
  for (size_t i = 0; i < kCount; ++i) items[i] = encodeLibrary(parts[i]);
  for (size_t i = 0; i < kCount; ++i)
    pack.add(familyKey(i, FamilyPart::Head), std::move(items[i].head));
  for (size_t i = 0; i < kCount; ++i)
    pack.add(familyKey(i, FamilyPart::Bulk), std::move(items[i].bulk));
}

}  // namespace dusk::art
