#include "platform/messages.h"

#include <cstdio>

namespace dusk {

namespace {

// The length of the well-formed UTF-8 sequence of two or more bytes that starts at `i`, or 0.
size_t utf8SequenceAt(std::string_view t, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char u = at(i);
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xbf;  // the bounds of the second byte
  if (u >= 0xc2 && u <= 0xdf) {
    n = 2;
  } else if (u >= 0xe0 && u <= 0xef) {
    n = 3;
    if (u == 0xe0) lo = 0xa0;
    if (u == 0xed) hi = 0x9f;  // no surrogates
  } else if (u >= 0xf0 && u <= 0xf4) {
    n = 4;
    if (u == 0xf0) lo = 0x90;
    if (u == 0xf4) hi = 0x8f;
  } else {
    return 0;
  }
  if (i + n > t.size() || at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xbf) return 0;
  return n;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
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
    } else if (u < 0x80) {
      out.push_back(text[i]);
    } else if (const size_t n = utf8SequenceAt(text, i); n > 0) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      if (u == 0xc2 && second <= 0x9f) {  // a C1 control written in UTF-8
        std::snprintf(code, sizeof code, "\\u%04x", second);
        out += code;
      } else {
        out.append(text.substr(i, n));
      }
      i += n - 1;
    } else if (u <= 0x9f) {
      // A lone byte of the C1 range: a terminal set for 8-bit controls takes 0x9b as the
      // start of a command, just as it takes ESC [.
      std::snprintf(code, sizeof code, "\\x%02x", u);
      out += code;
    } else {
      out.push_back(text[i]);  // not UTF-8, but no control either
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
