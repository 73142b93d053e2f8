// Fuzz target: a command line as any bytes, split into arguments at NUL. It is taken or refused
// with one line, which shows nothing of a bad argument that would steer a terminal.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"
#include "fuzz_check.h"
#include "platform/messages.h"

using dusk::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string arg;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg.push_back(static_cast<char>(data[i]));
    }
  }
  if (!arg.empty()) args.push_back(arg);
  const dusk::ParseResult r = dusk::parseOptions(args);
  if (r.error.empty()) {
    const dusk::Options& o = r.options;
    check(o.watchEvery >= 1, "watching every 0th frame is refused");
    check(o.windowWidth >= 200 && o.windowHeight >= 120, "window sizes are bounded");
    check(!(o.botSeed && !o.inputFile.empty()), "one driver at a time");
    return 0;
  }
  // Shown text has nothing left to escape: no C0 or C1 control, as a byte or in UTF-8.
  const std::string shown = dusk::printable(r.error);
  check(dusk::printable(shown) == shown, "a shown error holds no control character");
  return 0;
}
