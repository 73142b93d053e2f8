#include "app/bot_shell.h"

#include "app/pointer_input.h"

namespace dusk {

namespace {

constexpr int kOwnedFrame = 1, kBuyableFrame = 1, kBoughtFrame = 3, kLockedFrame = 3;
constexpr int kPlayableFrame = 1;
constexpr int kSpace = 32;

// The newest stage the map opens, as the icons show the powers that open them: the shield
// barrier opens the second, the dragon form the third.
int newestOpen(const ShellSight& s) {
  if (s.powers[1].frame == kOwnedFrame) return 3;
  return s.powers[0].frame == kOwnedFrame ? 2 : 1;
}

// The first power of the chain not yet owned, as the icons show it; -1 when all are.
int nextPower(const ShellSight& s) {
  for (int i = 0; i < int(s.powers.size()); ++i)
    if (s.powers[i].at && s.powers[i].frame != kOwnedFrame) return i;
  return -1;
}

}  // namespace

void ShellPlayer::runBegun() {
  shopped_ = false;
  skipDecided_ = false;
  declined_ = -1;
  wait_ = 0;
}

void ShellPlayer::press(Runtime& rt, Vec2 at) {
  if (touch_)
    deliverFingerTap(rt, at);
  else
    deliverClick(rt, at);
  // A player takes from a third of a second to a second and a half to read and press again.
  wait_ = 10 + int(random_.next() * 32);
}

void ShellPlayer::act(Runtime& rt, const ShellSight& s) {
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (s.skipIntro) return press(rt, *s.skipIntro);
  if (s.resetNo) return press(rt, *s.resetNo);
  if (s.results) {
    if (s.resultsBack) return press(rt, *s.resultsBack);
    // Some players press to skip the count; others wait for it.
    if (!skipDecided_) {
      skipDecided_ = true;
      skipCount_ = random_.next() < 0.5;
    }
    if (skipCount_ && s.resultsPanel) {
      skipCount_ = false;
      return press(rt, *s.resultsPanel);
    }
    return;
  }
  if (s.window) return s.powersView ? shop(rt, s) : chooseStage(rt, s);
  menu(rt, s);
}

void ShellPlayer::shop(Runtime& rt, const ShellSight& s) {
  // The stage played so far is the player's choice; a stage opened since is the one to go to.
  newest_ = newestOpen(s);
  if (chosen_ == 0) chosen_ = newest_;
  const int next = nextPower(s);
  if (s.tooltip) {
    if (s.purchase.at && s.purchase.frame == kBuyableFrame) return press(rt, *s.purchase.at);
    // Too dear (or the chain not yet there): looked at, not bought. Once bought, the step
    // back also shows the icons as they now are.
    if (s.purchase.frame != kBoughtFrame) declined_ = next;
    if (s.cancel) press(rt, *s.cancel);
    return;
  }
  if (next >= 0 && next != declined_) return press(rt, *s.powers[next].at);
  shopped_ = true;
  if (s.cancel) press(rt, *s.cancel);
}

void ShellPlayer::chooseStage(Runtime& rt, const ShellSight& s) {
  if (s.tooltip) {
    chosen_ = newest_;
    if (s.play.at && s.play.frame == kPlayableFrame) return press(rt, *s.play.at);
    if (s.cancel) press(rt, *s.cancel);
    return;
  }
  // The newest place the map has opened.
  for (int k = int(s.stages.size()) - 1; k >= 0; --k) {
    if (s.stages[k].at && s.stages[k].frame != kLockedFrame) return press(rt, *s.stages[k].at);
  }
  if (s.cancel) press(rt, *s.cancel);
}

void ShellPlayer::menu(Runtime& rt, const ShellSight& s) {
  if (!shopped_ && s.openPowers) return press(rt, *s.openPowers);
  if (newest_ > chosen_ && s.openMap) return press(rt, *s.openMap);
  const std::optional<Vec2> start = s.retry ? s.retry : s.begin;
  // At the desktop, now and then the space bar instead of the button.
  if (!touch_ && s.retry && random_.next() < 0.3) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.code = kSpace;
    rt.deliver(e);
    e.kind = InputEvent::Kind::KeyUp;
    rt.deliver(e);
    wait_ = 20;
    return;
  }
  if (start) press(rt, *start);
}

}  // namespace dusk
