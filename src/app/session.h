#pragma once
// The command line's session, in two halves: making the program the options describe, and
// driving it (headless, in a window, or from a driver of one's own, such as a browser's frame
// callback, through the step hooks).

#include <memory>

#include "app/options.h"
#include "platform/runtime.h"

namespace dusk {

class Session {
 public:
  // Reads and checks the scripts, makes the pictures, the sounds and the game, and boots it.
  // On bad input prints one line and returns null, with the exit status in `status`.
  static std::unique_ptr<Session> make(const Options& options, const char* argv0, int& status);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs as the options say (window or headless, scripted, recorded, replayed), then prints
  // the summary where one is asked for. Returns the process exit status.
  int drive();

  // For a driver of its own: what goes before and after each step of the runtime.
  void beforeStep();
  void afterStep();
  Runtime& runtime();

 private:
  Session();
  struct State;
  std::unique_ptr<State> s_;
};

// Makes the program and drives it. Returns the process exit status.
int runSession(const Options& options, const char* argv0);

}  // namespace dusk
