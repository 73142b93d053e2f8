#pragma once
// Measures displayed frames: how long each took to make, the time between presents and the
// main thread's CPU, into storage sized once when measuring starts.

#include <cstdint>
#include <vector>

namespace dusk::sdl {

// Milliseconds of CPU this thread has used since it started.
double threadCpuMs();
// The process's peak resident memory, in MB.
double peakRssMb();

struct Percentiles {
  double mean = 0, p95 = 0;
};
// Mean and nearest-rank 95th percentile; reorders `samples`. Zeros for no samples.
Percentiles summarize(std::vector<double>& samples);

class FrameStats {
 public:
  void start(int frames);
  bool active() const { return target_ > 0; }
  bool complete() const { return active() && int(work_.size()) >= target_; }
  // One displayed frame: it began at `beganMs` and was presented at `presentedMs` (wall clock).
  void frame(double beganMs, double presentedMs);

  int frames() const { return int(work_.size()); }
  Percentiles workMs();
  Percentiles intervalMs();
  double cpuMsPerFrame() const;

 private:
  int target_ = 0;
  std::vector<double> work_, intervals_;
  double lastPresentMs_ = -1;
  double cpuStartMs_ = 0, cpuEndMs_ = 0;
};

}  // namespace dusk::sdl
