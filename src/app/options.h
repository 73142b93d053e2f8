#pragma once
// The command line of the program.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/game_settings.h"

namespace dusk {

enum class VariantChoice { Desktop, Android, Ios };

struct Options {
  VariantChoice variant = VariantChoice::Desktop;
  bool variantGiven = false;
  bool developer = false;
  uint64_t seed = 1;
  bool seedGiven = false;
  std::filesystem::path saveDir;  // empty: the user's data folder
  int windowWidth = 1200;
  int windowHeight = 720;
  bool windowGiven = false;
  std::optional<int> windowX, windowY;  // from the settings; absent: centred
  bool fullscreen = false;
  bool letterbox = false;     // the stage keeps its proportions, with dark bars
  bool smoothMotion = true;   // frames drawn between game frames at the display's rate
  std::filesystem::path configDir;  // empty: the user's config folder
  std::map<std::string, std::string> keys;  // from the settings: action -> key names
  GameSettings services;  // from the settings: the outside services' addresses
  bool mute = false;  // no audio device at all

  std::filesystem::path screenshot;  // capture without a window
  int afterFrames = 1;
  int screenshotScale = 1;  // the capture's size in stage sizes (2: 1600x960)
  // Controller buttons (SDL's names) pressed in turn on a virtual pad before the capture, so it
  // shows the controller's focus: "dpdown,dpdown".
  std::vector<std::string> screenshotPad;

  bool headless = false;
  uint64_t frames = 0;  // headless: 0 = until the game quits (or the bot's default)
  bool framesGiven = false;
  std::string inputFile;  // "-" = standard input
  std::vector<std::string> watch;
  uint64_t watchEvery = 1;
  std::filesystem::path recordFile;
  std::filesystem::path replayFile;
  std::optional<uint64_t> botSeed;
  std::filesystem::path audioOut;  // headless: the mixed sound, as a WAV file
  uint64_t frameStats = 0;  // window: measure this many displayed frames of play, then quit
  bool journey = false;     // headless bot: a whole journey from a fresh save, checked

  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // one line; empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace dusk
