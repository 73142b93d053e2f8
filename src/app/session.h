#pragma once
// The command line's session, in two halves: making the program the options describe, and
// driving it (headless, in a window, or from a driver of one's own, such as a browser's frame
// callback, through the step hooks).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "backends/sdl/sdl_backend.h"
#include "platform/runtime.h"

namespace dusk {

namespace sound {
class SoundBank;
}

class Session {
 public:
  // Reads and checks the scripts, makes the pictures, the sounds and the game, and boots it.
  // On bad input prints one line and returns null, with the exit status in `status`.
  // `storage`, when given, is where the stores keep their files instead of the save folder;
  // `assets`, when given, fills the library and makes the sounds instead of the asset pack
  // beside the program.
  using AssetLoader = std::function<std::unique_ptr<sound::SoundBank>(Library&)>;
  static std::unique_ptr<Session> make(const Options& options, const char* argv0, int& status,
                                       std::function<std::unique_ptr<Storage>()> storage = {},
                                       const AssetLoader& assets = {});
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
  // The window's settings the options ask for.
  SdlOptions windowOptions() const;
  // One JSON line: frames, runs, score, kills, best combo, status and the state hash.
  void printSummary();
  // What follows the last step: the recording's end, and the summary line where the options
  // ask for one (or `summary` does). Returns `status`, or 1 when the recording could not be
  // written in full.
  int finish(int status, bool summary = false);
  // Starts the window's frame timings once they are due: from the first frame of a run when a
  // bot or a script plays, from the first frame otherwise. Their line is printed when they are
  // complete, and the program then quits. Called before each step.
  void measureWhenDue(SdlFrontEnd& front);
  // The watched items' line after the last step, when this step is one the options print.
  std::optional<std::string> watchLine() const;

 private:
  Session();
  struct State;
  std::unique_ptr<State> s_;
};

// Makes the program and drives it. Returns the process exit status.
int runSession(const Options& options, const char* argv0);

}  // namespace dusk
