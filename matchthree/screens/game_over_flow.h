#pragma once
// The game-over screen's course, apart from drawing: the panel slides down for 60 updates, then
// the finished score is checked once against the tables and, when it qualifies, the name entry
// opens (dialog 8).
//
// Leaving the screen (play again, a mode button, New Game) must not lose a qualifying score: when
// the panel has not arrived yet, the check runs at once, and if it opens the name entry the leaving
// waits until the player has answered it (a name, or CANCEL).
//
// The application's part: `Leave` with the action that replaces the board; after handling OK
// (2008: SubmitScore) or CANCEL (3008) of dialog 8, `NameEntryClosed`.
#include <cstdint>
#include <functional>
#include <string>

#include "matchthree/scores/high_scores.h"

namespace winqor {

class NameEntryOpener {
 public:
  virtual ~NameEntryOpener() = default;
  // Opens the name entry with this message (the application's ShowRecordScore).
  virtual void ShowRecordScore(const std::string& text) = 0;
};

class GameOverFlow {
 public:
  static constexpr int kSlideStep = 8;

  // `tables` must outlive the flow; `mode` 0 normal, 1 timed.
  GameOverFlow(NameEntryOpener& opener, const HighScoreTables& tables, int mode, int32_t score);

  // The panel starts one screen height above its place.
  void StartSlide(int height);
  // One update: the panel moves down; on arrival the qualification check runs. True when moved.
  bool Update();

  int slideOffset() const { return slideOffset_; }
  bool arrived() const { return slideOffset_ >= 0; }
  bool qualificationChecked() const { return checked_; }
  bool nameEntryOpen() const { return nameEntryOpen_; }
  int mode() const { return mode_; }
  int32_t score() const { return score_; }

  // The player leaves the screen; `leave` runs now, or after the name entry has been answered.
  // `leave` may destroy the flow's owner.
  void Leave(std::function<void()> leave);
  // The name entry was answered; a waiting `Leave` runs (and may destroy the flow's owner).
  void NameEntryClosed();

 private:
  void CheckQualification();

  NameEntryOpener& opener_;
  const HighScoreTables& tables_;
  int mode_;
  int32_t score_;
  int slideOffset_ = 0;
  bool checked_ = false;
  bool nameEntryOpen_ = false;
  std::function<void()> waitingLeave_;
};

}  // namespace winqor
