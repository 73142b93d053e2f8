#include "platform/accelerometer.h"

namespace dusk {

void Accelerometer::addListener(std::string_view name, AccelerometerListener fn) {
  listeners_.add(Always::Reading, name, std::move(fn));
}

void Accelerometer::removeListener(std::string_view name) {
  listeners_.remove(Always::Reading, name);
}

bool Accelerometer::hasListener(std::string_view name) const {
  return listeners_.has(Always::Reading, name);
}

void Accelerometer::deliver(const AccelerometerReading& r) {
  last_ = r;
  // A copy: a listener that delivers another reading must not change what the rest hear.
  const AccelerometerReading reading = r;
  listeners_.run(Always::Reading, reading);
}

}  // namespace dusk
