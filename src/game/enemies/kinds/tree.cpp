// The tree: it stands in the way, ends the run of a rider who runs into it and withers when struck.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

bool always(Game&, EnemyRecord&) {
  return true;
}

void treeKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  playPictureOn(e);
  g.addScore(g.treeScore, "null");
  g.playSound(&Game::snd_tree_withers);
}

}  // namespace dusk::kinds
