// What waits in the caves: bats that flit about in their box of the stage, ore in the way, the
// ceiling stones that warn and fall in waves, and the cave mouth with its teeth.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

// Moves the caves' enemies frame by frame and decides when they die or end the run. State between
// frames sits in the shared EnemyRecord fields, whose meaning changes with the kind:
// enemyRotationSpeed is a bat's tiredness, while a ceiling stone uses enemyXMoveSpeed as a
// distance and thinkingDecision as a countdown. Ceiling stones also share caveRocksAreReadyToRock
// on Game, so a wave starts together. Ore and the cave mouth do not move by themselves; their
// tests compare hit boxes with the rider's flight box.
bool waveInPlace(Game& g, std::string_view label);  // lightning.cpp

namespace {

constexpr double kBatWakes = 150;  // inside the right edge
constexpr double kBatDrop = 7;
// On each side the chosen course stops 10 px before the random jitter does, so a bat near the edge
// still trembles but no longer flies outwards.
constexpr double kBoxRight = 40, kBoxRightCourse = 50, kBoxLeft = 200, kBoxLeftCourse = 210;
constexpr double kBoxTop = 40, kBoxTopCourse = 50, kBoxBottom = 280, kBoxBottomCourse = 270;
constexpr double kJitter = 3;
constexpr double kMakeUpItsMind = 10;
constexpr double kCourseBase = 2, kCourseSpread = 3, kHoverChance = 0.7, kTired = 30;

// Two channels allow two wing sounds to overlap; while both flags are false, nothing new plays.
// Each flag is cleared before its sound starts, so a completion that comes at once has the last
// word.
void batWings(Game& g) {
  Sound Game::*sound = eitherSound(g, &Game::snd_batFlight, &Game::snd_batFlight2);
  if (g.batFlightSoundComplete1) {
    g.batFlightSoundComplete1 = false;
    g.playSoundOn(&Game::chan_batFlight, sound, 1).onComplete([&g] { g.turnOffBatFlight(); });
  } else if (g.batFlightSoundComplete2) {
    g.batFlightSoundComplete2 = false;
    g.playSoundOn(&Game::chan_batFlight2, sound, 1).onComplete([&g] { g.turnOffBatFlight2(); });
  }
}

// Draws direction and speed separately: a second draw of 0.5 gives 2 + 3 * 0.5 = 3.5, with either
// sign. Called once per axis, so a bat's two speeds are independent.
double course(Game& g) {
  const bool forward = fresh(g) >= 0.5;
  const double speed = kCourseBase + kCourseSpread * fresh(g);
  return forward ? speed : -speed;
}

// Well inside the box the opposite nudges work against each other; past an edge only the inward
// one still runs, which brings the bat back. Tiredness grows even where the course is held at the
// edge, so a bat stuck there still comes to choose again.
void batStays(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  const double r = rightEdge(g);
  if (c.x() < r - kBoxRight) {
    moveBy(c, kJitter * fresh(g), 0);
    if (e.enemyXMoveSpeed > 0) {
      e.enemyRotationSpeed += fresh(g);
      if (c.x() < r - kBoxRightCourse) {
        moveBy(c, e.enemyXMoveSpeed, 0);
        // Mirrored while flying right; the leftward course sets the scale back to 1, and a
        // hovering bat keeps its last facing.
        c.setScaleX(-1);
      }
    }
  }
  if (c.x() > kBoxLeft) {
    moveBy(c, -kJitter * fresh(g), 0);
    if (e.enemyXMoveSpeed < 0) {
      e.enemyRotationSpeed += fresh(g);
      if (c.x() > kBoxLeftCourse) {
        moveBy(c, e.enemyXMoveSpeed, 0);
        c.setScaleX(1);
      }
    }
  }
  // Stage y grows downwards, so a negative speed climbs towards the top.
  if (c.y() > kBoxTop) {
    moveBy(c, 0, -kJitter * fresh(g));
    if (e.enemyYMoveSpeed < 0) {
      e.enemyRotationSpeed += fresh(g);
      if (c.y() > kBoxTopCourse) moveBy(c, 0, e.enemyYMoveSpeed);
    }
  }
  if (c.y() < kBoxBottom) {
    moveBy(c, 0, kJitter * fresh(g));
    if (e.enemyYMoveSpeed > 0) {
      e.enemyRotationSpeed += fresh(g);
      if (c.y() < kBoxBottomCourse) moveBy(c, 0, e.enemyYMoveSpeed);
    }
  }
}

void batThinks(Game& g, EnemyRecord& e) {
  if (!e.DecisionTaken) {
    e.thinkingDecision += e.thinkingSpeed;
    // With a thinkingSpeed of 0.5 the bat hovers for 20 frames before it chooses; at the default
    // of 0 it never would.
    if (e.thinkingDecision < kMakeUpItsMind) return;
    e.DecisionTaken = true;
    batWings(g);
    e.enemyXMoveSpeed = course(g);
    e.enemyYMoveSpeed = course(g);
    // A draw of 0.7 or more drops the course just chosen and starts the wait again; a lower draw
    // keeps it.
    if (fresh(g) >= kHoverChance) {
      e.enemyXMoveSpeed = e.enemyYMoveSpeed = e.enemyRotationSpeed = 0;
      e.thinkingDecision = 0;
      e.DecisionTaken = false;
    }
  } else if (e.enemyRotationSpeed > kTired) {
    // Tiredness gains one draw per moving axis each frame. With two draws of 0.5 it passes 30 on
    // the 31st frame, and the bat goes back to hovering.
    e.thinkingDecision = 0;
    e.DecisionTaken = false;
    e.enemyRotationSpeed = e.enemyXMoveSpeed = e.enemyYMoveSpeed = 0;
  }
}

}  // namespace

void batStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  if (e.enemyHit) {
    moveBy(c, 0, kBatDrop);
    return;
  }
  // The tag keeps a bat awake after it has once crossed the line, even if it drifts back to the
  // right. The record's reset clears it.
  if (!(c.x() < rightEdge(g) - kBatWakes || e.identifierString == "batIsActive")) return;
  e.identifierString = "batIsActive";
  // It keeps up with the rider until the cave's last segment has been laid.
  if (g.currentCave + 1 <= g.caveSize) moveBy(c, scroll(g), 0);
  batStays(g, e);
  // Thinking comes after moving, so a new course first shows in the next frame.
  batThinks(g, e);
}

void batKill(Game& g, EnemyRecord& e) {
  // From now on takeLife ignores this bat and batStep only lets it drop.
  e.enemyHit = true;
  playPicture(e, "_death");
  g.playSound(eitherSound(g, &Game::snd_batDeath, &Game::snd_batDeath2));
  g.addScore(g.batScore, "null");
}

// Narrower than the test in enemyHazards, which takes the whole deathHorseHitBox: only the flying
// box inside it counts here, and if either box is missing the ore does no harm.
bool oreInTheWay(Game& g, EnemyRecord& e) {
  DisplayObject* flight = g.deathHorseHitBox->findByPath("deathHorseFlyingHitBox");
  DisplayObject* body = child(e, "mortalityBoundingBox");
  return flight && body && hitTestObject(*body, *flight);
}

namespace {
constexpr double kWarnFrom = 90, kFallSpeed = 10;
}  // namespace

void fallingCaveRockStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  // enemyXMoveSpeed is how far inside the right edge the stone takes its place, not a speed. Once
  // it has fallen to the beacon's height, this step leaves it alone.
  if (!(c.x() < rightEdge(g) - e.enemyXMoveSpeed && c.y() < g.fallBeacon->y())) return;
  e.DecisionTaken = true;
  moveBy(c, scroll(g), 0);
  // The first stone to find the wave in place opens it for all; checkBrokenCombo closes it again
  // when the last stone has left the stage.
  if (!g.caveRocksAreReadyToRock) g.caveRocksAreReadyToRock = waveInPlace(g, "fallingRockCave");
  if (!g.caveRocksAreReadyToRock) return;
  Clip* sand = childClip(e, "sandsOfTime");
  // A countdown from 100 shows the sand at 89 and drops the stone at 0; one that starts at 0 falls
  // without warning. The visibility test makes the sand and its sound start once.
  if (e.thinkingDecision > 0 && e.thinkingDecision < kWarnFrom && sand && !sand->visible()) {
    sand->gotoAndPlay(1);
    sand->setVisible(true);
    g.playSound(&Game::snd_caveCeilingCollapse);
  } else if (e.thinkingDecision == 0) {
    moveBy(c, 0, kFallSpeed);
  }
  // The count must start as a whole number: 0.5 would step to -0.5, miss the test for 0, and the
  // stone would never fall.
  if (e.thinkingDecision > 0) e.thinkingDecision -= 1;
}

void caveEntranceStep(Game&, EnemyRecord& e) {
  // Set every frame, so a vertical shift made elsewhere does not last.
  e.clip->setY(0);
}

namespace {

// Whether the flight box touches one of the jaw's teeth c1..c<teeth>.
bool bitesOn(const DisplayObject& flight, Container& jaw, int teeth) {
  static constexpr std::string_view kTeeth[] = {"c1", "c2", "c3", "c4", "c5", "c6"};
  // The second bound keeps the index inside the name table, and a tooth absent from the jaw is
  // skipped.
  for (int i = 0; i < teeth && i < 6; ++i)
    if (DisplayObject* tooth = jaw.childByName(kTeeth[i]); tooth && hitTestObject(flight, *tooth))
      return true;
  return false;
}

// Gives null if the half, its box or the box's children are unavailable, which the caller takes as
// no bite.
Container* jaw(EnemyRecord& e, std::string_view half, std::string_view box) {
  Clip* part = pictureChild(e, half);
  DisplayObject* found = part ? part->childByName(box) : nullptr;
  return found ? found->asContainer() : nullptr;
}

}  // namespace

bool caveTeethBite(Game& g, EnemyRecord& e) {
  DisplayObject* flight = g.deathHorseHitBox->findByPath("deathHorseFlyingHitBox");
  if (!flight) return false;
  // The lower jaw counts only where the upper one is not touched at all.
  if (Container* upper = jaw(e, "topCaveEntrance", "specificBox1");
      upper && hitTestObject(*flight, *upper))
    return bitesOn(*flight, *upper, 6);
  // The lower jaw is tested with five teeth, c1 to c5, against the upper one's six.
  Container* lower = jaw(e, "bottomCaveEntrance", "specificBox2");
  return lower && hitTestObject(*flight, *lower) && bitesOn(*flight, *lower, 5);
}

}  // namespace dusk::kinds
