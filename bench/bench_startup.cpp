// Start-up and memory of the real program: each iteration starts build/dusklope (beside this
// benchmark) as a player would and waits for it.
//
//   StartToFirstFrame/headless  --headless --frames 1: start-up, the game booted, one frame.
//   StartToFirstFrame/window    --frame-stats 1 in a window (SDL_VIDEODRIVER as set, dummy when
//                               unset): the time from starting the program to its report of the
//                               first logo frame, printed once that frame is presented (what a
//                               player waits for; closing the window and the audio device after
//                               it is not). "frame_ms" is that first frame's own time, as the
//                               program saw it; "exit_ms" the time until the process has ended.
//   BotRun200k                  --headless --bot 7 --frames 200000, start-up included; "x_real"
//                               is how many times faster than real time (28 frames a second).
// Counters: wall time is the benchmark's time; "cpu_ms" is the child's user + system time and
// "peak_rss_mb" its peak resident memory. Pin to one core with taskset to measure on one core.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path program() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path() / "dusklope";
}

struct Child {
  double wallMs = 0, cpuMs = 0, peakRssMb = 0;
  double firstLineMs = 0;  // until the first line of its output arrived
  std::string out;
  bool ok = false;
};

// Runs the program with `args`, its standard output collected, its error output dropped.
Child run(const std::vector<std::string>& args) {
  std::vector<std::string> all = {program().string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  Child c;
  if (pipe(pipeFds) != 0) return c;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (err != 0) {
    close(pipeFds[0]);
    return c;
  }
  char buf[4096];
  const auto since = [&start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) {
    c.out.append(buf, size_t(n));
    if (c.firstLineMs == 0 && c.out.find('\n') != std::string::npos) c.firstLineMs = since();
  }
  close(pipeFds[0]);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  c.wallMs = since();
  if (c.firstLineMs == 0) c.firstLineMs = c.wallMs;
  c.cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
            (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
  c.peakRssMb = ru.ru_maxrss / 1024.0;
  c.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return c;
}

// The number after `"key":` in a JSON line, or 0.
double jsonNumber(const std::string& text, const std::string& key) {
  const size_t at = text.find("\"" + key + "\":");
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + key.size() + 3, nullptr);
}

// Sums over the iterations, shown as means.
struct Totals {
  std::map<std::string, double> sums;
  // `untilFirstLine`: the iteration's time ends with the program's first line, not its exit.
  void add(benchmark::State& state, const Child& c, bool untilFirstLine = false) {
    state.SetIterationTime((untilFirstLine ? c.firstLineMs : c.wallMs) / 1e3);
    sums["cpu_ms"] += c.cpuMs;
    sums["peak_rss_mb"] += c.peakRssMb;
  }
  void show(benchmark::State& state) const {
    for (const auto& [name, sum] : sums)
      state.counters[name] = benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
  }
};

void StartToFirstFrame(benchmark::State& state, bool window) {
  dusk::TempFolder save("bench-start");
  if (window && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Totals totals;
  for (auto _ : state) {
    const Child c = window ? run({"--frame-stats", "1", "--save-dir", save.path().string()})
                           : run({"--headless", "--frames", "1", "--save-dir",
                                  save.path().string()});
    if (!c.ok) {
      state.SkipWithError("the program failed");
      return;
    }
    totals.add(state, c, window);
    if (window) {
      totals.sums["exit_ms"] += c.wallMs;
      // The first frame's own time, from the program's report ("frameMs":{"mean":...}).
      const size_t at = c.out.find("\"frameMs\"");
      if (at != std::string::npos) totals.sums["frame_ms"] += jsonNumber(c.out.substr(at), "mean");
    }
  }
  totals.show(state);
}
BENCHMARK_CAPTURE(StartToFirstFrame, headless, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(StartToFirstFrame, window, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BotRun200k(benchmark::State& state) {
  dusk::TempFolder save("bench-bot");
  Totals totals;
  for (auto _ : state) {
    const Child c =
        run({"--headless", "--bot", "7", "--frames", "200000", "--save-dir", save.path().string()});
    if (!c.ok || jsonNumber(c.out, "frames") != 200000) {
      state.SkipWithError("the program failed");
      return;
    }
    totals.add(state, c);
    totals.sums["x_real"] += 200000.0 / 28 / (c.wallMs / 1e3);
  }
  totals.show(state);
}
BENCHMARK(BotRun200k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
