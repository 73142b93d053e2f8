// The scenery behind and in front of the ground: parallax hills, the city, foreground trees, the
// mist and the cave backdrop. The ground itself (segments, pieces, the jousting set, caves,
// enemies, the dust puff and the cave backdrop) is moved by the frame loop.

#include "game/core/game.h"

namespace dusk {

namespace {

void moveLeft(Clip* c, double by) { c->setX(static_cast<float>(c->x() - by)); }

// Puts the child's x at base + 50 r, varying the silhouette each time a piece comes round.
void shiftDetail(Clip& piece, std::string_view child, double base, double r) {
  if (DisplayObject* d = piece.childByName(child)) d->setX(static_cast<float>(base + 50 * r));
}

}  // namespace

void Game::scrollBackgroundLayers() {
  if (gameOver) return;
  const double e = additionalBackGroundScrollSpeed;
  const double v = deathHorseCurrentSpeed;
  for (Clip* c : {paralax3a, paralax3b}) moveLeft(c, paralax3ScrollSpeed + e);
  for (Clip* c : {paralax2a, paralax2b}) moveLeft(c, paralax2ScrollSpeed + e);
  for (Clip* c : {paralax1a, paralax1b}) moveLeft(c, paralax1ScrollSpeed + e);
  moveLeft(paralaxCity, paralaxCityScrollSpeed + e);
  // The trees stand between the rider and the viewer, so they pass faster than the ground.
  for (Clip* c : {paralaxtree1, paralaxtree2}) moveLeft(c, v + 6);
}

void Game::recycleBackgroundLayers() {
  RandomSource& random = runtime_.random();
  const double right = stageRightLimitBeacon->x();
  const double gapMin = paralaxMountainMinDistance;
  const double gapSpan = paralaxMountainMaxDistance;
  struct Pair {
    Clip* a;
    Clip* b;
    std::string_view detail;
    double detailBase;
  };
  const Pair pairs[] = {{paralax3a, paralax3b, "paralax3a2", 173.5},
                        {paralax2a, paralax2b, "paralax2a2", 263.5},
                        {paralax1a, paralax1b, "paralax1a2", 270.5}};
  // One piece of a pair at a time, placed behind its partner.
  for (const Pair& p : pairs) {
    Clip* gone = p.a->x() <= -600 ? p.a : (p.b->x() <= -600 ? p.b : nullptr);
    if (!gone) continue;
    Clip* partner = gone == p.a ? p.b : p.a;
    gone->setX(static_cast<float>(right + partner->x() + gapMin + gapSpan * random.next()));
    shiftDetail(*gone, p.detail, p.detailBase, random.next());
  }
  if (paralaxCity->x() <= -600) {
    paralaxCity->setX(static_cast<float>(right));
    shiftDetail(*paralaxCity, "paralaxCastle", 282.95, random.next());
  }
  // Trees come round again only after a cave has been passed.
  if (!bigCavernActive && caveIsComingStatus == "lastCaveIsGone") {
    Clip* gone = paralaxtree1->x() <= -600 ? paralaxtree1
                                           : (paralaxtree2->x() <= -600 ? paralaxtree2 : nullptr);
    if (gone) {
      Clip* partner = gone == paralaxtree1 ? paralaxtree2 : paralaxtree1;
      gone->setX(static_cast<float>(right + partner->x() + treeMinDistance +
                                    treeMaxDistance * random.next()));
      gone->setY(198);
    }
  }
  // The mist drifts on after the run is over, as a slow breath over the still scene.
  moveLeft(mist, mistScrollSpeed + additionalBackGroundScrollSpeed);
  if (mist->x() <= -223) mist->setX(0);
  if (caveParalax->x() <= -576.45f) caveParalax->setX(0);
}

// The run start places every layer itself (it owns the order of the random draws); the layers
// keep no state of their own that a run has to reset.
void Game::placeBackgroundAtRunStart() {}

}  // namespace dusk
