#pragma once
// The main dialog "Pendrio 1.0 - by Carvo Team": the board on the left, the buttons, the three
// lists, the counters and the turn pictures on the right. The play itself is ReversiGame's.
#include <QDialog>
#include <QTimer>
#include <string>

#include "platform/launcher.h"
#include "reversi/game.h"
#include "reversi/ui/pictures.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace pendrio {

class BoardWidget;

struct DialogSetup {
  std::string folder;      // where the pictures and the help file are
  std::string webSite;     // the makers' page, opened from the About dialog
  bool startTimer = true;  // the 1000 ms timer of computer-against-computer play
};

class ReversiDialog final : public QDialog, private ReversiView {
 public:
  ReversiDialog(DialogSetup setup, platform::Launcher& launcher, QWidget* parent = nullptr);
  ~ReversiDialog() override;

  ReversiGame& Game() { return game_; }
  void OnTimer() { game_.OnTimer(); }
  // "&?": the help file in the system's viewer.
  void OnHelp();
  // "Info" and the context menu's entry.
  void OnInfo();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void RepaintBoard() override;
  void ShowCounts(int white, int black) override;
  void ShowSideToMove(DiscColor side) override;
  void ShowMessage(const std::string& text) override;
  void SetLeaveEnabled(bool enabled) override;
  void SetLevelListEnabled(bool enabled) override;
  void Post(std::function<void()> step) override;
  void UpdateCursor();

  DialogSetup setup_;
  platform::Launcher& launcher_;
  Pictures pictures_;
  ReversiGame game_;
  BoardWidget* board_;
  QPushButton* leave_;
  QComboBox* level_;
  QComboBox* white_;
  QComboBox* black_;
  QLabel* whiteCount_;
  QLabel* blackCount_;
  QLabel* whiteTurn_;
  QLabel* blackTurn_;
  QTimer timer_;
};

// The title of the program's message boxes: its file name without the extension.
std::string MessageTitle();

}  // namespace pendrio
