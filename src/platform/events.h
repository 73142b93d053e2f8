/*
 * Plain records for pointer, key and accelerometer input, with the function types that receive
 * them. Pointer listeners get their event by mutable reference, so one can mark it as stopped for
 * whoever passes it on; key and accelerometer listeners only read theirs.
 */
#pragma once

#include <cstdint>
#include <functional>

namespace dusk {

class DisplayObject;

enum class PointerEventType { Press, Release, Over, Out, TouchBegin, TouchEnd };

struct PointerEvent {
  PointerEventType type = PointerEventType::Press;
  DisplayObject* target = nullptr;         // deepest object hit that takes pointer input
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs
  float stageX = 0;
  float stageY = 0;
  int touchId = 0;
  bool propagationStopped = false;
  // Only sets the flag; the code that passes the event along has to look at it.
  void stopPropagation() { propagationStopped = true; }
};

using PointerListener = std::function<void(PointerEvent&)>;

// The rules' key codes.
namespace keys {
constexpr int Space = 32;
constexpr int Shift = 16;
// Letter codes equal the uppercase ASCII characters: 'A' is 65.
constexpr int A = 65;
constexpr int C = 67;
constexpr int D = 68;
constexpr int S = 83;
constexpr int W = 87;
constexpr int X = 88;
constexpr int Z = 90;
constexpr int Escape = 27;
constexpr int Enter = 13;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
}  // namespace keys

enum class KeyEventType { Down, Up };

struct KeyEvent {
  KeyEventType type = KeyEventType::Down;
  int keyCode = 0;
};

using KeyListener = std::function<void(const KeyEvent&)>;

struct AccelerometerReading {
  double x = 0, y = 0, z = 0;  // in g
  double timestampMs = 0;
};

using AccelerometerListener = std::function<void(const AccelerometerReading&)>;

}  // namespace dusk
