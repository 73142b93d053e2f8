/*
 * Escapes control characters in a line, then records and shows it. tell() passes the same escaped
 * text to the history and to the sink or stderr, so neither sees the raw line.
 */
#include "platform/messages.h"

#include <cstdio>

namespace dusk {

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    // In UTF-8 the C1 characters are 0xc2 followed by 0x80 to 0x9f; other pairs starting with 0xc2
    // are ordinary text.
    const bool c1 = u == 0xc2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9f;
    char code[8];
    if (u == '\n') {
      out += "\\n";
    } else if (u == '\r') {
      out += "\\r";
    } else if (u == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      std::snprintf(code, sizeof code, "\\x%02x", u);
      out += code;
    } else if (c1) {
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(text[++i]));
      out += code;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

void Messages::tell(const std::string& line) {
  // One plain line: control characters (from a file name, say) must not reach a terminal.
  std::string clean = printable(line);
  if (history_.size() >= kHistoryLimit) history_.erase(history_.begin());
  history_.push_back(clean);
  if (sink_) {
    sink_(clean);
  } else {
    std::fprintf(stderr, "dusklope: %s\n", clean.c_str());
    std::fflush(stderr);
  }
}

}  // namespace dusk
