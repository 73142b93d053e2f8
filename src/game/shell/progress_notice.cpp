// The notice that the player's progress is not being kept (a second copy of the game holds the
// save, the save cannot be locked, a second browser tab): said where the player looks, in the
// shell's status box as soon as the shell shows, and in a box of the same look at the top of the
// map-and-powers window, which moves and shows with the window, so it is there each time the
// window opens, before any shards are spent on what would be gone at the next start.

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

// Where the window's box hangs, in the window's own coordinates: above its title, clear of the
// icons, the tooltip and the balance.
constexpr float kNoticeX = 185, kNoticeY = -62;

}  // namespace

void Game::tellProgressNotKept(std::string_view line) {
  if (progressNotKept_ == line) return;
  progressNotKept_.assign(line);
  if (!progressNoticeBox_ && !line.empty() && mapAndPowersMenu) {
    // Made only once a notice is due: a game whose progress is kept never has it.
    progressNoticeBox_ = makeClip("statusMessage");
    progressNoticeBox_->name = kProgressNoticePath.substr(kProgressNoticePath.find('.') + 1);
    progressNoticeBox_->setX(kNoticeX);
    progressNoticeBox_->setY(kNoticeY);
    progressNoticeBox_->mouseEnabled = false;
    progressNoticeBox_->mouseChildren = false;
    if (Clip* box = moves::clipChild(progressNoticeBox_.get(), "statusMessageBox"))
      box->setAlpha(0.9f);
    mapAndPowersMenu->addChild(*progressNoticeBox_);
  }
  if (progressNoticeBox_) {
    moves::setText(progressNoticeBox_.get(), "statusMessageText", progressNotKept_);
    progressNoticeBox_->setVisible(!line.empty());
  }
  if (!line.empty() && gameOver && statusMessage && statusMessageText) {
    statusMessageText->text.assign(line);
    statusMessage->setVisible(true);
  }
}

}  // namespace dusk
