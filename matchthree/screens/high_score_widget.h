#pragma once
// The game-over screen: a panel slides down over a picture of the finished board with the game's
// statistics, a tip and both modes' high-score tables, offers "CLICK HERE TO PLAY AGAIN" and, when
// the score qualifies, the name entry (dialog 8). It reads "hiscores.dat" when it is made and
// writes it when it is destroyed.
//
// The application's part: it adds the screen (AddToManager), sends it behind every widget, and
// routes every way off the screen (the link, a mode button, New Game) through `Leave`, so that a
// qualifying score is offered for a name first; after OK (2008: SubmitScore) or CANCEL (3008) of
// dialog 8 it calls `NameEntryClosed`.
#include <functional>
#include <memory>
#include <string>

#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"
#include "matchthree/scores/high_score_file.h"
#include "matchthree/screens/game_over_flow.h"

namespace Vexa {
class HyperlinkWidget;
class MemoryImage;
}  // namespace Vexa

namespace winqor {

class ScreensHost;

// What the finished board tells the screen.
struct FinishedGame {
  int mode = 0;  // 0 normal, 1 timed
  int score = 0;
  int finalSeconds = 0;
  int gemsCleared = 0;
  int longestCascade = 0;
  int bestMove = 0;
};

class HighScoreWidget : public Vexa::Widget, public Vexa::ButtonListener, private NameEntryOpener {
 public:
  // `drawBoard` draws the finished board (still alive) into the snapshot, once, at the first
  // Resize. `tipIndex` is rand() mod 9 of the application.
  HighScoreWidget(ScreensHost& host, const FinishedGame& game, std::function<void(Vexa::Graphics&)> drawBoard,
                  int tipIndex);
  ~HighScoreWidget() override;

  // Adds or removes the screen together with its link.
  void AddToManager(Vexa::WidgetManager& manager);
  void RemoveFromManager(Vexa::WidgetManager& manager);

  using Vexa::Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Update() override;
  void Draw(Vexa::Graphics* g) override;

  // "CLICK HERE TO PLAY AGAIN": a new board, after the name entry when the score qualifies.
  void ButtonClicked(int id) override;

  // Leaves the screen through `leave` (see GameOverFlow::Leave).
  void Leave(std::function<void()> leave) { flow_.Leave(std::move(leave)); }
  void NameEntryClosed() { flow_.NameEntryClosed(); }

  // Enters the finished game's score under `name` (an empty name changes nothing).
  void SubmitScore(const std::string& name);

  const HighScoreTables& Tables() const { return kept_.tables; }
  const GameOverFlow& Flow() const { return flow_; }
  const std::string& Tip() const { return tip_; }
  Vexa::HyperlinkWidget* PlayAgainLink() const { return playAgainLink_.get(); }

 private:
  void ShowRecordScore(const std::string& text) override;
  void PlaceLink();

  ScreensHost& host_;
  FinishedGame game_;
  std::function<void(Vexa::Graphics&)> drawBoard_;
  KeptHighScores kept_;
  GameOverFlow flow_;
  std::unique_ptr<Vexa::HyperlinkWidget> playAgainLink_;
  std::unique_ptr<Vexa::MemoryImage> boardSnapshot_;
  std::string tip_;
  int blink_ = 0;
};

}  // namespace winqor
