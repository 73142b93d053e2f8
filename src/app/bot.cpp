#include "app/bot.h"

#include "app/pointer_input.h"

namespace dusk {

namespace {

using K = InputEvent::Kind;

InputEvent event(K k, int code = 0, double x = 0, double y = 0) {
  InputEvent e;
  e.kind = k;
  e.code = code;
  e.x = x;
  e.y = y;
  return e;
}

}  // namespace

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

void Bot::act(Runtime& rt, const BotView& view) {
  if (!view.inRun) {
    if (jumpHeldFor_ > 0) releaseJump(rt, view);
    jumpHeldFor_ = shieldHeldFor_ = 0;
    // Let the menu settle for a moment before pressing on.
    if (++menuWait_ < 40) return;
    menuWait_ = 0;
    if (view.menuButton) {
      deliverClick(rt, *view.menuButton);
      if (touch_) deliverTap(rt, *view.menuButton);
    } else if (!touch_) {
      rt.deliver(event(K::KeyDown, 32));
      rt.deliver(event(K::KeyUp, 32));
    }
    return;
  }
  menuWait_ = 0;

  if (jumpHeldFor_ > 0) {
    if (--jumpHeldFor_ == 0) releaseJump(rt, view);
  } else if (view.grounded && view.groundLeft && *view.groundLeft < 2.5 * view.speed + 8) {
    // The edge is close: a long leap, held most of the way up.
    pressJump(rt, view, 12 + int(random_.next() * 5));
  } else if (view.grounded && view.foe && view.foe->low && view.foe->gap > 0 &&
             view.foe->gap < 2.5 * view.speed + 20) {
    pressJump(rt, view, 12 + int(random_.next() * 5));  // over a foe on the ground
  } else if (random_.next() < 0.01) {
    pressJump(rt, view, 1 + int(random_.next() * 16));
  }

  if (view.foe && random_.next() < 0.15) {
    if (touch_) deliverTap(rt, view.foe->centre);
    else deliverClick(rt, view.foe->centre);
  }

  if (random_.next() < 0.05) {
    const Vec2 at{float(300 + random_.next() * 480), float(40 + random_.next() * 380)};
    if (touch_) deliverTap(rt, at);
    else deliverClick(rt, at);
  }

  if (!touch_) {
    if (shieldHeldFor_ > 0) {
      if (--shieldHeldFor_ == 0) rt.deliver(event(K::KeyUp, 67));
    } else if (random_.next() < 0.01) {
      shieldHeldFor_ = 3;
      rt.deliver(event(K::KeyDown, 67));
    }
  }
}

}  // namespace dusk
