// The hazards as they reach a rider on the game's own drawings: each foe is set up by its own
// placement rule and plays its own steps against a rider who does nothing about it, the world
// scrolling under them as in a run. With the stand-ins' plain boxes a test can put a weapon on
// the rider by hand, but only the drawn boxes tell whether the foe can ever get there.

#include "foe_fixture.h"
#include "game/enemies/placement_kinds.h"

namespace dusk::testing {
namespace {

class HazardReach : public FoeFixture {
 protected:
  // The ground where a run holds it, so the sky's foes stand where they do in play.
  static constexpr float kLaneY = 200;

  void SetUp() override {
    foeArt_ = true;
    freshRun(true);
    Game& g = *game;
    g.landScapeArray[0].clip->setY(kLaneY);
    g.deathHorse->setY(kLaneY - 77);
    g.attachDolls();
  }

  // A foe set up as the placement table sets up `tag` on a platform at x with width w.
  EnemyRecord& placed(std::string_view tag, double x, double w) {
    Game& g = *game;
    EnemyRecord& e = g.deathEnemiesArray[next_++];
    GroundSlot slot{0, g.landScapeArray[0], nullptr, {}, x, kLaneY, w, 0};
    for (const PlacementRule& rule : groundPlacementRules())
      if (rule.answer == tag) {
        EXPECT_TRUE(rule.place(g, e, slot)) << tag;
        break;
      }
    g.activateEnemy(e, 0);
    return e;
  }

  // One frame of a run as far as the foes go: the pictures advance, the world scrolls left at
  // the horse's speed, then every foe takes its step and its hazards.
  void ride() {
    steps(1);
    for (EnemyRecord* e : game->activeDeathEnemies)
      e->clip->setX(e->clip->x() - static_cast<float>(game->deathHorseCurrentSpeed));
    walk();
  }
  template <class F>
  int rideUntil(F done, int limit) {
    int n = 0;
    for (; n < limit && !done(); ++n) ride();
    return n;
  }
};

// A wave's cloud parks at each of its three distances from the right edge, glows and strikes:
// the strike runs back along the lane and banishes a rider who stays on the ground, while one
// who is high in the air when it lands rides on.
TEST_F(HazardReach, ALightningStrikeReachesTheRiderFromEveryParkingPlace) {
  for (const uint32_t slot : {1u, 2u, 3u}) {
    for (const bool leaps : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << "slot " << slot << (leaps ? " leaping" : " on the ground"));
      SetUp();
      Game& g = *game;
      g.lightningCloudConsecutiveAttacks = 1;
      g.sortOutArray = {slot};
      EnemyRecord& cloud = placed("", 900, 600);
      ASSERT_EQ(cloud.clip->currentLabel(), "lightning");
      Clip& bolt = picture(cloud);
      Clip& glow = *cloud.clip->childByName("cloud")->asClip();
      // Parked and down, it glows its warning; the rider has a second to get into the air.
      ASSERT_LT(rideUntil([&] { return glow.currentLabel() == "_shine"; }, 400), 400);
      ASSERT_FALSE(g.gameOver);
      if (leaps) {
        g.deathIsGrounded = false;
        g.deathHorse->setY(kLaneY - 77 - 150);
        g.attachDolls();
      }
      ASSERT_LT(rideUntil([&] { return bolt.visible() || g.gameOver; }, 40), 40);
      rideUntil([&] { return !bolt.visible() || g.gameOver; }, 40);
      EXPECT_EQ(g.gameOver, !leaps)
          << "cloud " << body(cloud).boundsIn().x << " " << body(cloud).boundsIn().y << " horse "
          << g.deathHorseHitBox->boundsIn().x << " " << g.deathHorseHitBox->boundsIn().y << " vis "
          << bolt.visible();
      if (!leaps) {
        EXPECT_EQ(status(), "let there be light");
      }
    }
  }
}

// A flying knight that has chosen to attack closes in and strikes: its blow lands on a rider
// who neither thrusts nor shields, from anywhere in the band it keeps below the horse and
// whichever step of its close-in the strike begins on, and the shield stops the same blow.
TEST_F(HazardReach, AFlyingKnightsBlowLandsOnARiderWhoDoesNothing) {
  for (const float below : {80.0f, 90.0f, 100.0f}) {
    for (const float ahead : {270.0f, 273.0f, 276.0f}) {
      for (const bool shields : {false, true}) {
        SCOPED_TRACE(::testing::Message() << below << " below, " << ahead << " ahead"
                                          << (shields ? ", shield up" : ", no shield"));
        SetUp();
        Game& g = *game;
        EnemyRecord& knight = placed("spawn_flyingKnight", 400, 600);
        // Hovering in place, with the attack chosen.
        knight.clip->setX(static_cast<float>(g.deathHorse->x() + ahead));
        knight.clip->setY(static_cast<float>(g.deathHorse->y() + below));
        knight.DecisionTaken = true;
        knight.thinkingDecision = 1000;
        rideUntil([&] { return picture(knight).currentLabel() == "_attack"; }, 100);
        if (shields) g.deathBlocks();
        rideUntil([&] { return picture(knight).currentLabel() == "_endAttack" || g.gameOver; }, 60);
        EXPECT_EQ(g.gameOver, !shields);
        if (!shields) {
          EXPECT_EQ(status(), "those who ascend the earth will find a new world surrounding them");
        } else {
          EXPECT_TRUE(knight.attackBlocked);
        }
      }
    }
  }
}

// An archer's arrow, wherever it is aimed at the rider from, is stopped by a shield raised as
// it comes; without the shield the same arrow banishes the rider.
TEST_F(HazardReach, AShieldRaisedBeforeTheArrowArrivesStopsItFromEveryAim) {
  struct Case {
    const char* name;
    float dx, dy;  // the archer from the horse's origin
    float rise;    // the rider above the ground
    bool flying;
  };
  const Case cases[] = {
      {"level, far", 640, 91, 0, false},
      {"level, near", 340, 91, 0, false},
      {"high ledge", 640, -110, 0, false},
      {"high ledge, near", 340, -80, 0, false},
      {"low", 640, 170, 0, false},
      {"while jumping", 640, 91, 130, false},
      {"jumping over a high archer", 500, -60, 90, false},
      {"in dragon form, above", 640, 91, 220, true},
      {"in dragon form, below", 640, -160, -60, true},
  };
  for (const Case& c : cases) {
    for (const bool shields : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.name << (shields ? ", shield" : ", no shield"));
      SetUp();
      Game& g = *game;
      g.deathHorseCurrentSpeed = 0;  // the archer keeps its distance until it looses
      g.deathHorse->setY(kLaneY - 77 - c.rise);
      g.deathIsGrounded = c.rise == 0;
      g.deathIsFlying = c.flying;
      if (c.flying) g.deathHorse->gotoAndPlay("_flight");
      g.attachDolls();
      EnemyRecord& archer = placed("spawn_archer", 0, 3000);
      archer.clip->setX(static_cast<float>(g.deathHorse->x() + c.dx));
      archer.clip->setY(static_cast<float>(g.deathHorse->y() + c.rise + c.dy));
      DisplayObject& arrow = weapon(archer);
      // Raised when the arrow is some eight frames out from the horse's chest.
      const float raiseAt = g.deathHorse->x() + 94 + 60;
      bool raised = false;
      rideUntil(
          [&] {
            if (shields && !raised && archer.enemyXMoveSpeed != 0 && arrow.boundsIn().x < raiseAt) {
              g.deathBlocks();
              raised = true;
            }
            return g.gameOver || archer.attackBlocked || arrow.boundsIn().right() < 0;
          },
          400);
      EXPECT_EQ(g.gameOver, !shields)
          << "arrow at " << arrow.boundsIn().x << ", " << arrow.boundsIn().y;
      EXPECT_EQ(archer.attackBlocked, shields);
    }
  }
}

}  // namespace
}  // namespace dusk::testing
