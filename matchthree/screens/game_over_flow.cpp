#include "matchthree/screens/game_over_flow.h"

#include <optional>
#include <utility>

#include "matchthree/screens/game_over_texts.h"

namespace winqor {

GameOverFlow::GameOverFlow(NameEntryOpener& opener, const HighScoreTables& tables, int mode,
                           int32_t score)
    : opener_(opener), tables_(tables), mode_(mode), score_(score) {}

void GameOverFlow::StartSlide(int height) { slideOffset_ = -height; }

bool GameOverFlow::Update() {
  if (slideOffset_ >= 0) return false;
  slideOffset_ += kSlideStep;
  if (slideOffset_ >= 0) {
    slideOffset_ = 0;
    CheckQualification();
  }
  return true;
}

void GameOverFlow::CheckQualification() {
  if (checked_) return;
  checked_ = true;
  const std::optional<std::string> text = QualificationText(tables_, mode_, score_);
  if (!text) return;
  nameEntryOpen_ = true;
  opener_.ShowRecordScore(*text);
}

void GameOverFlow::Leave(std::function<void()> leave) {
  if (!checked_) {
    slideOffset_ = 0;
    CheckQualification();
  }
  if (nameEntryOpen_) {
    waitingLeave_ = std::move(leave);
    return;
  }
  leave();
}

void GameOverFlow::NameEntryClosed() {
  nameEntryOpen_ = false;
  std::function<void()> leave = std::move(waitingLeave_);
  waitingLeave_ = nullptr;
  if (leave) leave();  // may destroy this flow: nothing after it
}

}  // namespace winqor
