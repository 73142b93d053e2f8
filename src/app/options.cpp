/*
 * Turns the argument list into an Options or a one-line error, without opening files or printing.
 * parseOptions walks the arguments once, left to right; its lambdas fetch an option's value and
 * move the shared index past it, while the helpers before it turn text into numbers, sizes and
 * lists. Single values are checked during the walk and combinations after it, so the order of the
 * options does not matter to the combination checks. The first failure ends the parse, and the
 * options returned with it hold just what was read so far.
 */
#include "app/options.h"

#include <charconv>

namespace dusk {

namespace {

// Takes decimal digits alone: from_chars skips no spaces and accepts no plus sign, nor a minus for
// an unsigned type.
bool parseUnsigned(const std::string& s, uint64_t& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // "12x" stops before the end and a number beyond 64 bits sets ec, so both are refused. After
  // "12x" `out` already holds 12; callers must not use it when this returns false.
  return ec == std::errc() && p == end;
}

// The items of a comma-separated list, added to `out`; false when one is empty.
bool splitList(const std::string& s, std::vector<std::string>& out) {
  size_t start = 0;
  for (;;) {
    const size_t comma = s.find(',', start);
    // For "dpdown,a" the first pass finds the comma at 6 and adds "dpdown", the second starts at 7
    // and adds the rest. A trailing comma leaves an empty last item, which fails; items added
    // before a failure stay in `out`.
    out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (out.back().empty()) return false;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  uint64_t a = 0, b = 0;
  // The split is at the first x, so in "1x2x3" the second part is "2x3" and fails as a number.
  if (!parseUnsigned(s.substr(0, x), a) || !parseUnsigned(s.substr(x + 1), b)) return false;
  // The range is checked while the numbers are still 64 bits wide, so the casts to int cannot lose
  // anything; w and h stay untouched on failure.
  if (a < 200 || b < 120 || a > 16384 || b > 16384) return false;
  w = int(a);
  h = int(b);
  return true;
}

}  // namespace

// Option names are spelled out here, in parseOptions's branches and in its unknown-option message;
// a new option belongs in all three.
std::string usageText() {
  return "usage: dusklope [--variant desktop|android|ios] [--developer] [--seed N] "
         "[--save-dir DIR] [--window WxH] [--fullscreen] [--mute]\n"
         "                [--letterbox] [--no-smooth] [--config-dir DIR]\n"
         "                [--screenshot FILE [--after-frames N] [--screenshot-scale S]\n"
         "                 [--screenshot-pad BUTTONS]]\n"
         "                [--headless [--frames N]] [--input FILE|-] [--watch LIST] "
         "[--watch-every K]\n"
         "                [--record FILE] [--replay FILE] [--bot SEED [--journey]]\n"
         "                [--audio-out FILE.wav]\n"
         "                [--frame-stats N]";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, even one starting with a dash, which is how "--input
    // -" gets through. Advancing `i` here keeps the loop from reading the value as an option; a
    // missing or empty value leaves `i` alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    auto number = [&](uint64_t& out) {
      std::string v;
      return value(v) && parseUnsigned(v, out);
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, and main looks at the error first, so "--help --bogus" reports
      // the unknown option.
      o.help = true;
    } else if (a == "--variant") {
      if (!value(v)) return fail("--variant needs a value: desktop, android or ios");
      if (v == "desktop") o.variant = VariantChoice::Desktop;
      else if (v == "android") o.variant = VariantChoice::Android;
      else if (v == "ios") o.variant = VariantChoice::Ios;
      else return fail("unknown variant '" + v + "': choose desktop, android or ios");
      o.variantGiven = true;
    } else if (a == "--developer") {
      o.developer = true;
    } else if (a == "--seed") {
      if (!number(o.seed)) return fail("--seed needs a whole number");
      o.seedGiven = true;
    } else if (a == "--save-dir") {
      if (!value(v)) return fail("--save-dir needs a folder");
      o.saveDir = v;
    } else if (a == "--window") {
      if (!value(v) || !parseSize(v, o.windowWidth, o.windowHeight))
        return fail("--window needs a size such as 1200x720 (at least 200x120)");
      o.windowGiven = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--letterbox") {
      o.letterbox = true;
    } else if (a == "--no-smooth") {
      o.smoothMotion = false;
    } else if (a == "--config-dir") {
      if (!value(v)) return fail("--config-dir needs a folder");
      o.configDir = v;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (a == "--screenshot-scale") {
      uint64_t n = 0;
      if (!number(n) || n < 1 || n > 8)
        return fail("--screenshot-scale needs a whole number from 1 to 8");
      o.screenshotScale = int(n);
    } else if (a == "--screenshot-pad") {
      // splitList appends, so without this a repeated option would add to the earlier buttons;
      // --watch does gather its items over several uses.
      o.screenshotPad.clear();
      if (!value(v) || !splitList(v, o.screenshotPad))
        return fail("--screenshot-pad needs controller buttons, such as dpdown,a");
    } else if (a == "--after-frames") {
      uint64_t n = 0;
      if (!number(n) || n > 10000000) return fail("--after-frames needs a whole number");
      o.afterFrames = int(n);
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!number(o.frames)) return fail("--frames needs a whole number");
      // Without this flag driveHeadless works out the run's length itself.
      o.framesGiven = true;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return fail("--input needs a file name, or - for standard input");
    } else if (a == "--watch") {
      if (!value(v)) return fail("--watch needs a comma-separated list of items");
      if (!splitList(v, o.watch)) return fail("--watch has an empty item in '" + v + "'");
    } else if (a == "--watch-every") {
      // Zero is refused because the watch code takes step counts modulo this number.
      if (!number(o.watchEvery) || o.watchEvery == 0)
        return fail("--watch-every needs a whole number of at least 1");
    } else if (a == "--record") {
      if (!value(v)) return fail("--record needs a file name");
      o.recordFile = v;
    } else if (a == "--replay") {
      if (!value(v)) return fail("--replay needs a file name");
      o.replayFile = v;
    } else if (a == "--bot") {
      uint64_t s = 0;
      if (!number(s)) return fail("--bot needs a seed, a whole number");
      // The seed is optional, so its presence is what turns the bot on: "--bot 0" counts too.
      o.botSeed = s;
    } else if (a == "--journey") {
      o.journey = true;
    } else if (a == "--audio-out") {
      if (!value(v)) return fail("--audio-out needs a file name, such as run.wav");
      o.audioOut = v;
    } else if (a == "--frame-stats") {
      // Zero means no measuring in Options, so it cannot be asked for; the upper bound keeps the
      // later cast to int in range.
      if (!number(o.frameStats) || o.frameStats == 0 || o.frameStats > 10000000)
        return fail("--frame-stats needs a number of frames, at least 1");
    } else {
      return fail("unknown option '" + a + "'; valid options: --variant, --developer, --seed, "
                  "--save-dir, --window, --fullscreen, --letterbox, --no-smooth, --config-dir, "
                  "--mute, --screenshot, --screenshot-scale, --screenshot-pad, --after-frames, "
                  "--headless, --frames, --input, --watch, --watch-every, --record, --replay, "
                  "--bot, --journey, --audio-out, --frame-stats, --help");
    }
  }
  if (!o.replayFile.empty() && (!o.inputFile.empty() || o.botSeed))
    return fail("--replay plays a recorded run; it cannot be combined with --input or --bot");
  if (!o.inputFile.empty() && o.botSeed)
    return fail("--input and --bot both drive the game; choose one");
  if (!o.screenshot.empty() && o.headless)
    return fail("--screenshot renders without a window already; leave out --headless");
  // 1 is also the default, so an explicit scale of 1 passes without a capture.
  if (o.screenshotScale != 1 && o.screenshot.empty())
    return fail("--screenshot-scale sizes a capture; add --screenshot FILE");
  if (!o.screenshotPad.empty() && o.screenshot.empty())
    return fail("--screenshot-pad presses buttons before a capture; add --screenshot FILE");
  // The sound is collected in the headless loop, which a window run never enters.
  if (!o.audioOut.empty() && !o.headless)
    return fail("--audio-out writes the sound of a headless run; add --headless");
  if (o.journey && (!o.headless || !o.botSeed || o.saveDir.empty()))
    return fail(
        "--journey is the bot's whole journey from a fresh save; it needs --headless, "
        "--bot SEED and --save-dir DIR");
  // Measuring starts from the window loop's hook; headless runs and captures have no front end to
  // hand it.
  if (o.frameStats && (o.headless || !o.screenshot.empty()))
    return fail("--frame-stats measures a window; leave out --headless and --screenshot");
  return r;
}

}  // namespace dusk
