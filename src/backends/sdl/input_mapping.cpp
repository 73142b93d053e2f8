/*
 * Fits the stage into the window and turns SDL keyboard, mouse and window events into the game's
 * input events. A key press travels from scancode to US key name to game code, either through a
 * KeyMap filled in advance or computed on the spot when no map is given. Pointer positions go back
 * through the inverse of the StageView, so the view passed in has to be in the same window
 * coordinates as the mouse events. Code 0 means "no key" throughout and never reaches the game.
 */
#include "backends/sdl/input_mapping.h"

#include <algorithm>

#include "platform/stage.h"

namespace dusk::sdl {

StageView computeStageView(StageScaleMode mode, int targetWidth, int targetHeight) {
  // At least 1, so an empty target still gives non-zero scales and toStage can divide by them.
  const float w = float(std::max(targetWidth, 1));
  const float h = float(std::max(targetHeight, 1));
  StageView v;
  switch (mode) {
    case StageScaleMode::ExactFit:
      v.scaleX = w / kStageWidth;
      v.scaleY = h / kStageHeight;
      break;
    case StageScaleMode::ShowAll: {
      // The tighter axis decides. A target twice the stage's width and three times its height
      // gives s = 2, no side bars, and bars of half a stage height above and below.
      const float s = std::min(w / kStageWidth, h / kStageHeight);
      v.scaleX = v.scaleY = s;
      v.offsetX = (w - kStageWidth * s) / 2;
      v.offsetY = (h - kStageHeight * s) / 2;
      break;
    }
    case StageScaleMode::NoScale:
      // The scale stays 1, and the offset goes negative when the target is smaller than the stage,
      // cropping both sides equally.
      v.offsetX = (w - kStageWidth) / 2;
      v.offsetY = (h - kStageHeight) / 2;
      break;
  }
  return v;
}

int gameKeyCode(SDL_Keycode key) {
  // SDL's letter keycodes are lower-case ASCII and the game's are upper-case: SDLK_d is 'a' + 3
  // and gives 'A' + 3 = 68.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + int(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + int(key - SDLK_0);
  switch (key) {
    case SDLK_SPACE:
      return 32;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    default:
      return 0;
  }
}

SDL_Keycode physicalKey(SDL_Scancode sc) {
  // Keys by where they sit, named as on a US board, so W A S D stay a cross of keys on any
  // layout. A table, not the keymap, so it answers the same before the video system starts.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return SDLK_a + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return SDLK_1 + (sc - SDL_SCANCODE_1);
  switch (sc) {
    // SDL's scancodes put 0 after 9 while its keycodes put 0 before 1, so 0 cannot join the range
    // above.
    case SDL_SCANCODE_0: return SDLK_0;
    case SDL_SCANCODE_SPACE: return SDLK_SPACE;
    case SDL_SCANCODE_LSHIFT: return SDLK_LSHIFT;
    case SDL_SCANCODE_RSHIFT: return SDLK_RSHIFT;
    case SDL_SCANCODE_LCTRL: return SDLK_LCTRL;
    case SDL_SCANCODE_RCTRL: return SDLK_RCTRL;
    case SDL_SCANCODE_LALT: return SDLK_LALT;
    case SDL_SCANCODE_RALT: return SDLK_RALT;
    case SDL_SCANCODE_BACKSPACE: return SDLK_BACKSPACE;
    case SDL_SCANCODE_TAB: return SDLK_TAB;
    case SDL_SCANCODE_RETURN: return SDLK_RETURN;
    case SDL_SCANCODE_KP_ENTER: return SDLK_KP_ENTER;
    case SDL_SCANCODE_ESCAPE: return SDLK_ESCAPE;
    case SDL_SCANCODE_LEFT: return SDLK_LEFT;
    case SDL_SCANCODE_UP: return SDLK_UP;
    case SDL_SCANCODE_RIGHT: return SDLK_RIGHT;
    case SDL_SCANCODE_DOWN: return SDLK_DOWN;
    default: return SDLK_UNKNOWN;
  }
}

namespace {

// The codes must agree with what gameKeyCode gives for the default keys, since the KeyMap
// constructor fills itself from there and does not read this table. An alias of 0 means there is
// none.
constexpr KeyAction kKeyActions[] = {
    {"jump", 32, 88, "Space, X"},
    {"shield", 16, 67, "Left Shift, Right Shift, C"},
    {"flyUp", 87, 0, "W"},
    {"flyDown", 83, 0, "S"},
    {"flyBack", 65, 0, "A"},
    {"flyForward", 68, 0, "D"},
    {"frameRate", 90, 0, "Z"},
};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The position is not clamped: with scale 2 and offset 100, window x 300 becomes stage x 100, and
// x 40, in the bar, becomes -30.
InputEvent pointerEvent(InputEvent::Kind kind, const StageView& view, int wx, int wy,
                        int code = 0) {
  const Vec2 p = view.toStage(float(wx), float(wy));
  InputEvent e;
  e.kind = kind;
  e.code = code;
  e.x = p.x;
  e.y = p.y;
  return e;
}

}  // namespace

std::span<const KeyAction> keyActions() { return kKeyActions; }

KeyMap::KeyMap() {
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
    codes_[size_t(sc)] = int16_t(gameKeyCode(physicalKey(SDL_Scancode(sc))));
}

// Parses the whole list before touching codes_, so a bad name late in the list leaves the map as
// it was. Calls build on each other: a key named for two actions belongs to the later call.
bool KeyMap::bind(std::string_view action, std::string_view keys, std::string& problem) {
  const KeyAction* row = nullptr;
  for (const KeyAction& a : kKeyActions)
    if (action == a.name) row = &a;
  if (!row) {
    std::string known;
    for (const KeyAction& a : kKeyActions) known += std::string(known.empty() ? "" : ", ") + a.name;
    problem = "unknown action '" + std::string(action) + "' in the settings' keys; the actions are " +
              known;
    return false;
  }
  SDL_Scancode chosen[16];
  int count = 0;
  // Blank keys skip the loop and leave the action without a key. A trailing comma is accepted, but
  // an empty name before a comma is an error.
  for (std::string_view rest = keys; !trimmed(rest).empty();) {
    const size_t comma = rest.find(',');
    const std::string name(trimmed(rest.substr(0, comma)));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
    if (name.empty() || sc == SDL_SCANCODE_UNKNOWN || sc == SDL_SCANCODE_F11 ||
        sc == SDL_SCANCODE_F12) {
      problem = "unknown key name '" + name + "' for " + row->name + " in the settings (names " +
                "as SDL gives them, such as Space, X, Left Shift, Up, Keypad 8; F11 and F12 " +
                "are taken); " + row->name + " keeps " + row->defaults;
      return false;
    }
    if (count == int(std::size(chosen))) {
      problem = std::string("too many keys for ") + row->name + " in the settings; " + row->name +
                " keeps " + row->defaults;
      return false;
    }
    chosen[count++] = sc;
  }
  // Clearing comes before assigning, or a chosen key that already gave this code would be wiped.
  // Binding jump to "W" silences Space and X, then turns W from 87 to 32, which leaves flyUp
  // without a key.
  for (int16_t& c : codes_)
    if (c == row->code || (row->alias && c == row->alias)) c = 0;
  for (int i = 0; i < count; ++i) {
    // A key that gives the action's second code by itself keeps giving it.
    const int own = gameKeyCode(physicalKey(chosen[i]));
    // The test for a non-zero alias matters for keys the game does not know: Keypad 8 has own code
    // 0, which would match flyUp's missing alias and stay silent instead of giving 87.
    codes_[size_t(chosen[i])] = int16_t(row->alias && own == row->alias ? own : row->code);
  }
  return true;
}

TranslatedInput translateInput(const SDL_Event& e, const StageView& view, bool mouseAsTouch,
                               const KeyMap* keys) {
  TranslatedInput out;
  // Does not check for room, so no path may add more than two events; a left button with
  // mouseAsTouch uses both places.
  auto add = [&out](const InputEvent& ev) { out.events[out.count++] = ev; };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;  // the game sees one down per physical press
      const SDL_Scancode sc = e.key.keysym.scancode;
      const int code = keys ? keys->code(sc) : gameKeyCode(physicalKey(sc));
      if (code == 0) break;
      InputEvent k;
      k.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      k.code = code;
      add(k);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      add(pointerEvent(down ? InputEvent::Kind::Press : InputEvent::Kind::Release, view, e.button.x,
                       e.button.y));
      if (mouseAsTouch) {
        add(pointerEvent(down ? InputEvent::Kind::TouchBegin : InputEvent::Kind::TouchEnd, view,
                         e.button.x, e.button.y, 0));
      }
      break;
    }
    case SDL_MOUSEMOTION:
      add(pointerEvent(InputEvent::Kind::Move, view, e.motion.x, e.motion.y));
      break;
    case SDL_WINDOWEVENT:
      // The pointer left the window: move it off the stage so whatever it was over sees it go.
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
        // Set directly in stage units, not through the view, so it lies outside the stage at any
        // scale or offset.
        InputEvent m;
        m.kind = InputEvent::Kind::Move;
        m.x = -1;
        m.y = -1;
        add(m);
      }
      // Another window took the keyboard, or the window went to the task bar.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        InputEvent f;
        f.kind = InputEvent::Kind::FocusLost;
        add(f);
      }
      break;
    default:
      break;
  }
  return out;
}

}  // namespace dusk::sdl
