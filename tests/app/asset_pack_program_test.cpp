// The program beside a missing or damaged asset pack: it makes the pictures and sounds itself,
// plays exactly the same game, and says so in one line.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/start_assets.h"
#include "app/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  std::string out, err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A headless run of `binary`, with its last line (the summary, which carries the state hash).
// Each run has a fresh save of its own: a run's kills earn shards, which the next would start with.
Outcome runHeadless(const fs::path& binary, const fs::path& dir, const std::string& save) {
  // Bounded: a start that hangs is a failure, not a test that never ends.
  const std::string cmd = "timeout 600 " + binary.string() +
                          " --headless --bot 7 --frames 3000 --save-dir " + (dir / save).string() +
                          " >" + (dir / "out").string() + " 2>" + (dir / "err").string() +
                          " </dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string out = slurp(dir / "out");
  if (const size_t last = out.rfind('{'); last != std::string::npos) out = out.substr(last);
  return {out, slurp(dir / "err")};
}

TEST(AssetPackProgram, AMissingOrDamagedPackCostsTimeNotTheGame) {
  dusk::TempFolder dir("pack-program");
  ASSERT_TRUE(dir.ok());
  const fs::path built = DUSK_BINARY;
  const Outcome normal = runHeadless(built, dir.path(), "save-normal");
  ASSERT_TRUE(fs::exists(built.parent_path() / dusk::kAssetPackName));
  EXPECT_EQ(normal.err, "");  // the build's own pack: nothing to say

  // A copy of the program with no pack beside it, then with a truncated one.
  const fs::path alone = dir.path() / "dusklope";
  fs::copy_file(built, alone);
  const fs::path pack = dir.path() / dusk::kAssetPackName;
  for (const std::string label : {"missing", "truncated", "a pipe", "a folder"}) {
    SCOPED_TRACE(label);
    fs::remove_all(pack);
    if (label == "truncated") {
      fs::copy_file(built.parent_path() / dusk::kAssetPackName, pack);
      fs::resize_file(pack, fs::file_size(pack) / 2);
    } else if (label == "a pipe") {
      ASSERT_EQ(::mkfifo(pack.c_str(), 0600), 0);
    } else if (label == "a folder") {
      fs::create_directory(pack);
    }
    std::string save = "save-" + label;
    std::replace(save.begin(), save.end(), ' ', '-');
    const Outcome o = runHeadless(alone, dir.path(), save);
    EXPECT_EQ(o.out, normal.out);
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_NE(o.err.find("asset pack"), std::string::npos) << o.err;
    if (label.starts_with("a ")) {
      EXPECT_NE(o.err.find("it is " + label), std::string::npos) << o.err;
    }
  }
}

}  // namespace
