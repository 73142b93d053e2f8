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

// A page of the window and its tab: the message it writes when it comes into view and the
// highlight it shows. The credits write theirs too: kept, the area would go on naming the page
// shown before them.
struct InfoPage {
  Clip* StageObjects::*tab;
  Clip* StageObjects::*page;
  std::string_view title, text;
  Clip* StageObjects::*highlight;
};

constexpr InfoPage kTrialsPage{&StageObjects::trialsButton, &StageObjects::trialsGrouper, "trials",
                               "complete trials when you restart the game",
                               &StageObjects::trialsHighlight};
constexpr InfoPage kMedalsPage{&StageObjects::playTips, &StageObjects::playTipsWindow, "medals",
                               "unlock medals for the challenge", &StageObjects::achievesHighlight};
constexpr InfoPage kCreditsPage{&StageObjects::credits, &StageObjects::creditsWindow, "credits",
                                "who made the game", nullptr};

// A tab's press: it opens the closed window on its page, closes the window open on its page,
// and otherwise only switches to its page (a slide under way runs on).
void showInfoPage(Game& g, const InfoPage& p) {
  Clip* page = g.*p.page;
  const bool open = g.trialsSlideMode == kOpen;
  const bool onThisPage = open && page->visible();
  for (Clip* tab : {g.trialsButton, g.playTips, g.credits})
    tab->gotoAndStop(tab == g.*p.tab ? kTabSelected : kTabNormal);
  for (Clip* highlight : {g.trialsHighlight, g.achievesHighlight}) {
    highlight->setX(kOutOfSight);
    highlight->setVisible(p.highlight && highlight == g.*p.highlight);
  }
  if (page == g.playTipsWindow) g.resetAchievements->gotoAndStop(1);
  if (!onThisPage) setMessage(g.trialsMessage, p.title, p.text);
  if (!open || onThisPage) g.showTrialsAndCredits();
  for (Clip* each : {g.trialsGrouper, g.playTipsWindow, g.creditsWindow}) each->setVisible(each == page);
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
  startTrialSlide();
  playSound(&Game::snd_chain);
}

void Game::startTrialSlide() {
  subscriptions_.addFrameHandler(kSlideHandler, [this] { slideTrial(); });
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
    subscriptions_.removeFrameHandler(kSlideHandler);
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
    subscriptions_.removeFrameHandler(kSlideHandler);
    trialsSlideMode = kClosed;
    if (banner) adverts.show(AdvertPosition::Bottom);
  }
}

void Game::showTrialsSetUp(PointerEvent&) { showInfoPage(*this, kTrialsPage); }
void Game::showPlayTipsSetUp(PointerEvent&) { showInfoPage(*this, kMedalsPage); }
void Game::showCreditsSetUp(PointerEvent&) { showInfoPage(*this, kCreditsPage); }

void Game::showTrialsMouseOver(PointerEvent&) { hoverOver(trialsButton); }
void Game::showTrialsMouseOut(PointerEvent&) { hoverOut(trialsButton); }
void Game::showPlayTipsMouseOver(PointerEvent&) { hoverOver(playTips); }
void Game::showPlayTipsMouseOut(PointerEvent&) { hoverOut(playTips); }
void Game::showCreditsMouseOver(PointerEvent&) { hoverOver(credits); }
void Game::showCreditsMouseOut(PointerEvent&) { hoverOut(credits); }

}  // namespace dusk
