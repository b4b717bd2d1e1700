#include "matchthree/screens/high_score_dialog.h"

#include "framework/app/vexa_app.h"
#include "framework/graphics/graphics.h"
#include "matchthree/screens/score_columns.h"
#include "matchthree/screens/screens_host.h"

namespace winqor {

HighScoreDialog::HighScoreDialog(ScreensHost& host)
    : Dialog(host.Picture(kPictureDialogBox), host.Picture(kPictureDialogButton), kHighScoreDialogId, true,
             "HIGH SCORES", "", "DONE", Vexa::DIALOG_BUTTONS_FOOTER),
      host_(host),
      kept_(host.App().DataFolder(), host.App().SupportAddress(), [&host](const std::string& text) { host.App().ShowFatalError(text); }) {
  AssignButtonLabelFont(host.TextFont());
  AssignMessageFont(host.TextFont());
  AssignTitleFont(host.TitleFont());
}

int HighScoreDialog::ComputeNeededHeight(int width) {
  (void)width;
  return kNeededHeight;
}

void HighScoreDialog::Draw(Vexa::Graphics* g) {
  Dialog::Draw(g);
  Vexa::Font* font = host_.TextFont();
  if (!font) return;
  ScoreColumnsStyle style;
  style.centers = {width_ / 2 - 90, width_ / 2 + 90};
  style.modeY = 73;
  style.todayTitleY = 99;
  style.todayY = 125;
  style.allTimeTitleY = 155;
  style.firstPlaceY = 179;
  style.modeColor = style.titleColor = Vexa::Color(255, 255, 128);
  style.entryColor = [](int) { return Vexa::Color(255, 255, 0); };
  DrawScoreColumns(*g, *font, kept_.tables, style);
}

}  // namespace winqor
