// The menu's info window `trials`: three tabs that open it on their page, switch page or close
// it, the tabs' hover frames, and the slide down from above the stage and back up on a frame
// handler of its own.

#include <initializer_list>
#include <string_view>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

constexpr std::string_view kSlideHandler = "slideTrial";

// Slide modes.
constexpr uint32_t kClosed = 0, kSlidingDown = 1, kOpen = 2, kSlidingUp = 3;
// The window counts as down and as up past these heights; it is not held to them.
constexpr double kDownY = 100.05, kUpY = -209.65;
constexpr double kBaseStep = 6, kStepGrowth = 0.6, kGrowthLimit = 6;
constexpr float kOutOfSight = -1000;

// Tab frames: 1 normal, 2 selected, 3 pointer over.
constexpr int kTabNormal = 1, kTabSelected = 2, kTabOver = 3;

void hoverOver(Clip* tab) {
  if (tab->currentFrame() == kTabNormal) tab->gotoAndStop(kTabOver);
}
void hoverOut(Clip* tab) {
  if (tab->currentFrame() == kTabOver) tab->gotoAndStop(kTabNormal);
}

void setMessage(Clip* area, std::string_view title, std::string_view text) {
  if (TextField* t = moves::textChild(area, "trialTextMsgTitle")) t->text.assign(title);
  if (TextField* t = moves::textChild(area, "trialTextMsg")) t->text.assign(text);
}

}  // namespace

void Game::showTrialsAndCredits() {
  if (trialsSlideMode == kClosed) {
    trialsSlideMode = kSlidingDown;
  } else if (trialsSlideMode == kOpen) {
    trialsSlideMode = kSlidingUp;
    for (Clip* tab : {trialsButton, playTips, credits}) tab->gotoAndStop(kTabNormal);
  } else {
    return;  // a slide already runs its course
  }
  achieveAndTrialWindowSpeedIncrease = 0;
  runtime_.stage().addFrameHandler(kSlideHandler, [this] { slideTrial(); });
  playSound(&Game::snd_chain);
}

void Game::slideTrial() {
  AdvertService& adverts = runtime_.adverts();
  const bool banner = mobileVersion && adverts.isSupported();
  double& increase = achieveAndTrialWindowSpeedIncrease;
  if (trialsSlideMode == kSlidingDown) {
    if (trials->y() < kDownY) {
      trials->setY(static_cast<float>(trials->y() + kBaseStep + increase));
      if (increase < kGrowthLimit) increase += kStepGrowth;
      return;
    }
    runtime_.stage().removeFrameHandler(kSlideHandler);
    trialsSlideMode = kOpen;
    if (banner) adverts.hide();
  } else if (trialsSlideMode == kSlidingUp) {
    if (trials->y() > kUpY) {
      // The increase only falls on the way up, so each step is longer than the one before.
      trials->setY(static_cast<float>(trials->y() - (kBaseStep - increase)));
      if (increase < kGrowthLimit) increase -= kStepGrowth;
      for (Clip* tab : {trialsButton, playTips, credits}) tab->gotoAndStop(kTabNormal);
      return;
    }
    runtime_.stage().removeFrameHandler(kSlideHandler);
    trialsSlideMode = kClosed;
    if (banner) adverts.show(AdvertPosition::Bottom);
  }
}

void Game::showTrialsSetUp(PointerEvent&) {
  const bool open = trialsSlideMode == kOpen;
  const bool onThisPage = open && trialsGrouper->visible();
  trialsHighlight->setX(kOutOfSight);
  achievesHighlight->setX(kOutOfSight);
  trialsButton->gotoAndStop(kTabSelected);
  playTips->gotoAndStop(kTabNormal);
  credits->gotoAndStop(kTabNormal);
  if (!onThisPage) setMessage(trialsMessage, "trials", "complete trials when you restart the game");
  trialsHighlight->setVisible(true);
  achievesHighlight->setVisible(false);
  if (!open || onThisPage) showTrialsAndCredits();
  creditsWindow->setVisible(false);
  playTipsWindow->setVisible(false);
  trialsGrouper->setVisible(true);
}

void Game::showPlayTipsSetUp(PointerEvent&) {
  const bool open = trialsSlideMode == kOpen;
  const bool onThisPage = open && playTipsWindow->visible();
  trialsHighlight->setX(kOutOfSight);
  achievesHighlight->setX(kOutOfSight);
  playTips->gotoAndStop(kTabSelected);
  trialsButton->gotoAndStop(kTabNormal);
  credits->gotoAndStop(kTabNormal);
  resetAchievements->gotoAndStop(1);
  if (!onThisPage) setMessage(trialsMessage, "medals", "unlock medals for the challenge");
  trialsHighlight->setVisible(false);
  achievesHighlight->setVisible(true);
  if (!open || onThisPage) showTrialsAndCredits();
  creditsWindow->setVisible(false);
  trialsGrouper->setVisible(false);
  playTipsWindow->setVisible(true);
}

void Game::showCreditsSetUp(PointerEvent&) {
  const bool open = trialsSlideMode == kOpen;
  const bool onThisPage = open && creditsWindow->visible();
  credits->gotoAndStop(kTabSelected);
  trialsButton->gotoAndStop(kTabNormal);
  playTips->gotoAndStop(kTabNormal);
  for (Clip* highlight : {trialsHighlight, achievesHighlight}) {
    highlight->setX(kOutOfSight);
    highlight->setVisible(false);
  }
  if (!open || onThisPage) showTrialsAndCredits();
  creditsWindow->setVisible(true);
  playTipsWindow->setVisible(false);
  trialsGrouper->setVisible(false);
}

void Game::showTrialsMouseOver(PointerEvent&) { hoverOver(trialsButton); }
void Game::showTrialsMouseOut(PointerEvent&) { hoverOut(trialsButton); }
void Game::showPlayTipsMouseOver(PointerEvent&) { hoverOver(playTips); }
void Game::showPlayTipsMouseOut(PointerEvent&) { hoverOut(playTips); }
void Game::showCreditsMouseOver(PointerEvent&) { hoverOver(credits); }
void Game::showCreditsMouseOut(PointerEvent&) { hoverOut(credits); }

}  // namespace dusk
