/*
 * Runs the SDL front end against a real Runtime and checks what comes out: steps taken, input
 * recorded, files written, messages and exit codes. Most cases go through runSdl, whose callback
 * is called once a step and is where a test injects events or quits; one drives SdlFrontEnd by
 * hand, waiting and then asking for a frame. The audio cases need no window: they open a device by
 * driver name, or step a Runtime that has none.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "backend_test_util.h"
#include "backends/sdl/audio_device.h"
#include "backends/sdl/sdl_backend.h"
#include "platform/runtime.h"

namespace dusk {
namespace {

using testing::Picture;
using testing::TempDir;

// Runs in a folder of its own (F12 writes into the current folder) and puts the old one back.
class RunTest : public ::testing::Test {
 protected:
  RunTest() : runtime_(options()) { std::filesystem::current_path(dir_.path()); }
  // The body of a destructor runs before the members are destroyed, so the temporary folder is no
  // longer the current one when dir_ goes.
  ~RunTest() override { std::filesystem::current_path(previous_); }
  RuntimeOptions options() {
    RuntimeOptions o;
    o.saveFolder = dir_.path() / "save";
    return o;
  }
  SdlOptions sdlOptions() {
    SdlOptions o;
    o.fontDir = DUSK_FONT_DIR;
    o.audio = false;
    o.smoothMotion = false;  // one step, one drawn frame: what these tests count
    return o;
  }

  // Must stay an initialiser: it runs before the constructor body changes folder, and reading it
  // later would record the temporary folder.
  std::filesystem::path previous_ = std::filesystem::current_path();
  TempDir dir_{"run"};
  Runtime runtime_;
};

void push(SDL_Event e) {
  // SDL_PushEvent copies the event into its queue and returns 1 only if it was queued; 0 means a
  // filter dropped it and a negative value is an error.
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// A key event as SDL sends it: where the key sits, and what the layout calls it.
SDL_Event key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
  e.key.repeat = repeat;
  return e;
}

TEST_F(RunTest, DeliversInputBeforeTheNextStepAndStopsWhenTheGameQuits) {
  struct Seen {
    uint64_t step;
    InputEvent event;
  };
  std::vector<Seen> seen;
  runtime_.setInputRecorder([&](uint64_t step, const InputEvent& e) {
    seen.push_back(Seen{step, e});
  });
  SdlOptions o = sdlOptions();
  // With this on, one left press is recorded twice, as a Press and then as a TouchBegin.
  o.mouseAsTouch = true;
  int calls = 0;
  const int code = runSdl(runtime_, o, [&] {
    ++calls;
    if (calls == 2) {
      push(key(SDL_KEYDOWN, SDLK_x));
      push(key(SDL_KEYDOWN, SDLK_x, 1));  // a repeat: not passed on
      SDL_Event press{};
      press.type = SDL_MOUSEBUTTONDOWN;
      press.button.button = SDL_BUTTON_LEFT;
      press.button.x = 600;  // the window starts at 1200 x 720
      press.button.y = 180;
      push(press);
      push(key(SDL_KEYDOWN, SDLK_F12));
    }
    // Quitting inside the fourth call does not cut that step short: the step count below is 4, and
    // no fifth call follows.
    if (calls == 4) runtime_.services().quit();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(runtime_.stepCount(), 4u);
  // The three are the x key, the press and its touch. Neither the repeat nor F12 reaches the
  // recorder.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].step, 2u);  // pushed during step 2's set-up, delivered before step 3
  EXPECT_EQ(seen[0].event.kind, InputEvent::Kind::KeyDown);
  // 88 is the character code of capital X, while SDLK_x is the small letter's 120, so the key has
  // been translated on the way.
  EXPECT_EQ(seen[0].event.code, 88);
  EXPECT_EQ(seen[1].event.kind, InputEvent::Kind::Press);
  // Window pixels become stage units: 600 * 800 / 1200 is 400, and 180 * 480 / 720 is 120.
  EXPECT_DOUBLE_EQ(seen[1].event.x, 400);
  EXPECT_DOUBLE_EQ(seen[1].event.y, 120);
  EXPECT_EQ(seen[2].event.kind, InputEvent::Kind::TouchBegin);
  // F12 saved the stage in the current folder and said where.
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "dusklope-1.png"));
  ASSERT_FALSE(runtime_.messages().history().empty());
  EXPECT_NE(runtime_.messages().history().back().find("dusklope-1.png"), std::string::npos);
}

TEST_F(RunTest, TheFrontEndStepsOnceACallAndReportsTheFramesItMeasured) {
  SdlFrontEnd front(runtime_, sdlOptions());
  ASSERT_TRUE(front.ok());
  std::vector<FrameReport> reports;
  // Five frames are run for a measurement of three, so a report sent again on a later frame would
  // be noticed.
  front.measureFrames(3, [&](const FrameReport& r) { reports.push_back(r); });
  for (int i = 0; i < 5; ++i) {
    front.waitUntilDue();
    ASSERT_TRUE(front.frame());
  }
  EXPECT_EQ(runtime_.stepCount(), 5u);
  ASSERT_EQ(reports.size(), 1u);  // once, after the third
  EXPECT_EQ(reports[0].frames, 3);
  EXPECT_EQ(reports[0].drawableWidth, 1200);
  EXPECT_EQ(reports[0].drawableHeight, 720);
  EXPECT_FALSE(reports[0].renderer.empty());
  EXPECT_GT(reports[0].peakRssMb, 0);
  runtime_.services().quit();
  front.waitUntilDue();
  // After a quit, frame() returns false, which is how a caller's loop learns to stop.
  EXPECT_FALSE(front.frame());
}

TEST_F(RunTest, ScreenshotModeStepsThenWritesThePictureWithoutAWindow) {
  SdlOptions o = sdlOptions();
  o.screenshotPath = dir_.path() / "shot.png";
  o.screenshotAfterFrames = 5;
  int calls = 0;
  EXPECT_EQ(runSdl(runtime_, o, [&] { ++calls; }), 0);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(runtime_.stepCount(), 5u);
  const Picture pic(o.screenshotPath);
  ASSERT_TRUE(pic.ok());
  // The picture has the stage's own size, not the 1200 by 720 that a window starts with.
  EXPECT_EQ(pic.width(), 800);
  EXPECT_EQ(pic.height(), 480);
}

TEST_F(RunTest, NoWindowGivesAMessageAndAnExitCode) {
  // Override priority is needed because SDL otherwise lets an SDL_VIDEODRIVER environment variable
  // win over the hint.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-video-driver", SDL_HINT_OVERRIDE);
  const size_t before = runtime_.messages().history().size();
  const int code = runSdl(runtime_, sdlOptions());
  // Hints are global to the process, so this is undone before any check, leaving later tests their
  // usual driver.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  EXPECT_NE(code, 0);
  ASSERT_EQ(runtime_.messages().history().size(), before + 1);
  EXPECT_NE(runtime_.messages().history().back().find("window"), std::string::npos);
  EXPECT_EQ(runtime_.stepCount(), 0u);
}

TEST(AudioDeviceTest, AnImpossibleDriverRunsSilentWithOneMessage) {
  Mixer mixer;
  Messages messages;
  {
    // The inner block destroys the device before the history is read, so the single message covers
    // opening and closing together.
    sdl::AudioDevice device(mixer, messages, "no-such-audio-driver");
    EXPECT_FALSE(device.open());
  }
  ASSERT_EQ(messages.history().size(), 1u);
  EXPECT_NE(messages.history()[0].find("silent"), std::string::npos);
}

TEST(AudioDeviceTest, TheDummyDriverOpensQuietly) {
  Mixer mixer;
  Messages messages;
  // "dummy" is SDL's built-in driver that discards the sound, so this needs no audio hardware.
  sdl::AudioDevice device(mixer, messages, "dummy");
  EXPECT_TRUE(device.open());
  EXPECT_TRUE(messages.history().empty());
}

// With no device at all, sounds still end on time: their ends follow the program clock.
TEST(AudioDeviceTest, WithoutADeviceSoundsStillEndOnTime) {
  Runtime runtime;
  Sound beep{"beep", std::vector<float>(kSampleRate / 10, 0.5f)};  // 100 ms
  bool ended = false;
  ChannelRef ch = runtime.mixer().play(beep);
  ch.onComplete([&] { ended = true; });
  // The 100 ms sound must still be playing after two steps and be over after four; ending on
  // either the third or the fourth passes.
  for (int i = 0; i < 2; ++i) runtime.step();
  EXPECT_FALSE(ended);
  for (int i = 0; i < 2; ++i) runtime.step();
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace dusk
