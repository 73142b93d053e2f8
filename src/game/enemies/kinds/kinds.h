#pragma once
// Each foe kind's step, kill and hazard tests, as the rules table (foe_rules.cpp) names them. A
// step runs once a frame for an active enemy; a kill for an enemy not yet hit (it marks it hit
// when it acts); a hazard test answers whether the kind's weapon or body, touching the rider, ends
// the run, beyond the tests every kind shares (kill_resolution.cpp).

namespace dusk {
class Game;
struct EnemyRecord;
}  // namespace dusk

namespace dusk::kinds {

using Step = void (*)(Game&, EnemyRecord&);
using Test = bool (*)(Game&, EnemyRecord&);

// A hazard with no condition of its own.
bool always(Game&, EnemyRecord&);

void leperStep(Game&, EnemyRecord&);
void leperKill(Game&, EnemyRecord&);
void birdStep(Game&, EnemyRecord&);
void birdKill(Game&, EnemyRecord&);
void treeKill(Game&, EnemyRecord&);
void goatStep(Game&, EnemyRecord&);
void goatKill(Game&, EnemyRecord&);
void peasantStep(Game&, EnemyRecord&);
void peasantKill(Game&, EnemyRecord&);

void roundRockStep(Game&, EnemyRecord&);
void roundRockKill(Game&, EnemyRecord&);
void bouncyRockStep(Game&, EnemyRecord&);
void bouncyRockKill(Game&, EnemyRecord&);
bool stuckRockUnderHoof(Game&, EnemyRecord&);

void knightStep(Game&, EnemyRecord&);
void knightKill(Game&, EnemyRecord&);
void flyingKnightStep(Game&, EnemyRecord&);
void flyingKnightKill(Game&, EnemyRecord&);
bool flyingKnightStrikes(Game&, EnemyRecord&);

void archerStep(Game&, EnemyRecord&);
void archerKill(Game&, EnemyRecord&);
void straightArrowStep(Game&, EnemyRecord&);
void straightArrowKill(Game&, EnemyRecord&);

void dualWieldStep(Game&, EnemyRecord&);
void dualWieldKill(Game&, EnemyRecord&);
bool dualWieldStrikes(Game&, EnemyRecord&);
void lancerStep(Game&, EnemyRecord&);
void lancerKill(Game&, EnemyRecord&);
bool lancerStrikes(Game&, EnemyRecord&);

void lightningStep(Game&, EnemyRecord&);
bool boltShown(Game&, EnemyRecord&);

void batStep(Game&, EnemyRecord&);
void batKill(Game&, EnemyRecord&);
bool oreInTheWay(Game&, EnemyRecord&);
void fallingCaveRockStep(Game&, EnemyRecord&);
void caveEntranceStep(Game&, EnemyRecord&);
bool caveTeethBite(Game&, EnemyRecord&);

}  // namespace dusk::kinds
