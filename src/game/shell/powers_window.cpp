// The powers view of the map-and-powers window: the seven powers in their chain, the tooltip of
// the chosen one with its price, the purchase, the icons' hover frames, and the window's cancel,
// which steps back from a tooltip or closes the window in either view.

#include <array>
#include <charconv>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

// Runs the powers half of a window shared with the map. A press on an icon goes through
// powerSelect, which fills the tooltip, remembers the power in selectedPower and puts the purchase
// button on the frame that says whether it can be bought. unlockPower then trusts that frame only
// as a first test, checks the chain and the balance again, and writes the save. A power must
// therefore be selected before it can be bought. Ownership lives in the save, and the icons are
// redrawn from it.
constexpr int kPowers = 7;
// Frames of the purchase button.
constexpr int kCanBuy = 1, kTooFewShards = 2, kOwned = 3, kNeedsPrevious = 4;

// The power an event is about: the first "powerUpN" from the target up to the icons' group.
int powerUnder(const PointerEvent& e, const DisplayObject* group) {
  // Climbing from the target lets a press on a picture inside an icon count as a press on the
  // icon.
  for (const DisplayObject* o = e.target; o && o != group; o = o->parent()) {
    const std::string& name = o->name;
    // The length is tested first, so name[7] is there to read and a longer name such as
    // "powerUp10" is refused; "powerUp5" gives '5' - '0' = 5.
    if (name.size() == 8 && name.starts_with("powerUp") && name[7] >= '1' && name[7] <= '0' + kPowers)
      return name[7] - '0';
  }
  // Zero means no power. powerSelect stops on it, while the hover handlers pass it to powerIcon
  // and rely on their null test.
  return 0;
}

}  // namespace

// Powers count from 1 and the array from 0. A number out of range costs 0, which does not mean
// free: callers rule out 0 before they ask.
uint32_t Game::powerCost(int power) const {
  const std::array<uint32_t, kPowers> costs{powerUp1Cost, powerUp2Cost, powerUp3Cost, powerUp4Cost,
                                            powerUp5Cost, powerUp6Cost, powerUp7Cost};
  return power >= 1 && power <= kPowers ? costs[power - 1] : 0;
}

// The starting value "none" fails the length test and gives 0, so unlockPower does nothing until a
// power has been selected.
int Game::selectedPowerNumber() const {
  const std::string& key = selectedPower;
  if (key.size() != 8 || !key.starts_with("powerUp") || key[7] < '1' || key[7] > '0' + kPowers) return 0;
  return key[7] - '0';
}

// Overwrites the last character of the name, so it works for single-digit numbers only.
Clip* Game::powerIcon(int power) const {
  char name[] = "powerUp0";
  name[7] = static_cast<char>('0' + power);
  return moves::clipChild(powersMenu, name);
}

// Hiding the tooltips is more than tidying: cancelMapAndPowersMenu reads their visibility to
// choose between stepping back and closing.
void Game::showPowersMenu(PointerEvent&) {
  // 1, 2.
  if (mobileVersion && runtime_.adverts().isSupported()) runtime_.adverts().hide();
  moves::bringToTop(mapAndPowersMenu);
  // 3-5.
  for (Clip* c : {purchasePowerButton, playMapLocationButton, powerUpTooltip, mapTooltip, mapMenu})
    c->setVisible(false);
  currencyViewer->setVisible(true);
  powersMenu->setVisible(true);
  sortOutPowersAccess();
  cancelButton->gotoAndStop(1);
  mapAndPowersBG->gotoAndStop(2);
  mapAndPowersMenu->setVisible(true);
}

void Game::sortOutPowersAccess() {
  for (int n = 1; n <= kPowers; ++n)
    if (Clip* icon = powerIcon(n)) icon->gotoAndStop(powerBought(n) ? 1 : 2);
}

void Game::powerSelect(PointerEvent& e) {
  const int n = powerUnder(e, powersMenu);
  if (n == 0) return;
  // 1, 2.
  powerUpTooltip->gotoAndStop(n);
  if (TextField* cost = moves::textChild(powerUpTooltip, "cost")) {
    char buf[64] = "cost: ";
    // The digits start right after the six characters of "cost: ". to_chars writes no terminator,
    // so the returned end is carried on; a price of 250 gives "cost: 250 lifeless shards".
    char* end = std::to_chars(buf + 6, buf + 40, powerCost(n)).ptr;
    constexpr std::string_view unit = " lifeless shards";
    end = std::copy(unit.begin(), unit.end(), end);
    cost->text.assign(buf, end);
  }
  // The icon's name doubles as the save key that unlockPower writes; without an icon the earlier
  // selection stays.
  selectedPower = powerIcon(n) ? powerIcon(n)->name : selectedPower;
  // 3. The controls shown are the build's own.
  const int controls = PCRelease ? 2 : 1;
  if (n == 1)
    if (Clip* hint = moves::clipChild(powerUpTooltip, "shieldBarrierControls")) hint->gotoAndStop(controls);
  if (n == 2) {
    // The tooltip's frame 2 carries its own calibration button.
    if (Clip* calibrate = moves::clipChild(powerUpTooltip, "calibrateButton")) {
      calibrate->gotoAndStop(1);
      calibrate->setVisible(powerBought(2) && mobileVersion);
    }
    if (Clip* hint = moves::clipChild(powerUpTooltip, "dragonformControls")) hint->gotoAndStop(controls);
  }
  if (n == 7)
    if (Clip* tips = moves::clipChild(powerUpTooltip, "duskTips1")) tips->gotoAndStop(powerBought(7) ? 2 : 1);
  // 4, 5. The chain comes before the price.
  powerUpTooltip->setVisible(true);
  purchasePowerButton->setVisible(true);
  // With powers 2 and 3 both unowned, selecting 3 gives kNeedsPrevious however large the balance.
  // Once 2 is owned, a balance equal to the price is enough for kCanBuy.
  int frame = kOwned;
  if (!powerBought(n)) {
    if (n > 1 && !powerBought(n - 1))
      frame = kNeedsPrevious;
    else
      frame = currencyBalance() >= powerCost(n) ? kCanBuy : kTooFewShards;
  }
  purchasePowerButton->gotoAndStop(frame);
  if (frame == kCanBuy)
    if (Clip* unlocker = moves::clipChild(purchasePowerButton, "unlockerButton")) unlocker->gotoAndStop(1);
}

void Game::unlockPower(PointerEvent&) {
  const int n = selectedPowerNumber();
  // The button's frame is part of the state: a purchase moves it to kOwned, so a repeated press
  // ends here.
  if (n == 0 || purchasePowerButton->currentFrame() != kCanBuy) return;
  if (n > 1 && !powerBought(n - 1)) return;
  // This test also keeps the subtraction below from going under zero.
  if (!DuskSaveState || currencyBalance() < powerCost(n)) return;
  // 1, 2. Written at once: a purchase is never lost with the program.
  purchasePowerButton->gotoAndStop(kOwned);
  DuskSaveState->set(selectedPower, std::string("bought"));
  DuskSaveState->set("deathUpgradePoints", static_cast<double>(currencyBalance() - powerCost(n)));
  flushSave();
  // 3.
  if (n == 2 && mobileVersion)
    if (Clip* calibrate = moves::clipChild(powerUpTooltip, "calibrateButton")) calibrate->setVisible(true);
  if (n == 3) adjustBatScorePowerUp();
  if (n == 7)
    if (Clip* tips = moves::clipChild(powerUpTooltip, "duskTips1")) tips->gotoAndStop(2);
  // 4, 5.
  playSound(&Game::snd_powerUnlock);
  if (PCRelease && (n <= 4 || n == 7)) considerPortalMedal();
}

// The unlocker is touched only on the kCanBuy frame, so hovering or pressing leaves the other
// frames alone.
void Game::unlockerFrame(int frame) {
  if (purchasePowerButton->currentFrame() != kCanBuy) return;
  if (Clip* unlocker = moves::clipChild(purchasePowerButton, "unlockerButton")) unlocker->gotoAndStop(frame);
}
void Game::unlockPowerInterfaceButton(PointerEvent&) { unlockerFrame(2); }
void Game::unlockPowerMouseOver(PointerEvent&) { unlockerFrame(3); }
void Game::unlockPowerMouseOut(PointerEvent&) { unlockerFrame(1); }

void Game::showPowerMouseOverFrame(PointerEvent& e) {
  if (Clip* icon = powerIcon(powerUnder(e, powersMenu)))
    if (DisplayObject* frame = icon->childByName("mouseOverFrame")) frame->setVisible(true);
}

void Game::hidePowerMouseOverFrame(PointerEvent& e) {
  if (Clip* icon = powerIcon(powerUnder(e, powersMenu)))
    if (DisplayObject* frame = icon->childByName("mouseOverFrame")) frame->setVisible(false);
}

void Game::cancelMapAndPowersMenu(PointerEvent&) {
  // 1, 2.
  openPowersMenu->gotoAndStop(1);
  openMapMenu->gotoAndStop(1);
  // unlockPower leaves the icon frames as they were, so a power just bought shows as owned once
  // this has run.
  sortOutPowersAccess();
  // 3. From a tooltip back to the list; from the list, closed.
  if (!powerUpTooltip->visible() && !mapTooltip->visible()) {
    // Opening either view hid the banner; it comes back only when the window closes, not on a step
    // back from a tooltip.
    if (mobileVersion && runtime_.adverts().isSupported()) runtime_.adverts().show(AdvertPosition::Bottom);
    mapAndPowersMenu->setVisible(false);
  } else {
    for (Clip* c : {powerUpTooltip, mapTooltip, playMapLocationButton, purchasePowerButton})
      c->setVisible(false);
  }
  // 4.
  cancelButton->gotoAndStop(1);
}

}  // namespace dusk
