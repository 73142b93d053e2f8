#pragma once
// Everything the game reaches the platform through, in one object the backend drives.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/accelerometer.h"
#include "platform/clock.h"
#include "platform/draw_list.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/symbol.h"

namespace dusk {

// One input event as backends and scripts deliver it.
struct InputEvent {
  // FocusLost: the window lost the focus or was minimised (no code, no position).
  enum class Kind { KeyDown, KeyUp, Press, Release, Move, TouchBegin, TouchEnd, Tilt, FocusLost };
  Kind kind = Kind::KeyDown;
  int code = 0;            // key code, or touch id
  double x = 0, y = 0, z = 0;  // stage pixels, or g for a tilt
};

struct RuntimeOptions {
  std::filesystem::path saveFolder;  // empty: defaultSaveFolder()
  uint64_t seed = 1;
  double frameRate = 28;
  bool phoneAdverts = false;  // a simulated banner service instead of none
  // Where each store keeps its files; empty: a folder, saveFolder. A browser keeps them in its
  // own storage.
  std::function<std::unique_ptr<Storage>()> storage;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});

  Stage& stage() { return stage_; }
  Clock& clock() { return clock_; }
  Mixer& mixer() { return mixer_; }
  RandomSource& random() { return random_; }
  Services& services() { return services_; }
  AdvertService& adverts() { return services_.adverts(); }
  Accelerometer& accelerometer() { return accelerometer_; }
  Library& library() { return library_; }
  Messages& messages() { return messages_; }
  const RuntimeOptions& options() const { return options_; }

  // Frames per second; 0 freezes the frames while timers and input go on. Negative and NaN
  // rates are taken as 0.
  static constexpr double kIdleRate = 28;  // the pace of the clock while frames are frozen
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);

  // Opens a store in the save folder (the same object for the same name).
  KeyValueStore& openStore(const std::string& name);
  // options().saveFolder, or defaultSaveFolder() when that is empty.
  const std::filesystem::path& saveFolder() const { return saveFolder_; }

  // Routes one input event to the stage or the accelerometer, telling the recorder first.
  // Backends deliver the input gathered since the last step just before calling step().
  void deliver(const InputEvent& e);
  void setInputRecorder(std::function<void(uint64_t step, const InputEvent&)> fn) {
    recorder_ = std::move(fn);
  }

  // One step of the program: the clock moves on by one frame period (1000 / rate ms; at rate 0,
  // by 1000 / 28 ms with no frame displayed), timers fire, ended sounds report, then the frame
  // is displayed. Time is tied to steps, so a recorded input script replays exactly.
  void step();
  uint64_t stepCount() const { return steps_; }

  // One displayed frame (clips advance, frame handlers run).
  void displayFrame() { stage_.runFrame(); }
  // Between frames: time moves on (timers fire) and ended sounds report. Steps go on from
  // the later time.
  void advanceClockTo(double ms);
  const DrawList& buildDrawList() {
    stage_.buildDrawList(drawList_);
    return drawList_;
  }

 private:
  RuntimeOptions options_;
  std::filesystem::path saveFolder_;
  Messages messages_;
  Stage stage_;
  Clock clock_;
  Mixer mixer_;
  RandomSource random_;
  NoAdverts noAdverts_;
  SimulatedAdverts simulatedAdverts_;
  Services services_;
  Accelerometer accelerometer_;
  Library library_;
  std::vector<std::unique_ptr<KeyValueStore>> stores_;
  DrawList drawList_;
  double frameRate_ = 28;
  uint64_t steps_ = 0;
  // Step times are counted from when the rate last changed: (steps since) * 1000 / rate, one
  // rounding each, so 1000 / 28 ms steps never drift.
  double rateOriginMs_ = 0;
  uint64_t stepsAtRate_ = 0;
  double stepTargetMs_ = 0;  // where the current (or last) step takes the clock
  std::function<void(uint64_t, const InputEvent&)> recorder_;
};

}  // namespace dusk
