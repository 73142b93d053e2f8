#pragma once

#include "app/options.h"

namespace dusk {

// Runs the program as the options say (window or headless, scripted, recorded, replayed).
// Returns the process exit status.
int runSession(const Options& options, const char* argv0);

}  // namespace dusk
