// The gallery tool, run as a program the way a developer runs it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend_test_util.h"

// POSIX leaves this declaration to the program; it hands the child the test's own environment.
extern char** environ;

namespace dusk {
namespace {

using testing::Picture;
using testing::TempDir;

// A status of -1 means the program did not start or did not exit by itself, which no exit code can
// be mistaken for.
struct Outcome {
  int status = -1;
  std::string errors;  // what it wrote on stderr
};

// Runs the program with these arguments directly (no shell in between).
Outcome run(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& errFile) {
  std::vector<char*> argv;
  // argv needs writable char pointers, so the strings are copied into locals that outlive the
  // spawn and are not changed once their pointers are taken.
  std::string prog = program.string();
  argv.push_back(prog.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  Outcome out;
  // posix_spawn returns an error number, 0 for success. Waiting for the child before reading the
  // file makes the captured errors complete.
  if (posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int st = 0;
    waitpid(pid, &st, 0);
    out.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errFile);
  std::stringstream ss;
  ss << in.rdbuf();
  out.errors = ss.str();
  return out;
}

class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a build without the tool doesn't fail
    // here.
    if (!std::filesystem::exists(gallery_)) GTEST_SKIP() << "gallery not built";
  }
  Outcome gallery(std::vector<std::string> args) {
    // Calls share one error file; it is truncated at each spawn, so an outcome holds only its own
    // run's messages.
    return run(gallery_, args, dir_.path() / "err.txt");
  }

  std::filesystem::path gallery_ = std::filesystem::path(DUSK_BINARY).parent_path() / "gallery";
  TempDir dir_{"gallery"};
};

TEST_F(GalleryTest, BadOptionsNameTheOptionOnOneLineWithStatus2) {
  const std::string out = (dir_.path() / "x.png").string();
  // The cases cover a cell size without a height, zero columns, a backward range, an unknown
  // symbol, an unknown option and a missing output. The message and the usage text must share one
  // line.
  const struct {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"--cell", "12", "--out", out}, "--cell"},
      {{"--columns", "0", "--out", out}, "--columns"},
      {{"--symbol", "testCard", "--frames", "5-2", "--out", out}, "--frames"},
      {{"--symbol", "noSuchSymbol", "--out", out}, "--symbol"},
      {{"--wobble"}, "--wobble"},
      {{"--symbol", "testCard"}, "--out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const Outcome o = gallery(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.errors.find(c.named), std::string::npos) << o.errors;
    EXPECT_NE(o.errors.find("usage:"), std::string::npos);
    EXPECT_EQ(std::count(o.errors.begin(), o.errors.end(), '\n'), 1) << o.errors;
    // The path is shared by the cases, so a picture left by any of them fails the check.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST_F(GalleryTest, FramesOfOneSymbolMakeASheetOfCells) {
  const auto out = dir_.path() / "sheet.png";
  const Outcome o = gallery({"--symbol", "testCard", "--frames", "1-5", "--cell", "160x120",
                             "--columns", "2", "--out", out.string()});
  ASSERT_EQ(o.status, 0) << o.errors;
  const Picture pic(out);
  ASSERT_TRUE(pic.ok());
  // Two columns of 160 make 320, and five cells need three rows of 120, 360 high.
  EXPECT_EQ(pic.width(), 2 * 160);
  EXPECT_EQ(pic.height(), 3 * 120);  // five cells in rows of two
  // The sixth cell is empty: only the grey checks show there.
  const Color empty = pic.at(160 + 80, 240 + 40);
  EXPECT_EQ(empty.r, empty.g);
  EXPECT_EQ(empty.g, empty.b);
  // Grey alone would also be true of black, so the level shows that the checks were really
  // painted.
  EXPECT_GT(empty.r, 0x60);
  // A filled cell shows the picture over them, and lettering in its label strip.
  EXPECT_GT(pic.litPixels(0, 120 - 34, 160, 120, 120), 20);
}

}  // namespace
}  // namespace dusk
