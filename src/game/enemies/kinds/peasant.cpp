// The peasant: it stands until well in view, then walks (or, now and then, ducks) along its
// platform, turning before either end, and dies in one of four ways, never the same twice running.

#include <array>
#include <string_view>

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {

constexpr double kWakeInside = 150;   // it wakes this far inside the right edge
constexpr double kDuckChance = 0.85;  // a draw above this ducks
constexpr double kTurnMargin = 150;
constexpr double kFirstDeath = 0.65, kSecondDeath = 0.5;
constexpr double kMale = 1;

struct Death {
  std::string_view tag, label;
};
constexpr std::array<Death, 4> kDeaths{
    {{"d1", "_death1"}, {"d2", "_death2"}, {"d3", "_death3"}, {"d4", "_death4"}}};

// The three deaths other than the last one, in their order; the first comes with chance 0.35,
// the others with 0.325 each.
const Death& nextDeath(Game& g) {
  std::array<const Death*, 3> others{};
  size_t n = 0;
  for (const Death& d : kDeaths)
    if (d.tag != g.lastPesantDeath && n < others.size()) others[n++] = &d;
  if (n < others.size()) others[n] = &kDeaths[3];  // an unknown last death: any three will do
  if (fresh(g) > kFirstDeath) return *others[0];
  if (fresh(g) > kSecondDeath) return *others[1];
  return *others[2];
}

}  // namespace

void peasantStep(Game& g, EnemyRecord& e) {
  if (e.enemyHit) return;
  Clip& c = *e.clip;
  if (!e.DecisionTaken && c.x() < rightEdge(g) - kWakeInside) {
    e.DecisionTaken = true;
    e.enemyXMoveSpeed *= 2;
    playPicture(e, fresh(g) > kDuckChance ? "_duck" : "_walk");
  }
  if (!pictureAt(e, "_walk")) return;
  moveBy(c, e.enemyXMoveSpeed, 0);
  Clip* q = platformOf(g, e);
  if (!q) return;
  const bool atFarEnd =
      e.identifierString == "goingRight" && c.x() > q->x() + q->width() - kTurnMargin;
  const bool atNearEnd = e.identifierString == "goingLeft" && c.x() < q->x() + kTurnMargin;
  if (!atFarEnd && !atNearEnd) return;
  e.enemyXMoveSpeed = -e.enemyXMoveSpeed;
  e.thinkingDecision = 0;
  if (e.enemyXMoveSpeed >= 0) {
    c.setScaleX(-1);
    e.identifierString = "goingRight";
  } else {
    c.setScaleX(1);
    e.identifierString = "goingLeft";
  }
}

void peasantKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  const Death& death = nextDeath(g);
  playPicture(e, death.label);
  g.lastPesantDeath = death.tag;
  const bool male = e.enemyYMoveSpeed == kMale;
  g.playSound(
      male ? eitherSound(g, &Game::snd_peasantDeathMale01, &Game::snd_peasantDeathMale02)
           : eitherSound(g, &Game::snd_peasantDeathFemale01, &Game::snd_peasantDeathFemale02));
  g.addScore(g.peasantScore, "null");
}

}  // namespace dusk::kinds
