// The map view of the map-and-powers window: the three stages as locations on a map, each
// locked until its power is owned, the tooltip of the chosen one with its play button and (on
// the first) the tutorial switch, and the stage setup every run reads.

#include <array>
#include <string_view>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

// One stage: its save value, the location that shows it, its name, the power that opens it
// (0: none) with the text of its locked play button, and the run values it sets.
struct StageRow {
  std::string_view value;
  std::string_view location;
  std::string_view name;
  int power;
  std::string_view requirement;
  double starterSpeed, topSpeed, acceleration;
  uint32_t enemiesPerPlatform;
};

constexpr std::array<StageRow, 3> kStages{{
    {"stage1", "mapLocation1", "outskirts", 0, "", 6.5, 14, 0.0006, 3},
    {"stage2", "mapLocation2", "mountain pass", 1,
     "unlock the shield barrier power to play at this stage", 6.5, 14, 0.0006, 3},
    {"stage3", "mapLocation3", "province of evila", 2,
     "unlock the dragonform power to play at this stage", 6.5, 7.5, 0.0006, 3},
}};

// Frames of a location and of the play button.
constexpr int kSelectable = 1, kStored = 2, kLocked = 3;
constexpr int kPlayable = 1, kPlayLocked = 2;

const StageRow* stageByValue(std::string_view value) {
  for (const StageRow& s : kStages)
    if (s.value == value) return &s;
  return nullptr;
}

// The location an event is about: the first "mapLocationN" from the target up to the map, so a
// press on a location's picture or its hover frame counts as a press on the location.
const StageRow* locationUnder(const PointerEvent& e, const DisplayObject* map) {
  for (const DisplayObject* o = e.target; o && o != map; o = o->parent())
    for (const StageRow& s : kStages)
      if (o->name == s.location) return &s;
  return nullptr;
}

}  // namespace

bool Game::stageUnlocked(int stage) const {
  if (stage < 1 || stage > static_cast<int>(kStages.size())) return false;
  const int power = kStages[static_cast<size_t>(stage - 1)].power;
  return power == 0 || powerBought(power);
}

void Game::setupStage() {
  if (!DuskSaveState) return;
  const StoreValue stored = saveValue("stageSelected");
  const std::string* value = asText(stored);
  const StageRow* s = value ? stageByValue(*value) : nullptr;
  if (!s) return;
  deathHorseStarterSpeed = s->starterSpeed;
  deathHorseTopSpeed = s->topSpeed;
  deathHoreAcceleration = s->acceleration;
  currentEnemiesPerPlatform = s->enemiesPerPlatform;
  currentEnemiesPerPlatformReset = s->enemiesPerPlatform;
  currentStage->text.assign(s->name.data(), s->name.size());
}

void Game::showMapMenu(PointerEvent&) {
  // 1, 2.
  if (mobileVersion && runtime_.adverts().isSupported()) runtime_.adverts().hide();
  moves::bringToTop(mapAndPowersMenu);
  // 3.
  for (Clip* c : {purchasePowerButton, playMapLocationButton, currencyViewer, powerUpTooltip,
                  mapTooltip, powersMenu})
    c->setVisible(false);
  // 4, 5. Locked wins over stored.
  for (size_t i = 0; i < kStages.size(); ++i) {
    Clip* location = moves::clipChild(mapMenu, kStages[i].location);
    if (!location) continue;
    int frame = saveTextIs("stageSelected", kStages[i].value) ? kStored : kSelectable;
    if (!stageUnlocked(static_cast<int>(i) + 1)) frame = kLocked;
    location->gotoAndStop(frame);
  }
  // 6.
  mapMenu->setVisible(true);
  cancelButton->gotoAndStop(1);
  mapAndPowersBG->gotoAndStop(1);
  mapAndPowersMenu->setVisible(true);
}

void Game::mapLocationSelect(PointerEvent& e) {
  const StageRow* s = locationUnder(e, mapMenu);
  if (!s) return;
  const int stage = static_cast<int>(s - kStages.data()) + 1;
  mapTooltip->gotoAndStop(stage);
  if (stage == 1) tutorialCheckBox->gotoAndStop(saveTextIs("showTutorial", "false") ? 2 : 1);
  mapTooltip->setVisible(true);
  // A locked stage can be chosen and read; only its play button is locked.
  if (stageUnlocked(stage)) {
    playMapLocationButton->gotoAndStop(kPlayable);
    if (Clip* unlocker = moves::clipChild(playMapLocationButton, "playUnlocker")) unlocker->gotoAndStop(1);
  } else {
    playMapLocationButton->gotoAndStop(kPlayLocked);
    moves::setText(playMapLocationButton, "stageRequirement", s->requirement);
  }
  playMapLocationButton->setVisible(true);
  selectedStage = std::string(s->value);
}

void Game::playLocationSelected(PointerEvent&) {
  if (playMapLocationButton->currentFrame() != kPlayable || !DuskSaveState) return;
  const StageRow* s = stageByValue(selectedStage);
  if (!s) return;
  DuskSaveState->set("stageSelected", std::string(s->value));
  setupStage();
  beginFreshRun();
}

void Game::playUnlockerFrame(int frame) {
  if (playMapLocationButton->currentFrame() != kPlayable) return;
  if (Clip* unlocker = moves::clipChild(playMapLocationButton, "playUnlocker")) unlocker->gotoAndStop(frame);
}
void Game::playLocationSelectedInterfaceButton(PointerEvent&) { playUnlockerFrame(2); }
void Game::playLocationSelectedMouseOver(PointerEvent&) { playUnlockerFrame(3); }
void Game::playLocationSelectedMouseOut(PointerEvent&) { playUnlockerFrame(1); }

void Game::toggleTutorial(PointerEvent&) {
  if (!DuskSaveState) return;
  const bool wasOff = saveTextIs("showTutorial", "false");
  DuskSaveState->set("showTutorial", std::string(wasOff ? "true" : "false"));
  tutorialCheckBox->gotoAndStop(wasOff ? 1 : 2);
}

void Game::showMapOverFrame(PointerEvent& e) {
  if (const StageRow* s = locationUnder(e, mapMenu))
    if (Clip* location = moves::clipChild(mapMenu, s->location))
      if (DisplayObject* frame = location->childByName("mapOverFrame")) frame->setVisible(true);
}

void Game::hideMapOverFrame(PointerEvent& e) {
  if (const StageRow* s = locationUnder(e, mapMenu))
    if (Clip* location = moves::clipChild(mapMenu, s->location))
      if (DisplayObject* frame = location->childByName("mapOverFrame")) frame->setVisible(false);
}

}  // namespace dusk
