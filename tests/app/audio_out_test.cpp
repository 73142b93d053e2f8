// Hearing a headless run: --audio-out writes the mixer's output to a WAV file, sample for
// sample what the device would have played, without changing the run.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/temp_folder.h"
#include "app/wav_file.h"
#include "platform/sound.h"
#include "sound/sound_bank.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

class AudioOut : public ::testing::Test {
 protected:
  struct Result {
    int status = -1;
    std::string out, err;
  };
  Result run(const std::string& args) {
    const fs::path out = dir() / "out.txt", err = dir() / "err.txt";
    const std::string cmd = std::string(DUSK_BINARY) + " " + args + " >" + out.string() +
                            " 2>" + err.string() + " </dev/null";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
  }
  static std::string slurp(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
  }
  static std::string hashOf(const std::string& out) {
    const size_t at = out.find("\"hash\":\"");
    return at == std::string::npos ? "" : out.substr(at + 8, 16);
  }
  const fs::path& dir() const { return folder_.path(); }
  // A bot's play on its own save folder: three minutes of menus, runs and deaths (the
  // developer build skips the intro).
  std::string botRun(const std::string& save, bool developer = true) const {
    return std::string("--headless ") + (developer ? "--developer " : "") +
           "--bot 7 --frames 5040 --save-dir " + (dir() / save).string();
  }
  TempFolder folder_{"audio-out"};
};

float peakOf(const std::vector<float>& x) {
  float p = 0;
  for (float v : x) p = std::max(p, std::fabs(v));
  return p;
}

TEST_F(AudioOut, ARunsMixIsWrittenWholeBelowFullScaleAndLeavesTheRunAsItWas) {
  const Result plain = run(botRun("a"));
  ASSERT_EQ(plain.status, 0) << plain.err;
  const fs::path wav = dir() / "run.wav";
  const Result heard = run(botRun("b") + " --audio-out " + wav.string());
  ASSERT_EQ(heard.status, 0) << heard.err;
  EXPECT_EQ(hashOf(heard.out), hashOf(plain.out));
  EXPECT_FALSE(hashOf(plain.out).empty());

  WavData data;
  ASSERT_TRUE(readWav(wav, data));
  EXPECT_EQ(data.sampleRate, kSampleRate);
  ASSERT_EQ(data.channels, 2);
  EXPECT_EQ(data.samples.size(), size_t(2 * 5040 * kSampleRate / 28));
  const float peak = peakOf(data.samples);
  EXPECT_LE(peak, Mixer::kCeiling);  // the limiter bends, it never clips
  EXPECT_GT(peak, 0.1f);
  double sum = 0;
  for (float v : data.samples) sum += double(v) * v;
  EXPECT_GT(std::sqrt(sum / double(data.samples.size())), 0.01);  // music and effects
}

TEST_F(AudioOut, ARunMutedInBothTogglesIsSilent) {
  fs::create_directories(dir() / "muted");
  std::ofstream(dir() / "muted" / "DusklopeApp.json")
      << "{\"firstStartUp\": \"false\", \"muteSound\": true, \"muteMusic\": true}";
  const fs::path wav = dir() / "muted.wav";
  const Result r = run(botRun("muted", false) + " --audio-out " + wav.string());  // the wind too
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"runsStarted\":"), std::string::npos);
  WavData data;
  ASSERT_TRUE(readWav(wav, data));
  ASSERT_FALSE(data.samples.empty());
  EXPECT_EQ(peakOf(data.samples), 0.0f);
}

// With the effects muted the recording is the theme alone, at the volumes of runs and shell. A
// restart that left a gap, or came a frame early, would put the recording out of step with the
// theme for the whole next pass; instead every stretch of it is the theme, to the sample, at
// some volume (short stretches where the volume moves between the run's and the shell's aside),
// and none is silent where the theme is not. The game restarts the theme from its frames, so it
// is heard with the bot riding at the normal frame rate, and through one run and the menu after it
// at the developer build's slowest (two presses of Z; the keys and the bot cannot both drive).
struct ThemeCase {
  const char* name;
  int frames;
  const char* driver;  // the bot, or an input script that sets the frame rate and begins a run
};

class ThemeAtFrameRate : public AudioOut, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeAtFrameRate, TheThemeGoesOnSampleForSampleThroughItsRestart) {
  const ThemeCase& c = GetParam();
  const fs::path save = dir() / c.name;
  fs::create_directories(save);
  std::ofstream(save / "DusklopeApp.json") << "{\"firstStartUp\": \"false\", \"muteSound\": true}";
  const fs::path keys = dir() / (std::string(c.name) + ".txt");
  std::string driver = c.driver;
  if (driver.rfind("at ", 0) == 0) {
    std::ofstream(keys) << driver;
    driver = "--input " + keys.string();
  }
  const fs::path wav = dir() / (std::string(c.name) + ".wav");
  // The bot pauses now and then, as players do: the theme stops and later goes on from where it
  // stopped, so the frames paused are watched.
  const std::string args = "--headless --developer --frames " + std::to_string(c.frames) +
                           " --save-dir " + save.string() + " " + driver +
                           " --audio-out " + wav.string() + " --watch gameIsPaused";
  const Result r = run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  WavData data;
  ASSERT_TRUE(readWav(wav, data));
  std::vector<float> left(data.samples.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = data.samples[2 * i];

  const sound::SoundBank bank;
  const std::vector<float> theme = bank.get("theme").samples.toFloats();
  size_t start = 0;
  while (start < left.size() && left[start] == 0) ++start;
  ASSERT_LT(start + theme.size() + size_t(kSampleRate) * 5, left.size()) << "no whole pass";

  // The samples of the paused frames, with a frame to spare either side.
  const size_t perFrame = kSampleRate / 28;
  std::vector<std::pair<size_t, size_t>> pauses;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    size_t frame = 0;
    if (std::sscanf(line.c_str(), "{\"frame\":%zu,\"gameIsPaused\":true", &frame) != 1 ||
        line.find("true") == std::string::npos)
      continue;
    const size_t from = frame * perFrame, to = (frame + 3) * perFrame;
    if (!pauses.empty() && pauses.back().second >= from - 2 * perFrame)
      pauses.back().second = to;
    else
      pauses.emplace_back(from > 2 * perFrame ? from - 2 * perFrame : 0, to);
  }
  auto paused = [&](size_t a, size_t b) {
    for (const auto& [from, to] : pauses)
      if (a < to && b > from) return true;
    return false;
  };

  const size_t window = kSampleRate / 100;
  size_t windows = 0, astray = 0, silent = 0;
  // The theme's sample at the output's sample i is theme[(i + shift) % size]; a pause moves it.
  size_t shift = theme.size() - start % theme.size();
  auto at = [&](size_t i) { return theme[(i + shift) % theme.size()]; };
  // Where in the theme the sound from output sample i on is, searched within 20 ms of `near`
  // over a tenth of a second of it (a shorter stretch of the drone can match elsewhere).
  auto placeOf = [&](size_t i, size_t near) {
    const size_t span = std::min(left.size() - i, size_t(kSampleRate / 10));
    double best = -1;
    size_t place = near;
    for (long d = -long(kSampleRate / 50); d <= long(kSampleRate / 50); ++d) {
      const size_t k = size_t((long(near) + long(theme.size()) + d) % long(theme.size()));
      double cross = 0, self = 0;
      for (size_t j = 0; j < span; ++j) {
        const double t = theme[(k + j) % theme.size()];
        cross += t * left[i + j];
        self += t * t;
      }
      const double score = self > 0 ? cross * cross / self : 0;
      if (score > best) {
        best = score;
        place = k;
      }
    }
    return place;
  };
  for (size_t w = start + window; w + window <= left.size(); w += window) {
    if (paused(w, w + window)) {
      // The pause stops the theme with a short fade, and the resume starts it again where it
      // stopped (to the millisecond the channel's position is kept in): past the fade comes
      // silence, and the first sound after it is the theme from that place on.
      size_t quiet = w;
      while (quiet + 64 < left.size() &&
             !std::all_of(left.begin() + long(quiet), left.begin() + long(quiet) + 64,
                          [](float v) { return v == 0; }))
        ++quiet;
      const size_t stoppedAt = (quiet + shift) % theme.size();
      size_t back = quiet;
      while (back < left.size() && left[back] == 0) ++back;
      if (back + window > left.size()) break;
      const size_t place = placeOf(back, stoppedAt);
      const long moved = (long(place) - long(stoppedAt) + long(theme.size()) + long(theme.size() / 2)) %
                             long(theme.size()) -
                         long(theme.size() / 2);
      // Stopped within its fade (5 ms) before the silence, resumed within 2 ms of that.
      EXPECT_LE(moved, long(kSampleRate / 500))
          << "after the pause ending at output sample " << back << " the theme went on " << moved
          << " samples from where it had stopped";
      EXPECT_GE(moved, -long(kSampleRate / 200 + kSampleRate / 500))
          << "after the pause ending at output sample " << back << " the theme went on " << moved
          << " samples from where it had stopped";
      shift = (place + theme.size() - back % theme.size()) % theme.size();
      // On from the first stretch clear of the pause's frames.
      w = back;
      while (w + 2 * window <= left.size() && paused(w + window, w + 2 * window)) w += window;
      continue;
    }
    double cross = 0, self = 0, own = 0;
    for (size_t i = w; i < w + window; ++i) {
      const double t = at(i);
      cross += t * left[i];
      self += t * t;
      own += double(left[i]) * left[i];
    }
    if (self < 1e-6) continue;
    if (own < 1e-9) {
      ++silent;
      continue;
    }
    const double gain = cross / self;
    double residual = 0;
    for (size_t i = w; i < w + window; ++i) {
      const double d = left[i] - gain * at(i);
      residual += d * d;
    }
    ++windows;
    if (residual > 1e-4 * own) ++astray;
  }
  EXPECT_GT(windows, size_t(7000));
  EXPECT_EQ(silent, size_t(0)) << silent << " silent stretches of 10 ms";
  EXPECT_LT(astray, windows / 100) << astray << " of " << windows << " stretches are not the theme";
}

INSTANTIATE_TEST_SUITE_P(
    FrameRates, ThemeAtFrameRate,
    ::testing::Values(ThemeCase{"normal", 28 * 80, "--bot 7"},
                      ThemeCase{"slowest", 5 * 100,
                                "at 60 key-down 90\nat 61 key-up 90\nat 62 key-down 90\nat 63 key-up 90\n"
                                "at 70 click howToBeginGame\n"}),
    [](const ::testing::TestParamInfo<ThemeCase>& info) { return std::string(info.param.name); });

TEST_F(AudioOut, AFileThatCannotBeWrittenOrAWindowedRunIsOneLineAndStatusTwo) {
  for (const std::string& args :
       {"--headless --frames 10 --audio-out " + (dir() / "no" / "such" / "x.wav").string(),
        std::string("--audio-out ") + (dir() / "x.wav").string(), std::string("--headless --audio-out")}) {
    SCOPED_TRACE(args);
    const Result r = run(args + " --save-dir " + (dir() / "s").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("dusklope: ", 0), 0u) << r.err;
  }
}

}  // namespace
}  // namespace dusk
