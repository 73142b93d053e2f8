#pragma once
// Tilt readings in g along the device's three axes, where the device has a sensor.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"

namespace dusk {

class Accelerometer {
 public:
  bool isSupported() const { return supported_; }
  void setSupported(bool s) { supported_ = s; }  // set by the backend
  void setRequestedUpdateInterval(double ms) { intervalMs_ = ms; }
  double requestedUpdateInterval() const { return intervalMs_; }

  void addListener(std::string_view name, AccelerometerListener fn);
  void removeListener(std::string_view name);
  bool hasListener(std::string_view name) const;
  // A reading from the backend (or a script); delivered to every listener.
  void deliver(const AccelerometerReading& r);
  const AccelerometerReading& last() const { return last_; }

 private:
  struct Entry {
    std::string name;
    AccelerometerListener fn;
  };
  bool supported_ = false;
  double intervalMs_ = 100;
  std::vector<Entry> listeners_;
  AccelerometerReading last_;
};

}  // namespace dusk
