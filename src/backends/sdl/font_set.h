#pragma once
// Which font file each face uses. Resolved once: a face whose file is missing or unreadable
// falls back to DejaVu, and the player is told once for the whole set.

#include <array>
#include <filesystem>

#include "platform/messages.h"
#include "platform/text_style.h"

namespace dusk::sdl {

class FontSet {
 public:
  // Needs SDL_ttf initialised (it opens each candidate to be sure it is a usable font).
  FontSet(const std::filesystem::path& fontDir, Messages& messages);

  // Empty when no font at all could be found; text is then not drawn.
  const std::filesystem::path& path(FontFace face) const { return paths_[index(face)]; }
  bool usable() const { return !path(FontFace::Title).empty() || !path(FontFace::Body).empty(); }

 private:
  static size_t index(FontFace f) { return f == FontFace::Title ? 0 : 1; }
  std::array<std::filesystem::path, 2> paths_;
};

}  // namespace dusk::sdl
