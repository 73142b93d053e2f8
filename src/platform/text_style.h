#pragma once

#include <string>

#include "platform/geometry.h"

namespace dusk {

enum class FontFace { Title, Body };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  FontFace face = FontFace::Body;
  float size = 16;  // stage pixels (em height)
  Color color = Color::hex(0xf2e6c9);
  TextAlign align = TextAlign::Left;
  bool multiline = false;  // wraps at the box width when true
};

}  // namespace dusk
