/*
 * Exercises the settings store against real files in temporary folders. A test usually writes a
 * settings.json, builds a SettingsFile over it, then checks the parsed settings, the lines
 * collected in Messages and what is on disk afterwards. Loading happens in the constructor, so the
 * file must be in place before the object is built. saveWindow then writes back, and several tests
 * read the raw text again to see what survived. The last two tests cover how stored settings merge
 * into command line options, and which folder the environment selects.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/temp_folder.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as text. A missing file and an empty one both come back as an empty string,
// so a test that cares about the difference has to check existence or the messages as well.
std::string contents(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is flushed before
// a SettingsFile opens the same path. An existing file is replaced.
void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p) << text;
}

TEST(Settings, AFreshFolderGivesTheDefaultsAndTheWindowRoundTrips) {
  TempFolder dir("settings");
  // The test creates neither of these two levels itself, so the save below has to succeed without
  // finding them there.
  const fs::path folder = dir.path() / "config" / "dusklope";
  Messages messages;
  {
    SettingsFile file(folder, messages);
    EXPECT_EQ(file.settings().window, WindowPlace{});
    EXPECT_FALSE(file.settings().letterbox);
    EXPECT_TRUE(file.settings().smoothMotion);
    EXPECT_FALSE(fs::exists(file.path()));  // nothing is written until something changes
    EXPECT_TRUE(file.saveWindow(WindowPlace{1600, 960, 40, 30, true}));
  }
  // The first SettingsFile went out of scope with the block above, so what this one reports can
  // only have come from disk.
  SettingsFile again(folder, messages);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(again.settings().window, (WindowPlace{1600, 960, 40, 30, true}));
  EXPECT_TRUE(messages.history().empty());
  EXPECT_FALSE(fs::exists(folder / "settings.tmp.json"));
}

TEST(Settings, WhatTheFileHoldsIsReadAndKeptWhenTheWindowIsWritten) {
  TempFolder dir("settings");
  writeFile(dir.path() / "settings.json",
            R"({"letterbox": true, "smoothMotion": false, "variant": "ios",
                "keys": {"jump": "Up", "flyUp": "Nonsense Key"}, "futureThing": [1, 2]})");
  Messages messages;
  SettingsFile file(dir.path(), messages);
  const Settings& s = file.settings();
  EXPECT_TRUE(s.letterbox);
  EXPECT_FALSE(s.smoothMotion);
  EXPECT_EQ(s.variant, VariantChoice::Ios);
  EXPECT_EQ(s.keys.at("jump"), "Up");
  EXPECT_EQ(s.keys.at("flyUp"), "Nonsense Key");  // told by the keyboard, kept as written
  // Only the window changes here, and it has no position. ASSERT stops the test on a failed save,
  // since the text read next would then be the old file.
  ASSERT_TRUE(file.saveWindow(WindowPlace{800, 600, std::nullopt, std::nullopt, false}));
  const std::string text = contents(dir.path() / "settings.json");
  // An entry the program does not know, a key name it cannot use and an untouched setting must all
  // outlive the save. The quoted patterns also rely on the writer putting one space after each
  // colon.
  for (const char* kept : {"futureThing", "Nonsense Key", "\"letterbox\": true", "\"width\": 800"})
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in " << text;
  EXPECT_TRUE(messages.history().empty());
}

// The addresses the game's buttons open and the portal's domains; one that is not an address
// or a host name is named, and only that link is left empty.
TEST(Settings, TheServicesAddressesAreReadAndABadOneIsNamed) {
  TempFolder dir("settings");
  // The raw string needs the j delimiter because the script address ends in a bracket followed by
  // a quote, which would close a plain raw string early.
  writeFile(dir.path() / "settings.json",
            R"j({"services": {"iosStorePage": "https://apps.example/dusklope",
                             "androidStorePage": "javascript:alert(1)",
                             "makerSite": "https://maker.example",
                             "portalDomains": ["games.example", "www.games.example"]}})j");
  Messages messages;
  SettingsFile file(dir.path(), messages);
  const GameSettings& g = file.settings().services;
  EXPECT_EQ(g.iosStorePage, "https://apps.example/dusklope");
  EXPECT_EQ(g.androidStorePage, "");
  EXPECT_EQ(g.makerSite, "https://maker.example");
  EXPECT_EQ(g.portalDomains, (std::array<std::string, 2>{"games.example", "www.games.example"}));
  ASSERT_EQ(messages.history().size(), 1u);
  EXPECT_NE(messages.history()[0].find("services.androidStorePage"), std::string::npos);
  // No command line is involved, so this shows that the services reach the options through
  // applySettings alone.
  Options o;
  applySettings(file.settings(), o);
  EXPECT_EQ(o.services.makerSite, "https://maker.example");

  // One name too many, a name with a space, a bare string instead of a list, and a number in the
  // list. Each drops the whole entry: three good names are not cut down to the first two.
  for (const char* domains : {R"(["a.example", "b.example", "c.example"])", R"(["a b"])",
                              R"("games.example")", R"([7])"}) {
    writeFile(dir.path() / "settings.json",
              std::string(R"({"services": {"portalDomains": )") + domains + "}}");
    // A fresh Messages for each case keeps the count of one line from adding up across the loop.
    Messages told;
    SettingsFile bad(dir.path(), told);
    EXPECT_EQ(bad.settings().services.portalDomains, (std::array<std::string, 2>{})) << domains;
    ASSERT_EQ(told.history().size(), 1u) << domains;
    EXPECT_NE(told.history()[0].find("services.portalDomains"), std::string::npos);
  }
}

TEST(Settings, ACorruptFileIsSetAsideWithOneLineAndTheDefaultsUsed) {
  // Text cut off in the middle of a value, valid JSON whose top level is not an object, and an
  // empty file all count as corrupt.
  for (const char* bad : {"{\"letterbox\": tru", "[1, 2, 3]", ""}) {
    TempFolder dir("settings");
    writeFile(dir.path() / "settings.json", bad);
    // Takes number 1, so the damaged file must move to number 2 and leave the older copy alone.
    writeFile(dir.path() / "settings.unreadable-1.json", "an older one");
    Messages messages;
    SettingsFile file(dir.path(), messages);
    EXPECT_FALSE(file.settings().letterbox);
    ASSERT_EQ(messages.history().size(), 1u) << bad;
    EXPECT_NE(messages.history()[0].find("settings.unreadable-2.json"), std::string::npos)
        << messages.history()[0];
    EXPECT_EQ(contents(dir.path() / "settings.unreadable-2.json"), bad);
    EXPECT_EQ(contents(dir.path() / "settings.unreadable-1.json"), "an older one");
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json"));
  }
}

// A file nested far deeper than any settings is refused as a damaged one is: set aside whole,
// with one line, and never written back (written back, its indent grew with the square of the
// depth, and at a depth of a million the writer ran out of stack). A newer version's entries a
// few levels deep are kept.
TEST(Settings, AFileNestedFarTooDeepIsSetAsideAndNeverWrittenBack) {
  // The enclosing object adds a level of its own, so a depth of 17 makes 18 levels in all.
  const auto nested = [](size_t depth) {
    return R"({"letterbox": true, "future": )" + std::string(depth, '[') + std::string(depth, ']') +
           "}";
  };
  for (const size_t depth : {size_t(17), size_t(3000), size_t(1000000)}) {
    SCOPED_TRACE(depth);
    TempFolder dir("settings");
    const std::string text = nested(depth);
    writeFile(dir.path() / "settings.json", text);
    Messages messages;
    // The sink discards what it is given, yet history() still records the lines, which the checks
    // below depend on.
    messages.setSink([](const std::string&) {});
    SettingsFile file(dir.path(), messages);
    EXPECT_FALSE(file.settings().letterbox);
    ASSERT_EQ(messages.history().size(), 1u);
    EXPECT_NE(messages.history()[0].find("nested deeper than"), std::string::npos)
        << messages.history()[0];
    EXPECT_EQ(contents(dir.path() / "settings.unreadable-1.json"), text);
    // With the damaged file moved away its name is free again, so this save succeeds and starts a
    // small new file without the old entries.
    ASSERT_TRUE(file.saveWindow(WindowPlace{800, 600, 1, 2, false}));
    const std::string written = contents(dir.path() / "settings.json");
    EXPECT_LT(written.size(), 200u) << written;
    EXPECT_EQ(written.find("future"), std::string::npos);
  }
  TempFolder dir("settings");
  // Fifteen brackets plus the object make 16 levels, which is still accepted, and the unknown
  // entry is carried through the save.
  writeFile(dir.path() / "settings.json", nested(15));
  Messages messages;
  SettingsFile file(dir.path(), messages);
  EXPECT_TRUE(file.settings().letterbox);
  ASSERT_TRUE(file.saveWindow(WindowPlace{}));
  EXPECT_NE(contents(dir.path() / "settings.json").find("future"), std::string::npos);
  EXPECT_TRUE(messages.history().empty());
}

// A file that could not be read and could not be set aside either stays as it is: the window's
// place is not written over it.
TEST(Settings, AnUnreadFileLeftInItsPlaceIsNeverWrittenOver) {
  TempFolder dir("settings");
  writeFile(dir.path() / "settings.json", "{damaged");
  // Occupies the numbers 1 to 1000 so that no free name is found and the damaged file has to stay
  // where it is. A search that went past 1000 would need a longer loop here.
  for (int n = 1; n <= 1000; ++n)
    writeFile(dir.path() / ("settings.unreadable-" + std::to_string(n) + ".json"), "x");
  Messages messages;
  messages.setSink([](const std::string&) {});
  SettingsFile file(dir.path(), messages);
  EXPECT_FALSE(file.saveWindow(WindowPlace{}));
  EXPECT_EQ(contents(dir.path() / "settings.json"), "{damaged");
  ASSERT_EQ(messages.history().size(), 2u);
  EXPECT_NE(messages.history()[1].find("not to write over"), std::string::npos);
}

TEST(Settings, ValuesOfTheWrongKindAreNamedInOneLineAndGiveTheirDefaults) {
  TempFolder dir("settings");
  writeFile(dir.path() / "settings.json",
            R"({"window": {"width": 50, "height": 700, "fullscreen": "yes"}, "letterbox": 1,
                "variant": "windows", "keys": {"jump": 32, "shield": "C"}})");
  Messages messages;
  SettingsFile file(dir.path(), messages);
  const Settings& s = file.settings();
  // A width of 50 is a number but is still refused, giving 1200, while the height of 700 beside it
  // is kept: values are judged one by one, not per object.
  EXPECT_EQ(s.window.width, 1200);
  EXPECT_EQ(s.window.height, 700);
  EXPECT_FALSE(s.window.fullscreen);
  EXPECT_FALSE(s.letterbox);
  EXPECT_FALSE(s.variant);
  // A key bound to a number is left out of the map, unlike a string naming no real key, which is
  // kept as written.
  EXPECT_EQ(s.keys.count("jump"), 0u);
  EXPECT_EQ(s.keys.at("shield"), "C");
  ASSERT_EQ(messages.history().size(), 1u);
  for (const char* named :
       {"window.width", "window.fullscreen", "letterbox", "variant", "keys.jump"})
    EXPECT_NE(messages.history()[0].find(named), std::string::npos) << named;
}

TEST(Settings, TheCommandLineWinsOverTheSettings) {
  Settings s;
  s.window = WindowPlace{1000, 600, 5, 6, false};
  s.letterbox = true;
  s.smoothMotion = false;
  s.variant = VariantChoice::Android;
  Options fromSettings;
  applySettings(s, fromSettings);
  EXPECT_EQ(fromSettings.windowWidth, 1000);
  EXPECT_EQ(fromSettings.windowX, 5);
  EXPECT_TRUE(fromSettings.letterbox);
  EXPECT_FALSE(fromSettings.smoothMotion);
  EXPECT_EQ(fromSettings.variant, VariantChoice::Android);

  Options given = parseOptions({"--window", "640x400", "--variant", "desktop"}).options;
  applySettings(s, given);
  EXPECT_EQ(given.windowWidth, 640);
  // The command line gave a size but no position, and the stored x of 5 is not mixed in with it.
  EXPECT_FALSE(given.windowX);
  EXPECT_EQ(given.variant, VariantChoice::Desktop);
}

TEST(Settings, TheConfigFolderFollowsXdg) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied before the first setenv, which may invalidate the pointer from getenv. From then on the
  // pointer serves only to tell whether the variable was set.
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(defaultConfigFolder(), fs::path("/somewhere/config/dusklope"));
  setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored, as XDG asks
  EXPECT_NE(defaultConfigFolder(), fs::path("relative/config/dusklope"));
  // The environment is shared by the whole process, so it is put back for later tests. A variable
  // that was unset is removed rather than set to empty, and the EXPECT checks above do not return
  // early, so this runs even when they fail.
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace dusk
