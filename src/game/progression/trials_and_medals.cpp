// Trials and medals: the score trials of a run, a trial completed once per program start, a
// medal won for good and kept in the save record, the notification that shows either, the
// names and conditions the info window gives for a pressed icon, and the portal's pop-up.

#include <array>
#include <string>

#include "game/core/display_moves.h"
#include "game/core/game.h"
#include "platform/portal_popup.h"

namespace dusk {

namespace {

constexpr uint32_t kFeats = 16;  // seven trials, then nine medals

// Where the portal's pop-up sits on its domains, and how far each call pushes it off elsewhere.
constexpr float kPortalX = 33, kPortalY = 3;
constexpr float kPortalPushAway = 5000;

// What a press on an icon of the info window names: its title and text. The secret medal has a
// second row for its won frame.
struct FeatText {
  std::string_view object;
  int frame;  // 0: any frame of the clip
  std::string_view title;
  std::string_view text;
};

constexpr FeatText kFeatTexts[] = {
    {"trialIcon1", 0, "score 1.000 points", "double score from running"},
    {"trialIcon2", 0, "score 5.000 points", "double score from running"},
    {"trialIcon3", 0, "score 10.000 points", "double score from running"},
    {"trialIcon4", 0, "watch a leper run to his death", "double score from killing lepers"},
    {"trialIcon5", 0, "get a x15 combo", "double score from trees and stones"},
    {"trialIcon6", 0, "kill a bird from above its height", "double score from killing birds"},
    {"trialIcon7", 0, "defeat a knight while jumping", "double score from winning duels"},
    {"achieve1", 0, "avatar of death", "complete all the trials"},
    {"achieve2", 1, "???", "secret medal"},
    {"achieve2", 2, "nice try, cheater", "go over a knight"},
    {"achieve3", 0, "tarnel player", "be l33t and score over 50k"},
    {"achieve4", 0, "look mommy, i'm death", "fail to get at least 1.000 points"},
    {"achieve5", 0, "the black plague", "kill 10 knights in one run"},
    {"achieve6", 0, "critical hit", "critically hit the knight"},
    {"achieve7", 0, "double kill", "get a double kill"},
    {"achieve8", 0, "triple kill", "get a triple kill"},
    {"achieve9", 0, "time favors death", "get a x50 combo"},
};

bool namesFeat(std::string_view name) {
  for (const FeatText& row : kFeatTexts)
    if (row.object == name) return true;
  return false;
}

}  // namespace

bool Game::completeTrial(bool& done, uint32_t trial, Clip* marker) {
  if (done) return false;
  done = true;
  showTrialComplete(trial);
  marker->setVisible(false);
  return true;
}

bool Game::awardMedal(Clip* medal, uint32_t banner) {
  // A medal clip shows frame 2 once won.
  if (medal->currentFrame() != 1) return false;
  medal->gotoAndStop(2);
  showTrialComplete(banner);
  return true;
}

void Game::scoreTrials() {
  if (scoreCount < 1000) return;
  // Each doubles the running score's growth.
  if (completeTrial(trial1000get, 1, trialMarker1)) scoreIncreaseSpeed *= 2;
  if (scoreCount >= 5000 && completeTrial(trial5000get, 2, trialMarker2)) {
    scoreIncreaseSpeed *= 2;
    considerPortalMedal();
  }
  if (scoreCount >= 10000 && completeTrial(trial10000get, 3, trialMarker3)) {
    scoreIncreaseSpeed *= 2;
    considerPortalMedal();
  }
}

bool Game::allTrialsDone() const {
  return trial1000get && trial5000get && trial10000get && trialAerialKnightKill &&
         trialWatchLeeperSuicide && trialKillBirdFromAbove && trialKillObstaclesInARow;
}

std::array<Clip*, 9> Game::medalClips() const {
  return {achieve1, achieve2, achieve3, achieve4, achieve5, achieve6, achieve7, achieve8, achieve9};
}

void Game::writeMedalsToSave() {
  if (!DuskSaveState) return;
  const std::array<Clip*, 9> medals = medalClips();
  for (size_t i = 0; i < medals.size(); ++i)
    DuskSaveState->set("achieve" + std::to_string(i + 1),
                       static_cast<double>(medals[i]->currentFrame()));
}

void Game::showTrialComplete(uint32_t n) {
  // One notification at a time: a feat that comes while one plays is recorded, not shown.
  if (n < 1 || n > kFeats || trialCompleteAnimationWrapper->currentFrame() != 1) return;
  trialComplete->gotoAndStop(static_cast<int>(n));
  moves::bringToTop(trialCompleteAnimationWrapper);
  trialCompleteAnimationWrapper->gotoAndPlay(2);
  moves::bringToTop(trialCompleteAnimationWrapper);
}

void Game::showTrialMessage(PointerEvent& e) {
  trialsClickOutofBoundries = false;
  // The press lands on the deepest picture under the pointer; the icon is the nearest of its
  // holders, up to the window, that the table names.
  DisplayObject* icon = e.target;
  while (icon && icon != e.currentTarget && !namesFeat(icon->name)) icon = icon->parent();
  if (!icon || icon == e.currentTarget) {
    trialsClickOutofBoundries = true;
    return;
  }
  const Clip* clip = icon->asClip();
  const int frame = clip ? clip->currentFrame() : 0;
  for (const FeatText& row : kFeatTexts) {
    if (row.object != icon->name || (row.frame != 0 && row.frame != frame)) continue;
    if (TextField* title = moves::textChild(trialsMessage, "trialTextMsgTitle")) title->text.assign(row.title);
    if (TextField* text = moves::textChild(trialsMessage, "trialTextMsg")) text->text.assign(row.text);
    break;
  }
  for (Clip* highlight : {trialsHighlight, achievesHighlight}) {
    highlight->setX(icon->x());
    highlight->setY(icon->y());
  }
}

void Game::considerPortalMedal() {
  if (!PCRelease) return;
  if (isPortalDomain(domain, settings_.portalDomains))
    bringPortalPopUpForward(*portalMedalPopUp, kPortalX, kPortalY);
  else
    pushPortalPopUpAway(*portalMedalPopUp, kPortalPushAway);
}

}  // namespace dusk
