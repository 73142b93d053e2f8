/*
 * Covers the frame measurements from samples to report: the summary of a list of times, the
 * collector that takes a start and a present time per frame, and the JSON line made from the
 * result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "backends/sdl/frame_stats.h"
#include "backends/sdl/sdl_backend.h"

namespace dusk {
namespace {

TEST(FrameStats, MeanAndNearestRank95thPercentile) {
  // Nearest rank takes the sample at 0.95 * n rounded up: 3.8 becomes the fourth of four, 100. No
  // samples give zeros.
  struct Case {
    std::vector<double> samples;
    double mean, p95;
  };
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // 95 of them are at most 95
  const Case cases[] = {
      {{}, 0, 0},
      {{7}, 7, 7},
      {{1, 2, 3, 100}, 26.5, 100},  // the worst frame of a few is the 95th percentile
      {hundred, 50.5, 95},
  };
  for (Case c : cases) {
    const sdl::Percentiles p = sdl::summarize(c.samples);
    EXPECT_DOUBLE_EQ(p.mean, c.mean);
    EXPECT_DOUBLE_EQ(p.p95, c.p95);
  }
}

TEST(FrameStats, CountsTheFramesAskedForAndTheGapsBetweenPresents) {
  sdl::FrameStats stats;
  EXPECT_FALSE(stats.active());
  stats.frame(0, 5);  // not measuring yet: ignored
  stats.start(3);
  const double frames[][2] = {{0, 5}, {35, 45}, {70, 76}, {105, 300}};
  for (const auto& f : frames) stats.frame(f[0], f[1]);
  EXPECT_TRUE(stats.complete());
  EXPECT_EQ(stats.frames(), 3);  // the fourth came after the measure was complete
  // Work is 5, 10 and 6 ms, mean 7. Presents at 5, 45 and 76 leave gaps of 40 and 31; the first
  // frame has none before it.
  EXPECT_DOUBLE_EQ(stats.workMs().mean, 7);
  EXPECT_DOUBLE_EQ(stats.intervalMs().p95, 40);
  EXPECT_GE(stats.cpuMsPerFrame(), 0);
}

TEST(FrameStats, ReportIsOneJsonLineWithTheRendererNameEscaped) {
  FrameReport r;
  // The quotes and the newline would break the string or the single line if they went out raw.
  r.renderer = "gl \"x\"\n";
  r.drawableWidth = 1920;
  r.drawableHeight = 1080;
  r.frames = 300;
  r.p95FrameMs = 12.345;
  const std::string line = formatFrameReport(r);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_NE(line.find("\"renderer\":\"gl \\\"x\\\"\""), std::string::npos) << line;
  EXPECT_NE(line.find("\"drawable\":[1920,1080],\"frames\":300"), std::string::npos) << line;
  EXPECT_NE(line.find("\"p95\":12.35"), std::string::npos) << line;
}

}  // namespace
}  // namespace dusk
