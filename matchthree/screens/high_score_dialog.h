#pragma once
// The high-score dialog (dialog 13, from the options): both modes' tables as the file holds them,
// and DONE. It reads "hiscores.dat" when it opens and writes it back when it is destroyed.
#include "framework/dialogs/dialog.h"
#include "matchthree/scores/high_score_file.h"

namespace winqor {

class ScreensHost;

class HighScoreDialog : public Vexa::Dialog {
 public:
  static constexpr int kNeededHeight = 326;

  explicit HighScoreDialog(ScreensHost& host);

  int ComputeNeededHeight(int width) override;
  void Draw(Vexa::Graphics* g) override;

  const HighScoreTables& Tables() const { return kept_.tables; }

 private:
  ScreensHost& host_;
  KeptHighScores kept_;
};

}  // namespace winqor
