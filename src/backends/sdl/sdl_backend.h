#pragma once
// The desktop front end: a window showing the stage, our mixer on an audio device, keyboard,
// mouse (and mouse as touch in the phone variants), F11 full screen, F12 stage capture.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/runtime.h"

namespace dusk {

struct SdlOptions {
  int windowWidth = 1200;
  int windowHeight = 720;
  bool fullscreen = false;
  bool mouseAsTouch = false;      // phone variants: presses also arrive as touches
  std::filesystem::path fontDir;  // title.ttf, body.otf, fallback.ttf
  // Capture without a window: render the stage after this many steps through the software
  // renderer into a PNG, then return.
  std::filesystem::path screenshotPath;
  int screenshotAfterFrames = 0;
  bool audio = true;
  std::string audioDriver;  // an SDL audio driver by name; empty: SDL's choice
  std::string title = "Dusklope";
};

// Runs until the window closes or the game asks to quit. `beforeStep` runs before each step
// (after the frame's input has been delivered); used by replays and tools. Returns an exit code:
// 0, or 1 when no window (or no capture) could be made, with a message saying why.
int runSdl(Runtime& runtime, const SdlOptions& options,
           const std::function<void()>& beforeStep = {});

// Renders the current stage (without stepping) to a PNG of the given size through the software
// renderer, antialiased. Needs no window or video driver. Used by the gallery and by tests.
// Returns false with a message if it fails.
bool renderStageToPng(Runtime& runtime, const std::filesystem::path& fontDir,
                      const std::filesystem::path& out, int width = 800, int height = 480);

}  // namespace dusk
