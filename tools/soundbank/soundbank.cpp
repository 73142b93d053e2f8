// Renders every sound of the synthesized bank to its own WAV file for listening, and prints a
// table of each: its length, its peak and loudness as made, and the peak at the volume the game
// starts it at (the loudest it plays before the mixer's limiter).
//
//   soundbank DIR        writes DIR/<asset>.wav and prints the table (Markdown)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/wav_file.h"
#include "game/audio/sound_table.h"
#include "sound/sound_bank.h"

namespace {

double dbfs(double x) { return x > 0 ? 20 * std::log10(x) : -120; }

// The loudest 400 ms window's RMS, in dBFS: how loud the sound sounds at its fullest.
double loudestWindow(const std::vector<float>& x) {
  const size_t w = std::min<size_t>(x.size(), dusk::kSampleRate * 4 / 10);
  if (w == 0) return -120;
  double sum = 0, best = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sum += double(x[i]) * x[i];
    if (i >= w) sum -= double(x[i - w]) * x[i - w];
    if (i + 1 >= w) best = std::max(best, sum / double(w));
  }
  return dbfs(std::sqrt(best));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
    std::cerr << "usage: soundbank DIR   (writes every sound of the bank to DIR/<asset>.wav)\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "soundbank: cannot make the folder '" << dir.string() << "': " << ec.message()
              << "\n";
    return 1;
  }
  const dusk::sound::SoundBank bank;
  std::cout << "| asset | seconds | peak dBFS | loudest 400 ms dBFS | game volume | peak there dBFS |"
               "\n|---|---|---|---|---|---|\n";
  int failed = 0;
  for (const std::string& name : bank.names()) {
    const std::vector<float> x = bank.get(name).samples.toFloats();
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    double loudest = 0;  // the highest start-up volume of the rows that play it
    for (const dusk::SoundRow& row : dusk::soundTable())
      if (row.asset == name) loudest = std::max(loudest, row.startVolume);
    dusk::WavFile file(dir / (name + ".wav"), dusk::kSampleRate, 1);
    file.write(x);
    file.close();
    if (!file.ok()) {
      std::cerr << "soundbank: cannot write " << (dir / (name + ".wav")).string() << "\n";
      ++failed;
    }
    char line[256];
    if (loudest > 0) {
      std::snprintf(line, sizeof line, "| %s | %.2f | %.1f | %.1f | %g | %.1f |\n", name.c_str(),
                    x.size() / double(dusk::kSampleRate), dbfs(peak), loudestWindow(x), loudest,
                    dbfs(peak * loudest));
    } else {
      std::snprintf(line, sizeof line, "| %s | %.2f | %.1f | %.1f | - | - |\n", name.c_str(),
                    x.size() / double(dusk::kSampleRate), dbfs(peak), loudestWindow(x));
    }
    std::cout << line;
  }
  return failed ? 1 : 0;
}
