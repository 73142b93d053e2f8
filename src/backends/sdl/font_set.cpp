/*
 * Opens one font file per face and, when either fails, one shared fallback that fills the gaps.
 * The entries of fonts_ are borrowed pointers into owned_, so both faces may end up on the same
 * file. One message at the end covers the whole outcome.
 */
#include "backends/sdl/font_set.h"

#include <string>
#include <vector>

namespace dusk::sdl {

namespace {

// Where Debian's fonts-dejavu-core puts it: the last resort when the program's own copy is gone.
constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

FontSet::FontSet(const std::filesystem::path& fontDir, Messages& messages) {
  const std::filesystem::path wanted[2] = {fontDir / "title.ttf", fontDir / "body.otf"};
  std::vector<std::string> missing;
  std::string reason;
  for (size_t i = 0; i < 2; ++i) {
    owned_[i] = FontFile::open(wanted[i], reason);
    if (owned_[i]) {
      fonts_[i] = owned_[i].get();
    } else {
      missing.push_back(wanted[i].filename().string());
    }
  }
  if (missing.empty()) return;

  std::filesystem::path fallback = fontDir / "fallback.ttf";
  owned_[2] = FontFile::open(fallback, reason);
  if (!owned_[2]) {
    // With body.otf and fallback.ttf both gone, the message lists "body.otf, fallback.ttf" and
    // names DejaVuSans.ttf as the replacement if that opens.
    missing.push_back(fallback.filename().string());
    fallback = kSystemFallback;
    owned_[2] = FontFile::open(fallback, reason);
  }
  // A face with its own file keeps it; the other stays null if both fallbacks failed.
  for (const FontFile*& f : fonts_) {
    if (!f) f = owned_[2].get();
  }

  std::string names;
  for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
  const std::string where = fontDir.empty() ? std::string("no font folder") : fontDir.string();
  if (!owned_[2]) {
    messages.tell("Fonts not found (" + names + " in " + where + "); text will not be shown.");
  } else {
    messages.tell("Fonts not found (" + names + " in " + where + "); using " +
                  fallback.filename().string() + " instead.");
  }
}

}  // namespace dusk::sdl
