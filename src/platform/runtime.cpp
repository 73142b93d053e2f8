/*
 * Drives the clock, mixer and stage in fixed steps and routes input to them. Each step aims at
 * rateOriginMs_ plus a whole number of periods, so setFrameRate() and advanceClockTo() restart the
 * origin and the count together when they change the schedule.
 */
#include "platform/runtime.h"

#include <cmath>

namespace dusk {

namespace {

double saneRate(double fps) { return fps > 0 && std::isfinite(fps) ? fps : 0; }

}  // namespace

// Members are built in declaration order: options_ comes first, so the later initialisers read it
// and not the moved-from parameter.
Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      saveFolder_(options_.saveFolder.empty() ? defaultSaveFolder() : options_.saveFolder),
      random_(options_.seed),
      services_(options_.phoneAdverts ? static_cast<AdvertService&>(simulatedAdverts_)
                                      : static_cast<AdvertService&>(noAdverts_)),
      frameRate_(saneRate(options_.frameRate)) {
  mixer_.useClock(clock_);
}

void Runtime::setFrameRate(double fps) {
  fps = saneRate(fps);
  if (fps == frameRate_) return;
  frameRate_ = fps;
  // Set from a handler during a step, the new pace starts where that step ends.
  rateOriginMs_ = std::max(stepTargetMs_, clock_.now());
  stepsAtRate_ = 0;
}

void Runtime::advanceClockTo(double ms) {
  clock_.advanceTo(ms);
  mixer_.advanceTo(clock_.now());
  mixer_.deliverCompletions();
  // A time within the current step leaves the schedule alone; a later one becomes the origin, so
  // the next step ends one full period after it.
  if (clock_.now() > stepTargetMs_) {
    rateOriginMs_ = stepTargetMs_ = clock_.now();
    stepsAtRate_ = 0;
  }
}

KeyValueStore& Runtime::openStore(const std::string& name) {
  // The stores sit behind unique_ptr, so references handed out earlier survive the vector's
  // growth.
  for (const auto& s : stores_) {
    if (s->name() == name) return *s;
  }
  if (options_.storage) {
    stores_.push_back(std::make_unique<KeyValueStore>(options_.storage(), name, messages_));
  } else {
    stores_.push_back(std::make_unique<KeyValueStore>(saveFolder_, name, messages_));
  }
  return *stores_.back();
}

void Runtime::deliver(const InputEvent& e) {
  if (recorder_) recorder_(steps_, e);
  const auto x = float(e.x);
  const auto y = float(e.y);
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      stage_.key(KeyEventType::Down, e.code);
      break;
    case InputEvent::Kind::KeyUp:
      stage_.key(KeyEventType::Up, e.code);
      break;
    case InputEvent::Kind::Press:
      stage_.pointerDown(x, y);
      break;
    case InputEvent::Kind::Release:
      stage_.pointerUp(x, y);
      break;
    case InputEvent::Kind::Move:
      stage_.pointerMove(x, y);
      break;
    case InputEvent::Kind::TouchBegin:
      stage_.touchBegin(e.code, x, y);
      break;
    case InputEvent::Kind::TouchEnd:
      stage_.touchEnd(e.code, x, y);
      break;
    case InputEvent::Kind::Tilt:
      accelerometer_.deliver(AccelerometerReading{e.x, e.y, e.z, clock_.now()});
      break;
    case InputEvent::Kind::FocusLost:
      stage_.focusLost();
      break;
  }
}

void Runtime::step() {
  const double rate = frameRate_ > 0 ? frameRate_ : kIdleRate;
  ++stepsAtRate_;
  // From origin 0 at 28 frames a second, step 1 ends near 35.71 ms and step 28 at 1000 ms. The
  // target is set before the clock moves because a timer may call setFrameRate(), which reads it.
  stepTargetMs_ = rateOriginMs_ + double(stepsAtRate_) * 1000.0 / rate;
  clock_.advanceTo(stepTargetMs_);
  mixer_.advanceTo(clock_.now());
  mixer_.deliverCompletions();
  // frameRate_ is read afresh: if a timer or completion handler has just set it to 0, this step
  // already shows no frame.
  if (frameRate_ > 0) stage_.runFrame();
  ++steps_;
}

}  // namespace dusk
