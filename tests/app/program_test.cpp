// The program as a player or a script drives it: headless runs, bad input, recordings.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/temp_folder.h"
#include "backends/backend_test_util.h"
#include "full_disk.h"
#include "platform/store.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a run that gave no exit code, so it matches none of the codes the
// tests expect.
struct Result {
  int status = -1;
  std::string out, err;
};

class ProgramTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
  // folder.
  void SetUp() override { ASSERT_TRUE(folder_.ok()); }

  // Writes the file only when there is text; with none it just gives the path and creates nothing.
  fs::path file(const std::string& name, const std::string& text = "") {
    const fs::path p = dir_ / name;
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // child process opens it.
    if (!text.empty()) std::ofstream(p) << text;
    return p;
  }

  // `env`: variables set for the program, as "NAME=value ...".
  Result run(const std::string& args, const std::string& env = "") {
    const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
    const std::string cmd = env + " " + std::string(DUSK_BINARY) + " " + args + " >" +
                            out.string() + " 2>" + err.string() + " </dev/null";
    Result r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }

  // A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
  // comparison or search.
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Takes the text between the quotes after the first "hash" key: {"hash":"ab12"} gives ab12.
  // Without the key the result is empty, which the summary test checks for.
  static std::string hashOf(const std::string& out) {
    const std::string key = "\"hash\":\"";
    const size_t at = out.find(key);
    if (at == std::string::npos) return "";
    const size_t start = at + key.size();
    return out.substr(start, out.find('"', start) - start);
  }

  // Must stay declared before dir_, which refers into it: members are initialised in the order of
  // their declaration.
  dusk::TempFolder folder_{"program"};
  const fs::path& dir_ = folder_.path();
};

// The intro's skip button, pressed through all three pages, then a few jumps in the menu.
constexpr const char* kScript =
    "# through the intro\n"
    "at 200 click cutScene.skipCinematicButton\n"
    "at 230 click cutScene.skipCinematicButton\n"
    "at 300 click cutScene.skipCinematicButton\n"
    "at 340 key-down 32\n"
    "at 345 key-up 32\n"
    "at 350 press 500 200\n"
    "at 351 release 500 200\n";

TEST_F(ProgramTest, HeadlessRunPrintsWatchedItemsAndASummary) {
  const fs::path script = file("run.txt", kScript);
  Result r = run(
      "--headless --frames 400 --input " + script.string() + " --save-dir " +
      (dir_ / "save").string() +
      " --watch cutScene.currentLabel,tarnelBigLogo.visible,save:stageSelected --watch-every 100");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  int watched = 0;
  std::string last;
  while (std::getline(lines, line)) {
    if (line.find("\"frame\":") != std::string::npos) ++watched;
    last = line;
  }
  EXPECT_EQ(watched, 4);
  EXPECT_NE(r.out.find("{\"frame\":399,\"cutScene.currentLabel\":\"cin3\","
                       "\"tarnelBigLogo.visible\":false,\"save:stageSelected\":\"stage1\"}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(last.find("\"summary\":true,\"frames\":400"), std::string::npos) << last;
  EXPECT_FALSE(hashOf(last).empty());
}

TEST_F(ProgramTest, PoolObjectsMadeAtStartUpCanBeWatchedFromTheFirstFrame) {
  Result r = run("--headless --developer --frames 100 --watch-every 50 --save-dir " +
                 (dir_ / "save").string() +
                 " --watch landScape2.visible,enemy14.x,enemy14.enemyActive,"
                 "decideEnemiesArrayExpansion1");
  ASSERT_EQ(r.status, 0) << r.err;
  // With 100 frames and a line every 50, the last line is for frame 99. It covers a boolean, a
  // number and an empty array in one match.
  EXPECT_NE(r.out.find("{\"frame\":99,\"landScape2.visible\":false,\"enemy14.x\":5000,"
                       "\"enemy14.enemyActive\":false,\"decideEnemiesArrayExpansion1\":[]}"),
            std::string::npos)
      << r.out;
}

TEST_F(ProgramTest, SameSeedAndInputGiveTheSameStateAndARecordingReplaysToIt) {
  const fs::path script = file("run.txt", kScript);
  const std::string common = "--headless --frames 400 --seed 5 ";
  Result a = run(common + "--input " + script.string() + " --save-dir " + (dir_ / "a").string() +
                 " --record " + (dir_ / "rec.txt").string());
  Result b = run(common + "--input " + script.string() + " --save-dir " + (dir_ / "b").string());
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(hashOf(a.out), hashOf(b.out));

  // The recording knows how many frames it ran.
  Result replay = run("--headless --replay " + (dir_ / "rec.txt").string());
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(hashOf(replay.out), hashOf(a.out));
  EXPECT_NE(slurp(dir_ / "rec.txt").find("dusklope-replay 1\nvariant desktop\n"),
            std::string::npos);
}

// Two copies of the game on one save, each in its own process: the second plays on without
// saving and says so where the player looks, in the status box and at the top of the powers
// window, before anything is bought; the first copy's record is never written over. A save
// whose lock cannot be had at all (a folder in its place) is the same: nothing is written.
TEST_F(ProgramTest, ASecondCopyOrASaveThatCannotBeLockedWritesNothingAndSaysSoInTheGame) {
  const std::string record =
      R"({"firstStartUp": "false", "stageSelected": "stage1", "showTutorial": "false",)"
      R"( "deathUpgradePoints": 2000})";
  const fs::path script = file("powers.txt", "at 100 click openPowersMenu\n");
  const std::string watch =
      " --watch statusMessage.visible,statusMessage.statusMessageText.text,"
      "mapAndPowersMenu.visible,mapAndPowersMenu.progressNotice.visible,"
      "mapAndPowersMenu.progressNotice.statusMessageText.text --watch-every 140";
  for (const bool secondCopy : {true, false}) {
    SCOPED_TRACE(secondCopy ? "a second copy" : "a folder named like the lock");
    const fs::path save = dir_ / (secondCopy ? "shared" : "unlockable");
    fs::create_directories(save);
    std::ofstream(save / "DusklopeApp.json") << record;
    const std::string line(secondCopy ? dusk::KeyValueStore::kHeldElsewhereLine
                                      : dusk::KeyValueStore::kCannotLockLine);
    // The first copy: this test's own process, holding the save as the game holds it.
    dusk::Messages quiet;
    quiet.setSink([](const std::string&) {});
    std::optional<dusk::KeyValueStore> first;
    if (secondCopy) {
      first.emplace(save, "DusklopeApp", quiet);
    } else {
      fs::create_directory(save / "DusklopeApp.lock");
    }
    // A bot's play: runs end and earn shards, and the record stays as it was.
    Result played = run("--headless --developer --bot 3 --frames 6000 --save-dir " + save.string());
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("\"runsStarted\":"), std::string::npos);
    EXPECT_EQ(slurp(save / "DusklopeApp.json"), record);
    EXPECT_EQ(std::count(played.err.begin(), played.err.end(), '\n'), 1) << played.err;
    EXPECT_NE(played.err.find(secondCopy ? "Another copy of the game is using"
                                         : "cannot be kept for this copy of the game alone"),
              std::string::npos)
        << played.err;
    // In the game: the first menu's status box, then the powers window.
    Result shown = run("--headless --developer --frames 280 --input " + script.string() +
                       " --save-dir " + save.string() + watch);
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("{\"frame\":139,\"statusMessage.visible\":true,"
                             "\"statusMessage.statusMessageText.text\":\"" +
                             line + "\""),
              std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("\"mapAndPowersMenu.visible\":true,"
                             "\"mapAndPowersMenu.progressNotice.visible\":true,"
                             "\"mapAndPowersMenu.progressNotice.statusMessageText.text\":\"" +
                             line + "\"}"),
              std::string::npos)
        << shown.out;
    // With the first copy gone (or the folder out of the way), the game saves again.
    first.reset();
    fs::remove_all(save / "DusklopeApp.lock");
    Result alone = run("--headless --developer --bot 3 --frames 6000 --save-dir " + save.string());
    ASSERT_EQ(alone.status, 0) << alone.err;
    EXPECT_EQ(alone.err, "");
    EXPECT_NE(slurp(save / "DusklopeApp.json"), record);
  }
}

// A replay starts from the save it recorded, laid out in a temporary folder: where that folder's
// disk is full, the replay says so and fails, rather than playing on from a fresh record to
// another state.
TEST_F(ProgramTest, AReplayThatCannotLayOutItsSaveFailsInsteadOfPlayingAnotherRun) {
  const fs::path save = dir_ / "save";
  fs::create_directories(save);
  std::ofstream(save / "DusklopeApp.json")
      << R"({"firstStartUp": "false", "stageSelected": "stage2", "deathUpgradePoints": 700})";
  Result rec = run("--headless --developer --frames 300 --bot 2 --save-dir " + save.string() +
                   " --record " + (dir_ / "rec.txt").string());
  ASSERT_EQ(rec.status, 0) << rec.err;
  dusk::test::FullDisk full(dir_ / "full");
  if (!full.ok()) GTEST_SKIP() << full.why;
  const std::string replay = "--headless --replay " + (dir_ / "rec.txt").string();
  Result roomy = run(replay);
  ASSERT_EQ(roomy.status, 0) << roomy.err;
  EXPECT_EQ(hashOf(roomy.out), hashOf(rec.out));
  Result cramped = run(replay, "TMPDIR=" + full.path().string());
  EXPECT_EQ(cramped.status, 1) << cramped.err;
  EXPECT_NE(cramped.err.find("replay's save"), std::string::npos) << cramped.err;
  EXPECT_NE(cramped.err.find("No space left"), std::string::npos) << cramped.err;
  EXPECT_EQ(hashOf(cramped.out), "") << cramped.out;
}

// An Android run played by the bot, captured while the run's banner is up (a normal run before
// its first kill: the score waits for the banner to go). The stand-in banner service has no
// advert, so where the banner would be the world runs on unbroken: nothing changes colour
// across the strip's outline.
TEST_F(ProgramTest, AnAndroidRunsCaptureShowsNoBoxWhereTheBannerWouldBe) {
  constexpr const char* kSave =
      R"({"firstStartUp": "false", "stageSelected": "stage1", "showTutorial": "false"})";
  const std::string common = "--variant android --bot 7 --seed 7 ";
  for (const char* save : {"watched", "captured"}) {
    fs::create_directories(dir_ / save);
    std::ofstream(dir_ / save / "DusklopeApp.json") << kSave;
  }
  // The first frame, some way into a run, at which the run still waits for its first kill.
  Result watched = run("--headless " + common + "--frames 3000 --save-dir " +
                       (dir_ / "watched").string() + " --watch gameOver,score.visible");
  ASSERT_EQ(watched.status, 0) << watched.err;
  int frame = -1;
  std::istringstream lines(watched.out);
  for (std::string line; frame < 0 && std::getline(lines, line);) {
    int f = -1;
    if (line.find(R"("gameOver":false,"score.visible":false})") != std::string::npos &&
        std::sscanf(line.c_str(), R"({"frame":%d)", &f) == 1 && f >= 150)
      frame = f;
  }
  ASSERT_GE(frame, 0) << "no run waiting for its first kill: " << watched.out.substr(0, 2000);
  const fs::path shot = dir_ / "shot.png";
  Result captured = run("--screenshot " + shot.string() + " --after-frames " +
                        std::to_string(frame + 1) + " " + common + "--save-dir " +
                        (dir_ / "captured").string());
  ASSERT_EQ(captured.status, 0) << captured.err;
  const dusk::testing::Picture pic(shot);
  ASSERT_TRUE(pic.ok());
  ASSERT_EQ(pic.width(), 800);
  // Steps across the outline of the 320 x 50 strip at the top centre: its two sides and its
  // lower edge, a few pixels either side of each.
  const auto step = [&](int x0, int y0, int x1, int y1) {
    const dusk::Color a = pic.at(x0, y0), b = pic.at(x1, y1);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  std::vector<int> steps;
  for (int y = 2; y < 48; y += 2) {
    steps.push_back(step(236, y, 244, y));
    steps.push_back(step(556, y, 564, y));
  }
  for (int x = 250; x <= 550; x += 10) steps.push_back(step(x, 46, x, 54));
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  EXPECT_LT(steps[steps.size() / 2], 20) << "a box stands where the banner would be";
}

// With the dragon form owned on stage 3 the bot takes the form over gaps and lands it again,
// by the keys on the desktop and by tilt on a phone; a recording of it replays to its state.
TEST_F(ProgramTest, TheBotFliesAndLandsAndItsFlightReplays) {
  for (const std::string variant : {"desktop", "android"}) {
    const fs::path save = dir_ / ("save-" + variant);
    fs::create_directories(save);
    std::ofstream(save / "DusklopeApp.json")
        << R"({"stageSelected":"stage3","showTutorial":"false","firstStartUp":"false",)"
        << R"("powerUp1":"bought","powerUp2":"bought"})";
    const fs::path rec = dir_ / ("rec-" + variant + ".txt");
    Result r = run("--headless --variant " + variant + " --bot 7 --frames 1500 --save-dir " +
                   save.string() + " --record " + rec.string() +
                   " --watch deathIsFlying,deathIsGrounded,deathTouchesGroundAfterFlightCancel");
    ASSERT_EQ(r.status, 0) << r.err;
    bool flew = false, landedAfter = false;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("\"deathIsFlying\":true") != std::string::npos) flew = true;
      if (flew &&
          line.find("\"deathIsGrounded\":true,\"deathTouchesGroundAfterFlightCancel\":true") !=
              std::string::npos)
        landedAfter = true;
    }
    EXPECT_TRUE(flew) << variant;
    EXPECT_TRUE(landedAfter) << variant;
    Result replay = run("--headless --replay " + rec.string());
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(hashOf(replay.out), hashOf(r.out)) << variant;
  }
}

// On stage 3 the bot flies into a cave, through its mouths and out again, the status running
// its whole course in one run: in the long runs of at least one of a few seeds.
TEST_F(ProgramTest, TheBotCrossesACave) {
  bool crossed = false;
  for (const char* seed : {"7", "42", "1"}) {
    const fs::path save = dir_ / ("save-cave-" + std::string(seed));
    fs::create_directories(save);
    std::ofstream(save / "DusklopeApp.json")
        << R"({"stageSelected":"stage3","showTutorial":"false","firstStartUp":"false",)"
        << R"("powerUp1":"bought","powerUp2":"bought"})";
    Result r = run("--headless --bot " + std::string(seed) + " --frames 20000 --save-dir " +
                   save.string() + " --watch caveIsComingStatus,gameOver");
    ASSERT_EQ(r.status, 0) << r.err;
    // Collects each status the first time it is seen, in order of appearance. A status that lasts
    // over many lines is added once.
    std::string course;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line) && !crossed;) {
      // Clearing comes before the statuses of the same line are read, so a crossing pieced
      // together from two games does not count.
      if (line.find("\"gameOver\":true") != std::string::npos) course.clear();
      for (const char* status : {"firstCaveIsComing", "pastFirstCaveEntrance", "lastCaveIsGone"})
        if (line.find(status) != std::string::npos && course.find(status) == std::string::npos)
          course += std::string(status) + " ";
      // The exact comparison checks the order too: a run that shows lastCaveIsGone before
      // pastFirstCaveEntrance does not match. The trailing space is there because each status is
      // added with one.
      crossed = course == "firstCaveIsComing pastFirstCaveEntrance lastCaveIsGone ";
    }
    // One crossing is enough, and each further seed would cost another run of up to 20000 frames.
    if (crossed) break;
  }
  EXPECT_TRUE(crossed);
}

TEST_F(ProgramTest, BadInputIsOneLineWithStatusTwoAndWritesNoSave) {
  const fs::path save = dir_ / "untouched";
  struct Case {
    std::string args;
    std::string says;
  };
  // The calls to file() run while the table is filled, so the bad script and the old recording
  // exist before the first case starts.
  const Case cases[] = {
      {"--variant pc", "unknown variant 'pc'"},
      {"--bogus", "unknown option '--bogus'"},
      {"--headless --input " + file("bad.txt", "at 1 key-down 32\nat 2 hop\n").string(),
       "bad.txt: line 2:"},
      {"--headless --watch noSuchField", "unknown watch item 'noSuchField'"},
      {"--headless --watch deathHorse.colour", "unknown watch item 'deathHorse.colour'"},
      {"--headless --watch nowhere.x", "unknown watch item 'nowhere.x'"},
      {"--headless --watch enemy15.x", "unknown watch item 'enemy15.x'"},
      {"--headless --replay " + file("old.txt", "dusklope-replay 9\nat 1 key-down 32\n").string(),
       "format version 9"},
      {"--headless --replay " + (dir_ / "missing.txt").string(), "cannot read"},
      {"--headless --input " + dir_.string(), "is a folder"},
      {"--headless --input /dev/zero", "is a device"},
      {"--headless --replay /dev/zero", "is a device"},
  };
  for (const Case& c : cases) {
    Result r = run(c.args + " --save-dir " + save.string());
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << " -> " << r.err;
    // Exactly one newline means one line of error, with no usage text or second message after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The cases share this folder, so a save written by one of them would fail the later ones as
    // well.
    EXPECT_FALSE(fs::exists(save / "DusklopeApp.json")) << c.args;
  }
}

}  // namespace

namespace {

TEST_F(ProgramTest, ASecondProgramOnTheSameSaveSaysSoAndWritesNothing) {
  const fs::path save = dir_ / "shared";
  dusk::Messages quiet;
  // This store lives to the end of the test, so it is still open while the child process runs on
  // the same folder.
  dusk::KeyValueStore running(save, "DusklopeApp", quiet);  // the first program, still playing
  running.set("topScore", 900.0);
  // The flush puts the score on disk before the copy in `before` is taken; the later comparison
  // needs a real file to start from.
  ASSERT_TRUE(running.flush());
  const std::string before = slurp(save / "DusklopeApp.json");
  Result r = run("--headless --developer --frames 60 --save-dir " + save.string());
  // A save in use is no reason to stop: the second program still runs its 60 frames and ends with
  // 0.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Another copy of the game is using"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(slurp(save / "DusklopeApp.json"), before);
  EXPECT_FALSE(fs::exists(save / "DusklopeApp.bak.json"));
}

}  // namespace

namespace {

// A journey is a new player's: a folder with a save in it is refused, and left as it was.
TEST_F(ProgramTest, AJourneyStartsOnlyFromAFreshSave) {
  const fs::path save = dir_ / "played";
  fs::create_directories(save);
  std::ofstream(save / "DusklopeApp.json") << R"({"powerUp1":"bought"})";
  const std::string before = slurp(save / "DusklopeApp.json");
  Result r = run("--headless --journey --bot 7 --save-dir " + save.string());
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("starts from a fresh save"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(slurp(save / "DusklopeApp.json"), before);
}

}  // namespace

namespace {

// What cannot be written is an error with its one line, never a success.
TEST_F(ProgramTest, ARecordingOrAPictureToAFullDiskFails) {
  for (const std::string args : {"--headless --developer --frames 40 --bot 3 --record /dev/full",
                                 "--developer --screenshot /dev/full --after-frames 2",
                                 "--headless --developer --frames 40 --audio-out /dev/full"}) {
    Result r = run(args + " --save-dir " + (dir_ / "save").string());
    EXPECT_EQ(r.status, 1) << args << ": " << r.err;
    EXPECT_NE(r.err.find("/dev/full"), std::string::npos) << args << ": " << r.err;
    EXPECT_EQ(r.err.find("Saved"), std::string::npos) << r.err;
  }
}

}  // namespace

namespace {

// A bad argument is echoed with its control characters escaped: nothing of it moves the cursor,
// clears the screen or starts a second line, whether it steers a terminal with 7-bit controls
// (ESC [) or 8-bit ones (the lone byte 0x9b).
TEST_F(ProgramTest, BadArgumentsAreEchoedWithControlCharactersEscaped) {
  const std::string nasty = "\"$(printf 'a\\nb\\033[2J\\tc\\2332J')\"";
  const fs::path script = dir_ / "click.txt";
  std::ofstream(script) << "at 2 click a\x1b[2Jc\x9b"
                           "2J\n";
  for (const std::string& args : {"--variant " + nasty, "--" + nasty, "--headless --input " + nasty,
                                  "--headless --watch " + nasty, "--headless --replay " + nasty}) {
    Result r = run(args + " --save-dir " + (dir_ / "save").string());
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x9b'), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("a\\nb\\x1b[2J\\tc\\x9b2J"), std::string::npos) << args << " -> " << r.err;
  }
  // A click's target is only known to be missing once the game runs; it is told the same way.
  Result r = run("--headless --developer --frames 4 --input " + script.string() + " --save-dir " +
                 (dir_ / "save").string());
  EXPECT_EQ(r.err.find('\x9b'), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\\x9b2J"), std::string::npos) << r.err;
}

}  // namespace
