// Dusklope: picks the variant, the backend, the seed and the save folder, then runs the loop.

#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/session.h"
#include "platform/messages.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  dusk::ParseResult parsed = dusk::parseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "dusklope: " << dusk::printable(parsed.error) << "\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << dusk::usageText() << "\n";
    return 0;
  }
  return dusk::runSession(parsed.options, argv[0]);
}
