#include "app/bot.h"

#include <algorithm>
#include <cmath>

#include "app/pointer_input.h"

namespace dusk {

namespace {

using K = InputEvent::Kind;

InputEvent event(K k, int code = 0, double x = 0, double y = 0, double z = 0) {
  InputEvent e;
  e.kind = k;
  e.code = code;
  e.x = x;
  e.y = y;
  e.z = z;
  return e;
}

// How near a foe must be, ahead of the horse, before the bot strikes at it or shields against
// it; the lance reaches a little over a hundred pixels from the hand.
constexpr float kStrikeReach = 130;
constexpr float kShieldReach = 90;
constexpr float kStageRightEdge = 795, kStageBottom = 480;

// Flight: the keys W and S; on the phones a tilt whose y reading steers (held flat: no steering).
constexpr int kKeyUp = 87, kKeyDown = 83, kKeyEscape = 27;
constexpr double kTiltY = 0.3;
constexpr float kSteerSlack = 6;       // px either side of the target where the dragon holds
constexpr float kCruiseAbove = 70;     // px above the touch-down line while crossing
constexpr float kLandBelow = 5;        // px below it: inside the band that lands
constexpr double kLandingGround = 350;  // px of ground ahead that make a landing safe
constexpr int kLongestHold = 15;        // frames of one key before a frame of the other

bool isBlockedByShield(std::string_view kind) {
  return kind == "straightArrow" || kind == "roundRockEnemy" || kind == "bouncyRock" ||
         kind == "Archer" || kind == "lancerMercenary" || kind == "dualWieldMercenary";
}

// Foes whose weapon, not their body, is what the shield must meet: the arrow, the lance's thrust.
bool strikesWithItsWeapon(std::string_view kind) {
  return kind == "Archer" || kind == "lancerMercenary" || kind == "dualWieldMercenary";
}

// About once in two minutes of riding, a pause of one to four seconds.
constexpr double kPauseChance = 1.0 / 3400;
constexpr int kShortestPause = 28, kPauseSpread = 84;
// A drop from the form strikes a foe this far ahead of the horse's front, and below the rider.
constexpr float kDiveNear = 10, kDiveFar = 120, kDiveBelow = 30;

}  // namespace

namespace {

// In a cave, the heights are the rider's (the horse clip's y); its flight box spans from 6 px
// above that to 50 px below.
constexpr float kBoxTop = -6, kBoxBottom = 50;
constexpr float kCaveCruise = 180;               // the middle of the way through
constexpr float kCaveHighest = 45, kCaveLowest = 325;  // under the ceiling, over the floor
constexpr float kOreAhead = 260, kOreBehind = 110;  // ore in this stretch is steered round
constexpr float kOreHalf = 12, kOreMargin = 16;

}  // namespace

float caveHoldY(const CaveSight& cave, const FightView& fight, float y) {
  float target = kCaveCruise;
  float low = kCaveHighest, high = kCaveLowest;
  if (cave.gapTop && cave.gapBottom) {
    // Through the teeth with room either side.
    low = std::max(low, *cave.gapTop + kOreMargin - kBoxTop);
    high = std::min(high, *cave.gapBottom - kOreMargin - kBoxBottom);
    target = (*cave.gapTop + *cave.gapBottom) / 2 - (kBoxTop + kBoxBottom) / 2;
  }
  // Ore in the way: of the heights over and under each ore near enough, the free one nearest
  // the rider (and the way's own height) is taken; with none free the way's height stands.
  auto clear = [&](float at) {
    for (size_t i = 0; i < fight.foeCount; ++i) {
      const FoeSight& foe = fight.foes[i];
      const float ahead = foe.at.x - fight.horseFront;
      if (foe.kind != "ore" || ahead < -kOreBehind || ahead > kOreAhead) continue;
      if (at + kBoxBottom > foe.at.y - kOreHalf - kOreMargin &&
          at + kBoxTop < foe.at.y + kOreHalf + kOreMargin)
        return false;
    }
    return true;
  };
  const float lo = std::min(low, high), hi = std::max(low, high);
  target = std::clamp(target, lo, hi);
  if (clear(target)) return target;
  std::optional<float> best;
  auto cost = [&](float at) { return std::abs(at - y) + 0.3f * std::abs(at - target); };
  for (size_t i = 0; i < fight.foeCount; ++i) {
    const FoeSight& foe = fight.foes[i];
    if (foe.kind != "ore") continue;
    for (float at : {foe.at.y - kOreHalf - kOreMargin - kBoxBottom - 1,
                     foe.at.y + kOreHalf + kOreMargin - kBoxTop + 1}) {
      if (at < lo || at > hi || !clear(at)) continue;
      if (!best || cost(at) < cost(*best)) best = at;
    }
  }
  return best ? *best : target;
}

int flightSteer(float y, float targetY) {
  if (y > targetY + kSteerSlack) return -1;
  if (y < targetY - kSteerSlack) return 1;
  return 0;
}

float flightTarget(const FlightSight& f, std::optional<double> groundLeft) {
  if (f.holdY) return *f.holdY;
  if (groundLeft && *groundLeft > kLandingGround) return f.groundLine + kLandBelow;
  return f.groundLine - kCruiseAbove;
}

void Bot::steer(Runtime& rt, int want, bool flying) {
  // On the keys a held direction builds up a speed that outlasts the key. One frame of the other
  // key clears it: when the bot stops steering, and every so often while it holds a direction,
  // so that no step grows past the touch-down band.
  int direction = want;
  const bool ending = steering_ != 0 && want != -steering_ && (want == 0 || heldFor_ >= kLongestHold);
  if (!touch_ && flying && ending && !braking_) {
    direction = -steering_;
    braking_ = true;
  } else {
    braking_ = false;
  }
  heldFor_ = direction == steering_ ? heldFor_ + 1 : 0;
  if (direction == steering_) return;
  if (touch_) {
    rt.deliver(event(K::Tilt, 0, 0, direction * kTiltY, 0));
  } else {
    if (steering_ != 0) rt.deliver(event(K::KeyUp, steering_ < 0 ? kKeyUp : kKeyDown));
    if (direction != 0) rt.deliver(event(K::KeyDown, direction < 0 ? kKeyUp : kKeyDown));
  }
  steering_ = direction;
}

void Bot::fly(Runtime& rt, const BotView& view) {
  FlightSight f = view.flight;
  // Through a cave there is no ground to land on: the cave sets the height.
  if (!f.holdY && view.cave.crossing) f.holdY = caveHoldY(view.cave, view.fight, f.y);
  steer(rt, f.flying ? flightSteer(f.y, flightTarget(f, view.groundLeft)) : 0, f.flying);
}

void Bot::press(Runtime& rt, Vec2 at, const FightView& f) {
  if (f.pauseButton && f.pauseButton->contains(at)) at.y = f.pauseButton->bottom() + 1;
  if (touch_)
    deliverTap(rt, at);
  else
    deliverClick(rt, at);
}

void Bot::fight(Runtime& rt, const BotView& view) {
  const FightView& f = view.fight;
  const FoeSight* target = nullptr;
  bool shieldNeeded = false;
  for (size_t i = 0; i < f.foeCount; ++i) {
    const FoeSight& foe = f.foes[i];
    if (foe.hit) continue;
    const float ahead = foe.at.x - f.horseFront;
    if (foe.killable && ahead > 0 && ahead < kStrikeReach && (!target || foe.at.x < target->at.x))
      target = &foe;
    const Vec2 threat = foe.weapon && strikesWithItsWeapon(foe.kind) ? *foe.weapon : foe.at;
    const float near = threat.x - f.horseFront;
    if (foe.blockable && isBlockedByShield(foe.kind) && near > -20 && near < kShieldReach)
      shieldNeeded = true;
  }
  if (target && f.lanceReady) {
    // A foe low on the right lies in the jump button's corner: aim along the same line from
    // the lance, at the stage's right edge.
    Vec2 at = target->at;
    if (at.y >= f.jumpTop && at.x <= f.jumpRight) {
      const float x = std::max(f.jumpRight + 5, kStageRightEdge);
      at = {x, f.lance.y + (at.y - f.lance.y) * (x - f.lance.x) / std::max(1.0f, at.x - f.lance.x)};
    }
    if (at.y >= 0 && at.y < kStageBottom) press(rt, at, f);
  }
  if (shieldNeeded && f.shieldOwned && shieldHeldFor_ == 0) {
    shieldHeldFor_ = 3;
    if (touch_ && f.blockButton)
      deliverTap(rt, *f.blockButton);
    else
      rt.deliver(event(K::KeyDown, 67));
  }
}

void Bot::pressJump(Runtime& rt, const BotView& view, int holdFrames) {
  jumpHeldFor_ = holdFrames;
  if (touch_ && view.jumpButton)
    rt.deliver(event(K::TouchBegin, 0, view.jumpButton->x, view.jumpButton->y));
  else
    rt.deliver(event(K::KeyDown, 32));
}

void Bot::releaseJump(Runtime& rt, const BotView& view) {
  if (touch_ && view.jumpButton)
    rt.deliver(event(K::TouchEnd, 0, view.jumpButton->x, view.jumpButton->y));
  else
    rt.deliver(event(K::KeyUp, 32));
}

bool Bot::dive(Runtime& rt, const BotView& view) {
  const FlightSight& f = view.flight;
  if (!f.diveOwned || view.cave.crossing || !view.groundLeft) return false;
  const FightView& fight = view.fight;
  for (size_t i = 0; i < fight.foeCount; ++i) {
    const FoeSight& foe = fight.foes[i];
    const float ahead = foe.at.x - fight.horseFront;
    // On this platform, with ground under the rider to land on after the strike.
    if (foe.hit || !foe.killable || ahead < kDiveNear || ahead > kDiveFar ||
        foe.at.y < f.y + kDiveBelow || *view.groundLeft < ahead + 60)
      continue;
    pressJump(rt, view, 1);  // in the air, the jump leaves the form
    return true;
  }
  return false;
}

void Bot::togglePause(Runtime& rt, const FightView& f) {
  if (!touch_ && (random_.next() < 0.5 || !f.pauseButton)) {
    rt.deliver(event(K::KeyDown, kKeyEscape));
    rt.deliver(event(K::KeyUp, kKeyEscape));
  } else if (f.pauseButton) {
    const Vec2 at{f.pauseButton->x + f.pauseButton->w / 2, f.pauseButton->y + f.pauseButton->h / 2};
    if (touch_)
      deliverFingerTap(rt, at);
    else
      deliverClick(rt, at);
  }
}

bool Bot::pauseAndResume(Runtime& rt, const BotView& view) {
  const FightView& f = view.fight;
  if (f.paused) {
    // However the pause came, the bot rides on after a while.
    if (pausedFor_ == 0) pausedFor_ = kShortestPause + int(random_.next() * kPauseSpread);
    if (--pausedFor_ == 0) togglePause(rt, f);
    return true;
  }
  pausedFor_ = 0;
  if (jumpHeldFor_ > 0 || view.flight.flying || !view.grounded) return false;
  if (random_.next() >= kPauseChance) return false;
  togglePause(rt, f);
  return true;
}

void Bot::act(Runtime& rt, const BotView& view) {
  if (!view.inRun) {
    inRunBefore_ = false;
    if (jumpHeldFor_ > 0) releaseJump(rt, view);
    jumpHeldFor_ = shieldHeldFor_ = pausedFor_ = 0;
    steer(rt, 0, false);
    flyAfterLeap_ = false;
    shell_.act(rt, view.shell);
    return;
  }
  if (!inRunBefore_) {
    inRunBefore_ = true;
    shell_.runBegun();
  }
  if (pauseAndResume(rt, view)) return;

  if (view.grounded) flyAfterLeap_ = false;
  fly(rt, view);
  if (jumpHeldFor_ > 0) {
    if (--jumpHeldFor_ == 0) releaseJump(rt, view);
  } else if (view.flight.flying) {
    // In the air the jump would leave the form: the flight lands by itself, unless the form is
    // left over a foe to strike it from above.
    dive(rt, view);
  } else if (view.grounded && view.groundLeft && *view.groundLeft < 2.5 * view.speed + 8) {
    // The edge is close: a long leap, held most of the way up; mostly the form at its top.
    pressJump(rt, view, 12 + int(random_.next() * 5));
    flyAfterLeap_ = view.flight.owned && random_.next() < 0.95;
  } else if (flyAfterLeap_) {
    flyAfterLeap_ = false;
    pressJump(rt, view, 1);  // at the leap's top: the second press takes the form
  } else if (view.grounded && view.foe && view.foe->low && view.foe->gap > 0 &&
             view.foe->gap < 2.5 * view.speed + 20) {
    pressJump(rt, view, 12 + int(random_.next() * 5));  // over a foe on the ground
    // Or, with the drop-down attack, up into the form and down onto it.
    flyAfterLeap_ = view.flight.owned && view.flight.diveOwned && random_.next() < 0.5;
  } else if (random_.next() < 0.01) {
    pressJump(rt, view, 1 + int(random_.next() * 16));
  }

  if (shieldHeldFor_ > 0 && --shieldHeldFor_ == 0 && !touch_) rt.deliver(event(K::KeyUp, 67));
  fight(rt, view);
  // Now and then a thrust anywhere, and a press of the shield.
  if (random_.next() < 0.02)
    press(rt, Vec2{float(300 + random_.next() * 480), float(40 + random_.next() * 380)}, view.fight);
  if (!touch_ && shieldHeldFor_ == 0 && random_.next() < 0.005) {
    shieldHeldFor_ = 3;
    rt.deliver(event(K::KeyDown, 67));
  }
}

}  // namespace dusk
