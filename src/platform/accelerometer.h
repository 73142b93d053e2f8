#pragma once
// Tilt readings in g along the device's three axes, where the device has a sensor.

#include <functional>
#include <string>
#include <string_view>

#include "platform/events.h"
#include "platform/handler_list.h"

namespace dusk {

class Accelerometer {
 public:
  bool isSupported() const { return supported_; }
  void setSupported(bool s) { supported_ = s; }  // set by the backend
  void setRequestedUpdateInterval(double ms) { intervalMs_ = ms; }
  double requestedUpdateInterval() const { return intervalMs_; }

  // Keyed by name: adding a name already there does nothing. A listener may add or remove
  // listeners while a reading is delivered; a new one hears from the next reading on.
  void addListener(std::string_view name, AccelerometerListener fn);
  void removeListener(std::string_view name);
  bool hasListener(std::string_view name) const;
  // A reading from the backend (or a script); delivered to every listener.
  void deliver(const AccelerometerReading& r);
  const AccelerometerReading& last() const { return last_; }

 private:
  enum class Always { Reading };
  bool supported_ = false;
  double intervalMs_ = 100;
  HandlerList<Always, AccelerometerListener> listeners_;
  AccelerometerReading last_;
};

}  // namespace dusk
