#include "reversi/game.h"

namespace pendrio {

int CellAt(int x, int y) {
  if (x <= 9 || x >= 409 || y <= 9 || y >= 409) return -1;
  return (x - 9) / 50 + 8 * ((y - 9) / 50);
}

ReversiGame::ReversiGame(ReversiView& view) : view_(view) { ResetBoard(board_); }

void ReversiGame::Start() {
  ResetBoard(board_);
  sideToMove_ = kWhite;
  clickableSide_ = kWhite;
  mode_ = PlayMode::HumanPc;
  level_ = 1;
  view_.SetLeaveEnabled(true);
  view_.SetLevelListEnabled(true);
  Refresh();
}

void ReversiGame::LoadPosition(const ReversiBoard& board, DiscColor side) {
  board_ = board;
  sideToMove_ = side;
  if (mode_ == PlayMode::HumanHuman) clickableSide_ = side;
  Refresh();
}

void ReversiGame::OnLButtonDblClk(int x, int y) {
  const int cell = CellAt(x, y);
  if (cell < 0 || mode_ == PlayMode::PcPc) return;
  if (sideToMove_ != clickableSide_ || !IsLegalMove(board_, cell, sideToMove_)) {
    view_.ShowMessage(kIllegalPlace);
    return;
  }
  PlayMove(board_, cell, sideToMove_);
  SwitchSide();
  if (mode_ == PlayMode::HumanHuman) clickableSide_ = sideToMove_;
  Refresh();
  PostComputerMove();
}

void ReversiGame::OnNewGame() {
  ResetBoard(board_);
  sideToMove_ = kWhite;
  Refresh();
  switch (mode_) {
    case PlayMode::HumanHuman: clickableSide_ = kWhite; break;
    case PlayMode::PcPc:
      lastPcSide_ = kWhite;
      PostComputerMove();
      break;
    case PlayMode::HumanPc:
      if (clickableSide_ == kBlack) PostComputerMove();  // the PC opens as White
      break;
  }
}

void ReversiGame::OnLeave() {
  // A finished game takes no input until New Game.
  if (sideToMove_ == kEmpty || sideToMove_ != clickableSide_) return;
  SwitchSide();
  if (mode_ == PlayMode::HumanHuman) clickableSide_ = sideToMove_;
  ComputerMove();
}

void ReversiGame::OnTimer() {
  if (mode_ != PlayMode::PcPc || sideToMove_ == kEmpty || sideToMove_ == lastPcSide_) return;
  lastPcSide_ = sideToMove_;
  ComputerMove();
}

void ReversiGame::OnSelChangeLevel(int index) {
  if (index >= 0 && index <= 4) level_ = index + 1;
}

void ReversiGame::OnSelChangePlayers(int white, int black) {
  if (white == kHuman && black == kHuman) {
    mode_ = PlayMode::HumanHuman;
    clickableSide_ = sideToMove_;
    view_.SetLeaveEnabled(true);
    view_.SetLevelListEnabled(false);
    return;
  }
  view_.SetLevelListEnabled(true);
  if (white == kPc && black == kPc) {
    mode_ = PlayMode::PcPc;
    clickableSide_ = kEmpty;
    view_.SetLeaveEnabled(false);
    if (sideToMove_ == kEmpty) {
      RestartComputerGame();  // a finished game would otherwise never start again
      return;
    }
    lastPcSide_ = sideToMove_;
    ComputerMove();
    return;
  }
  mode_ = PlayMode::HumanPc;
  view_.SetLeaveEnabled(true);
  clickableSide_ = white == kHuman ? kWhite : kBlack;
  if (sideToMove_ != clickableSide_) {
    lastPcSide_ = sideToMove_;
    ComputerMove();
  }
}

BoardCursor ReversiGame::CursorAt(int x, int y) const {
  if (mode_ == PlayMode::PcPc) return BoardCursor::NoHumanInput;
  const int cell = CellAt(x, y);
  if (cell >= 0 && !IsLegalMove(board_, cell, sideToMove_)) return BoardCursor::IllegalCell;
  switch (sideToMove_) {
    case kWhite: return BoardCursor::WhiteToMove;
    case kBlack: return BoardCursor::BlackToMove;
    default: return BoardCursor::NoHumanInput;
  }
}

void ReversiGame::SwitchSide() { sideToMove_ = sideToMove_ == kBlack ? kWhite : kBlack; }

void ReversiGame::ComputerMove() {
  if (mode_ == PlayMode::HumanHuman || sideToMove_ == kEmpty) return;
  int cell = -1;
  FindBestMove(board_, sideToMove_, cell, level_);
  if (cell >= 0) PlayMove(board_, cell, sideToMove_);
  else if (mode_ == PlayMode::HumanPc) view_.ShowMessage(kComputerPasses);
  SwitchSide();
  Refresh();
}

void ReversiGame::PostComputerMove() {
  if (mode_ == PlayMode::HumanHuman) return;
  const DiscColor side = sideToMove_;
  const PlayMode mode = mode_;
  view_.Post([this, side, mode] {
    if (sideToMove_ == side && mode_ == mode) ComputerMove();
  });
}

void ReversiGame::Refresh() {
  view_.RepaintBoard();
  view_.Post([this] { AfterRepaint(); });
}

void ReversiGame::AfterRepaint() {
  CountDiscs(board_, white_, black_);
  view_.ShowCounts(white_, black_);
  view_.ShowSideToMove(sideToMove_);
  EndOfGameTest();
}

void ReversiGame::EndOfGameTest() {
  if (sideToMove_ == kEmpty) return;
  int cell = -1;
  const bool goesOn = white_ + black_ != kCells && white_ != 0 && black_ != 0 &&
                      (FindBestMove(board_, sideToMove_, cell, 1) >= 1 ||
                       FindBestMove(board_, Opponent(sideToMove_), cell, 1) >= 1);
  if (goesOn) return;
  if (mode_ == PlayMode::PcPc) {
    RestartComputerGame();
    return;
  }
  sideToMove_ = kEmpty;  // no second test while the box is open
  view_.ShowSideToMove(kEmpty);
  if (white_ > black_ || black_ == 0) view_.ShowMessage(kWhiteWins);
  else if (black_ > white_ || white_ == 0) view_.ShowMessage(kBlackWins);
  else view_.ShowMessage(kNullContest);
}

void ReversiGame::RestartComputerGame() {
  ResetBoard(board_);
  sideToMove_ = kWhite;
  Refresh();
  lastPcSide_ = kWhite;
  PostComputerMove();
}

}  // namespace pendrio
