/*
 * Checks the pure parts of the SDL backend: hand-made SDL events, window sizes and tick counts go
 * in, and no window is opened or real time waited for. A key goes from its scancode through the
 * default keys or a KeyMap to a game code, and translateInput wraps that code in an InputEvent.
 * Pointer positions pass through a StageView, which computeStageView builds from the scale mode
 * and the window size. FramePacer is fed made-up times, with each step reported to it through
 * stepped before the next wait is asked for.
 */
#include "backends/sdl/input_mapping.h"

#include <gtest/gtest.h>

#include "backends/sdl/frame_pacer.h"

namespace dusk::sdl {
namespace {

TEST(KeyMapping, GameCodesForSdlKeys) {
  // Code 0 stands for a key that has no game code, as with F11 and F12. Several keys may share one
  // code: both Shift keys give 16 and both Enter keys 13.
  const struct {
    SDL_Keycode key;
    int code;
  } cases[] = {
      {SDLK_SPACE, 32},  {SDLK_x, 88},    {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},
      {SDLK_c, 67},      {SDLK_w, 87},    {SDLK_s, 83},      {SDLK_a, 65},
      {SDLK_d, 68},      {SDLK_z, 90},    {SDLK_LEFT, 37},   {SDLK_UP, 38},
      {SDLK_RIGHT, 39},  {SDLK_DOWN, 40}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
      {SDLK_ESCAPE, 27}, {SDLK_m, 77},    {SDLK_0, 48},      {SDLK_9, 57},
      {SDLK_F11, 0},     {SDLK_F12, 0},   {SDLK_F1, 0},      {SDLK_UNKNOWN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gameKeyCode(c.key), c.code) << SDL_GetKeyName(c.key);
  }
}

// A key event at a physical position; `sym` is what the layout calls it.
SDL_Event keyEvent(Uint32 type, SDL_Scancode where, Uint8 repeat = 0,
                   SDL_Keycode sym = SDLK_UNKNOWN) {
  // SDL_Event is a union, so it is zeroed as a whole before the members that belong to this type
  // are filled in.
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = where;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event buttonEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(InputTranslation, KeysIgnoreRepeatsAndTheBackendsOwnKeys) {
  const StageView view;
  TranslatedInput down = translateInput(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), view, false);
  ASSERT_EQ(down.count, 1);
  EXPECT_EQ(down.events[0].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(down.events[0].code, 32);
  TranslatedInput up = translateInput(keyEvent(SDL_KEYUP, SDL_SCANCODE_RSHIFT), view, false);
  ASSERT_EQ(up.count, 1);
  EXPECT_EQ(up.events[0].kind, InputEvent::Kind::KeyUp);
  EXPECT_EQ(up.events[0].code, 16);
  // A held key sends further key-down events with repeat set; they must give nothing, or holding
  // Space would count as many presses.
  EXPECT_EQ(translateInput(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1), view, false).count, 0);
  EXPECT_EQ(translateInput(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11), view, false).count, 0);
  EXPECT_EQ(translateInput(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12), view, false).count, 0);
}

TEST(InputTranslation, KeysGoByWhereTheySitNotByTheLayoutsNames) {
  const StageView view;
  // On a French board the key where W sits is called Z; the game still flies up with it.
  TranslatedInput up = translateInput(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 0, SDLK_z), view, false);
  ASSERT_EQ(up.count, 1);
  EXPECT_EQ(up.events[0].code, 87);
  TranslatedInput x = translateInput(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_X, 0, SDLK_x), view, false);
  ASSERT_EQ(x.count, 1);
  EXPECT_EQ(x.events[0].code, 88);
}

TEST(KeyMap, DefaultsAreTheGamesKeysAndEveryActionsDefaultsParse) {
  const KeyMap defaults;
  // The range takes in scancodes that have no game key too, so a default map that gave a stray
  // code to one of them would fail here.
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
    EXPECT_EQ(defaults.code(SDL_Scancode(sc)), gameKeyCode(physicalKey(SDL_Scancode(sc))));
  KeyMap rebound;
  // Each action is bound to its own default names, which puts those strings through the parser.
  // The loop after it then shows that this yields the default map again, key by key.
  for (const KeyAction& a : keyActions()) {
    std::string problem;
    EXPECT_TRUE(rebound.bind(a.name, a.defaults, problem)) << problem;
  }
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
    EXPECT_EQ(rebound.code(SDL_Scancode(sc)), defaults.code(SDL_Scancode(sc))) << sc;
}

TEST(KeyMap, RebindingMovesAnActionsCodeAndTakesTheKeyFromItsOldAction) {
  KeyMap keys;
  std::string problem;
  // Blanks around a name and the case of its letters do not matter: " up " is the Up key and
  // "keypad 0" the zero on the keypad.
  ASSERT_TRUE(keys.bind("jump", " up , keypad 0,X", problem)) << problem;
  // Space gave 32 until now and gives 87 from here on. W, which had 87 by default, is not in the
  // new list and drops to 0.
  ASSERT_TRUE(keys.bind("flyUp", "Space", problem)) << problem;
  // An empty list is valid and leaves the action without keys, so left Shift and C both give 0. An
  // empty name between two commas is an error instead.
  ASSERT_TRUE(keys.bind("shield", "", problem)) << problem;
  const struct {
    SDL_Scancode key;
    int code;
  } cases[] = {
      {SDL_SCANCODE_UP, 32},  {SDL_SCANCODE_KP_0, 32}, {SDL_SCANCODE_X, 88},
      {SDL_SCANCODE_SPACE, 87}, {SDL_SCANCODE_W, 0},  {SDL_SCANCODE_LSHIFT, 0},
      {SDL_SCANCODE_C, 0},    {SDL_SCANCODE_S, 83},    {SDL_SCANCODE_M, 77},
  };
  for (const auto& c : cases) EXPECT_EQ(keys.code(c.key), c.code) << SDL_GetScancodeName(c.key);
  const StageView view;
  // With a map passed in, the code comes from that map: Up would give 38 by default but gives 32
  // here.
  const TranslatedInput in =
      translateInput(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP), view, false, &keys);
  ASSERT_EQ(in.count, 1);
  EXPECT_EQ(in.events[0].code, 32);
}

TEST(KeyMap, UnknownNamesChangeNothingAndSayWhat) {
  const struct {
    const char* action;
    const char* keys;
    const char* mentions;
  } cases[] = {
      {"jump", "Space, Spcae", "unknown key name 'Spcae'"},
      {"jump", "Space,,X", "unknown key name ''"},
      {"shield", "F11", "unknown key name 'F11'"},
      {"dance", "Space", "unknown action 'dance'"},
  };
  // Every case starts from a fresh map, so what it finds afterwards can only come from its own
  // failed bind.
  for (const auto& c : cases) {
    KeyMap keys;
    std::string problem;
    EXPECT_FALSE(keys.bind(c.action, c.keys, problem));
    EXPECT_NE(problem.find(c.mentions), std::string::npos) << problem;
    EXPECT_EQ(keys.code(SDL_SCANCODE_SPACE), 32);
    // A bind that cleared the action before it had checked the names would show here: shield with
    // F11 would leave left Shift at 0.
    EXPECT_EQ(keys.code(SDL_SCANCODE_LSHIFT), 16);
  }
}

TEST(InputTranslation, LeftButtonPressesAndTouchesInStagePixels) {
  // The stage is 800 x 480, so this window is 1.5 times as large each way: the point 600, 360
  // becomes 400, 240.
  const StageView view = computeStageView(StageScaleMode::ExactFit, 1200, 720);
  TranslatedInput mouse = translateInput(buttonEvent(SDL_MOUSEBUTTONDOWN, 600, 360), view, false);
  ASSERT_EQ(mouse.count, 1);
  EXPECT_EQ(mouse.events[0].kind, InputEvent::Kind::Press);
  EXPECT_DOUBLE_EQ(mouse.events[0].x, 400);
  EXPECT_DOUBLE_EQ(mouse.events[0].y, 240);

  // With the last argument true a button event gives two events, the pointer's first and then the
  // touch's, both at the same place: 300 / 1.5 = 200 and 72 / 1.5 = 48.
  TranslatedInput touch = translateInput(buttonEvent(SDL_MOUSEBUTTONUP, 300, 72), view, true);
  ASSERT_EQ(touch.count, 2);
  EXPECT_EQ(touch.events[0].kind, InputEvent::Kind::Release);
  EXPECT_EQ(touch.events[1].kind, InputEvent::Kind::TouchEnd);
  EXPECT_EQ(touch.events[1].code, 0);
  EXPECT_DOUBLE_EQ(touch.events[1].x, 200);
  EXPECT_DOUBLE_EQ(touch.events[1].y, 48);

  EXPECT_EQ(
      translateInput(buttonEvent(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), view, true).count,
      0);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 1200;
  motion.motion.y = 0;
  // Motion gives a single Move even with touch on, unlike the button above. The window's right
  // edge, 1200, lands on the stage's, 800.
  TranslatedInput move = translateInput(motion, view, true);
  ASSERT_EQ(move.count, 1);
  EXPECT_EQ(move.events[0].kind, InputEvent::Kind::Move);
  EXPECT_DOUBLE_EQ(move.events[0].x, 800);
}

TEST(InputTranslation, TheWindowLosingTheFocusOrMinimisedIsOneFocusLost) {
  const StageView view = computeStageView(StageScaleMode::ExactFit, 800, 480);
  for (auto [windowEvent, count] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, 1},
                                    std::pair{SDL_WINDOWEVENT_MINIMIZED, 1},
                                    std::pair{SDL_WINDOWEVENT_FOCUS_GAINED, 0},
                                    std::pair{SDL_WINDOWEVENT_RESTORED, 0}}) {
    // Coming back gives no event, so only the way out of the window is reported to the game.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(windowEvent);
    const TranslatedInput in = translateInput(e, view, false);
    ASSERT_EQ(in.count, count) << int(windowEvent);
    if (count) {
      EXPECT_EQ(in.events[0].kind, InputEvent::Kind::FocusLost);
    }
  }
}

TEST(StageViewMapping, WindowPointsToStagePixels) {
  const struct {
    StageScaleMode mode;
    int w, h;
    float wx, wy;  // a window point ...
    float sx, sy;  // ... and where it is on the stage
  } cases[] = {
      {StageScaleMode::ExactFit, 800, 480, 123, 45, 123, 45},
      {StageScaleMode::ExactFit, 1200, 720, 1200, 720, 800, 480},
      {StageScaleMode::ExactFit, 400, 240, 100, 60, 200, 120},
      // Stretched without keeping proportions: each axis on its own.
      {StageScaleMode::ExactFit, 1600, 480, 800, 240, 400, 240},
      {StageScaleMode::ExactFit, 1920, 1080, 960, 1080, 400, 480},
      // Bars left and right when the window is wider than the stage's proportion.
      {StageScaleMode::ShowAll, 1600, 480, 400, 0, 0, 0},
      {StageScaleMode::ShowAll, 1600, 480, 800, 240, 400, 240},
      {StageScaleMode::NoScale, 1000, 680, 100, 100, 0, 0},
  };
  for (const auto& c : cases) {
    // ShowAll takes the smaller of the two scales: 1600 x 480 allows 2 and 1, so the picture stays
    // 800 wide with bars of (1600 - 800) / 2 = 400, and window x 400 is stage x 0. NoScale centres
    // the stage in the same way, with margins of 100 each way in 1000 x 680.
    const StageView v = computeStageView(c.mode, c.w, c.h);
    const Vec2 p = v.toStage(c.wx, c.wy);
    EXPECT_NEAR(p.x, c.sx, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(p.y, c.sy, 1e-3) << c.w << "x" << c.h;
    // And back: the drawing matrix is the inverse of the pointer mapping.
    const Vec2 back = v.matrix().apply(p);
    EXPECT_NEAR(back.x, c.wx, 1e-3);
    EXPECT_NEAR(back.y, c.wy, 1e-3);
  }
}

TEST(FramePacer, KeepsTheAverageRateWhenWakingLate) {
  constexpr uint64_t kHz = 1'000'000;
  FramePacer pacer(kHz);
  pacer.start(0);
  uint64_t now = 0;
  int steps = 0;
  // Every wake-up comes 3 ms after the deadline; the deadlines must not slide with it.
  while (now < 10 * kHz) {
    const uint64_t left = pacer.ticksUntilDue(now);
    // When a step is already due the time stands still, and the loop gets on only because stepped
    // moves the deadline later.
    now += left > 0 ? left + 3000 : 0;
    pacer.stepped(28, now);
    ++steps;
  }
  // Ten seconds at 28 steps a second are 280 steps. If each late wake-up pushed the next deadline
  // back, a period would grow from 35714 to 38714 ticks and only about 258 steps would fit.
  EXPECT_NEAR(steps, 280, 1);
}

TEST(FramePacer, ResynchronisesAfterAStallAndPacesFrozenFramesAt28) {
  constexpr uint64_t kHz = 1000;
  FramePacer pacer(kHz);
  pacer.start(0);
  pacer.stepped(28, 0);
  // A 2 s stall: one step to catch up, then the next is a full period away again.
  pacer.stepped(28, 2000);
  // The deadline has jumped to the present. Left at its old place, near 71 ms, it would bring a
  // burst of some 54 steps to make up for the stall.
  EXPECT_EQ(pacer.ticksUntilDue(2000), 0u);
  pacer.stepped(28, 2000);
  EXPECT_NEAR(double(pacer.ticksUntilDue(2000)), 1000.0 / 28, 1);
  // A short lag is caught up step by step instead (no sleep while behind).
  FramePacer small(kHz);
  // At 10 steps a second a period is 100 ticks, so a lag of 50 is under one period and the
  // deadlines stay at 100 and 200. Starting afresh from 150 would make the second wait 100 instead
  // of 50.
  small.start(0);
  small.stepped(10, 150);  // due at 100, now 150
  EXPECT_EQ(small.ticksUntilDue(150), 0u);
  small.stepped(10, 150);  // due at 200
  EXPECT_EQ(small.ticksUntilDue(150), 50u);
  // Rate 0 keeps time moving at 28 steps a second.
  FramePacer frozen(kHz);
  frozen.start(0);
  frozen.stepped(0, 0);
  EXPECT_NEAR(double(frozen.ticksUntilDue(0)), 1000.0 / 28, 1);
  // One divided by a rate of 0 gives no usable wait, so the period falls back to 1/28 s, about
  // 35.7 ms.
  EXPECT_DOUBLE_EQ(frozen.periodSeconds(0), 1.0 / 28);
}

}  // namespace
}  // namespace dusk::sdl
