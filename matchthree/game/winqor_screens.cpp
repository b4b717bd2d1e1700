// The game-over screen, the name entry, the high-score and options dialogs and the promotional page.
#include "framework/widgets/widget_manager.h"
#include "matchthree/game/board.h"
#include "matchthree/game/winqor_app.h"
#include "matchthree/screens/high_score_dialog.h"
#include "matchthree/screens/high_score_widget.h"
#include "matchthree/screens/options_dialog.h"
#include "matchthree/screens/record_score_dialog.h"

namespace winqor {

void WinQorApp::ShowGameOver() {
  if (!board_) return;
  Vexa::WidgetManager* wm = GetWidgetManager();
  // The finished board stays alive, frozen, out of the manager, until the next board replaces it.
  wm->RemoveWidget(board_);
  const BoardLogic& b = board_->Logic();
  FinishedGame game;
  game.mode = b.timed ? 1 : 0;
  game.score = b.score;
  game.finalSeconds = b.finalSeconds;
  game.gemsCleared = b.gemsCleared;
  game.longestCascade = b.longestCascade;
  game.bestMove = b.bestMove;
  Board* board = board_;
  if (gameOverScreen_) {
    gameOverScreen_->RemoveFromManager(*wm);
    DeferWidgetDeletion(gameOverScreen_);
  }
  gameOverScreen_ = new HighScoreWidget(*this, game, [board](Vexa::Graphics& g) { board->Draw(&g); },
                                        random_.Below(9));
  gameOverScreen_->Resize(0, 0, Width(), Height());
  gameOverScreen_->AddToManager(*wm);
  wm->SendToBack(gameOverScreen_);
}

void WinQorApp::LeaveGameOver(std::function<void()> action) {
  if (gameOverScreen_) gameOverScreen_->Leave(std::move(action));
  else action();
}

void WinQorApp::ShowRecordScore(const std::string& text) {
  auto* d = new RecordScoreDialog(*this, text);
  PlaceDialog(d, 250, 32, 316);
  AddDialog(dialog::kRecordScore, d);
}

void WinQorApp::ShowHighScores() {
  auto* d = new HighScoreDialog(*this);
  d->Resize(194, 50, 428, 326);
  AddDialog(dialog::kHighScores, d);
}

void WinQorApp::OpenOptions() {
  auto* d = new OptionsDialog(*this);
  d->Resize(234, 50, 348, 290);
  AddDialog(dialog::kOptions, d);
}

void WinQorApp::OptionsDone() {
  if (auto* d = dynamic_cast<OptionsDialog*>(GetDialog(dialog::kOptions))) d->ApplyChoices();
}

void WinQorApp::OpenPromoPage() { OpenURL(kPromoPage, false); }

bool WinQorApp::HandleScreenButton(int id) {
  switch (id) {
    case 2000 + dialog::kRecordScore: {
      if (auto* d = dynamic_cast<RecordScoreDialog*>(GetDialog(dialog::kRecordScore))) {
        const std::string name = d->Name();
        if (gameOverScreen_) gameOverScreen_->SubmitScore(name);
        lastScoreName_ = name;
      }
      CloseDialog(dialog::kRecordScore);
      if (gameOverScreen_) gameOverScreen_->NameEntryClosed();
      return true;
    }
    case 3000 + dialog::kRecordScore:
      CloseDialog(dialog::kRecordScore);
      if (gameOverScreen_) gameOverScreen_->NameEntryClosed();
      return true;
    default:
      return false;
  }
}

}  // namespace winqor
