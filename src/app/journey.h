#pragma once
// A player's whole journey as a check: from a fresh save the bot plays until it owns every power
// and has played every stage, then plays on a few runs more. Each frame is watched for what
// players would see go wrong: a run that starts with what the last one left (a cave, a duel,
// slow motion, a banner, a hint), a rider shown but drawn nowhere on the stage's picture, a
// shell that cannot be left, progress in the save record that goes backwards. Run by run it
// prints a table a designer can read, and at the end what each milestone took.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace dusk {

class GameHost;
class Watcher;
namespace sdl {
class FontSet;
}

class Journey {
 public:
  // `captures`: where the picture of a failing frame is kept. `out`: the table.
  Journey(Runtime& runtime, GameHost& host, const Watcher& watcher,
          const std::filesystem::path& fontDir, std::filesystem::path captures, std::ostream& out);
  ~Journey();
  Journey(const Journey&) = delete;
  Journey& operator=(const Journey&) = delete;

  // After each step. Asks the program to quit once the journey is over or has failed.
  void afterStep();
  // The milestones and the verdict, after the last step. Returns the exit status: 0 when the
  // journey was played whole and nothing went wrong, 1 otherwise.
  int finish();

 private:
  struct Run {
    int stage = 0;
    std::string powers;  // "1234---"
    double score = 0;
    uint64_t kills = 0, combo = 0;
    double balance = 0;
    std::string cause;
    uint64_t startFrame = 0;
  };
  struct Milestone {
    std::string what;
    int runs = -1;  // runs begun when it was first seen; -1: not reached
    uint64_t ridingFrames = 0;
  };

  void runStarted();
  void runEnded();
  void checkRunStart();
  void checkRiderDrawn();
  void checkProgress();
  void noteMilestones();
  void printRun(const Run& r);
  // The ended run's row, once its results are booked.
  void printRunOnce();
  void fail(const std::string& why, bool capture = true);
  int stageNow() const;
  std::string powersNow() const;
  double saveNumber(std::string_view key) const;
  bool saveHolds(std::string_view key, std::string_view text) const;
  std::string read(std::string_view item) const;
  bool done() const;

  Runtime& rt_;
  GameHost& host_;
  const Watcher& watcher_;
  std::unique_ptr<sdl::FontSet> fonts_;
  std::filesystem::path fontDir_;
  std::filesystem::path captures_;
  std::ostream& out_;

  bool inRun_ = false;
  uint64_t frame_ = 0;
  uint64_t ridingFrames_ = 0;  // frames in a run, paused or not
  uint64_t shellFrames_ = 0;   // frames in the shell since the last run (or start-up)
  uint64_t pausedFrames_ = 0;  // frames paused in a row
  uint64_t runFrames_ = 0;     // frames of the run under way
  bool captureDue_ = false;    // the rider's picture is to be taken
  int runsBegun_ = 0;
  int runsAfterDone_ = -1;  // runs begun since the journey's goals were met; -1: not yet
  Run current_;
  bool rowDue_ = false;
  std::vector<Milestone> milestones_;
  std::vector<double> progress_;  // the save's progress values as last read
  std::vector<std::string> failures_;
  bool stageSeen_[3] = {false, false, false};
};

}  // namespace dusk
