#include "backends/sdl/font_set.h"

#include <string>
#include <system_error>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace dusk::sdl {

namespace {

// Where Debian's fonts-dejavu-core puts it: the last resort when the program's own copy is gone.
constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool opens(const std::filesystem::path& p) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return false;
  return FontPtr(TTF_OpenFont(p.c_str(), 16)) != nullptr;
}

}  // namespace

FontSet::FontSet(const std::filesystem::path& fontDir, Messages& messages) {
  if (!TTF_WasInit()) {
    messages.tell(std::string("The font library did not start (") + TTF_GetError() +
                  "); text will not be shown.");
    return;
  }
  const std::filesystem::path wanted[2] = {fontDir / "title.ttf", fontDir / "body.otf"};
  std::vector<std::string> missing;
  for (size_t i = 0; i < 2; ++i) {
    if (opens(wanted[i])) {
      paths_[i] = wanted[i];
    } else {
      missing.push_back(wanted[i].filename().string());
    }
  }
  if (missing.empty()) return;

  std::filesystem::path fallback = fontDir / "fallback.ttf";
  if (!opens(fallback)) {
    missing.push_back(fallback.filename().string());
    fallback = kSystemFallback;
    if (!opens(fallback)) fallback.clear();
  }
  for (auto& p : paths_) {
    if (p.empty()) p = fallback;
  }

  std::string names;
  for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
  const std::string where = fontDir.empty() ? std::string("no font folder") : fontDir.string();
  if (fallback.empty()) {
    messages.tell("Fonts not found (" + names + " in " + where + "); text will not be shown.");
  } else {
    messages.tell("Fonts not found (" + names + " in " + where + "); using " +
                  fallback.filename().string() + " instead.");
  }
}

}  // namespace dusk::sdl
