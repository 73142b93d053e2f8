// The save record "DusklopeApp": typed reads, the first-start initialisation and the profile.

#include <cmath>

#include "game/core/game.h"
#include "platform/json_text.h"

namespace dusk {

namespace {

// Words for the player's messages. An absent value, or one of a kind not tested here, comes out as
// "nothing".
const char* typeName(const StoreValue& v) {
  if (asText(v)) return "a text";
  if (asBool(v)) return "a switch";
  if (asNumber(v)) return "a number";
  return "nothing";
}

}  // namespace

// Before secondFrame opens the store, each read gives an empty value, which the typed helpers
// below turn into false or no number.
StoreValue Game::saveValue(std::string_view key) const {
  return DuskSaveState ? DuskSaveState->get(key) : StoreValue{};
}

// The match is exact and typed: a stored switch that is true does not equal the text "true". The
// value is held in a local because asText returns a pointer into it.
bool Game::saveTextIs(std::string_view key, std::string_view text) const {
  const StoreValue v = saveValue(key);
  const std::string* s = asText(v);
  return s && *s == text;
}

// True only for a stored switch, so the text "true" reads as false here. Keys such as showTutorial
// are texts and need saveTextIs instead.
bool Game::saveIsTrue(std::string_view key) const {
  const StoreValue v = saveValue(key);
  const bool* b = asBool(v);
  return b && *b;
}

std::optional<double> Game::saveNumber(std::string_view key) const {
  const StoreValue v = saveValue(key);
  if (const double* d = asNumber(v)) return *d;
  return std::nullopt;
}

// Power 3 is looked up as "powerUp3"; any value but the text "bought" counts as not bought.
bool Game::powerBought(int power) const {
  return saveTextIs("powerUp" + std::to_string(power), "bought");
}

void Game::flushSave() {
  if (DuskSaveState) DuskSaveState->flush();  // the store reports a failed write itself
}

// Needs an open store, which its caller has checked. A value that is absent or already equal to
// what the first start writes loses nothing, so an empty record makes no copy. Shards of 120 ask
// for one, and so does the text "0", because it is not a number.
void Game::keepRecordBeforeFirstStart() {
  // Only the three values the first start writes can be lost by it.
  const StoreValue points = saveValue("deathUpgradePoints");
  const double* shards = asNumber(points);
  const bool loses =
      (!isAbsent(saveValue("stageSelected")) && !saveTextIs("stageSelected", "stage1")) ||
      (!isAbsent(points) && !(shards && *shards == 0)) ||
      (!isAbsent(saveValue("showTutorial")) && !saveTextIs("showTutorial", "true"));
  if (!loses) return;
  std::string where, error;
  const std::string head =
      "The save does not say that its first start was done, so the stage, the shards and the "
      "tutorial start afresh; ";
  // keepCopy is the condition, so it has run before either message reads where or error.
  runtime_.messages().tell(DuskSaveState->keepCopy("before-first-start", where, error)
                               ? head + "the record as it was is kept as " + where + "."
                               : head + "the record as it was could not be kept (" + error + ").");
}

// The flag reads backwards: the text "false" means the first start is done, and anything else, an
// absent value included, runs it again.
void Game::firstStartInitialisation() {
  if (!DuskSaveState) return;
  if (!saveTextIs("firstStartUp", "false")) {
    keepRecordBeforeFirstStart();
    DuskSaveState->set("stageSelected", std::string("stage1"));
    // Called after stageSelected is written, so that the stage is set up from the new choice and
    // not from the old record.
    setupStage();
    DuskSaveState->set("deathUpgradePoints", 0.0);
    DuskSaveState->set("firstStartUp", std::string("false"));
    DuskSaveState->set("showTutorial", std::string("true"));
    flushSave();
  } else {
    setupStage();
  }
}

void Game::loadGamerProfile() {
  // Values of the wrong type are read as absent and left in the record as they are; the
  // player is told once, so nothing is lost silently.
  auto numberOrNote = [this](std::string_view key) -> std::optional<double> {
    const StoreValue v = saveValue(key);
    if (const double* d = asNumber(v)) return *d;
    if (!isAbsent(v))
      runtime_.messages().tell("The save holds " + std::string(typeName(v)) + " under \"" +
                               std::string(key) + "\" where a number belongs; it is ignored.");
    return std::nullopt;
  };
  auto switchNote = [this](std::string_view key) {
    const StoreValue v = saveValue(key);
    if (!isAbsent(v) && !asBool(v))
      runtime_.messages().tell("The save holds " + std::string(typeName(v)) + " under \"" +
                               std::string(key) + "\" where a switch belongs; it is ignored.");
  };

  // A number the game cannot have written is held to its range, and the player told once what
  // it counts as; the record keeps it until the game writes that key again.
  std::string held;
  const auto holdTo = [&held](std::string_view key, double stored, double used) {
    if (stored == used) return;
    held += (held.empty() ? "\"" : ", \"") + std::string(key) + "\" holds " + jsonNumber(stored) +
            ", which counts as " + jsonNumber(used);
  };

  // An unsigned score: negative or unreadable numbers give 0, too large ones the top value.
  const std::optional<double> top = numberOrNote("topScore");
  topScore = top ? toU32(*top) : 0;
  if (top) holdTo("topScore", *top, topScore);

  const std::optional<double> first = numberOrNote("achieve1");
  if (first && *first >= 1) {
    const std::array<Clip*, 9> medals = medalClips();
    for (int i = 0; i < 9; ++i) {
      const std::string key = "achieve" + std::to_string(i + 1);
      const std::optional<double> frame = i == 0 ? first : numberOrNote(key);
      if (!frame || !std::isfinite(*frame)) continue;
      const double last = medals[i]->totalFrames();
      const double shown = std::clamp(std::trunc(*frame), 1.0, last);
      holdTo(key, *frame, shown);
      medals[i]->gotoAndStop(static_cast<int>(shown));
    }
  }
  if (!held.empty())
    runtime_.messages().tell("The save holds numbers out of their range: " + held + ".");

  checkSavedProgress();
  switchNote("muteSound");
  switchNote("muteMusic");
  if (saveIsTrue("muteSound")) toggleSounds();
  if (saveIsTrue("muteMusic")) toggleMusic();
  flushSave();
}

}  // namespace dusk
