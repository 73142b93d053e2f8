#include "art/foes/foe_art.h"

#include <string>

#include "art/foes/foe_draw.h"
#include "art/foes/foe_kinds.h"
#include "art/foes/foe_looks.h"
#include "art/foes/foe_pictures.h"
#include "platform/display.h"

namespace dusk::art {

namespace {

using namespace foes;

// The weapons' and heads' hidden boxes, in the enemy clip's space unless the child stands
// elsewhere (the lancer's turns about its shoulder; the dual-wield's is moved by the rules to
// where each stroke of its blades lands).
struct BoxSymbol {
  const char* name;
  Rect box;
};
constexpr BoxSymbol kWeaponBoxes[] = {
    {"knightHeadBox", {-8, -91, 14, 18}},    // the great helm; a head hit is generous
    {"knightLanceBox", {-96, -70, 24, 10}},  // the lance's point, couched
    {"flyingKnightHeadBox", {-8, -85, 16, 18}},
    {"flyingKnightLanceBox", {-124, -66, 50, 20}},  // the lance at the end of its lunge
    {"dualWieldBladeBox", {-40, -16, 46, 30}},
    {"lancerSpearBox", {-88, -2, 24, 8}},  // the spear head at full thrust
};

// A loop in a picture: entering `frame`, it plays on from `label`; or stops, hidden.
struct Loop {
  std::string_view symbol;
  int frame;
  std::string_view label;  // "" hides and stops it
};
constexpr Loop kLoops[] = {
    {"enemyLeper", 8, "_run"},
    {"enemyBird", 8, "_fly"},
    {"enemyKnight", 12, ""},  // the charge: back to frame 1 (see below)
    {"enemyGoat", 12, "_idle"},
    {"enemyPeasant", 12, "_walk"},
    {"enemyFlyingKnight", 12, "_flight"},
    {"enemyFlyingKnight", 28, "_flight"},
    {"enemyDualWieldMercenary", 9, "_walk"},
    {"enemyDualWieldMercenary", 15, "_attackUnleashed1"},
    {"enemyDualWieldMercenary", 21, "_upLoop"},
    {"enemyDualWieldMercenary", 37, "_downLoop"},
    {"enemyBat", 8, "_flight"},
    {"enemyStraightArrow", 4, "_flight"},
    {"archerArrow", 5, "_flight"},
};

}  // namespace

void buildFoeArt(Library& lib) {
  buildVillagers(lib);
  buildFighters(lib);
  buildKnights(lib);
  buildBeasts(lib);
  buildStones(lib);
  buildSkyFoes(lib);
  for (const BoxSymbol& b : kWeaponBoxes) hitBoxSymbol(lib, b.name, b.box);

  Symbol& s = lib.define("mortalityLIB", kFoeClipFrames);
  for (const FoeKindRow& kind : kFoeKinds) {
    const FoeLook& look = foeLook(kind.kind);
    const int first = kind.firstFrame, last = kind.lastFrame;
    s.addLabel(std::string(kind.label), first);
    for (const FrameLabel& extra : kind.outerLabels)
      s.addLabel(std::string(extra.label), extra.frame);
    const std::string body = std::string(kind.picture) + "Body";
    hitBoxSymbol(lib, body, look.body);
    placeChild(s, lib, "mortalityGraphic", std::string(kind.picture), look.picture.x,
               look.picture.y, first, last);
    placeChild(s, lib, "mortalityBoundingBox", body, 0, 0, first, last, false);
    for (const FoeChild& c : kind.children)
      placeChild(s, lib, std::string(c.name), std::string(c.symbol), c.x, c.y, first, last,
                 c.shown);
  }
  s.addStop(foeKindRow(FoeKind::StuckRock).lastFrame);  // a landed stone keeps its label
}

void attachFoeScripts(Library& lib) {
  for (const Loop& loop : kLoops) {
    const Symbol* s = lib.find(loop.symbol);
    if (!s) continue;
    const std::string label(loop.label);
    if (loop.symbol == "enemyKnight")
      s->setFrameScript(loop.frame, [](Clip& c) { c.gotoAndPlay(1); });
    else
      s->setFrameScript(loop.frame, [label](Clip& c) { c.gotoAndPlay(label); });
  }
  // The bolt ends its strike itself: hidden and still on its frame 21.
  if (const Symbol* bolt = lib.find(foeKindRow(FoeKind::Lightning).picture))
    bolt->setFrameScript(21, [](Clip& c) {
      c.setVisible(false);
      c.stop();
    });
}

}  // namespace dusk::art
