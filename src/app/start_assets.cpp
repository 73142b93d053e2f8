/*
 * Finds the program's folder and fills the start-up library and sound bank, from the pack where it
 * can. Both builders report how much they took and how much they made, and the sum decides which
 * notice is printed.
 */
#include "app/start_assets.h"

#include <future>
#include <iostream>

#include "art/symbol_library.h"

namespace dusk {

// Where the /proc link can't be read, argv0 is resolved against the current folder instead.
std::filesystem::path programFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path();
}

StartAssets loadStartAssets(Library& library, const std::filesystem::path& pack) {
  AssetSource source;
  if (!pack.empty()) source.pack = AssetPack::open(pack);
  // The sounds are made (or mapped) beside the pictures when threads may be used.
  std::unique_ptr<sound::SoundBank> sounds;
  AssetUse use;
  if (source.threads) {
    // The task borrows source by reference. That holds because the future is declared later and,
    // coming from std::async, waits for the task when destroyed, even if building the pictures
    // throws.
    std::future<std::unique_ptr<sound::SoundBank>> soundsMade = std::async(
        std::launch::async, [&source] { return std::make_unique<sound::SoundBank>(source); });
    use += art::buildSymbolLibrary(library, source);
    sounds = soundsMade.get();
  } else {
    use += art::buildSymbolLibrary(library, source);
    sounds = std::make_unique<sound::SoundBank>(source);
  }
  use += sounds->use();
  if (!source.pack) {
    std::cerr << "dusklope: no asset pack; making the pictures and sounds now (a slower start)\n";
  } else if (!source.pack->problem().empty()) {
    std::cerr << "dusklope: asset pack not used (" << source.pack->problem()
              << "); making the pictures and sounds now (a slower start)\n";
  } else if (use.made > 0) {
    std::cerr << "dusklope: the asset pack " << pack.string() << " is out of date for "
              << use.made << " of " << (use.made + use.fromPack)
              << " items; making them now (a slower start)\n";
  }
  // An outdated pack still counts as good here; one that reports a problem is not handed on.
  const bool good = source.pack && source.pack->problem().empty();
  return StartAssets{std::move(sounds), good ? source.pack : nullptr};
}

}  // namespace dusk
