#pragma once
// The font file each face uses, read once. A face whose file is missing or unreadable falls
// back to DejaVu, and the player is told once for the whole set.

#include <array>
#include <filesystem>
#include <memory>

#include "backends/sdl/font_file.h"
#include "platform/messages.h"
#include "platform/text_style.h"

namespace dusk::sdl {

class FontSet {
 public:
  FontSet(const std::filesystem::path& fontDir, Messages& messages);

  // Null when no font at all could be found; text is then not drawn.
  const FontFile* font(FontFace face) const { return fonts_[index(face)]; }
  bool usable() const { return font(FontFace::Title) || font(FontFace::Body); }

 private:
  static size_t index(FontFace f) { return f == FontFace::Title ? 0 : 1; }
  std::array<std::unique_ptr<FontFile>, 3> owned_;  // title, body, fallback
  std::array<const FontFile*, 2> fonts_{};
};

}  // namespace dusk::sdl
