#pragma once
// Input scripts and replays: plain text, one event a line, '#' starts a comment.
//   at F key-down CODE | at F key-up CODE
//   at F press X Y | at F release X Y | at F move X Y
//   at F touch-begin X Y | at F touch-end X Y
//   at F click NAME        (press and release at the centre of a stage object; dotted path)
//   at F tilt X Y Z
//   at F focus-lost        (the window lost the focus or was minimised)
//   at F end               (replays only: the recording stopped after F frames)
// Frames count from the first displayed frame of the program (0). A replay starts with a
// header: "dusklope-replay 1", then "variant", "developer", "seed", "frame-rate" and "save"
// lines, then the events.

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace dusk {

constexpr int kReplayFormatVersion = 1;
// The last frame a script may name: over a year of play at 28 frames a second. A frame past it
// is a mistake (a run that long would never end), and the run length it sets cannot overflow.
constexpr uint64_t kMaxScriptFrame = 1000000000;

struct ScriptEvent {
  uint64_t frame = 0;
  InputEvent event;
  std::string clickTarget;  // set for "click": resolved when it is due
};

struct ReplayHeader {
  int version = 0;
  std::string variant = "desktop";
  bool developer = false;
  uint64_t seed = 1;
  double frameRate = 28;
  std::string saveJson;  // the save record as it was when the recording began ("" = none)
};

struct ParsedScript {
  std::vector<ScriptEvent> events;  // in frame order
  std::optional<ReplayHeader> header;
  std::optional<uint64_t> endFrame;  // a replay's closing "at F end": it ran F frames
  std::string error;  // "line N: ..." when the text is bad
};

// Reads an input script; with `replay` the header is required and checked.
ParsedScript parseInputScript(std::istream& in, bool replay);

// One event as a script line (without the newline).
std::string formatScriptLine(uint64_t frame, const InputEvent& e);
void writeReplayHeader(std::ostream& out, const ReplayHeader& h);

}  // namespace dusk
