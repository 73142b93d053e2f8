// Fingers as the phone variants' touches: several at once, the first also the pointer.

#include "backends/sdl/finger_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dusk::sdl {
namespace {

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// "kind id @x,y" for each event, on a 1600 x 960 window showing the stage at twice its size.
std::vector<std::string> play(FingerTouches& fingers, const SDL_Event& e) {
  const StageView view{2, 2, 0, 0};
  const TranslatedInput in = fingers.translate(e, view, 1600, 960);
  std::vector<std::string> out;
  for (int i = 0; i < in.count; ++i) {
    const InputEvent& ev = in.events[i];
    const char* kind = ev.kind == InputEvent::Kind::Press        ? "press"
                       : ev.kind == InputEvent::Kind::Release    ? "release"
                       : ev.kind == InputEvent::Kind::Move       ? "move"
                       : ev.kind == InputEvent::Kind::TouchBegin ? "begin"
                       : ev.kind == InputEvent::Kind::TouchEnd   ? "end"
                                                                 : "?";
    out.push_back(std::string(kind) + " " + std::to_string(ev.code) + " @" +
                  std::to_string(int(ev.x)) + "," + std::to_string(int(ev.y)));
  }
  return out;
}

using Events = std::vector<std::string>;

TEST(FingerTouches, TwoFingersHoldAndTapAtOnceTheFirstAlsoThePointer) {
  FingerTouches f;
  // Shield held with one finger on the right while the other taps jump on the left.
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 71, 0.9f, 0.8f)),
            (Events{"press 0 @720,384", "begin 0 @720,384"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 72, 0.1f, 0.8f)), (Events{"begin 1 @80,384"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERMOTION, 72, 0.2f, 0.8f)), Events{})
      << "only the pointer moves";
  EXPECT_EQ(play(f, finger(SDL_FINGERUP, 72, 0.2f, 0.8f)), (Events{"end 1 @160,384"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 73, 0.1f, 0.5f)), (Events{"begin 1 @80,240"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERMOTION, 71, 0.5f, 0.5f)), (Events{"move 0 @400,240"}));
  // The pointer lifts first: the finger still down stays a touch alone, and the next finger
  // down while it is held is not the pointer.
  EXPECT_EQ(play(f, finger(SDL_FINGERUP, 71, 0.5f, 0.5f)),
            (Events{"release 0 @400,240", "end 0 @400,240"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 74, 0.3f, 0.3f)), (Events{"begin 0 @240,144"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERUP, 74, 0.3f, 0.3f)), (Events{"end 0 @240,144"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERUP, 73, 0.1f, 0.5f)), (Events{"end 1 @80,240"}));
  // All up: the next finger is the pointer again.
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 71, 0, 0)), (Events{"press 0 @0,0", "begin 0 @0,0"}));
}

TEST(FingerTouches, RepeatsUnknownFingersAndFingersPastTheLastSlotGiveNothing) {
  FingerTouches f;
  EXPECT_EQ(play(f, finger(SDL_FINGERUP, 5, 0, 0)), Events{});
  EXPECT_EQ(play(f, finger(SDL_FINGERMOTION, 5, 0, 0)), Events{});
  for (int i = 0; i < FingerTouches::kMaxFingers; ++i)
    EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 100 + i, 0, 0)).size(), i == 0 ? 2u : 1u);
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 100, 0, 0)), Events{}) << "already down";
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 999, 0, 0)), Events{}) << "no slot left";
  EXPECT_EQ(play(f, finger(SDL_FINGERUP, 999, 0, 0)), Events{});
  EXPECT_EQ(play(f, finger(SDL_FINGERUP, 103, 0, 0)), (Events{"end 3 @0,0"}));
  EXPECT_EQ(play(f, finger(SDL_FINGERDOWN, 999, 0, 0)), (Events{"begin 3 @0,0"})) << "a freed slot";
}

TEST(FingerTouches, TakesFingersAndTheMouseEventsSdlMakesOfThemNothingElse) {
  SDL_Event e{};
  for (Uint32 t : {SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION}) {
    e.type = t;
    EXPECT_TRUE(FingerTouches::handles(e)) << t;
  }
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(FingerTouches::handles(e));
  e.button.which = 0;
  EXPECT_FALSE(FingerTouches::handles(e)) << "a real mouse";
  e = SDL_Event{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(FingerTouches::handles(e));
  e.type = SDL_KEYDOWN;
  EXPECT_FALSE(FingerTouches::handles(e));
}

}  // namespace
}  // namespace dusk::sdl
