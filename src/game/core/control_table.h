#pragma once
// The pointer controls as one table: a row per binding (object, event, handler name, operation)
// from which start-up wires the controls and the main menu attaches and detaches its own. The
// handler name is the listener's key.
//
// To add a control: add its row, and the member function it calls if it does more than show a
// button frame. Keys have a table of their own below.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/display.h"

namespace dusk {

class Game;

// When start-up wires a row: with the other controls (wireControls), in the desktop release only
// (wireDesktopControls), outside the phone builds, with the keyboard, or never: the feature puts
// it on and takes it off itself (bindControlNamed), as the results panel does with its button.
enum class Wiring : uint8_t { Start, Desktop, KeyboardAndMouse, ByFeature };
// Whether the main menu takes the row off while a run is on and puts it back with the menu: not
// at all, always, or in the desktop release only (the phones keep their hover handlers).
enum class InMenu : uint8_t { No, Yes, Desktop };

// The one body of every handler whose whole job is to show a button frame: 1 normal, 2
// pressed, 3 pointer over. The clip shown may be another than the one listened on.
struct ButtonFrame {
  Clip* Game::*clip = nullptr;
  int frame = 0;
};

struct ControlRow {
  Clip* Game::*object;  // nullptr: the stage
  PointerEventType event;
  std::string_view handler;
  // The handler's own code; without it the row shows `frame`. Every row has one or the other:
  // a handler that only listened would leave its control looking dead.
  void (Game::*operation)(PointerEvent&) = nullptr;
  ButtonFrame frame{};
  Wiring wiring = Wiring::Start;
  InMenu inMenu = InMenu::No;
};

std::span<const ControlRow> controlTable();

// A key of the keyboard (codes as the rules give them) and what its press and its release do;
// a null action: nothing. Other keys are ignored.
struct KeyRow {
  int code;
  void (*down)(Game&) = nullptr;
  void (*up)(Game&) = nullptr;
};

std::span<const KeyRow> keyTable();

}  // namespace dusk
