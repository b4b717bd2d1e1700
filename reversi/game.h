#pragma once
// The main dialog's play flow, apart from Qt: whose turn it is, the three play modes, the
// level, the human's double-clicks and passes, the computer's moves and the end of a game.
// The dialog forwards its events here and draws what this reports through ReversiView.
#include <functional>
#include <string>

#include "reversi/board.h"

namespace pendrio {

enum class PlayMode { HumanHuman = 0, HumanPc = 1, PcPc = 2 };

// The board cursors: 140 White to move, 141 Black to move, 142 illegal cell, 143 no human input.
enum class BoardCursor { WhiteToMove, BlackToMove, IllegalCell, NoHumanInput };

// The player lists' entries, in their (sorted) order.
enum PlayerChoice { kHuman = 0, kPc = 1 };

inline constexpr char kIllegalPlace[] = "Unlegal place. Select another one!";
inline constexpr char kComputerPasses[] = "I leave this turn. Your turn now!";
inline constexpr char kWhiteWins[] = "The winner is: White!";
inline constexpr char kBlackWins[] = "The winner is: Black!";
inline constexpr char kNullContest[] = "Null contest. Both white and black win!";

class ReversiView {
 public:
  virtual ~ReversiView() = default;
  // Redraws the board (client pixels (0, 0)-(410, 410)) at once.
  virtual void RepaintBoard() = 0;
  virtual void ShowCounts(int white, int black) = 0;
  // Shows the turn picture of `side`; none for kEmpty.
  virtual void ShowSideToMove(DiscColor side) = 0;
  // A modal message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void SetLeaveEnabled(bool enabled) = 0;
  virtual void SetLevelListEnabled(bool enabled) = 0;
  // Runs `step` from the event loop once the current event has been handled.
  virtual void Post(std::function<void()> step) = 0;
};

class ReversiGame {
 public:
  explicit ReversiGame(ReversiView& view);
  ReversiGame(const ReversiGame&) = delete;
  ReversiGame& operator=(const ReversiGame&) = delete;

  // A new board, White (human) to move against Black (PC) at level 1.
  void Start();
  // Puts a position on the board with `side` to move and repaints (tests set up positions so).
  void LoadPosition(const ReversiBoard& board, DiscColor side);

  void OnLButtonDblClk(int x, int y);
  void OnNewGame();
  void OnLeave();
  void OnTimer();
  void OnSelChangeLevel(int index);
  void OnSelChangePlayers(int white, int black);
  BoardCursor CursorAt(int x, int y) const;

  const ReversiBoard& Board() const { return board_; }
  DiscColor SideToMove() const { return sideToMove_; }
  DiscColor ClickableSide() const { return clickableSide_; }
  PlayMode Mode() const { return mode_; }
  int Level() const { return level_; }

 private:
  void SwitchSide();
  void ComputerMove();
  // The computer's move once the steps already queued have run, if it is still that side's turn.
  void PostComputerMove();
  // Repaints the board and queues the counters, turn pictures and end-of-game test after it.
  void Refresh();
  void AfterRepaint();
  void EndOfGameTest();
  void RestartComputerGame();

  ReversiView& view_;
  ReversiBoard board_{};
  int white_ = 0;
  int black_ = 0;
  DiscColor sideToMove_ = kWhite;
  DiscColor clickableSide_ = kWhite;
  DiscColor lastPcSide_ = kEmpty;
  PlayMode mode_ = PlayMode::HumanPc;
  int level_ = 1;
};

// The board cell under client pixel (x, y), or -1 outside the 8 x 8 cells (9 < x, y < 409).
int CellAt(int x, int y);

}  // namespace pendrio
