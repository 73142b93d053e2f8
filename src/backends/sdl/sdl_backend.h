#pragma once
// The desktop front end: a window showing the stage, our mixer on an audio device, keyboard,
// mouse (and mouse as touch in the phone variants), F11 full screen, F12 stage capture.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/asset_pack.h"
#include "platform/runtime.h"

namespace dusk {

// Where the lance is and where the horse's front is, in stage pixels, while a run is in play
// (not over, not paused): what a controller's thrust is aimed from.
struct LanceSight {
  Vec2 lance{};
  float horseFront = 0;
};

struct SdlOptions {
  int windowWidth = 1200;
  int windowHeight = 720;
  std::optional<int> windowX, windowY;  // absent: centred; a place on no display is not used
  bool fullscreen = false;
  bool letterbox = false;  // keep the stage's proportions with dark bars, whatever the game asks
  // Draw at the display's rate, between the game's frames (where the display is fast enough).
  bool smoothMotion = true;
  // Other keys for the keyboard's actions (action, key names), as the settings give them.
  std::vector<std::pair<std::string, std::string>> keys;
  std::function<std::optional<LanceSight>()> lanceSight;  // none: a controller cannot thrust
  bool mouseAsTouch = false;      // phone variants: presses also arrive as touches
  std::filesystem::path fontDir;  // title.ttf, body.otf, fallback.ttf
  // Capture without a window: render the stage after this many steps through the software
  // renderer into a PNG, then return.
  std::filesystem::path screenshotPath;
  int screenshotAfterFrames = 0;
  int screenshotScale = 1;  // the capture is this many times the stage's size on each axis
  // Controller buttons (SDL's names: "dpdown", "a") pressed in turn on a virtual pad before
  // the capture, which then shows the controller's focus.
  std::vector<std::string> screenshotPad;
  MeshGate meshGate;  // sees every mesh the window draws, before its vertices are read
  std::shared_ptr<const AssetPack> pack;  // holds the first frame's tiles, made by the build
  bool audio = true;
  std::string audioDriver;  // an SDL audio driver by name; empty: SDL's choice
  std::string title = "Dusklope";
};

// What a window has measured over the displayed frames since `SdlFrontEnd::measureFrames`.
struct FrameReport {
  std::string renderer;  // SDL's renderer, and the OpenGL renderer's own name where there is one
  int drawableWidth = 0, drawableHeight = 0;
  int frames = 0;
  double meanFrameMs = 0, p95FrameMs = 0;        // from the start of a frame to its present
  double meanIntervalMs = 0, p95IntervalMs = 0;  // between two presents
  double cpuMsPerFrame = 0;                      // main thread, everything it did
  double peakRssMb = 0;
};
// One JSON line.
std::string formatFrameReport(const FrameReport& r);

// Where the window is, to be kept for the next start.
struct WindowGeometry {
  int width = 0, height = 0, x = 0, y = 0;  // the size outside full screen
  bool fullscreen = false;
};

// The window as an object with one call per frame: the desktop loops on `frame` after
// `waitUntilDue`; a browser would call `frame` from its frame callback.
class SdlFrontEnd {
 public:
  // `beforeStep` runs before each step (after the frame's input has been delivered); used by
  // replays and tools. A window that cannot be made is told to the runtime's messages and
  // leaves `ok()` false.
  SdlFrontEnd(Runtime& runtime, const SdlOptions& options, std::function<void()> beforeStep = {});
  ~SdlFrontEnd();
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  bool ok() const;
  // Sleeps until the next step is due (a browser's frame callback does this waiting instead).
  void waitUntilDue();
  // When a step is due: delivers the input gathered since the last one, steps and draws.
  // Returns false once the window has closed or the game asked to quit.
  bool frame();
  // Starts measuring the next `frames` displayed frames; `done` gets the report after the last.
  void measureFrames(int frames, std::function<void(const FrameReport&)> done);
  // The window's size and place now (the size it has outside full screen).
  WindowGeometry geometry() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs until the window closes or the game asks to quit (or, with a screenshot path, steps and
// captures). Returns an exit code: 0, or 1 when no window (or no capture) could be made, with a
// message saying why.
int runSdl(Runtime& runtime, const SdlOptions& options,
           const std::function<void()>& beforeStep = {});

// Renders the current stage (without stepping) to a PNG of the given size through the software
// renderer, antialiased. Needs no window or video driver. Used by the gallery and by tests.
// Returns false with a message if it fails.
bool renderStageToPng(Runtime& runtime, const std::filesystem::path& fontDir,
                      const std::filesystem::path& out, int width = 800, int height = 480);

}  // namespace dusk
