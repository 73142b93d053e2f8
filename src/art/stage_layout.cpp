/*
 * Fills a symbol library with boxes that take the place of artwork, together with the stops,
 * labels and named children that belong to each symbol. One Kit wraps the library and passes
 * through the builders for ground, enemies, shell, world and main timeline. Children refer to
 * their symbols by name, so the strings here are the link between the builders, and a changed name
 * has to change at each use. Where define returns null the block for that symbol is skipped, which
 * leaves a symbol that already exists untouched. The main timeline is built last because it reads
 * a frame count from the library.
 */
#include "art/stage_layout.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "art/foes/foe_art.h"
#include "art/layout_kit.h"
#include "art/palette.h"
#include "art/world/cave_geometry.h"
#include "art/shell/fader_art.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using namespace layout;

// A plain cave segment: wall tiles and floor pieces as boxes, one shade per frame, with the
// labels and the hidden boxes and markers the rules read.
void buildCaveStandIn(Kit& k) {
  namespace cv = cave;
  // Makes a symbol with one box per frame and hands it back so the caller can add children. The
  // result is null when define returns null, and callers that go on to use it must test for that.
  auto labelled = [&k](const std::string& name, float w, float h, std::span<const cv::FrameLabel> labels,
                       int total, Color look) -> Symbol* {
    Symbol* s = k.define(name, total);
    if (!s) return nullptr;
    for (int f = 1; f <= total; ++f) {
      // Each box is limited to its own frame, and the shade drops by 0.08 a frame: frame 1 is
      // drawn at 0.92 and frame 5 at 0.60, so the looks can be told apart.
      k.picture(*s, k.box(0, 0, w, h, shade(look, 1 - 0.08f * float(f))), f, f);
      // A stop on each frame makes the frame number a choice of look; without it the tile would
      // run on through its other looks.
      s->addStop(f);
    }
    for (const cv::FrameLabel& l : labels) s->addLabel(std::string(l.label), l.frame);
    return s;
  };
  labelled("firstCaveTileLIB", cv::kFirstTileW, cv::kFloorY, cv::kFirstTileLabels,
           cv::kFirstTileFrames, pal::midHills);
  labelled("middleCaveTileLIB", cv::kMiddleTileW, cv::kFloorY, cv::kMiddleTileLabels,
           cv::kMiddleTileFrames, pal::midHills);
  labelled("endCaveTileLIB", cv::kEndTileW, cv::kFloorY, cv::kEndTileLabels, cv::kEndTileFrames,
           pal::midHills);
  // The box reaches from kFloorBoxY down to kHeight in cave coordinates. Its child offset below
  // subtracts kFloorY because the ground piece itself is placed at kFloorY in bigCaveLIB, and the
  // two offsets add up to kFloorBoxY again.
  k.plain("caveFloorBox", cv::kFloorW, cv::kHeight - cv::kFloorBoxY, {pal::crimson});
  if (Symbol* floor = labelled("caveGroundLIB", cv::kFloorW, cv::kHeight - cv::kFloorY,
                               cv::kFloorLabels, cv::kFloorFrames, pal::nearHills))
    k.place(*floor, hidden(clip("mortalityBoundingBox", "caveFloorBox", 0, cv::kFloorBoxY - cv::kFloorY)));
  // buildPools asks for this same marker, but inside its mountain block, which is skipped when the
  // mountain symbol is already there. Asking again here keeps the cave independent of that.
  k.plain("mountainAccessoryBeacon", 8, 8, {pal::crimson});
  // The three wall tiles stand side by side from x 0, with the floor pieces placed after them at
  // kFloorY. The children's names carry no LIB suffix; the symbols' names do.
  if (Symbol* s = k.define("bigCaveLIB", 1)) {
    k.place(*s, clip("firstCaveTile", "firstCaveTileLIB", 0, 0));
    k.place(*s, clip("middleCaveTile", "middleCaveTileLIB", cv::kMiddleTileX, 0));
    k.place(*s, clip("endCaveTile", "endCaveTileLIB", cv::kEndTileX, 0));
    // Names run from caveGround1 to caveGround3 while the offsets start at zero, so the pieces
    // stand at 0, one and two times kFloorStep.
    for (int i = 0; i < 3; ++i)
      k.place(*s, clip("caveGround" + std::to_string(i + 1), "caveGroundLIB", cv::kFloorStep * float(i),
                       cv::kFloorY));
    // Two hidden markers give opposite corners of a rectangle: left and bottom here, right and top
    // in the next one. They share one symbol and differ by instance name, so both names must stay
    // as they are.
    k.place(*s, hidden(clip("mountainAccessoryLowerLeftBeacon", "mountainAccessoryBeacon",
                            cv::kMarkerLeft, cv::kMarkerBottom)));
    k.place(*s, hidden(clip("mountainAccessoryUpperRightBeacon", "mountainAccessoryBeacon",
                            cv::kMarkerRight, cv::kMarkerTop)));
    s->addStop(1);
  }
}

// Defines the ground segments and background mountain, then the cave. Small symbols made inside a
// block, such as villageHouse, are requested just when the block's own symbol is being defined.
void buildPools(Kit& k) {
  // Ground segments: the frame is the look, the size and the ground kind.
  if (Symbol* s = k.define("landScapeLIB", 60)) {
    // Maps an offset from 1 to 20 to a width. The tests run upwards and each relies on the earlier
    // ones having returned, so their order matters. Offsets 2, 3 and 4 give 280, 320 and 360; 5 to
    // 10 give 400 to 600; 13 to 18 give 700 to 1000; 19 and 20 fall through to 900.
    auto widthOf = [](int offset) -> float {
      if (offset == 1) return 1400;                          // the tutorial's long last segment
      if (offset <= 4) return 280 + (offset - 2) * 40.0f;    // small
      if (offset <= 10) return 400 + (offset - 5) * 40.0f;   // medium
      if (offset <= 12) return 650;                          // never chosen
      if (offset <= 18) return 700 + (offset - 13) * 60.0f;  // big
      return 900;                                            // tutorial start, jousting
    };
    // Indexed by ground kind, so the order of the three colours must match the three blocks of
    // twenty frames.
    const Color rims[] = {shade(pal::violet, 1.2f), pal::grassTint, pal::snow};
    for (int f = 1; f <= 60; ++f) {
      // Frames count from 1, hence the subtraction before dividing. Frame 20 is kind 0 with offset
      // 20, and frame 21 is kind 1 with offset 1. Frame 45 gives kind 2 and offset 5, a ground 400
      // wide with the snow rim.
      const int kind = (f - 1) / 20, offset = f - kind * 20;
      const float w = widthOf(offset);
      k.picture(*s, k.box(0, 0, w, 620, pal::playPlane), f, f);
      // The rim is a thin strip along the top edge, added after the ground box it lies on. Kind 2
      // gets 14 px and the other two get 6.
      k.picture(*s, k.box(0, 0, w, kind == 2 ? 14 : 6, rims[kind]), f, f);
      s->addStop(f);
    }
  }
  k.plain("landScapeMountainAccessoryLIB", 60, 12, {pal::nearHills, pal::midHills});
  // The eighteen frames fall into three groups of six: bare mountain on 1 to 6, villages on 7 to
  // 12, ruins on 13 to 18. The labels, the frame ranges of the houses and ruins and the stops all
  // depend on that split and must move together.
  if (Symbol* s = k.define("landscapeBackgroundMountainLIB", 18)) {
    // With no frame range the box is there on all eighteen frames. It starts at y -260 and is 260
    // high, so its foot rests on y 0 and the mountain rises from its origin.
    k.picture(*s, k.box(0, -260, 700, 260, pal::midHills));
    s->addLabel("firstMountain", 1);
    s->addLabel("firstPeasantVillage", 7);
    // The first label of each group is written out and the rest are counted: peasantVillage2 lands
    // on frame 8 and peasantVillage6 on 12. The ruins follow the same pattern from 14 to 18.
    for (int i = 2; i <= 6; ++i) s->addLabel("peasantVillage" + std::to_string(i), 6 + i);
    s->addLabel("firstRuin", 13);
    for (int i = 2; i <= 6; ++i) s->addLabel("ruins" + std::to_string(i), 12 + i);
    k.plain("mountainAccessoryBeacon", 8, 8, {pal::crimson});
    k.place(*s, hidden(clip("mountainAccessoryLowerLeftBeacon", "mountainAccessoryBeacon", 80, -20)));
    k.place(*s, hidden(clip("mountainAccessoryUpperRightBeacon", "mountainAccessoryBeacon", 620, -220)));
    k.plain("villageHouse", 50, 40, std::vector<Color>(7, pal::nearHills));  // seven looks
    k.plain("ruinPiece", 50, 60, std::vector<Color>(5, pal::nearHills));  // five looks
    // The houses stand at x 140, 220 and so on up to 620. At y -40 and 40 high, their feet meet
    // the mountain's foot at y 0; the ruins do the same with 60.
    for (int i = 1; i <= 7; ++i)
      k.place(*s, frames(clip("village" + std::to_string(i), "villageHouse", 60.0f + i * 80, -40), 7, 12));
    for (int i = 1; i <= 5; ++i)
      k.place(*s, frames(clip("ruin" + std::to_string(i), "ruinPiece", 80.0f + i * 100, -60), 13, 18));
    for (int f = 1; f <= 18; ++f) s->addStop(f);
  }
  // Called after the mountain block, outside its condition, so the cave is built whether or not
  // the mountain was already in the library.
  buildCaveStandIn(k);
}

// Defines the menus, windows, buttons, pop-ups and run interface. Nothing is put on the stage
// here: buildMain picks these symbols up by name and gives them their positions.
void buildShell(Kit& k) {
  const Color dim = withAlpha(pal::night, 0.75f);
  // The caption ends in the three UTF-8 bytes of the ellipsis character, written as escapes so
  // that the source file's own encoding does not matter.
  k.plain("loadingCard", 800, 480, {pal::night}, pal::transparent,
          {text("loadingText", "Loading\xE2\x80\xA6", 300, 220, 200, 40, 28)});
  // The maker's big logo: stops on frame 1 (a dark card), plays from frame 2 to its frame 160.
  if (Symbol* s = k.define("tarnelBigLogo", 160)) {
    k.picture(*s, k.box(0, 0, 800, 480, pal::night));
    // Logo box and caption share the range 20 to 150, so the dark card stands alone before and
    // after them. Change the two ranges together.
    k.picture(*s, k.box(300, 180, 200, 120, pal::amber, pal::bone, 4), 20, 150);
    k.place(*s, frames(text("", "tarnel", 330, 220, 140, 40, 30), 20, 150));
    s->addStop(1);
  }
  // The cinematic: pages "cin1", "cin2", "cin3"; it rests on a dark card until started.
  if (Symbol* s = k.define("cutScene", 16)) {
    // This card has no frame range and lies under every page. Frame 16 has nothing else on it,
    // which is what makes it the resting frame.
    k.picture(*s, k.box(0, 0, 800, 480, pal::night));
    k.picture(*s, k.box(80, 60, 640, 300, pal::violet), 1, 1);
    k.picture(*s, k.box(80, 60, 640, 300, pal::crimson), 2, 14);
    k.picture(*s, k.box(80, 60, 640, 300, pal::amber), 15, 15);
    k.place(*s, frames(text("", "death rides at dusk", 120, 180, 560, 40, 30), 1, 1));
    k.place(*s, frames(text("", "no life escapes the lance", 120, 180, 560, 40, 30), 2, 14));
    k.place(*s, frames(text("", "the hunt begins", 120, 180, 560, 40, 30), 15, 15));
    s->addLabel("cin1", 1);
    s->addLabel("cin2", 2);
    s->addLabel("cin3", 15);
    s->addLabel("cinematicRest", 16);
    // Page two is drawn from frame 2 to 14 but stops on frame 2. Once released it runs on through
    // the same picture and text and halts on 15, the third page. Frame 16 needs its own stop, or
    // the clip would wrap round to the first page.
    s->addStop(1);
    s->addStop(2);
    s->addStop(15);
    s->addStop(16);
    k.plain("skipCinematicButton", 120, 40, {pal::bone, pal::amber}, pal::playPlane,
            {text("", "next", 10, 10, 100, 20, 16)});
    k.plain("rideCinematicButton", 120, 40, {pal::bone, pal::amber}, pal::playPlane,
            {text("", "ride", 10, 10, 100, 20, 16)});
    // One button name on every page; the last page's says what its press does.
    Child skip = frames(clip("skipCinematicButton", 660, 420), 1, 14);
    skip.button = true;
    k.place(*s, skip);
    // With two names, clip takes the instance name first and the symbol second. This child answers
    // to skipCinematicButton but looks like rideCinematicButton. Its range starts at 15, right
    // after the other button's ends, so the two never share a frame under one name.
    Child ride = frames(clip("skipCinematicButton", "rideCinematicButton", 660, 420), 15, 15);
    ride.button = true;
    k.place(*s, ride);
  }

  // Each pair is a symbol name and its caption. The name is a plain character pointer, so it is
  // wrapped in std::string to compare text instead of addresses; it picks out cancelButton, which
  // is 36 px square where the others are 110 wide.
  for (auto [name, caption] : std::initializer_list<std::pair<const char*, const char*>>{
           {"retryButton", "retry"}, {"openPowersMenu", "powers"}, {"openMapMenu", "map"},
           {"trialsButton", "trials"}, {"playTips", "medals"}, {"credits", "credits"},
           {"sendScore", "send score"}, {"viewScore", "scores"}, {"cancelButton", "x"},
           {"back", "back"}, {"resetAchievements", "reset"}, {"saveCalibrationButton", "save"},
           {"unlockerButton", "unlock"}, {"playUnlocker", "play"}})
    k.button(name, name == std::string("cancelButton") ? 36 : 110, 36, caption);
  k.toggle("soundEffectsToggle", "fx");
  k.toggle("musicToggle", "music");
  // plain makes one frame for each colour in its list, so this button has three frames: the base
  // colour, a darker one at 0.75 and a lighter one at 1.08. The caption is shared by all of them.
  k.plain("playButtonState", 180, 50, {pal::bone, shade(pal::bone, 0.75f), shade(pal::bone, 1.08f)}, pal::playPlane,
          {text("", "begin", 50, 14, 80, 24, 20)});
  k.group("howToBeginGame", 1, {clip("playButtonState", 0, 0), text("currentStage", "outskirts", 0, 54, 180, 20, 14)});
  k.plain("resetHiScore", 110, 30, {pal::bone, shade(pal::bone, 1.08f)}, pal::playPlane,
          {text("", "reset best", 8, 6, 94, 20, 14),
           clip("deleteTopScoreExtraBoundingBox", "hitArea", -10, -10)});
  // resetHiScore above already lists a clip of this symbol, so a child can name a symbol that is
  // defined after it.
  k.plain("hitArea", 10, 10, {withAlpha(pal::crimson, 0.5f)});
  k.plain("appStore", 110, 34, {pal::bone}, pal::playPlane, {text("", "app store", 8, 7, 94, 20, 14)});
  k.plain("androidMarket", 110, 34, {pal::bone}, pal::playPlane, {text("", "google play", 8, 7, 94, 20, 14)});
  k.plain("tarnelLogo", 80, 30, {pal::amber});
  k.plain("shellBackGround", 800, 480, {dim});
  k.plain("lateralInterface", 170, 480, {pal::night});
  k.plain("dusklopeTitle", 340, 70, {pal::transparent}, pal::transparent,
          {text("", "dusklope", 10, 10, 320, 60, 48)});
  k.panel("youScored", 220, 70, 1,
          {text("youScoredText", "", 10, 8, 200, 24, 18), text("topScoredText", "", 10, 38, 200, 24, 18)});
  k.plain("newHiScore", 90, 24, {pal::crimson}, pal::transparent, {text("", "new best", 6, 3, 80, 20, 14)});
  k.plain("statusMessageBox", 360, 70, {pal::bone}, pal::playPlane);
  k.group("statusMessage", 1, {clip("statusMessageBox", 0, 0), text("statusMessageText", "", 10, 6, 340, 60, 16)});

  // The info window with its three pages.
  k.plain("trialIcon", 40, 40, {pal::midHills});
  k.plain("trialMarker", 14, 14, {pal::amber});
  k.plain("highlight", 44, 44, {withAlpha(pal::amber, 0.3f)});
  k.plain("medal", 40, 40, {pal::midHills, pal::amber});
  std::vector<Child> trialsPage;
  // Icons are 40 px wide and 52 apart, so the seventh starts at 332 and ends at 372, inside the
  // 400 px window. Each marker starts 26 px further right than its icon and 6 higher, which lines
  // up their right edges: 46 + 14 and 20 + 40 both give 60.
  for (int i = 1; i <= 7; ++i) {
    trialsPage.push_back(clip("trialIcon" + std::to_string(i), "trialIcon", 20.0f + (i - 1) * 52, 20));
    trialsPage.push_back(clip("trialMarker" + std::to_string(i), "trialMarker", 46.0f + (i - 1) * 52, 14));
  }
  // The highlight is 44 px wide against the icon's 40. Set 2 px up and left, it frames the first
  // icon evenly; moving it to another icon needs the same 2 px offset.
  trialsPage.push_back(clip("trialsHighlight", "highlight", 18, 18));
  k.group("trialsGrouper", 1, trialsPage);
  std::vector<Child> medals;
  // Nine medals at a spacing of 42 run from x 14 to 350, and the last ends at 390. They use a
  // tighter step than the seven trial icons to fit the same window.
  for (int i = 1; i <= 9; ++i)
    medals.push_back(clip("achieve" + std::to_string(i), "medal", 14.0f + (i - 1) * 42, 20));
  medals.push_back(clip("achievesHighlight", "highlight", 12, 18));
  // The button flag belongs to the placed child and not to the symbol. It has to be set before
  // push_back, which stores a copy.
  Child reset = clip("resetAchievements", 140, 72);
  reset.button = true;
  medals.push_back(reset);
  k.group("medalsGrouper", 1, medals);
  k.group("playTipsWindow", 1, {clip("medalsGrouper", 0, 0)});
  k.plain("creditsWindow", 380, 110, {pal::bone}, pal::transparent,
          {text("", "a game by tarnel", 20, 20, 340, 30, 20)});
  k.group("trialsMessage", 1, {text("trialTextMsgTitle", "", 10, 0, 360, 22, 18), text("trialTextMsg", "", 10, 24, 360, 40, 14)});
  k.plain("trialMouseUnblock", 400, 20, {pal::transparent});
  // The three pages lie in the same area below y 40. The trials page starts visible and the other
  // two hidden, so changing page means hiding one and showing another. The message at y 200 is
  // shared by all three.
  k.panel("trials", 400, 300, 1,
          {clip("trialsGrouper", 0, 40), hidden(clip("playTipsWindow", 0, 40)), hidden(clip("creditsWindow", 10, 40)),
           clip("trialsMessage", 10, 200), clip("trialMouseUnblock", 0, 280)});

  // The shared map and powers window.
  k.plain("mapAndPowersBG", 560, 380, {pal::bone, shade(pal::bone, 0.92f)}, pal::playPlane);
  k.plain("mouseOverFrame", 48, 48, {withAlpha(pal::amber, 0.4f)});
  k.plain("powerIcon", 44, 44, {pal::amber, pal::midHills});
  if (Symbol* icon = k.define("powerUpIcon", 2)) {
    k.picture(*icon, k.box(0, 0, 44, 44, pal::amber), 1, 1);
    k.picture(*icon, k.box(0, 0, 44, 44, pal::midHills), 2, 2);
    // A 48 px frame shifted by 2 px surrounds the 44 px icon evenly. It starts hidden and has no
    // frame range, so it is available on both looks.
    k.place(*icon, hidden(clip("mouseOverFrame", -2, -2)));
    icon->addStop(1);
    icon->addStop(2);
  }
  std::vector<Child> powerIcons;
  // The children powerUp1 to powerUp7 stand 56 px apart, from x 0 to 336, which leaves 12 px
  // between icons. All seven share one symbol and are told apart by the number in their names.
  for (int i = 1; i <= 7; ++i) {
    Child icon = clip("powerUp" + std::to_string(i), "powerUpIcon", (i - 1) * 56.0f, 0);
    icon.button = true;  // the hand cursor; a press names the icon itself
    powerIcons.push_back(icon);
  }
  k.group("powersMenu", 1, powerIcons);
  k.plain("controlsHint", 120, 30, {pal::midHills, pal::farHills});
  k.plain("duskTips1", 120, 30, {pal::midHills, pal::amber});
  if (Symbol* s = k.define("calibrateButton", 2)) {
    k.picture(*s, k.box(0, 0, 100, 30, pal::bone, pal::playPlane), 1, 1);
    k.picture(*s, k.box(0, 0, 100, 30, shade(pal::bone, 0.75f), pal::playPlane), 2, 2);
    k.place(*s, text("", "calibrate", 8, 5, 84, 20, 14));
    s->addStop(1);
    s->addStop(2);
  }
  // The panel has seven frames, and the frame picks which extras appear. Frame 1 has the shield
  // controls, frame 2 the dragonform controls and the calibrate button, and frame 7 the tips.
  // Frames 3 to 6 have just the cost text out of these children.
  k.panel("powerUpTooltip", 380, 150, 7,
          {text("cost", "", 10, 110, 360, 24, 15),
           frames(clip("shieldBarrierControls", "controlsHint", 10, 60), 1, 1),
           frames(clip("dragonformControls", "controlsHint", 10, 60), 2, 2),
           frames(clip("calibrateButton", 250, 60), 2, 2),
           frames(clip("duskTips1", 10, 60), 7, 7)});
  // Four looks, one per frame, with a stop on each. The nested unlockerButton exists on frame 1
  // alone, so code must not expect to find it on the others.
  if (Symbol* s = k.define("purchasePowerButton", 4)) {
    const Color looks[] = {pal::amber, pal::midHills, pal::grassTint, pal::farHills};
    for (int f = 1; f <= 4; ++f) {
      k.picture(*s, k.box(0, 0, 130, 40, looks[f - 1], pal::playPlane), f, f);
      s->addStop(f);
    }
    k.place(*s, frames(clip("unlockerButton", 10, 2), 1, 1));
  }
  k.plain("currencyViewer", 200, 36, {pal::bone}, pal::playPlane);
  if (Symbol* loc = k.define("mapLocation", 3)) {
    const Color looks[] = {pal::amber, pal::crimson, pal::midHills};
    for (int f = 1; f <= 3; ++f) {
      k.picture(*loc, k.box(0, 0, 60, 60, looks[f - 1], pal::playPlane), f, f);
      loc->addStop(f);
    }
    // Defined inside the block because it serves mapLocation's hidden child. At 64 px and offset
    // by 2, it surrounds the 60 px location evenly.
    k.plain("mapOverFrame", 64, 64, {withAlpha(pal::amber, 0.4f)});
    k.place(*loc, hidden(clip("mapOverFrame", -2, -2)));
  }
  k.group("mapMenu", 1, {clip("mapLocation1", "mapLocation", 40, 0), clip("mapLocation2", "mapLocation", 200, 40),
                         clip("mapLocation3", "mapLocation", 360, 0)});
  // The outer square is on both frames and the inner one on frame 1 alone, so frame 1 is the
  // ticked state and frame 2 the empty one. The mark is centred: 5 + 14 + 5 makes 24.
  if (Symbol* box = k.define("tutorialCheckBox", 2)) {
    k.picture(*box, k.box(0, 0, 24, 24, pal::bone, pal::playPlane));
    k.picture(*box, k.box(5, 5, 14, 14, pal::playPlane), 1, 1);
    box->addStop(1);
    box->addStop(2);
  }
  // The tooltip has three frames, as many as there are map locations, and the check box is present
  // on the first.
  k.panel("mapTooltip", 380, 110, 3, {frames(clip("tutorialCheckBox", 10, 70), 1, 1)});
  // Frame 1 gets its look from the nested playUnlocker button, so it has no box of its own. Frame
  // 2 swaps that for a dull box with the requirement text.
  if (Symbol* s = k.define("playMapLocationButton", 2)) {
    k.picture(*s, k.box(0, 0, 130, 40, pal::midHills), 2, 2);
    k.place(*s, frames(clip("playUnlocker", 10, 2), 1, 1));
    k.place(*s, frames(text("stageRequirement", "", 4, 10, 122, 20, 12), 2, 2));
    s->addStop(1);
    s->addStop(2);
  }
  {
    // Takes the child by value, so it flags a copy and returns it, which lets a button be written
    // directly inside the list below.
    auto buttonChild = [](Child c) {
      c.button = true;
      return c;
    };
    // The background comes first so that the rest lies over it. powersMenu and mapMenu overlap, as
    // do purchasePowerButton and playMapLocationButton, and this list hides none of them; showing
    // one side of the window means hiding the other side's children by name.
    k.group("mapAndPowersMenu", 1,
            {clip("mapAndPowersBG", 0, 0), clip("powersMenu", 90, 40), clip("mapMenu", 30, 44),
             clip("powerUpTooltip", 90, 130), clip("mapTooltip", 90, 256),
             buttonChild(clip("purchasePowerButton", 215, 300)),
             buttonChild(clip("playMapLocationButton", 220, 320)), clip("currencyViewer", 180, 340),
             text("currencyText", "", 190, 346, 180, 24, 16), buttonChild(clip("cancelButton", 514, 8))});
  }

  // The same colour is listed twice to obtain two frames. The frame then selects the question, the
  // best score on 1 and the medals on 2.
  k.plain("resetPanelText", 300, 60, {pal::bone, pal::bone}, pal::transparent,
          {frames(text("", "reset the best score?", 10, 20, 280, 24, 16), 1, 1),
           frames(text("", "reset every medal?", 10, 20, 280, 24, 16), 2, 2)});
  // One symbol serves as both answers. The words yes and no are separate texts of the panel,
  // listed after the boxes so that they are drawn over them.
  k.plain("answer", 90, 40, {pal::crimson});
  k.panel("resetPanel", 320, 140, 1,
          {clip("resetPanelText", 10, 10), clip("resetYes", "answer", 40, 84), clip("resetNo", "answer", 190, 84),
           text("", "yes", 60, 92, 60, 24, 16), text("", "no", 212, 92, 60, 24, 16)});
  // The lambda at the end of the list is called on the spot. It is there because a child needs a
  // statement to set its button flag, and a list has room for expressions only.
  k.panel("currencyGained", 360, 240, 1,
          {text("maxKills", "", 20, 20, 320, 24), text("maxCombo", "", 20, 56, 320, 24),
           text("currencyTotal", "", 20, 92, 320, 24), text("acumulatedCurrency", "", 20, 128, 320, 24),
           [] { Child c = clip("back", 125, 184); c.button = true; return c; }()});
  k.panel("calibrateScreen", 400, 200, 1,
          {text("", "hold the device as you play, then save", 20, 30, 360, 40),
           [] { Child c = clip("saveCalibrationButton", 145, 130); c.button = true; return c; }()});
  k.plain("calibratePause", 110, 36, {pal::bone, shade(pal::bone, 0.75f)}, pal::playPlane,
          {text("", "calibrate", 10, 8, 90, 20, 14)});
  k.plain("pauseGameButton", 40, 40, {pal::bone, pal::amber}, pal::playPlane);
  k.plain("pauseText", 200, 50, {pal::transparent}, pal::transparent, {text("", "paused", 40, 8, 160, 40, 32)});
  k.plain("pauseBackground", 800, 480, {dim});
  // The touch buttons: at rest, then held down.
  k.plain("jumpButton", 110, 110, {withAlpha(pal::bone, 0.35f), withAlpha(pal::bone, 0.55f)});
  // The extender is 150 px against the button's 110 and sits at -20, so it adds a margin of 20 px
  // on all four sides. If either size changes, the offset must follow.
  k.plain("blockButtonExtenderArea", 150, 150, {withAlpha(pal::bone, 0.2f)});
  k.plain("blockButton", 110, 110, {withAlpha(pal::deathGlow, 0.35f), withAlpha(pal::deathGlow, 0.55f)}, pal::transparent,
          {clip("blockButtonExtenderArea", -20, -20)});
  k.plain("tutorialPC", 300, 60, {pal::bone}, pal::transparent, {text("", "space: jump   x: lance", 10, 18, 280, 24)});
  k.plain("tutorialMobile", 300, 60, {pal::bone}, pal::transparent, {text("", "tap: lance   button: jump", 10, 18, 280, 24)});
  k.group("deathTextWrapper", 1, {text("deathChatText", "", 0, 0, 220, 40, 14)});
  k.plain("deathChatBox", 240, 60, {pal::bone}, pal::transparent, {clip("deathTextWrapper", 10, 6)});
  // The fade back to the shell plays from "faderVanish" and stops on its last frame.
  if (Symbol* s = k.define("fader", kFaderFrames)) {
    // The card looks the same on all frames, so no change of opacity is drawn here. kFaderFrames
    // gives both the length and the stop, which keeps the stop on the last frame if the length
    // changes.
    k.picture(*s, k.box(0, 0, 800, 480, pal::night));
    s->addLabel("faderVanish", 1);
    s->addStop(kFaderFrames);
  }
  k.plain("PCVersion", 200, 24, {pal::transparent}, pal::transparent, {text("", "desktop edition", 0, 0, 200, 24, 12)});
  // Sixteen frames of one colour: their number is what counts here, since a frame can be chosen
  // even though the looks do not differ.
  k.plain("trialComplete", 240, 50, std::vector<Color>(16, pal::amber));
  // The notification rests on frame 1 and plays once through from frame 2 back to it.
  if (Symbol* s = k.define("trialCompleteAnimationWrapper", 20)) {
    k.place(*s, clip("trialComplete", 0, 0));
    s->addStop(1);
  }
  k.plain("portalMedalPopUp", 200, 60, {pal::transparent});
  k.plain("scoreDisplayLIB", 16, 16, {pal::amber});
  k.group("textWrapper", 1, {text("displayKillScoreText", "", 0, 0, 120, 24, 18),
                             text("displayKillScoreModifierText", "", 0, 24, 120, 20, 14),
                             clip("scoreDisplayLIB", 20, 27)});
  // The kill pop-up and the multi-kill art play through once and hide themselves (the game's
  // frame scripts), so their frames between carry no stops.
  if (Symbol* s = k.define("displayKillScore", 60)) {
    k.place(*s, clip("textWrapper", 0, 0));
    s->addStop(1);
  }
  k.plain("multipleScoreAnimationBox", 120, 30, {pal::amber, pal::crimson, pal::knightGold});
  if (Symbol* s = k.define("multipleKillShow", 93)) {
    k.place(*s, clip("multipleScoreAnimationBox", 0, 0));
    s->addStop(1);
  }
  // multipleKillShow starts hidden inside the score clip, so it moves with the score and has to be
  // shown by name.
  k.group("score", 1, {text("scoreText", "", 0, 0, 200, 30, 22), text("permanentCombo", "", 0, 30, 200, 20, 14),
                       hidden(clip("multipleKillShow", -30, 60))});
}

// Defines the scenery, the rider, the lance, the shield and the horse. The half-transparent
// crimson boxes are areas and markers, not scenery, so their sizes matter more than their looks.
void buildWorld(Kit& k) {
  k.plain("marker", 10, 10, {withAlpha(pal::crimson, 0.8f)});
  k.plain("backGround", 800, 900, {pal::night});
  k.plain("gradient", 800, 420, {withAlpha(pal::violet, 0.7f)});
  k.plain("sunset", 800, 120, {withAlpha(pal::crimson, 0.6f)});
  k.plain("moon", 60, 60, {pal::moon});
  k.plain("clouds", 300, 40, {withAlpha(pal::farHills, 0.6f)});
  k.plain("horizon", 800, 40, {withAlpha(pal::amber, 0.4f)});
  // Each hill layer is made twice, as a and b. buildMain starts the b copy at x 900, past the
  // right edge of the 800 px stage. The name is wrapped in std::string because a letter cannot be
  // appended to a character pointer with a plus sign.
  for (auto [name, color, h] : std::initializer_list<std::tuple<const char*, Color, float>>{
           {"paralax3", pal::farHills, 120}, {"paralax2", pal::midHills, 100}, {"paralax1", pal::nearHills, 80}}) {
    k.plain(std::string(name) + "a", 900, h, {color});
    k.plain(std::string(name) + "b", 900, h, {color});
  }
  k.plain("paralaxCity", 500, 60, {pal::midHills});
  k.plain("paralaxTree", 60, 200, {pal::playPlane});
  k.plain("smoke", 60, 30, {withAlpha(pal::bone, 0.3f)});
  k.plain("joustTent", 120, 90, {pal::knightRed});
  k.plain("joustFlags", 200, 60, {pal::knightGold});
  k.plain("mist", 800, 120, {withAlpha(pal::bone, 0.15f)});
  k.plain("darkness", 800, 480, {withAlpha(pal::night, 0.25f)});
  k.plain("caveParalax", 800, 480, {pal::nearHills});
  k.plain("lanceTip", 14, 10, {withAlpha(pal::deathGlow, 0.5f)});
  // Frame 1 is left empty and has the stop, so the effect shows nothing at rest. Playing from
  // _attack runs through frames 2 to 10 and comes back to the stop on frame 1.
  if (Symbol* s = k.define("lanceEffect", 10)) {
    k.picture(*s, k.box(0, -4, 60, 8, withAlpha(pal::deathGlow, 0.5f)), 2, 10);
    s->addLabel("_attack", 2);
    s->addStop(1);
  }
  // The shaft is 4 px thick and centred on y 0, so it turns about its own axis at the near end.
  // The hidden deathsGrip is centred on the same line and spans x 82 to 96, reaching 6 px past the
  // end of the 90 px shaft.
  if (Symbol* s = k.define("deathLance", 12)) {
    k.picture(*s, k.box(0, -2, 90, 4, pal::bone));
    k.place(*s, hidden(clip("deathsGrip", "lanceTip", 82, -5)));
    k.place(*s, clip("lanceEffect", 40, 0));
    s->addStop(1);
  }
  k.plain("bodyBox", 30, 40, {withAlpha(pal::crimson, 0.4f)});
  k.group("death", 1, {clip("deathBody", "bodyBox", 0, 0), clip("deathBodyHorse", "bodyBox", -20, 30)});
  // The shield rests on frame 1, and _block starts on frame 2 right after that stop. labelled can
  // return null like define, hence the test before the stop is added.
  if (Symbol* s = k.labelled("deathShield", {{"shieldRecharged", 1}, {"_block", 2}}, 10, 60, 60,
                             withAlpha(pal::deathGlow, 0.4f)))
    s->addStop(1);
  k.plain("dropdownAttack", 40, 40, {withAlpha(pal::deathGlow, 0.5f)});
  k.plain("horseHitBox", 90, 70, {withAlpha(pal::crimson, 0.4f)});
  k.plain("despawnedDeath", 60, 60, {withAlpha(pal::bone, 0.5f)});
  // A label marks where a section starts, and the section lasts until the next label: _run covers
  // frames 12 to 23 because _fall begins at 24. The single stop is on 92, deathIsDespawned.
  // Elsewhere playback runs on into the next section, so code that repeats a section has to send
  // it back itself.
  if (Symbol* s = k.define("deathHorse", 120)) {
    k.picture(*s, k.box(0, 0, 100, 77, pal::playPlane));
    k.picture(*s, k.box(40, -40, 24, 44, pal::playPlane));
    const std::pair<const char*, int> labels[] = {
        {"_spawn", 1},          {"_run", 12},          {"_fall", 24},         {"_ban_default", 32},
        {"_ban_flight_default", 52}, {"_ban_knight", 72}, {"deathIsDespawned", 92}, {"_morphin", 93},
        {"_flight", 100},       {"_morphout", 106},    {"_morphoutEnd", 110}, {"_morphout_ground", 111},
        {"_ban_flight_fall", 114}, {"_fallLastSeconds", 118}};
    for (const auto& [label, frame] : labels) s->addLabel(label, frame);
    s->addStop(92);
    // These children start hidden and are reached by name. The hit box, 90 by 70 at offset 5, lies
    // just inside the 100 by 77 body, so contact begins slightly within the drawn horse.
    k.place(*s, hidden(clip("deathShield", 20, 0)));
    k.place(*s, hidden(clip("dropdownAttack", 30, 60)));
    k.place(*s, hidden(clip("deathHorseHitBox", "horseHitBox", 5, 5)));
    k.place(*s, hidden(clip("despawnedDeath", 20, -20)));
  }
}

void buildMain(Kit& k) {
  Symbol* s = k.define("DusklopeMain", 3);
  // A main timeline that already exists is left alone, with its own placements and their
  // visibility; none of the steps below apply to it.
  if (!s) return;
  auto button = [](Child c) {
    c.button = true;
    return c;
  };
  // The duel's dust clouds rest on their faded last frame until a duel plays them.
  const int dustRest = k.lib().find("horseDust") ? k.lib().find("horseDust")->totalFrames() : 1;
  // Builds a dust child that starts on the last frame of horseDust. When the library has no such
  // symbol, dustRest is 1, so the start frame stays valid.
  auto restingDust = [dustRest](const char* name, float x, float y) {
    Child c = clip(name, "horseDust", x, y);
    c.startFrame = dustRest;
    return c;
  };
  // List order is stacking order, so moving an entry changes what covers what. Several clips are
  // parked outside the 800 by 480 view until needed: the b hill layers and trees start at x 900 or
  // beyond, the tent and flags at y -300, the cave backdrop at y 5000. Where two names are given,
  // the first is the one to look up. The cutScene start frame, 16, must match the cinematicRest
  // label in buildShell, and loadingCard covers everything on frame 1 of the timeline only.
  const std::vector<Child> placed = {
      // The world, bottom first.
      clip("backGround", 0, -199), clip("gradient", 0, -80), clip("sunset", 0, 135), clip("moon", 620, 40),
      clip("clouds", 400, 80.95f), clip("horizon", 0, 199.95f), clip("paralax3a", -43.95f, 170.7f),
      clip("paralax3b", 900, 170.7f), clip("paralax2a", -110.45f, 175), clip("paralax2b", 900, 175),
      clip("paralaxCity", 300, 220), clip("paralax1a", -170.95f, 206.4f), clip("paralax1b", 900, 206.4f),
      restingDust("horseSmokeKnight", 500, 250), clip("joustTent", 0, -300), clip("joustFlags", 0, -300),
      hidden(clip("deathLance", 117, 176.5f)), clip("deathHorse", 60, 135), restingDust("horseSmokeDeath", 40, 200),
      clip("rockSmoke", "rockSmoke", -200, 0), clip("rockSmokeRight", "rockSmoke", -200, 0),
      clip("paralaxtree1", "paralaxTree", 900, 198), clip("paralaxtree2", "paralaxTree", 1300, 198),
      clip("caveParalax", 0, 5000), clip("death", 125, 200), clip("mist", 0, 249.1f), clip("darkness", 0, 0),
      // Markers.
      clip("deathStartBeacon", "marker", 60, 160), clip("fallBeacon", "marker", 0, 560),
      clip("stageRightLimitBeacon", "marker", 800, 0), clip("cameraTiltBeacon", "marker", 0, 200),
      // Run interface.
      clip("displayKillScore", 300, 120), clip("score", 44, 12), button(clip("pauseGameButton", 744, 12)),
      clip("pauseBackground", 0, 0), clip("pauseText", 300, 200), button(clip("calibratePause", 345, 270)),
      clip("tutorialMobile", 250, 300), button(clip("jumpButton", 670, 350)),
      button(clip("blockButton", 20, 350)), clip("deathChatBox", 18, 100),
      // The shell.
      // The menu's middle column is centred on the open stage right of the 170 px side panel.
      clip("shellBackGround", 0, 0), clip("lateralInterface", 0, 0), clip("dusklopeTitle", 315, 20),
      button(clip("howToBeginGame", 395, 200)), button(clip("retryButton", 430, 200)),
      button(clip("openPowersMenu", 30, 120)), button(clip("openMapMenu", 30, 170)),
      button(clip("trialsButton", 30, 260)), button(clip("playTips", 30, 305)), button(clip("credits", 30, 350)),
      button(clip("soundEffectsToggle", 30, 416)), button(clip("musicToggle", 90, 416)),
      button(clip("resetHiScore", 660, 255)), clip("youScored", 375, 300), clip("newHiScore", 433, 275),
      clip("statusMessage", 305, 110), button(clip("tarnelLogo", 700, 440)),
      button(clip("sendScore", 660, 300)), button(clip("viewScore", 660, 345)),
      button(clip("appStore", 660, 390)), button(clip("androidMarket", 660, 430)),
      clip("trials", 200, -209.65f), clip("mapAndPowersMenu", 120, 50), clip("resetPanel", 240, 170),
      clip("currencyGained", 220, 120), clip("calibrateScreen", 200, 140),
      // The keyboard's hint card is never raised at start-up, as the touch one is, so it is laid
      // out above the world and the rest of the run's interface to stay in sight over the trees.
      clip("tutorialPC", 250, 300), clip("fader", 0, 0),
      text("fpsCounter", "", 700, 4, 96, 20, 12), clip("PCVersion", 600, 456),
      clip("trialCompleteAnimationWrapper", 280, 20), clip("portalMedalPopUp", 33, 3),
      // The intro, on top.
      [] { Child c = clip("cutScene", 0, 0); c.startFrame = 16; return c; }(), clip("tarnelBigLogo", 0, 0), frames(clip("loadingCard", 0, 0), 1, 1)};
  for (const Child& c : placed) k.place(*s, c);
  // Things of the run and of the intro stay hidden as placed; start-up shows what it needs.
  for (Placement& p : s->placements())
    if (p.name == "fader" || p.name == "portalMedalPopUp") p.visible = false;
}

}  // namespace

// Keep buildMain last. It looks up horseDust to find the frame its dust rests on, and if that
// symbol were not yet in the library it would fall back to frame 1 without any error.
void buildStageLayout(Library& library) {
  Kit kit(library);
  buildPools(kit);
  buildEnemyStandIns(kit);
  buildShell(kit);
  buildWorld(kit);
  buildMain(kit);
}

}  // namespace dusk::art
