// Fuzz target: an input script or a replay as any text. It is read or refused with one line
// that names its line; what is read, written back as script lines, reads back the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/input_script.h"
#include "fuzz_check.h"

using dusk::fuzz::check;

namespace {

bool close(double a, double b) {
  return a == b || std::abs(a - b) <= 1e-7 * std::max(std::abs(a), std::abs(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool replay = data[0] & 1;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  const dusk::ParsedScript s = dusk::parseInputScript(in, replay);
  if (!s.error.empty()) {
    check(s.error.rfind("line ", 0) == 0, "an error names its line");
    check(s.events.empty(), "a refused script delivers nothing");
    return 0;
  }
  check(!replay || s.header.has_value(), "a replay that is read has its header");
  std::string text;
  uint64_t last = 0;
  for (const dusk::ScriptEvent& e : s.events) {
    check(e.frame >= last && e.frame <= dusk::kMaxScriptFrame, "frames are in order and bounded");
    last = e.frame;
    if (e.clickTarget.empty()) text += dusk::formatScriptLine(e.frame, e.event) + "\n";
  }
  std::istringstream back(text);
  const dusk::ParsedScript again = dusk::parseInputScript(back, false);
  check(again.error.empty(), "written events read back");
  size_t i = 0;
  for (const dusk::ScriptEvent& e : s.events) {
    if (!e.clickTarget.empty()) continue;
    check(i < again.events.size(), "as many events read back");
    const dusk::InputEvent& a = e.event;
    const dusk::InputEvent& b = again.events[i++].event;
    check(a.kind == b.kind && a.code == b.code && close(a.x, b.x) && close(a.y, b.y) &&
              close(a.z, b.z),
          "an event reads back as it was");
  }
  return 0;
}
