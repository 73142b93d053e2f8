#include "platform/messages.h"

#include <cstdio>

namespace dusk {

void Messages::tell(const std::string& line) {
  // One plain line: control characters (from a file name, say) must not reach a terminal.
  std::string clean = line;
  for (char& c : clean) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = ' ';
  }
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
