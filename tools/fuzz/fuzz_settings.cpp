// Fuzz target: a settings file as any bytes. It is read or refused with a reason; what is read
// is written back in a text no more than a few times its size, which reads back as the same
// settings and is written again in the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings.h"
#include "fuzz_check.h"

using dusk::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  dusk::ReadSettings got;
  std::string reason;
  if (!dusk::parseSettings(text, got, reason)) {
    check(!reason.empty(), "a refused file says why");
    return 0;
  }
  // Every token of the text is written on a line of its own, indented by its depth: a bounded
  // depth bounds the growth.
  const std::string back = dusk::settingsText(got.doc);
  check(back.size() <= 40 * text.size() + 64, "what is written back grows at most linearly");
  dusk::ReadSettings again;
  check(dusk::parseSettings(back, again, reason), "what is written back reads");
  const dusk::Settings& a = got.settings;
  const dusk::Settings& b = again.settings;
  check(a.window == b.window && a.letterbox == b.letterbox && a.smoothMotion == b.smoothMotion &&
            a.variant == b.variant && got.wrong == again.wrong,
        "what is written back reads as the same settings");
  check(dusk::settingsText(again.doc) == back, "written again, it is the same bytes");
  return 0;
}
