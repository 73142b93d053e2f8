// Kill points and the combo: a kill's points multiplied by the combo, the multi-kill factor and
// the drop-down factor; the pop-up over the rider and the multi-kill art; the milestones that
// spur the horse; the combo broken by an enemy let past; and the knight left behind.

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

constexpr int kKillPopupShow = 2, kKillPopupHide = 60;
constexpr int kMultiKillShow = 2, kMultiKillHide = 93;
// Frames of the multi-kill art's box.
constexpr int kDoubleKillArt = 1, kTripleKillArt = 2, kCriticalArt = 3;

void hideAndStop(Clip& c) {
  c.setVisible(false);
  c.stop();
}

}  // namespace

void Game::attachScoreTimelines() {
  Library& lib = runtime_.library();
  auto attach = [this](const Symbol* s, int show, int hide) {
    if (!s || s->totalFrames() < hide) return;
    frameScripts_.set(*s, 1, hideAndStop);
    frameScripts_.set(*s, show, [](Clip& c) { c.setVisible(true); });
    frameScripts_.set(*s, hide, hideAndStop);
  };
  attach(lib.find("displayKillScore"), kKillPopupShow, kKillPopupHide);
  attach(lib.find("multipleKillShow"), kMultiKillShow, kMultiKillHide);
}

Clip* Game::multiKillArt() const { return moves::clipChild(score, "multipleKillShow"); }

void Game::showMultiKill(int artFrame) {
  Clip* art = multiKillArt();
  if (!art) return;
  art->gotoAndStop(1);
  if (Clip* box = moves::clipChild(art, "multipleScoreAnimationBox")) box->gotoAndStop(artFrame);
  art->gotoAndPlay(1);
}

void Game::addScore(uint32_t points, std::string_view tag) {
  // 1. The run's banner comes down at the first kill on the phones.
  if (mobileVersion && runtime_.adverts().isSupported()) {
    runtime_.adverts().hide();
    pauseGameButton->setVisible(true);
    score->setVisible(true);
  }
  // 2-4.
  ++comboMultiplier;
  finalScoreToAdd = 0;
  dropDownAttackExtraPoints = killedWithDropDownAttack ? 10 : 1;
  killedWithDropDownAttack = false;
  // 5.
  if (comboMultiplier >= 50) {
    awardMedal(achieve9, 16);
    if (PCRelease) considerPortalMedal();
  }
  // 6, 7. The second and third kill of one attack earn their factor, later ones none.
  ++multipleKill;
  const uint32_t factor = multipleKill == 3   ? tripleKillAdditionalScore
                          : multipleKill == 2 ? doubleKillAdditionalScore
                                              : 1;
  finalScoreToAdd = toU32(static_cast<double>(points) * comboMultiplier * factor *
                          dropDownAttackExtraPoints);
  // 8.
  scoreCount += finalScoreToAdd;
  // 9. Each milestone spurs the horse once a run.
  struct Milestone {
    uint32_t combo;
    bool ScoreRunState::*mark;
  };
  constexpr Milestone milestones[] = {{5, &ScoreRunState::comboMarkHit5},
                                      {10, &ScoreRunState::comboMarkHit10},
                                      {15, &ScoreRunState::comboMarkHit15},
                                      {20, &ScoreRunState::comboMarkHit20},
                                      {30, &ScoreRunState::comboMarkHit30}};
  for (const Milestone& m : milestones)
    if (comboMultiplier == m.combo && !(this->*m.mark)) {
      this->*m.mark = true;
      deathHorseCurrentSpeed += comboSpeedAccel;
    }
  // 10.
  displayKillScore->setVisible(false);
  displayKillScore->gotoAndStop(1);
  // 11. The first case that matches.
  TextField* upper = moves::textChild(displayKillScore, "textWrapper.displayKillScoreText");
  TextField* lower = moves::textChild(displayKillScore, "textWrapper.displayKillScoreModifierText");
  moves::showNumber(upper, "Combo x", comboMultiplier);
  if (tag == "horseKnightCritical" || tag == "flyingKnightCritical") {
    moves::showNumber(lower, "", finalScoreToAdd);
    showMultiKill(kCriticalArt);
    if (tag == "horseKnightCritical") {
      awardMedal(achieve6, 13);
      considerPortalMedal();
    }
  } else {
    moves::showNumber(lower, "+", finalScoreToAdd);
    if (multipleKill == 3 || multipleKill == 2) {
      const bool triple = multipleKill == 3;
      showMultiKill(triple ? kTripleKillArt : kDoubleKillArt);
      awardMedal(triple ? achieve8 : achieve7, triple ? 15 : 14);
      considerPortalMedal();
    }
  }
  // 12. The panel tells the truth at once; the pop-up is what celebrates the points.
  moves::showWhole(scoreText, scoreCount);
  // 13.
  if (Clip* graphic = moves::clipChild(displayKillScore, "textWrapper.scoreDisplayLIB"))
    graphic->setVisible(true);
  displayKillScore->gotoAndPlay(1);
  // 14. Trial 5: a combo of fifteen doubles the obstacles' points.
  if (comboMultiplier >= 15 && completeTrial(trialKillObstaclesInARow, 5, trialMarker5)) {
    treeScore *= 2;
    stoneGroundScore *= 2;
    stoneBounceScore *= 2;
  }
  // 15-17. The text only: the running score step places it by its digits from the next frame.
  moves::showNumber(moves::textChild(score, "permanentCombo"), "x", comboMultiplier);
  if (comboMultiplier > sessionMaxCombo) sessionMaxCombo = comboMultiplier;
  ++sessionKills;
  runtime_.services().rumble(Rumble::Kill);
}

void Game::showStandingCombo() {
  TextField* combo = moves::textChild(score, "permanentCombo");
  if (!combo) return;
  if (comboMultiplier == 1) {
    combo->text.clear();
    return;
  }
  // Kept clear of the score's own digits however many the combo has.
  combo->setX(comboMultiplier >= 100 ? -23.0f : comboMultiplier >= 10 ? -21.0f : -19.0f);
  moves::showNumber(combo, "x", comboMultiplier);
}

void Game::brakeCombo(std::string_view text) {
  if (comboMultiplier <= 1 || gameOver) return;
  comboMultiplier = 1;
  displayKillScore->setVisible(false);
  displayKillScore->gotoAndStop(1);
  moves::setText(displayKillScore, "textWrapper.displayKillScoreText", "Combo broken");
  moves::setText(displayKillScore, "textWrapper.displayKillScoreModifierText", text);
  if (Clip* graphic = moves::clipChild(displayKillScore, "textWrapper.scoreDisplayLIB"))
    graphic->setVisible(false);
  displayKillScore->gotoAndPlay(1);
}

bool Game::passingKeepsCombo(const EnemyRecord& enemy) const {
  const std::string& label = enemy.clip->currentLabel();
  if (label == "leper") return !enemy.isKilleable;
  if (label == "bat") return powerBought(3);
  for (std::string_view harmless :
       {"stuckRockFrameLabel", "ore", "fallingRockCave", "caveEntrance", "straightArrow", "lightning"})
    if (label == harmless) return true;
  return false;
}

void Game::specificComboBrakers(uint32_t activeIndex) {
  if (activeIndex >= activeDeathEnemies.size()) return;
  const EnemyRecord& enemy = *activeDeathEnemies[activeIndex];
  if (enemy.clip->currentLabel() == "knight") {
    // A horse knight passed without a duel ends the run.
    if (gameOver) return;
    endRunBy(DeathCause::KnightPassed);
    awardMedal(achieve2, 9);
    considerPortalMedal();
    return;
  }
  if (passingKeepsCombo(enemy)) return;
  // The developer build names the culprit under the message.
  brakeCombo(developerVersion ? std::string_view(enemy.clip->currentLabel()) : std::string_view());
}

}  // namespace dusk
