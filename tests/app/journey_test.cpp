// A new player's whole journey on each variant, as `dev.sh journey` plays it: from a fresh
// save the bot buys every power, plays every stage and plays on, and nothing a player would see
// go wrong happens on the way (see src/app/journey.h for what is watched).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Journey : public ::testing::TestWithParam<const char*> {};

TEST_P(Journey, IsPlayedWholeWithNothingLeftOverHiddenOrLost) {
  dusk::TempFolder folder("journey");
  ASSERT_TRUE(folder.ok());
  const fs::path save = folder.path() / "save", out = folder.path() / "out.txt",
                 err = folder.path() / "err.txt";
  fs::create_directories(save);
  const std::string cmd = std::string(DUSK_BINARY) + " --headless --journey --bot 7 --variant " +
                          GetParam() + " --save-dir " + save.string() + " >" + out.string() +
                          " 2>" + err.string() + " </dev/null";
  const int raw = std::system(cmd.c_str());
  const std::string table = slurp(out), errors = slurp(err);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << table << errors;
  EXPECT_NE(table.find("journey: passed"), std::string::npos) << table;
  // Whatever the sanitizers report, with or without halting.
  for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"})
    EXPECT_EQ(errors.find(report), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(EachVariant, Journey, ::testing::Values("desktop", "android", "ios"));

}  // namespace
