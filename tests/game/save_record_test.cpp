/*
 * Runs the game against save records with different contents and checks what it reads at start-up
 * and what it leaves on disk. A test usually seeds values, brings the game up with toShell, then
 * compares the store, the game's fields and the message history. Seeding has to come first because
 * the record is taken in while the game starts. Much turns on firstStartUp: the text "false" keeps
 * stage, shards and tutorial, while a boolean, a misspelt key or no key at all sets them back.
 * Loops that start several games also end each one and empty the folder between passes.
 */
#include "game_fixture.h"

namespace dusk::testing {
namespace {

using SaveRecord = GameFixture;

// A null from asText makes this false, so a missing key or a boolean false does not match the text
// "false". The tests rely on that to tell the two forms apart.
bool textIs(const StoreValue& v, const std::string& s) {
  const std::string* t = asText(v);
  return t && *t == s;
}

// The flags are stored as the words "true" and "false", whereas the shard count is a real number.
TEST_F(SaveRecord, FirstStartInitialisesAndWritesToDisk) {
  toShell(desktopDev());
  EXPECT_TRUE(textIs(save().get("stageSelected"), "stage1"));
  EXPECT_TRUE(textIs(save().get("firstStartUp"), "false"));
  EXPECT_TRUE(textIs(save().get("showTutorial"), "true"));
  // Fatal on failure, because the next line dereferences the pointer.
  ASSERT_NE(asNumber(save().get("deathUpgradePoints")), nullptr);
  EXPECT_EQ(*asNumber(save().get("deathUpgradePoints")), 0);
  // What the disk holds, read by a second store.
  Messages quiet;
  KeyValueStore reread(folder_, "DusklopeApp", quiet);
  EXPECT_TRUE(textIs(reread.get("firstStartUp"), "false"));
}

// The boolean does not count as the text "false", so the first-start values overwrite stage2, 700
// and the tutorial flag. Keys outside those three, here powerUp1 and topScore, come through
// unchanged.
TEST_F(SaveRecord, ARealBooleanFalseRerunsTheFirstStartButKeepsProgress) {
  seedSave({{"firstStartUp", false},
            {"stageSelected", std::string("stage2")},
            {"deathUpgradePoints", 700.0},
            {"showTutorial", std::string("false")},
            {"powerUp1", std::string("bought")},
            {"topScore", 4200.0}});
  toShell(desktopDev());
  EXPECT_TRUE(textIs(save().get("stageSelected"), "stage1"));
  EXPECT_EQ(*asNumber(save().get("deathUpgradePoints")), 0);
  EXPECT_TRUE(textIs(save().get("showTutorial"), "true"));
  EXPECT_TRUE(textIs(save().get("powerUp1"), "bought"));
  EXPECT_EQ(game->topScore, 4200u);
}

// The first-start rule replaces stage, shards and tutorial; a record that held other values
// there is kept aside first, byte for byte, and the player is told where.
TEST_F(SaveRecord, AFirstStartOverProgressKeepsTheRecordAsItWas) {
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, StoreValue>> values;
    bool kept;
  };
  // A copy is expected only where a replaced key held something else. The key "firstStartup"
  // differs in one letter's case and so counts as missing, which costs stage3. In the last case
  // muteSound is not replaced and the shards are already 0, so there is nothing to set aside.
  const Case cases[] = {
      {"boolean", {{"firstStartUp", false}, {"deathUpgradePoints", 700.0}}, true},
      {"damagedKey",
       {{"firstStartup", std::string("false")}, {"stageSelected", std::string("stage3")}},
       true},
      {"missingKey", {{"showTutorial", std::string("false")}, {"topScore", 5.0}}, true},
      {"nothingToLose", {{"muteSound", true}, {"deathUpgradePoints", 0.0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A copy left by an earlier case would make the last one fail, and the expected name ends in 1
    // each time, so every case begins with an empty folder.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    {
      // The inner scope closes this store before the game opens the same file.
      Messages quiet;
      KeyValueStore store(folder_, "DusklopeApp", quiet);
      for (const auto& [key, value] : c.values) store.set(key, value);
      ASSERT_TRUE(store.flush());
    }
    // Read before the game starts, since the first start rewrites this file and the kept copy is
    // compared with these bytes.
    std::ifstream in(savePath(), std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    toShell(desktopDev());
    EXPECT_TRUE(textIs(save().get("firstStartUp"), "false"));  // the rule stands
    const std::filesystem::path kept = folder_ / "DusklopeApp.before-first-start-1.json";
    EXPECT_EQ(std::filesystem::exists(kept), c.kept);
    // The history must name the full path of the copy when there is one, and must not mention it
    // otherwise.
    bool told = false;
    for (const std::string& line : runtime->messages().history())
      told = told || line.find(kept.string()) != std::string::npos;
    EXPECT_EQ(told, c.kept);
    if (c.kept) {
      std::ifstream k(kept, std::ios::binary);
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(k)), std::istreambuf_iterator<char>()),
                before);
    }
    // Ends this game before the next case wipes the folder and starts another on it.
    game.reset();
    backend.reset();
    runtime.reset();
  }
}

// Counterpart of the boolean case: with the text form, stage2 and the 700 shards stay.
TEST_F(SaveRecord, TheTextFalseKeepsTheRecord) {
  seedSave({{"firstStartUp", std::string("false")},
            {"stageSelected", std::string("stage2")},
            {"deathUpgradePoints", 700.0}});
  toShell(desktopDev());
  EXPECT_TRUE(textIs(save().get("stageSelected"), "stage2"));
  EXPECT_EQ(*asNumber(save().get("deathUpgradePoints")), 700);
}

// A medal's stored number is the frame it shows, 1 for unwon and 2 for won. The absent achieve2
// stays on frame 1.
TEST_F(SaveRecord, ProfileLoadsTopScoreAndMedalFrames) {
  seedSave({{"firstStartUp", std::string("false")},
            {"topScore", 1234.0},
            {"achieve1", 1.0},
            {"achieve3", 2.0},
            {"achieve9", 2.0}});
  toShell(desktopDev());
  EXPECT_EQ(game->topScore, 1234u);
  EXPECT_EQ(game->achieve1->currentFrame(), 1);
  EXPECT_EQ(game->achieve3->currentFrame(), 2);
  EXPECT_EQ(game->achieve9->currentFrame(), 2);
  EXPECT_EQ(game->achieve2->currentFrame(), 1);
}

// achieve1 acts as the gate for all medals: without it the stored 2 for achieve3 is not applied.
TEST_F(SaveRecord, MedalsStayUnwonWithoutTheFirstMedalKey) {
  seedSave({{"firstStartUp", std::string("false")}, {"achieve3", 2.0}});
  toShell(desktopDev());
  EXPECT_EQ(game->achieve3->currentFrame(), 1);
}

// A best score or a medal the game cannot have written is held to its range, and the player
// is told once what it counts as; one in range says nothing.
TEST_F(SaveRecord, TopScoreAndMedalsOutOfRangeAreHeldToItAndTold) {
  struct Case {
    const char* key;
    double stored;
    uint32_t loaded;  // the score, or the medal's frame
    const char* says;
  };
  // Scores are cut to whole numbers and held between 0 and 4294967295, the largest uint32_t;
  // medals are held to 1 or 2. So 12.9 loads as 12, and 1.5 loads as frame 1. A null text marks a
  // value in range, for which no message may appear.
  const Case cases[] = {
      {"topScore", -50, 0, "\"topScore\" holds -50, which counts as 0"},
      {"topScore", 12.9, 12, "\"topScore\" holds 12.9, which counts as 12"},
      {"topScore", 1e15, 4294967295u, "\"topScore\" holds 1e+15, which counts as 4294967295"},
      {"topScore", 1234, 1234, nullptr},
      {"achieve3", 7, 2, "\"achieve3\" holds 7, which counts as 2"},
      {"achieve3", 0, 1, "\"achieve3\" holds 0, which counts as 1"},
      {"achieve1", 1.5, 1, "\"achieve1\" holds 1.5, which counts as 1"},
      {"achieve3", 2, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // achieve1 is always present, or the medal cases would not be read at all. When the case
    // itself is about achieve1 the key is listed twice, and the expected message needs the later
    // value, 1.5, to win.
    seedSave({{"firstStartUp", std::string("false")}, {"achieve1", 1.0}, {c.key, c.stored}});
    toShell(desktopDev());
    if (std::string(c.key) == "topScore") {
      EXPECT_EQ(game->topScore, c.loaded);
    } else {
      Clip* medal = std::string(c.key) == "achieve1" ? game->achieve1 : game->achieve3;
      EXPECT_EQ(medal->currentFrame(), int(c.loaded));
    }
    int told = 0;
    // Counts matching lines instead of noting one, so a repeated message fails too.
    for (const std::string& line : runtime->messages().history())
      told += line.find("out of their range") != std::string::npos;
    EXPECT_EQ(told, c.says ? 1 : 0) << ::testing::PrintToString(runtime->messages().history());
    if (c.says) {
      bool found = false;
      for (const std::string& line : runtime->messages().history())
        found = found || line.find(c.says) != std::string::npos;
      EXPECT_TRUE(found) << ::testing::PrintToString(runtime->messages().history());
    }
    game.reset();
    backend.reset();
    runtime.reset();  // the program ends, and with it its hold on the save
  }
}

// There is no firstStartUp here, so the first start runs as well and must leave both mute keys
// alone. Frame 2 of each toggle is the muted state.
TEST_F(SaveRecord, StartsMutedFromARealBoolean) {
  seedSave({{"muteSound", true}, {"muteMusic", true}});
  toShell(desktopDev());
  EXPECT_EQ(game->lastSoundSet, 2u);
  EXPECT_EQ(game->soundEffectsToggle->currentFrame(), 2);
  EXPECT_EQ(game->vol_wind, 0);
  EXPECT_EQ(game->lastMusicSet, 2u);
  EXPECT_EQ(game->musicToggle->currentFrame(), 2);
  EXPECT_EQ(game->vol_themeVolume, 0);
  EXPECT_EQ(game->menuMusicVolume, 0);
  ASSERT_NE(asBool(save().get("muteSound")), nullptr);
  EXPECT_TRUE(*asBool(save().get("muteSound")));
}

TEST_F(SaveRecord, TheTextTrueDoesNotMute) {
  seedSave({{"muteSound", std::string("true")}, {"muteMusic", std::string("true")}});
  toShell(desktopDev());
  EXPECT_EQ(game->lastSoundSet, 1u);
  EXPECT_EQ(game->lastMusicSet, 1u);
  EXPECT_EQ(game->soundEffectsToggle->currentFrame(), 1);
  EXPECT_GT(game->vol_wind, 0);
  EXPECT_TRUE(textIs(save().get("muteSound"), "true"));  // left as it was
}

// Uses start instead of toShell to catch the wind during the intro, where its volume must already
// be 0 at the moment it begins.
TEST_F(SaveRecord, MutedWindStartsSilentInTheIntro) {
  seedSave({{"muteSound", true}});
  start({BuildConfig::Variant::Android, false});
  ASSERT_TRUE(stepUntil([&] { return game->windIsPlaying; }));
  EXPECT_EQ(game->vol_wind, 0);
}

// Each value of the wrong type falls back to its default: score 0, medal frame 1, sound on. The
// stored text "9999" is left in place rather than overwritten by the default.
TEST_F(SaveRecord, WrongTypesAreIgnoredToldAndKept) {
  seedSave({{"firstStartUp", std::string("false")},
            {"topScore", std::string("9999")},
            {"achieve1", true},
            {"deathUpgradePoints", std::string("700")},
            {"muteSound", 1.0}});
  toShell(desktopDev());
  EXPECT_EQ(game->topScore, 0u);
  EXPECT_EQ(game->achieve1->currentFrame(), 1);
  EXPECT_EQ(game->lastSoundSet, 1u);
  EXPECT_TRUE(textIs(save().get("topScore"), "9999"));
  // Each is told, the shards too (a run's end writes a number over them).
  for (const char* says : {"\"topScore\"", "\"achieve1\"", "\"muteSound\"", "shard balance"}) {
    bool told = false;
    for (const std::string& line : runtime->messages().history())
      told = told || line.find(says) != std::string::npos;
    EXPECT_TRUE(told) << says;
  }
}

TEST_F(SaveRecord, UnreadableFilesStartFreshAndAreKept) {
  // One input is JSON cut off inside a string, the other is not JSON. The letter g ends the \x02
  // escape; a hex digit there would be absorbed into it.
  for (const std::string& bytes :
       {std::string("{\"firstStartUp\": \"fal"), std::string("\x01\x02garbage\xff")}) {
    SCOPED_TRACE(bytes);
    writeRawSave(bytes);
    toShell(desktopDev());
    EXPECT_TRUE(textIs(save().get("firstStartUp"), "false"));
    EXPECT_EQ(game->topScore, 0u);
    EXPECT_FALSE(runtime->messages().history().empty());
    // Counts the regular files in the folder: the fresh save plus at least one holding the
    // unreadable bytes.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      files += entry.is_regular_file();
    EXPECT_GE(files, 2) << "the unreadable file must be kept beside the new one";
    game.reset();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
}

}  // namespace
}  // namespace dusk::testing
