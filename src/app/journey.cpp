/*
 * Watches a session the bot plays, step by step, and reports it as a table and a verdict.
 * afterStep compares the host's run state with that of the step before to find where runs begin
 * and end: a beginning resets the counters of the run and checks what it starts with, an end books
 * its results for a row printed later. Faults gather in failures_, and the first of them, or
 * enough runs after the goals are met, makes afterStep ask the program to quit. finish must come
 * last, as it prints the milestones and turns the gathered faults into the exit status.
 */
#include "app/journey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/game_host.h"
#include "app/pointer_input.h"
#include "app/watch.h"
#include "backends/sdl/font_set.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/software_render.h"

namespace dusk {

namespace {

// kStages must equal the length of stageSeen_: done() walks the whole array, while the other loops
// count up to kStages.
constexpr int kPowers = 7, kStages = 3, kMedals = 9;
// A double, so dividing frame counts by it keeps the fractions.
constexpr double kFrameRate = 28;
constexpr double kShardCap = 50000;
// The journey's goals met, it plays on this many runs: what comes after matters as much.
constexpr int kRunsAfterGoals = 5;
// Far longer than a player ever needs to get out of the shell or back from a pause.
constexpr uint64_t kShellLimit = 2 * 60 * 28, kPauseLimit = 60 * 28;
// The rider's picture is taken three seconds into each run and then every thirty.
constexpr uint64_t kFirstCapture = 84, kCaptureEvery = 840;
// The rider counts as drawn when at least this share of the pixels of its box change with it.
constexpr double kDrawnShare = 0.005;
// A colour channel must differ by more than this, so by 17 or more of 255, for its pixel to count
// as changed.
constexpr int kChannelStep = 16;
constexpr float kCaptureScale = 0.25f;
constexpr SDL_Color kBlack{0, 0, 0, 255};

// What every run starts with, whatever the run before it left: an item as the watch reads it,
// its value, and what a player would see left over when it differs.
struct Expected {
  std::string_view item, value, leftOver;
};
// Values are compared as text, so a string carries its quotes and a number must be spelled as the
// watch spells it: "0.0" would not match "0".
constexpr Expected kRunStart[] = {
    {"caveParalax.y", "5000", "the cave's backdrop"},
    {"caveIsComingStatus", "\"nothing\"", "a cave"},
    {"bigCavernActive", "false", "a cave"},
    {"currentCave", "0", "a cave"},
    {"slowMotion", "false", "the duel's slow motion"},
    {"gameIsPaused", "false", "a pause"},
    {"flyingDuelWithKnight", "false", "a duel"},
    {"flyingDuelNoPlatforms", "false", "a duel"},
    {"flyingDuelPlatformsRestored", "true", "a duel"},
    {"knightIsHit", "true", "a duel"},
    {"score.multipleKillShow.visible", "false", "a multi-kill hint"},
    {"displayKillScore.visible", "false", "a kill's score"},
};

std::string keyed(std::string_view stem, int n) {
  return std::string(stem) + std::to_string(n);
}

std::string fixed(double v, int decimals) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

// Turns line breaks into spaces and cuts the leading ones, so a text that opens with a break still
// starts at its first word. Text of nothing but spaces and breaks becomes empty.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  const size_t from = text.find_first_not_of(' ');
  return from == std::string::npos ? "" : text.substr(from);
}

}  // namespace

Journey::Journey(Runtime& runtime, GameHost& host, const Watcher& watcher,
                 const std::filesystem::path& fontDir, std::filesystem::path captures,
                 std::ostream& out)
    : rt_(runtime),
      host_(host),
      watcher_(watcher),
      fonts_(std::make_unique<sdl::FontSet>(fontDir, runtime.messages())),
      fontDir_(fontDir),
      captures_(std::move(captures)),
      out_(out) {
  // noteMilestones finds entries by position, so this order is fixed: powers at 0 to 6, stages at
  // 7 to 9, medals at 10 to 18.
  for (int p = 1; p <= kPowers; ++p) milestones_.push_back({"power " + std::to_string(p)});
  for (int s = 1; s <= kStages; ++s) milestones_.push_back({"stage " + std::to_string(s)});
  for (int m = 1; m <= kMedals; ++m) milestones_.push_back({"medal " + std::to_string(m)});
  out_ << "  run stage powers     score  kills combo shards balance  cause of death\n";
}

// Defined here because the header only declares FontSet, and destroying the unique_ptr needs the
// whole type.
Journey::~Journey() = default;

// An item that cannot be read becomes "null". That matches no expected value of a run's start, and
// counts as 0 where it is turned into a number.
std::string Journey::read(std::string_view item) const {
  return watcher_.read(item).value_or("null");
}

// Accepts a number or a number written as text. A missing record, another kind of value or text
// that is no number gives 0.
double Journey::saveNumber(std::string_view key) const {
  const KeyValueStore* save = host_.save();
  if (!save) return 0;
  const StoreValue v = save->get(key);
  if (const double* n = asNumber(v)) return *n;
  if (const std::string* t = asText(v)) return std::atof(t->c_str());
  return 0;
}

bool Journey::saveHolds(std::string_view key, std::string_view text) const {
  const KeyValueStore* save = host_.save();
  if (!save) return false;
  const StoreValue v = save->get(key);
  const std::string* t = asText(v);
  return t && *t == text;
}

// Gives 0 when no stage is selected, so callers must test it before using stage - 1 as an index.
int Journey::stageNow() const {
  for (int s = 1; s <= kStages; ++s)
    if (saveHolds("stageSelected", keyed("stage", s))) return s;
  return 0;
}

// One character for each power, in order: with powers 1 and 3 bought it is "1-3----". done() and
// finish() rely on '-' marking what is missing.
std::string Journey::powersNow() const {
  std::string p;
  for (int n = 1; n <= kPowers; ++n)
    p += saveHolds(keyed("powerUp", n), "bought") ? char('0' + n) : '-';
  return p;
}

// Medals are not among the goals; they are only recorded as milestones.
bool Journey::done() const {
  return powersNow().find('-') == std::string::npos &&
         std::all_of(std::begin(stageSeen_), std::end(stageSeen_), [](bool b) { return b; });
}

void Journey::afterStep() {
  ++frame_;
  const bool inRun = host_.runInProgress();
  // inRun_ still holds the state of the step before, so it may be updated only after both
  // comparisons.
  if (inRun && !inRun_) runStarted();
  if (!inRun && inRun_) runEnded();
  inRun_ = inRun;
  if (inRun) {
    ++ridingFrames_;
    ++runFrames_;
    shellFrames_ = 0;
    if (read("gameIsPaused") == "true") {
      // Equality makes this fire once, at the 1680th paused frame in a row, which is 60 seconds.
      if (++pausedFrames_ == kPauseLimit) fail("a pause could not be left");
    } else {
      pausedFrames_ = 0;
      // Due at frames 84, 924, 1764 and so on of the run.
      if (runFrames_ >= kFirstCapture && (runFrames_ - kFirstCapture) % kCaptureEvery == 0)
        captureDue_ = true;
      // On the ground or in dragon form the rider is always in sight; falling into a chasm it
      // rightly goes behind the ground, so the picture waits for the next such frame.
      if (captureDue_ && (read("deathIsGrounded") == "true" || read("deathIsFlying") == "true")) {
        captureDue_ = false;
        checkRiderDrawn();
      }
    }
  } else if (rowDue_ && read("currencyGained.visible") == "true") {
    // The row waits for the results panel, because the balance and the message are read at that
    // moment. If the panel is never seen, the next run's start or finish() prints the row.
    printRunOnce();
  }
  if (!inRun && ++shellFrames_ == kShellLimit) {
    fail("the shell could not be left for " + std::to_string(kShellLimit / 28) + " s");
  }
  if (frame_ % 28 == 0) {
    checkProgress();
    noteMilestones();
  }
  // Tested last, so a fault found anywhere in this step already ends the journey.
  if (!failures_.empty() || runsAfterDone_ >= kRunsAfterGoals) rt_.services().quit();
}

void Journey::runStarted() {
  // Must come before the counter and current_ change, as the row still describes the run before.
  printRunOnce();
  ++runsBegun_;
  runFrames_ = 0;
  pausedFrames_ = 0;
  captureDue_ = false;
  current_ = Run{};
  current_.stage = stageNow();
  current_.powers = powersNow();
  current_.startFrame = frame_;
  // A stage counts as played as soon as a run on it begins.
  if (current_.stage > 0) stageSeen_[current_.stage - 1] = true;
  // The run in which the goals are first found met counts as 0. The limit of five is therefore
  // reached when the fifth run after it begins, and the quit is asked for in that same step.
  if (runsAfterDone_ >= 0)
    ++runsAfterDone_;
  else if (done())
    runsAfterDone_ = 0;
  // The messages name the run and its stage, so current_ and runsBegun_ must be set by now.
  checkRunStart();
  checkProgress();
  noteMilestones();
}

// Books what the game's fields hold at the end of the run; the balance and the cause of death are
// left to printRunOnce.
void Journey::runEnded() {
  current_.score = std::atof(read("scoreCount").c_str());
  current_.kills = uint64_t(std::atof(read("sessionKills").c_str()));
  current_.combo = uint64_t(std::atof(read("sessionMaxCombo").c_str()));
  rowDue_ = true;
  checkProgress();
}

void Journey::printRunOnce() {
  if (!rowDue_) return;
  rowDue_ = false;
  // The balance and the message as the results panel and the menu show them.
  current_.balance = saveNumber("deathUpgradePoints");
  std::string cause = read("statusMessage.statusMessageText.text");
  if (cause.size() >= 2 && cause.front() == '"') cause = cause.substr(1, cause.size() - 2);
  // The watch's text holds a break as a backslash and an n, two characters. Each pair becomes one
  // space, so the search can go on from the same place without finding it again.
  size_t at = 0;
  while ((at = cause.find("\\n", at)) != std::string::npos) cause.replace(at, 2, " ");
  current_.cause = oneLine(cause);
  printRun(current_);
}

void Journey::printRun(const Run& r) {
  char line[256];
  // The shards column is worked out here as kills times combo: 12 kills with a best combo of 5
  // show 60. The casts match %llu whatever type uint64_t is on the platform.
  std::snprintf(line, sizeof line, "%5d %5d %s %9.0f %6llu %5llu %6llu %7.0f  %s\n", runsBegun_,
                r.stage, r.powers.c_str(), r.score, (unsigned long long)r.kills,
                (unsigned long long)r.combo, (unsigned long long)(r.kills * r.combo), r.balance,
                r.cause.c_str());
  out_ << line << std::flush;
}

// Does not stop at the first fault, so one bad start can add several lines to failures_.
void Journey::checkRunStart() {
  const std::string where =
      "run " + std::to_string(runsBegun_) + " (stage " + std::to_string(current_.stage) + ")";
  for (const Expected& e : kRunStart) {
    const std::string v = read(e.item);
    if (v != e.value)
      fail(where + " started with " + std::string(e.leftOver) + " left from the run before: " +
           std::string(e.item) + " is " + v + ", where a run starts with " + std::string(e.value));
  }
  if (rt_.frameRate() != kFrameRate)
    fail(where + " started at " + fixed(rt_.frameRate(), 0) + " frames a second, not 28");
  // A normal run shows no tutorial guide.
  if (read("tutorialCaseSpeed") == "0")
    for (std::string_view guide : {"tutorialPC.visible", "tutorialMobile.visible"})
      if (read(guide) == "true")
        fail(where + ", not a tutorial run, shows its guide (" + std::string(guide) + ")");
  // On a phone a banner at the top hides the pause button and the score until the first kill;
  // without one they show from the start.
  const auto* banner = dynamic_cast<const SimulatedAdverts*>(&rt_.adverts());
  // Stays null when the adverts are not the simulated kind or no banner is showing; both are
  // treated as a run without a banner.
  const SimulatedAdverts* ad = banner && banner->showing() ? banner : nullptr;
  if (ad && ad->position() != AdvertPosition::Top)
    fail(where + " started with the menu's banner still at the bottom");
  const std::string expected = ad ? "false" : "true";
  for (std::string_view item : {"pauseGameButton.visible", "score.visible"})
    if (read(item) != expected)
      fail(where + " started with " + std::string(item) + " " + read(item) + " while the banner " +
           (ad ? "shows" : "does not show"));
}

// Renders the rider's box twice, with the horse and without it, and counts the pixels that differ.
// Something drawn over the whole horse makes both pictures alike, which is how a rider shown but
// not seen is found.
void Journey::checkRiderDrawn() {
  DisplayObject* horse = host_.root().findByPath("deathHorse");
  if (!horse || !shownOnStage(*horse)) return;
  const Rect b = horse->boundsIn(nullptr);
  // Rounded outwards, so pixels the box only partly covers are included, then cut to the stage.
  const float x0 = std::max(0.0f, std::floor(b.x)), y0 = std::max(0.0f, std::floor(b.y));
  const float x1 = std::min(float(kStageWidth), std::ceil(b.right()));
  const float y1 = std::min(float(kStageHeight), std::ceil(b.bottom()));
  // A quarter of the stage's size tells drawn from hidden as well, sixteen times faster.
  const int w = int((x1 - x0) * kCaptureScale), h = int((y1 - y0) * kCaptureScale);
  // A box wholly outside the stage gives a negative width or height and ends here too.
  if (w < 4 || h < 4) return;  // off the picture
  // The box's corner is moved to the origin in stage px and the result is then shrunk; the other
  // order would need a scaled offset.
  const Affine view = Affine::scale(kCaptureScale, kCaptureScale) * Affine::translate(-x0, -y0);
  sdl::SurfacePtr with = sdl::renderStageToSurface(rt_, *fonts_, w, h, view, kBlack, 1);
  horse->setVisible(false);
  sdl::SurfacePtr without = sdl::renderStageToSurface(rt_, *fonts_, w, h, view, kBlack, 1);
  // Put back before any return, so the game goes on with its horse. The test above made sure it
  // was visible to begin with.
  horse->setVisible(true);
  if (!with || !without) return fail("the rider's picture could not be taken", false);
  int changed = 0;
  for (int y = 0; y < h; ++y) {
    // Rows are found by pitch, since a surface may pad its rows beyond the width of the pixels.
    const auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(with->pixels) +
                                                      y * with->pitch);
    const auto* c = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(without->pixels) +
                                                      y * without->pitch);
    for (int x = 0; x < w; ++x)
      for (int ch = 0; ch < 24; ch += 8)
        if (std::abs(int((a[x] >> ch) & 0xff) - int((c[x] >> ch) & 0xff)) > kChannelStep) {
          // One differing channel is enough, and the break keeps a pixel from being counted twice.
          // The top byte of each pixel is not compared.
          ++changed;
          break;
        }
  }
  // A box of 200 by 160 gives a picture of 50 by 40, so fewer than 10 changed pixels out of 2000
  // is a fault.
  if (changed < kDrawnShare * w * h)
    fail("run " + std::to_string(runsBegun_) + " (stage " + std::to_string(current_.stage) + "), " +
         fixed(runFrames_ / kFrameRate, 1) + " s in: the rider is shown at (" + fixed(b.x, 0) +
         ", " + fixed(b.y, 0) + ") but drawn nowhere on the stage's picture (" +
         std::to_string(changed) + " of " + std::to_string(w * h) +
         " pixels of its box change with it)");
}

void Journey::checkProgress() {
  // Powers once owned, medals once earned, and the best score only go up.
  std::vector<double> now;
  now.reserve(kPowers + kMedals + 1);
  for (int n = 1; n <= kPowers; ++n) now.push_back(saveHolds(keyed("powerUp", n), "bought"));
  for (int m = 1; m <= kMedals; ++m) now.push_back(saveNumber(keyed("achieve", m)));
  now.push_back(saveNumber("topScore"));
  // On the first call progress_ is empty and the sizes differ, so the values are only stored for
  // the next comparison.
  if (progress_.size() == now.size()) {
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] >= progress_[i]) continue;
      // The index follows the order of filling: 0 is powerUp1, 7 is achieve1 and 16 is topScore.
      const std::string what = i < kPowers             ? keyed("powerUp", int(i) + 1)
                               : i < kPowers + kMedals ? keyed("achieve", int(i - kPowers) + 1)
                                                       : "topScore";
      fail("the save record's " + what + " went back from " + fixed(progress_[i], 0) + " to " +
               fixed(now[i], 0),
           false);
    }
  }
  // Stored even after a fault, so the same drop is not reported again on the next call.
  progress_ = std::move(now);
  const double balance = saveNumber("deathUpgradePoints");
  if (balance < 0 || balance > kShardCap)
    fail("the balance is " + fixed(balance, 0) + " shards, outside 0 to 50000", false);
}

void Journey::noteMilestones() {
  // Writes only while runs is still -1, so a milestone keeps the counts from when it was first
  // noticed.
  auto reach = [&](size_t i, bool reached) {
    if (reached && milestones_[i].runs < 0) {
      milestones_[i].runs = runsBegun_;
      milestones_[i].ridingFrames = ridingFrames_;
    }
  };
  const std::string powers = powersNow();
  for (int p = 0; p < kPowers; ++p) reach(p, powers[p] != '-');
  for (int s = 0; s < kStages; ++s) reach(kPowers + s, stageSeen_[s]);
  // A medal's record holds the frame its clip shows: 1 while it is not earned.
  for (int m = 1; m <= kMedals; ++m)
    reach(kPowers + kStages + m - 1, saveNumber(keyed("achieve", m)) > 1);
}

// Records and prints the fault but stops nothing itself. An empty captures_ path turns pictures
// off.
void Journey::fail(const std::string& why, bool capture) {
  std::string line = "journey: " + why;
  if (capture && !captures_.empty()) {
    // Named after the frame, so faults found in the same frame share one file.
    const std::filesystem::path png =
        captures_ / ("journey-frame-" + std::to_string(frame_) + ".png");
    if (renderStageToPng(rt_, fontDir_, png, kStageWidth, kStageHeight))
      line += "; the stage's picture: " + png.string();
  }
  failures_.push_back(line);
  out_ << line << "\n" << std::flush;
}

int Journey::finish() {
  // Prints the last run's row if it is still waiting, before the milestones follow.
  printRunOnce();
  if (inRun_)
    out_ << "  (run " << runsBegun_ << " on stage " << current_.stage << " still under way)\n";
  out_ << "\nmilestone    runs  minutes of riding\n";
  for (const Milestone& m : milestones_) {
    if (m.runs < 0)
      out_ << "  " << m.what << (m.what.size() < 8 ? "  " : " ") << "     -  not reached\n";
    else {
      char line[96];
      std::snprintf(line, sizeof line, "  %-9s %5d  %6.1f\n", m.what.c_str(), m.runs,
                    m.ridingFrames / kFrameRate / 60);
      out_ << line;
    }
  }
  out_ << "in all: " << runsBegun_ << " runs, " << fixed(ridingFrames_ / kFrameRate / 60, 1)
       << " minutes of riding, " << frame_ << " frames\n";
  // Ending early is a fault of its own, added only when there is no other. It has to be settled
  // before the verdict, which counts failures_.
  if (failures_.empty() && runsAfterDone_ < kRunsAfterGoals) {
    std::string missing;
    const std::string powers = powersNow();
    for (int p = 0; p < kPowers; ++p)
      if (powers[p] == '-') missing += " power " + std::to_string(p + 1) + ",";
    for (int s = 0; s < kStages; ++s)
      if (!stageSeen_[s]) missing += " stage " + std::to_string(s + 1) + ",";
    // Drops the last comma, leaving for example " power 3, stage 2". An empty list means the goals
    // were met but too few runs followed.
    if (!missing.empty()) missing.pop_back();
    fail("the journey was not played whole in " + std::to_string(frame_) + " frames" +
             (missing.empty() ? " (the runs after it were cut short)" : ": not reached:" + missing),
         false);
  }
  out_ << (failures_.empty() ? "journey: passed\n"
                             : "journey: FAILED (" + std::to_string(failures_.size()) +
                                   (failures_.size() == 1 ? " fault)\n" : " faults)\n"));
  return failures_.empty() ? 0 : 1;
}

}  // namespace dusk
