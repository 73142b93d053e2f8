#include "app/session.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/bot.h"
#include "app/game_host.h"
#include "app/input_script.h"
#include "app/journey.h"
#include "app/pointer_input.h"
#include "app/settings.h"
#include "app/start_assets.h"
#include "app/temp_folder.h"
#include "app/watch.h"
#include "app/wav_file.h"
#include "backends/headless/headless_backend.h"
#include "backends/sdl/sdl_backend.h"
#include "platform/file_read.h"
#include "sound/sound_bank.h"

namespace dusk {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "DusklopeApp";

const char* variantName(VariantChoice v) {
  switch (v) {
    case VariantChoice::Android:
      return "android";
    case VariantChoice::Ios:
      return "ios";
    default:
      return "desktop";
  }
}

// One line on standard error, with anything from outside in it shown escaped.
void say(const std::string& line) {
  std::cerr << "dusklope: " << printable(line) << "\n";
}

// Where the pack and the fonts are: beside the program in a build, in share/dusklope beside
// its bin/ once installed.
fs::path dataFolder(const char* argv0) {
  const fs::path here = programFolder(argv0);
  std::error_code ec;
  if (fs::exists(here / kAssetPackName, ec)) return here;
  const fs::path installed = here.parent_path() / "share" / "dusklope";
  return fs::exists(installed / kAssetPackName, ec) ? installed : here;
}

fs::path fontFolder(const char* argv0) {
  return dataFolder(argv0) / "fonts";
}

// Far more than hours of recorded play; a bound, so an endless device is refused, not read.
constexpr size_t kMaxScriptBytes = 64 << 20;
constexpr size_t kMaxSaveBytes = 16 << 20;

bool readScript(const std::string& file, bool replay, ParsedScript& out, std::string& error) {
  std::string text, reason;
  const bool read = file == "-" ? readAllFrom(STDIN_FILENO, kMaxScriptBytes, text, reason)
                                : readWholeFile(file.c_str(), FileKinds::RegularOrPipe,
                                                kMaxScriptBytes, text, reason);
  if (!read) {
    error = "cannot read '" + file + "': " + reason;
    return false;
  }
  std::istringstream in(std::move(text));
  out = parseInputScript(in, replay);
  if (!out.error.empty()) {
    error = file + ": " + out.error;
    return false;
  }
  return true;
}

// The save as the recording's header holds it: one line, "" when there is no readable file
// (the store then starts fresh as well, and says why).
std::string saveForHeader(const fs::path& p) {
  std::string text, reason;
  if (!readWholeFile(p.c_str(), FileKinds::Regular, kMaxSaveBytes, text, reason)) return "";
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// Delivers the script's events that fall due at the runtime's current step.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptEvent> events, GameHost& host)
      : events_(std::move(events)), host_(host) {}

  void deliverDue(Runtime& rt) {
    const uint64_t step = rt.stepCount();
    while (next_ < events_.size() && events_[next_].frame <= step) {
      const ScriptEvent& e = events_[next_++];
      if (e.clickTarget.empty()) {
        rt.deliver(e.event);
        continue;
      }
      const DisplayObject* o = host_.root().findByPath(e.clickTarget);
      if (!o) o = rt.stage().findByPath(e.clickTarget);
      if (!o || !o->onStage()) {
        say("frame " + std::to_string(step) + ": click on '" + e.clickTarget +
            "', which is not on the stage; ignored");
        continue;
      }
      deliverClick(rt, centreOf(*o));
    }
  }
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<ScriptEvent> events_;
  GameHost& host_;
  size_t next_ = 0;
};

}  // namespace

struct Session::State {
  Options o;
  std::string fontDir;
  ParsedScript script;
  std::unique_ptr<TempFolder> replaySave;
  std::ofstream record;
  std::unique_ptr<MixRecorder> audioOut;
  Messages settingsMessages;
  std::unique_ptr<SettingsFile> settings;  // play in a window only
  std::unique_ptr<Runtime> rt;
  std::unique_ptr<sound::SoundBank> sounds;
  std::shared_ptr<const AssetPack> pack;  // null when the assets came from elsewhere
  std::unique_ptr<GameHost> host;
  std::unique_ptr<Watcher> watcher;
  std::unique_ptr<ScriptPlayer> player;
  std::unique_ptr<Bot> bot;
  std::unique_ptr<Journey> journey;
  uint64_t runsStarted = 0;
  bool wasOver = true;

  void beforeStep() {
    player->deliverDue(*rt);
    if (bot) botStep(*bot, *rt, *host);
  }
  void afterStep() {
    const bool over = !host->runInProgress();
    if (wasOver && !over) ++runsStarted;
    wasOver = over;
    if (journey) journey->afterStep();
  }
  bool measuring = false;  // the window's frame timings have started
  int driveHeadless();
  int driveWindow(const SdlOptions& so);
  void measureWhenDue(SdlFrontEnd& front);
  std::optional<std::string> watchLine() const;
  void printSummary();
};

Session::Session() : s_(std::make_unique<State>()) {}
Session::~Session() = default;
Runtime& Session::runtime() {
  return *s_->rt;
}

std::unique_ptr<Session> Session::make(const Options& cli, const char* argv0, int& status,
                                       std::function<std::unique_ptr<Storage>()> storage,
                                       const AssetLoader& assets) {
  std::unique_ptr<Session> session(new Session());
  State& s = *session->s_;
  s.o = cli;
  Options& o = s.o;
  s.fontDir = fontFolder(argv0).string();
  status = 0;
  const auto fail = [&](int code) {
    status = code;
    return nullptr;
  };

  // Play in a window takes what the command line leaves out from the player's settings; a
  // headless run, a capture and a replay are what their command line says, wherever they run.
  if (!o.headless && o.screenshot.empty() && o.replayFile.empty()) {
    const fs::path folder = o.configDir.empty() ? defaultConfigFolder() : o.configDir;
    if (!folder.empty()) {
      s.settings = std::make_unique<SettingsFile>(folder, s.settingsMessages);
      applySettings(s.settings->settings(), o);
    }
  }

  // Everything that can be wrong with the input is checked before anything runs or is written.
  ParsedScript& script = s.script;
  std::string error;
  if (!o.replayFile.empty()) {
    if (!readScript(o.replayFile.string(), true, script, error)) {
      say(error);
      return fail(2);
    }
    const ReplayHeader& h = *script.header;
    o.variant = h.variant == "android" ? VariantChoice::Android
                : h.variant == "ios"   ? VariantChoice::Ios
                                       : VariantChoice::Desktop;
    o.developer = h.developer;
    o.seed = h.seed;
  } else if (!o.inputFile.empty()) {
    if (!readScript(o.inputFile, false, script, error)) {
      say(error);
      return fail(2);
    }
  }

  // The journey is a new player's: it starts from no save at all.
  if (o.journey && fs::exists(o.saveDir / (std::string(kSaveName) + ".json"))) {
    say("--journey starts from a fresh save, and '" + o.saveDir.string() +
        "' already holds one; give an empty folder");
    return fail(2);
  }

  if (!o.replayFile.empty() && o.saveDir.empty()) {
    // Replaying never touches the player's own save.
    s.replaySave = std::make_unique<TempFolder>("replay");
    if (!s.replaySave->ok()) {
      say("cannot make a temporary save folder for the replay");
      return fail(1);
    }
    o.saveDir = s.replaySave->path();
    // The recorded save is where the replay starts from: without it the run would play on from
    // another record to another end, so a replay that cannot lay it out does not run.
    const fs::path saveFile = o.saveDir / (std::string(kSaveName) + ".json");
    std::string reason;
    if (!script.header->saveJson.empty() &&
        !writeWholeFile(saveFile.c_str(), script.header->saveJson, reason)) {
      say("cannot lay out the replay's save in " + saveFile.string() + " (" + reason +
          "); the replay was not run");
      return fail(1);
    }
  }

  if (!o.recordFile.empty()) {
    s.record.open(o.recordFile, std::ios::trunc);
    if (!s.record) {
      say("cannot write the recording '" + o.recordFile.string() + "'");
      return fail(2);
    }
  }

  if (!o.audioOut.empty()) {
    s.audioOut = std::make_unique<MixRecorder>(o.audioOut);
    if (!s.audioOut->ok()) {
      say("cannot write the sound file '" + o.audioOut.string() + "'");
      return fail(2);
    }
  }

  RuntimeOptions ro;
  ro.saveFolder = o.saveDir;
  ro.seed = o.seed;
  ro.phoneAdverts = o.variant != VariantChoice::Desktop;
  ro.storage = std::move(storage);
  s.rt = std::make_unique<Runtime>(ro);
  Runtime& rt = *s.rt;
  // Sounds also for silent runs: when a sound ends is part of the game's state, so a run
  // replays exactly only with the same sounds.
  if (assets) {
    s.sounds = assets(rt.library());
  } else {
    StartAssets loaded = loadStartAssets(rt.library(), dataFolder(argv0) / kAssetPackName);
    s.sounds = std::move(loaded.sounds);
    s.pack = std::move(loaded.pack);
  }
  try {
    s.host = makeGameHost(rt, o, s.sounds.get());
  } catch (const std::exception& e) {
    say(e.what());
    return fail(1);
  }
  GameHost& host = *s.host;

  // Game fields can be checked before the program starts; stage objects once it is laid out.
  for (const std::string& item : o.watch) {
    if (item.find('.') == std::string::npos && item.rfind("save:", 0) != 0 && !host.isField(item)) {
      say("unknown watch item '" + item + "': no game field has that name");
      return fail(2);
    }
  }

  if (s.record) {
    ReplayHeader h;
    h.variant = variantName(o.variant);
    h.developer = o.developer;
    h.seed = o.seed;
    h.frameRate = rt.frameRate();
    const fs::path saveFolder = o.saveDir.empty() ? defaultSaveFolder() : o.saveDir;
    h.saveJson = saveForHeader(saveFolder / (std::string(kSaveName) + ".json"));
    writeReplayHeader(s.record, h);
    rt.setInputRecorder([&record = s.record](uint64_t step, const InputEvent& e) {
      record << formatScriptLine(step, e) << "\n";
    });
  }

  // The phone variants have their tilt sensor; here its readings come from a script or the bot.
  if (o.variant != VariantChoice::Desktop) rt.accelerometer().setSupported(true);
  host.boot();

  s.watcher = std::make_unique<Watcher>(
      host.root(), [&host](std::string_view n) { return host.field(n); },
      [&host]() { return host.save(); },
      [&host](std::string_view path) { return host.objectAppearsLater(path); });
  if (std::string bad = s.watcher->setItems(o.watch); !bad.empty()) {
    say(bad);
    return fail(2);
  }

  s.player = std::make_unique<ScriptPlayer>(script.events, host);
  if (o.botSeed) s.bot = std::make_unique<Bot>(*o.botSeed, o.variant != VariantChoice::Desktop);
  if (o.journey)
    s.journey = std::make_unique<Journey>(rt, host, *s.watcher, s.fontDir, o.saveDir, std::cout);
  return session;
}

void Session::beforeStep() {
  s_->beforeStep();
}
void Session::afterStep() {
  s_->afterStep();
}

int Session::drive() {
  State& s = *s_;
  return finish(s.o.headless ? s.driveHeadless() : s.driveWindow(windowOptions()));
}

int Session::finish(int status, bool summary) {
  State& s = *s_;
  const bool recording = s.record.is_open();
  if (recording) s.record << "at " << s.rt->stepCount() << " end\n";
  if (s.journey && s.journey->finish() != 0 && status == 0) status = 1;
  if (summary || s.o.headless || !s.o.watch.empty() || !s.o.replayFile.empty() || recording)
    s.printSummary();
  if (recording) {
    s.record.close();
    // A stream only knows that a write failed, mostly because the disk is full.
    if (s.record.fail()) {
      say("the recording '" + s.o.recordFile.string() +
          "' could not be written in full (is the disk full?)");
      status = 1;
    }
  }
  return status;
}

void Session::measureWhenDue(SdlFrontEnd& front) {
  s_->measureWhenDue(front);
}

void Session::State::measureWhenDue(SdlFrontEnd& front) {
  const bool driven = bot || !o.inputFile.empty() || !o.replayFile.empty();
  if (o.frameStats == 0 || measuring || (driven && !host->runInProgress())) return;
  measuring = true;
  front.measureFrames(int(o.frameStats), [&r = *rt](const FrameReport& report) {
    std::cout << formatFrameReport(report) << std::endl;
    r.services().quit();
  });
}

int Session::State::driveHeadless() {
  Runtime& r = *rt;
  uint64_t frames = o.frames;
  // A journey ends when it has been played whole; this bounds one that never ends.
  constexpr uint64_t kLongestJourney = 8000000;
  if (!o.framesGiven)
    frames = journey           ? kLongestJourney
             : script.endFrame ? *script.endFrame
                               : std::max<uint64_t>(28 * 60, player->lastFrame() + 28);
  HeadlessBackend backend(r);
  for (uint64_t f = 0; f < frames && !r.services().quitRequested(); ++f) {
    beforeStep();
    backend.step();
    afterStep();
    if (audioOut) audioOut->catchUp(r.mixer(), r.clock().now());
    if (!o.watch.empty() && (f + 1) % o.watchEvery == 0) std::cout << watcher->line(f) << "\n";
  }
  if (audioOut && !audioOut->close()) {
    say("the sound file '" + o.audioOut.string() +
        "' could not be written in full (is the disk full?)");
    return 1;
  }
  return 0;
}

SdlOptions Session::windowOptions() const {
  const State& s = *s_;
  SdlOptions so;
  so.windowWidth = s.o.windowWidth;
  so.windowHeight = s.o.windowHeight;
  so.windowX = s.o.windowX;
  so.windowY = s.o.windowY;
  so.fullscreen = s.o.fullscreen;
  so.letterbox = s.o.letterbox;
  so.smoothMotion = s.o.smoothMotion;
  so.keys.assign(s.o.keys.begin(), s.o.keys.end());
  State* st = s_.get();
  // Only a run in play has a lance to aim: not one that is over or paused.
  so.lanceSight = [st]() -> std::optional<LanceSight> {
    if (!st->host->runInProgress() || st->host->field("gameIsPaused") == "true")
      return std::nullopt;
    FightView f;
    st->host->sightFight(f);
    return LanceSight{f.lance, f.horseFront};
  };
  so.mouseAsTouch = s.o.variant != VariantChoice::Desktop;
  so.fontDir = s.fontDir;
  so.pack = s.pack;
  so.audio = !s.o.mute;
  so.screenshotPath = s.o.screenshot;
  so.screenshotAfterFrames = s.o.afterFrames;
  so.screenshotScale = s.o.screenshotScale;
  so.screenshotPad = s.o.screenshotPad;
  return so;
}

void Session::printSummary() {
  s_->printSummary();
}

std::optional<std::string> Session::watchLine() const {
  return s_->watchLine();
}

std::optional<std::string> Session::State::watchLine() const {
  const uint64_t step = rt->stepCount();
  if (o.watch.empty() || step == 0 || step % o.watchEvery != 0) return std::nullopt;
  return watcher->line(step - 1);
}

int Session::State::driveWindow(const SdlOptions& so) {
  Runtime& r = *rt;
  SdlFrontEnd* front = nullptr;
  const auto hook = [&]() {
    if (r.stepCount() > 0) afterStep();  // the window has no hook after a step
    if (front) measureWhenDue(*front);
    beforeStep();
    if (const auto line = watchLine()) std::cout << *line << "\n";
  };
  if (!so.screenshotPath.empty()) return runSdl(r, so, hook);
  SdlFrontEnd frontEnd(r, so, hook);
  if (!frontEnd.ok()) return 1;
  front = &frontEnd;
  const WindowGeometry first = frontEnd.geometry();
  do {
    frontEnd.waitUntilDue();
  } while (frontEnd.frame());
  // The window's place is kept once the player has moved it, sized it or made it full screen.
  const WindowGeometry last = frontEnd.geometry();
  if (settings && (last.width != first.width || last.height != first.height || last.x != first.x ||
                   last.y != first.y || last.fullscreen != first.fullscreen)) {
    settings->saveWindow(WindowPlace{last.width, last.height, last.x, last.y, last.fullscreen});
  }
  return 0;
}

void Session::State::printSummary() {
  auto f = [&](const char* name) {
    auto v = host->field(name);
    return v ? *v : std::string("null");
  };
  auto statusText = watcher->read("statusMessage.statusMessageText.text");
  char hash[20];
  std::snprintf(
      hash, sizeof hash, "%016llx",
      (unsigned long long)stateHash(host->root(), host->save(), rt->random(), host->fieldsHash()));
  std::cout << "{\"summary\":true,\"frames\":" << rt->stepCount()
            << ",\"runsStarted\":" << runsStarted << ",\"lastScore\":" << f("scoreCount")
            << ",\"kills\":" << f("sessionKills") << ",\"bestCombo\":" << f("sessionMaxCombo")
            << ",\"status\":" << (statusText ? *statusText : "null") << ",\"hash\":\"" << hash
            << "\"}\n";
}

int runSession(const Options& options, const char* argv0) {
  int status = 0;
  std::unique_ptr<Session> session = Session::make(options, argv0, status);
  return session ? session->drive() : status;
}

}  // namespace dusk
