/*
 * Attaches a virtual joystick to SDL, sets its buttons and axes, and turns queued SDL events into
 * game input. A value set on the pad reaches the game once pumpPads has updated the joysticks and
 * drained the queue.
 */
#include "backends/sdl/virtual_pad.h"

namespace dusk::sdl {

VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  // A failure at any of the three steps leaves joystick_ null, and button() and axis() then do
  // nothing.
  if (index < 0 || !SDL_IsGameController(index) || !(joystick_ = SDL_JoystickOpen(index)))
    error_ = std::string("no virtual controller: ") + SDL_GetError();
}

VirtualPad::~VirtualPad() {
  if (!joystick_) return;
  // Taken while the joystick is still open; device indices can shift, so the loop finds the device
  // by this id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void VirtualPad::button(SDL_GameControllerButton b, bool down) {
  if (joystick_) SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
}

void VirtualPad::axis(SDL_GameControllerAxis a, Sint16 value) {
  if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, a, value);
}

std::vector<InputEvent> pumpPads(Gamepads& pads, Stage& stage, bool* unplugged) {
  SDL_JoystickUpdate();
  std::vector<InputEvent> got;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    PadInput in;
    pads.handle(e, stage, in);
    got.insert(got.end(), in.events, in.events + in.count);
    // Only ever raised here, so the caller must clear it beforehand.
    if (unplugged && in.unplugged) *unplugged = true;
  }
  return got;
}

}  // namespace dusk::sdl
