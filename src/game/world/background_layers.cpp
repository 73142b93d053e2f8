// The scenery behind and in front of the ground: parallax hills, the city, foreground trees, the
// mist and the cave backdrop. The ground itself (segments, pieces, the jousting set, caves,
// enemies, the dust puff and the cave backdrop) is moved by the frame loop.

#include "game/core/game.h"

namespace dusk {

namespace {

void moveLeft(Clip* c, double by) { c->setX(static_cast<float>(c->x() - by)); }

// Sends a layer back in from the right edge, a random gap behind its partner.
void comeInBehind(Clip* c, double right, const Clip* partner, double gapMin, double gapSpan,
                  RandomSource& random) {
  c->setX(static_cast<float>(right + partner->x() + gapMin + gapSpan * random.next()));
}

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
    comeInBehind(gone, right, partner, gapMin, gapSpan, random);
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
      comeInBehind(gone, right, partner, treeMinDistance, treeMaxDistance, random);
      gone->setY(198);
    }
  }
  // The mist drifts on after the run is over, as a slow breath over the still scene.
  moveLeft(mist, mistScrollSpeed + additionalBackGroundScrollSpeed);
  if (mist->x() <= -223) mist->setX(0);
  if (caveParalax->x() <= -576.45f) caveParalax->setX(0);
}

// Every layer back in its starting place, whatever the last run left: a cave lifts the mist,
// hides the darkness and brings its backdrop down to y 0; a duel raises the lists; the return to
// the shell hides the trees. The random draws keep their order: the three far pieces, the two
// trees, then the city.
void Game::placeBackgroundAtRunStart() {
  RandomSource& random = runtime_.random();
  const double right = stageRightLimitBeacon->x();
  mist->setX(0);
  mist->setY(249.1f);
  mist->setAlpha(1);
  for (Clip* c : {joustTent, joustFlags}) {
    c->setY(-300);
    c->setVisible(false);
  }
  horseSmokeDeath->setVisible(true);
  caveParalax->setY(5000);
  paralax3a->setX(-43.95f);
  paralax2a->setX(-110.45f);
  paralax1a->setX(-170.95f);
  for (Clip* c : {paralax3b, paralax2b, paralax1b})
    c->setX(static_cast<float>(right + paralaxMountainMinDistance +
                               random.next() * paralaxMountainMaxDistance));
  clouds->setX(400);
  comeInBehind(paralaxtree1, right, paralaxtree2, treeMinDistance, treeMaxDistance, random);
  comeInBehind(paralaxtree2, right, paralaxtree1, treeMinDistance, treeMaxDistance, random);
  paralaxCity->setX(static_cast<float>(random.next() * 1000));
  paralaxtree1->setVisible(true);
  paralaxtree2->setVisible(true);
  struct Place {
    Clip* clip;
    float y;
  };
  for (const Place& p : {Place{paralax3a, 170.7f}, Place{paralax3b, 170.7f}, Place{paralax2a, 175},
                         Place{paralax2b, 175}, Place{paralax1a, 206.4f}, Place{paralax1b, 206.4f},
                         Place{paralaxCity, 220}, Place{backGround, -199}, Place{horizon, 199.95f},
                         Place{sunset, 135}, Place{gradient, -80}, Place{clouds, 80.95f},
                         Place{paralaxtree1, 198}, Place{paralaxtree2, 198}})
    p.clip->setY(p.y);
  darkness->setVisible(true);
}

}  // namespace dusk
