// Stand-ins for the enemy clip and its pictures, made by the stage layout where the foes'
// family is absent (the rules' tests build the layout alone): plain boxes with every label and
// child the rules read.

#include <string>

#include "art/foes/foe_art.h"
#include "art/layout_kit.h"

#include "art/foes/foe_kinds.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using namespace layout;

// The children that a kind's picture carries beyond its own shape.
void dressPicture(Kit& k, const FoeKindRow& kind, Symbol& pic) {
  // Kinds without a case here keep the plain box they were given; only the listed ones have
  // children to add.
  switch (kind.kind) {
    case FoeKind::Lightning:
      // One colour stands for one frame, so the second of the three frames is see-through.
      k.plain("lightningPart", 8, 50, {pal::lightning, pal::transparent, pal::lightning});
      if (Symbol* bolt = k.define("lightningBolt", 1)) {
        // The pieces are 50 high and set 50 apart, so they join end to end; the middle one is
        // shifted 6 sideways.
        k.place(*bolt, clip("lightningPart1", "lightningPart", 0, 0));
        k.place(*bolt, clip("lightningPart2", "lightningPart", 6, 50));
        k.place(*bolt, clip("lightningPart3", "lightningPart", 0, 100));
      }
      k.place(pic, clip("lightningBolt", 0, -160));
      break;
    case FoeKind::CaveEntrance:
      k.plain("caveTooth", 16, 30, {pal::nearHills});
      for (const char* jaw : {"specificBox1", "specificBox2"}) {
        Symbol* box = k.define(jaw, 1);
        if (!box) continue;
        // Six teeth above and five below, the same counts the drawn jaws use. The name is wrapped
        // in a string because comparing two char pointers would compare addresses. Teeth are 16
        // wide and 18 apart, so c1 stands at x = 0 and c6 at x = 90.
        const int parts = std::string(jaw) == "specificBox1" ? 6 : 5;
        for (int i = 1; i <= parts; ++i)
          k.place(*box, clip("c" + std::to_string(i), "caveTooth", (i - 1) * 18.0f, 0));
      }
      k.group("topCaveEntrance", 1, {clip("specificBox1", 0, 0)});
      k.group("bottomCaveEntrance", 1, {clip("specificBox2", 0, 0)});
      k.place(pic, clip("topCaveEntrance", 0, -420));
      k.place(pic, clip("bottomCaveEntrance", 0, -40));
      break;
    case FoeKind::StuckRock:
      k.plain("stuckRockAnimation", 40, 6, {pal::bone});
      k.place(pic, clip("stuckRockAnimation", 0, 0));
      break;
    case FoeKind::Peasant:
      // Frames 1 to 4 are the female looks, 5 to 8 the male ones.
      for (std::string_view part : kind.pictureChildren) {
        // The prefix goes on the symbol only; the child placed below keeps the bare part name from
        // the table.
        const std::string symbol = "peasant_" + std::string(part);
        k.plain(symbol, 6, 14,
                {pal::nearHills, pal::nearHills, pal::nearHills, pal::nearHills, pal::midHills,
                 pal::midHills, pal::midHills, pal::midHills});
        k.place(pic, clip(std::string(part), symbol, 10, -40));
      }
      break;
    case FoeKind::Archer:
      // The stop on frame 1 holds the top in its aiming pose until something plays it. A null
      // result skips only the stop; the child is placed either way.
      if (Symbol* top =
              k.labelled("archerTop", {{"_aim", 1}, {"_fire", 5}}, 10, 24, 30, pal::nearHills))
        top->addStop(1);
      k.place(pic, clip("top", "archerTop", 4, -34));
      break;
    case FoeKind::DualWieldMercenary:
      k.plain("hitArea", 10, 10, {withAlpha(pal::crimson, 0.5f)});
      k.place(pic, hidden(clip("specificBoundingBox", "hitArea", 8, -50)));
      break;
    case FoeKind::LancerMercenary:
      k.plain("lancerTopAim", 30, 30, {pal::nearHills});
      k.plain("lancerTopAttack", 40, 30, {pal::nearHills});
      // The two tops split the picture's frames between them: aim on frame 1, attack from frame 2
      // to the last, so they never show together.
      k.place(pic, frames(clip("lancerTopAim", 2, -60), 1, 1));
      k.place(pic, frames(clip("lancerTopAttack", 2, -60), 2, kind.pictureFrames));
      break;
    default:
      break;
  }
}

// Copies the table's labels into owned strings, keeping their order and frame numbers; an empty
// span gives an empty list.
std::vector<std::pair<std::string, int>> labelsOf(std::span<const FrameLabel> labels) {
  std::vector<std::pair<std::string, int>> out;
  for (const FrameLabel& l : labels) out.emplace_back(std::string(l.label), l.frame);
  return out;
}

}  // namespace

// Defines the pictures first, then the shared hit areas and projectiles, and last the enemy clip,
// which refers to them by symbol name. These names must therefore match those in the kind table.
void buildEnemyStandIns(Kit& k) {
  for (const FoeKindRow& kind : kFoeKinds) {
    Symbol* pic = k.labelled(std::string(kind.picture), labelsOf(kind.pictureLabels),
                             kind.pictureFrames, kind.width, kind.height, kind.look);
    if (pic) dressPicture(k, kind, *pic);
  }
  // The clip's own children: hit areas are tinted so they can be seen when shown for checking.
  k.plain("mortalityBoundingBoxLIB", 40, 40, {withAlpha(pal::crimson, 0.4f)});
  for (const char* head : {"knightHeadBox", "flyingKnightHeadBox"})
    k.plain(head, 24, 24, {withAlpha(pal::amber, 0.4f)});
  for (const char* weapon : {"knightLanceBox", "flyingKnightLanceBox", "dualWieldBladeBox", "lancerSpearBox"})
    k.plain(weapon, 40, 10, {withAlpha(pal::bone, 0.5f)});
  if (Symbol* arrow = k.labelled("archerArrow", {{"_idle", 1}, {"_flight", 2}, {"_hit", 6}}, 10, 40,
                                 4, pal::bone))
    arrow->addStop(1);
  if (Symbol* cloud =
          k.labelled("lightningCloud", {{"_idle", 1}, {"_shine", 2}}, 12, 120, 50, pal::farHills))
    cloud->addStop(1);
  k.plain("sandsOfTimeLIB", 20, 20, {pal::amber});

  Symbol* s = k.define("mortalityLIB", kFoeClipFrames);
  // Without the clip there is nothing to place on, but the symbols defined above remain.
  if (!s) return;
  for (const FoeKindRow& kind : kFoeKinds) {
    // Each kind owns the frames first to last, and its children exist only there. That lets every
    // kind reuse the child names mortalityGraphic and mortalityBoundingBox; overlapping spans
    // would put two children of one name on the same frame.
    const int first = kind.firstFrame, last = kind.lastFrame;
    s->addLabel(std::string(kind.label), first);
    for (const FrameLabel& extra : kind.outerLabels)
      s->addLabel(std::string(extra.label), extra.frame);
    k.place(*s, frames(clip("mortalityGraphic", std::string(kind.picture), 0, 0), first, last));
    // The box is 40 by 40 for every kind and only its position varies: a kind of height 60 gets it
    // at y = -60.
    k.place(*s, frames(clip("mortalityBoundingBox", "mortalityBoundingBoxLIB", 0, -kind.height),
                       first, last));
    for (const FoeChild& c : kind.children) {
      Child child = frames(clip(std::string(c.name), std::string(c.symbol), c.x, c.y), first, last);
      // A child that is not shown is still placed, so it can be found by name.
      child.visible = c.shown;
      k.place(*s, child);
    }
  }
  s->addStop(foeKindRow(FoeKind::StuckRock).lastFrame);  // a landed stone keeps its label
}

}  // namespace dusk::art
