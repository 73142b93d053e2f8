#include "backends/sdl/gamepad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/virtual_pad.h"
#include "platform/mesh.h"
#include "platform/stage.h"

namespace dusk::sdl {
namespace {

using K = InputEvent::Kind;

// A controller that exists only in SDL, plugged in and out and its buttons and sticks set by
// the test.
class VirtualPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!subsystem_.ok()) GTEST_SKIP() << "no controller subsystem: " << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { unplug(); }

  void plug() {
    pad_.emplace();
    ASSERT_TRUE(pad_->ok()) << pad_->error();
    pump();
  }
  std::vector<InputEvent> unplug() {
    if (!pad_) return {};
    pad_.reset();
    return pump();
  }
  // Every event SDL has, through the pads; what they gave.
  std::vector<InputEvent> pump() { return pumpPads(pads_, runtime_.stage(), &unplugged_); }
  std::vector<InputEvent> button(SDL_GameControllerButton b, bool down) {
    pad_->button(b, down);
    return pump();
  }
  std::vector<InputEvent> axis(SDL_GameControllerAxis a, float v) {
    pad_->axis(a, Sint16(v * 32767));
    return pump();
  }
  // The controller's trigger from 0 to 1 (the virtual stick's axis runs over its full range).
  std::vector<InputEvent> trigger(float v) {
    pad_->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Sint16(v * 65535.0f - 32768.0f));
    return pump();
  }

  Subsystem subsystem_{SDL_INIT_GAMECONTROLLER};
  Runtime runtime_;
  std::optional<AimSight> sight_;
  Gamepads pads_{[this] { return sight_; }};
  std::optional<VirtualPad> pad_;
  bool unplugged_ = false;
};

std::vector<std::pair<K, int>> keys(const std::vector<InputEvent>& events) {
  std::vector<std::pair<K, int>> out;
  for (const InputEvent& e : events) out.emplace_back(e.kind, e.code);
  return out;
}

TEST_F(VirtualPadTest, ButtonsAndSticksGiveTheGamesKeys) {
  plug();
  EXPECT_EQ(pads_.connected(), 1);
  using B = SDL_GameControllerButton;
  const struct {
    B button;
    int code;
  } buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, 32},           {SDL_CONTROLLER_BUTTON_B, 16},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 16}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 16},
      {SDL_CONTROLLER_BUTTON_START, 27},
  };
  for (const auto& c : buttons) {
    EXPECT_EQ(keys(button(c.button, true)), (std::vector<std::pair<K, int>>{{K::KeyDown, c.code}}))
        << SDL_GameControllerGetStringForButton(c.button);
    EXPECT_EQ(keys(button(c.button, false)), (std::vector<std::pair<K, int>>{{K::KeyUp, c.code}}));
  }
  // Two buttons hold the shield together: it goes down once and up once.
  EXPECT_EQ(keys(button(SDL_CONTROLLER_BUTTON_B, true)).size(), 1u);
  EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true).empty());
  EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_B, false).empty());
  EXPECT_EQ(keys(button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false)),
            (std::vector<std::pair<K, int>>{{K::KeyUp, 16}}));

  const struct {
    SDL_GameControllerAxis axis;
    float value;
    std::vector<std::pair<K, int>> gives;
  } sticks[] = {
      {SDL_CONTROLLER_AXIS_LEFTY, -0.8f, {{K::KeyDown, 87}}},
      {SDL_CONTROLLER_AXIS_LEFTY, -0.4f, {}},  // between the lines: still up
      {SDL_CONTROLLER_AXIS_LEFTY, 0.9f, {{K::KeyUp, 87}, {K::KeyDown, 83}}},
      {SDL_CONTROLLER_AXIS_LEFTY, 0.1f, {{K::KeyUp, 83}}},
      {SDL_CONTROLLER_AXIS_LEFTX, -0.6f, {{K::KeyDown, 65}}},
      {SDL_CONTROLLER_AXIS_LEFTX, 0.6f, {{K::KeyUp, 65}, {K::KeyDown, 68}}},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, {{K::KeyUp, 68}}},
  };
  for (const auto& c : sticks)
    EXPECT_EQ(keys(axis(c.axis, c.value)), c.gives) << int(c.axis) << " at " << c.value;
}

TEST_F(VirtualPadTest, TheLanceIsAimedByTheRightStickAndOnlyInARun) {
  plug();
  EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_X, true).empty());  // no run: nothing to thrust at
  EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_X, false).empty());

  sight_ = AimSight{{300, 200}, 340};
  std::vector<InputEvent> press = button(SDL_CONTROLLER_BUTTON_X, true);
  ASSERT_EQ(press.size(), 1u);
  EXPECT_EQ(press[0].kind, K::Press);
  EXPECT_GT(press[0].x, 340 + 1);  // ahead of the horse's front
  EXPECT_FLOAT_EQ(float(press[0].y), 200);  // the stick rests: straight ahead
  std::vector<InputEvent> release = button(SDL_CONTROLLER_BUTTON_X, false);
  ASSERT_EQ(release.size(), 1u);
  EXPECT_EQ(release[0].kind, K::Release);

  axis(SDL_CONTROLLER_AXIS_RIGHTX, 0.7f);
  axis(SDL_CONTROLLER_AXIS_RIGHTY, -0.7f);
  press = trigger(0.9f);  // the trigger thrusts as well
  ASSERT_EQ(press.size(), 1u);
  EXPECT_EQ(press[0].kind, K::Press);
  EXPECT_GT(press[0].x, 340);
  EXPECT_NEAR(press[0].y - 200, -(press[0].x - 300), 1.0);  // up and ahead, at 45 degrees
  EXPECT_EQ(trigger(0.4f).size(), 0u);  // not let go yet
  EXPECT_EQ(trigger(0.0f).size(), 1u);
}

TEST_F(VirtualPadTest, UnpluggedMidRunItLetsGoOfEverythingAndComesBack) {
  plug();
  button(SDL_CONTROLLER_BUTTON_A, true);
  axis(SDL_CONTROLLER_AXIS_LEFTY, -0.9f);
  const std::vector<std::pair<K, int>> gone = keys(unplug());
  EXPECT_TRUE(unplugged_);  // a run in play pauses
  EXPECT_EQ(pads_.connected(), 0);
  for (const std::pair<K, int>& up : {std::pair{K::KeyUp, 32}, std::pair{K::KeyUp, 87}})
    EXPECT_EQ(std::count(gone.begin(), gone.end(), up), 1) << up.second;
  EXPECT_EQ(std::count(gone.begin(), gone.end(), std::pair{K::FocusLost, 0}), 1);
  plug();
  EXPECT_EQ(pads_.connected(), 1);
  EXPECT_EQ(keys(button(SDL_CONTROLLER_BUTTON_A, true)),
            (std::vector<std::pair<K, int>>{{K::KeyDown, 32}}));
}

TEST_F(VirtualPadTest, TheDpadMovesAFocusOverTheButtonsWhichTheSouthButtonPresses) {
  Mesh square;
  square.vertices = {{0, 0, {}}, {40, 0, {}}, {40, 40, {}}, {0, 40, {}}};
  square.indices = {0, 1, 2, 0, 2, 3};
  square.computeBounds();
  Shape left(&square), right(&square), below(&square), hidden(&square), covered(&square);
  for (Shape* s : {&left, &right, &below, &hidden, &covered}) {
    s->buttonMode = true;
    runtime_.stage().addChild(*s);
  }
  // A panel that takes the pointer lies over one button: a press there never reaches it.
  Container panel;
  Shape panelPicture(&square);
  panel.addChild(panelPicture);
  runtime_.stage().addChild(panel);
  covered.setX(250);
  covered.setY(105);
  panel.setX(245);
  panel.setY(100);
  left.setX(100);
  left.setY(100);
  right.setX(400);
  right.setY(110);
  below.setX(120);
  below.setY(300);
  hidden.setX(250);
  hidden.setY(100);
  hidden.setVisible(false);
  plug();
  EXPECT_EQ(pads_.focus(), nullptr);
  std::vector<InputEvent> moved = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(pads_.focus(), &left);  // the first press shows the focus where it starts
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].kind, K::Move);  // the pointer follows, so the button shows its hover
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(pads_.focus(), &right);  // past the hidden one and the covered one
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_EQ(pads_.focus(), &below);
  runtime_.stage().removeChild(panel);  // the panel goes: its button can be reached
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  EXPECT_EQ(pads_.focus(), &left);
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  EXPECT_EQ(pads_.focus(), &covered);
  runtime_.stage().addChild(panel);
  EXPECT_EQ(pads_.focus(), nullptr);  // covered again: no focus is drawn on it
  runtime_.stage().removeChild(panel);
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_EQ(pads_.focus(), &below);
  const std::vector<InputEvent> pressed = button(SDL_CONTROLLER_BUTTON_A, true);
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0].kind, K::Press);
  EXPECT_EQ(pressed[1].kind, K::Release);
  EXPECT_FLOAT_EQ(float(pressed[0].x), 140);
  EXPECT_FLOAT_EQ(float(pressed[0].y), 320);
  EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_A, false).empty());  // no jump released either

  // In a run in play the d-pad rests and the south button jumps, though a button is in sight.
  button(SDL_CONTROLLER_BUTTON_A, false);
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  sight_ = AimSight{{300, 200}, 340};
  EXPECT_TRUE(button(SDL_CONTROLLER_BUTTON_DPAD_UP, true).empty());
  button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  EXPECT_EQ(keys(button(SDL_CONTROLLER_BUTTON_A, true)),
            (std::vector<std::pair<K, int>>{{K::KeyDown, 32}}));
  EXPECT_EQ(pads_.focus(), nullptr);
  button(SDL_CONTROLLER_BUTTON_A, false);
  sight_.reset();  // paused, or back in the menu: the d-pad shows the focus again
  button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  EXPECT_NE(pads_.focus(), nullptr);

  // The mouse takes over: the focus hides and the south button jumps again.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  PadInput ignored;
  EXPECT_FALSE(pads_.handle(motion, runtime_.stage(), ignored));
  EXPECT_EQ(pads_.focus(), nullptr);
  EXPECT_EQ(keys(button(SDL_CONTROLLER_BUTTON_A, true)),
            (std::vector<std::pair<K, int>>{{K::KeyDown, 32}}));
}

}  // namespace
}  // namespace dusk::sdl
