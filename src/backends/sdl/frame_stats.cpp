/*
 * Gathers per-frame timings and reduces them to a mean and a 95th percentile. start() empties the
 * samples and takes the CPU baseline, then frame() appends until the target count is reached. Both
 * must run on the same thread, as the CPU clock read is the caller's own.
 */
#include "backends/sdl/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace dusk::sdl {

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double peakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

Percentiles summarize(std::vector<double>& samples) {
  if (samples.empty()) return {};
  Percentiles p;
  p.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
  // Ranks count from 1: 10 samples give ceil(9.5) = 10, so index 9, the largest.
  const size_t rank = size_t(std::ceil(0.95 * double(samples.size())));
  const auto at = samples.begin() + std::ptrdiff_t(std::clamp<size_t>(rank, 1, samples.size()) - 1);
  std::nth_element(samples.begin(), at, samples.end());
  p.p95 = *at;
  return p;
}

void FrameStats::start(int frames) {
  target_ = std::max(frames, 0);
  work_.clear();
  intervals_.clear();
  work_.reserve(size_t(target_));
  intervals_.reserve(size_t(target_));
  lastPresentMs_ = -1;
  cpuStartMs_ = cpuEndMs_ = threadCpuMs();
}

void FrameStats::frame(double beganMs, double presentedMs) {
  if (!active() || complete()) return;
  work_.push_back(presentedMs - beganMs);
  // The first frame has no present before it, so n frames give n - 1 intervals.
  if (lastPresentMs_ >= 0) intervals_.push_back(presentedMs - lastPresentMs_);
  lastPresentMs_ = presentedMs;
  cpuEndMs_ = threadCpuMs();
}

Percentiles FrameStats::workMs() { return summarize(work_); }
Percentiles FrameStats::intervalMs() { return summarize(intervals_); }

double FrameStats::cpuMsPerFrame() const {
  return work_.empty() ? 0 : (cpuEndMs_ - cpuStartMs_) / double(work_.size());
}

}  // namespace dusk::sdl
