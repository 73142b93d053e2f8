#include "app/bot.h"

namespace dusk {

namespace {

InputEvent event(InputEvent::Kind k, int code = 0, double x = 0, double y = 0) {
  InputEvent e;
  e.kind = k;
  e.code = code;
  e.x = x;
  e.y = y;
  return e;
}

}  // namespace

void Bot::act(Runtime& rt, bool inRun, std::optional<Vec2> menuButton,
              std::optional<Vec2> jumpButton) {
  using K = InputEvent::Kind;
  if (!inRun) {
    jumpHeldFor_ = shieldHeldFor_ = 0;
    // Let the menu settle for a moment before pressing on.
    if (++menuWait_ < 40) return;
    menuWait_ = 0;
    if (menuButton) {
      rt.deliver(event(K::Move, 0, menuButton->x, menuButton->y));
      rt.deliver(event(K::Press, 0, menuButton->x, menuButton->y));
      rt.deliver(event(K::Release, 0, menuButton->x, menuButton->y));
      if (touch_) {
        rt.deliver(event(K::TouchBegin, 0, menuButton->x, menuButton->y));
        rt.deliver(event(K::TouchEnd, 0, menuButton->x, menuButton->y));
      }
    } else if (!touch_) {
      rt.deliver(event(K::KeyDown, 32));
      rt.deliver(event(K::KeyUp, 32));
    }
    return;
  }
  menuWait_ = 0;

  if (jumpHeldFor_ > 0 && --jumpHeldFor_ == 0) {
    if (touch_ && jumpButton) rt.deliver(event(K::TouchEnd, 0, jumpButton->x, jumpButton->y));
    else rt.deliver(event(K::KeyUp, 32));
  } else if (jumpHeldFor_ == 0 && random_.next() < 0.06) {
    jumpHeldFor_ = 1 + int(random_.next() * 20);
    if (touch_ && jumpButton) rt.deliver(event(K::TouchBegin, 0, jumpButton->x, jumpButton->y));
    else rt.deliver(event(K::KeyDown, 32));
  }

  if (random_.next() < 0.05) {
    const double x = 300 + random_.next() * 480, y = 40 + random_.next() * 380;
    if (touch_) {
      rt.deliver(event(K::TouchBegin, 0, x, y));
      rt.deliver(event(K::TouchEnd, 0, x, y));
    } else {
      rt.deliver(event(K::Move, 0, x, y));
      rt.deliver(event(K::Press, 0, x, y));
      rt.deliver(event(K::Release, 0, x, y));
    }
  }

  if (!touch_) {
    if (shieldHeldFor_ > 0 && --shieldHeldFor_ == 0) rt.deliver(event(K::KeyUp, 67));
    else if (shieldHeldFor_ == 0 && random_.next() < 0.01) {
      shieldHeldFor_ = 3;
      rt.deliver(event(K::KeyDown, 67));
    }
  }
}

}  // namespace dusk
