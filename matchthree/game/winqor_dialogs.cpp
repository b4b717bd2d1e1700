// The game's dialogs, the dispatch of every button click, the browser and the update check.

#include <cstdio>

#include "framework/dialogs/dialog.h"
#include "framework/dialogs/update_check_dialog.h"
#include "framework/graphics/dd_image.h"
#include "framework/net/internet_manager.h"
#include "framework/net/url.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/board/sound_ids.h"
#include "matchthree/game/board.h"
#include "matchthree/game/winqor_app.h"

namespace winqor {
namespace {

constexpr int kDialogX = 250, kDialogY = 50, kDialogWidth = 316;

}  // namespace

Vexa::Dialog* WinQorApp::BuildDialog(int id, bool modal, const std::string& header, const std::string& lines,
                                     const std::string& footer, int mode) {
  auto* d = new Vexa::Dialog(Picture(pic::kDialogBox), Picture(pic::kDialogButton), id, modal, header, lines,
                             footer, mode);
  d->AssignButtonLabelFont(TextFont());
  d->AssignTitleFont(TitleFont());
  d->AssignMessageFont(TextFont());
  PlaceDialog(d, kDialogX, kDialogY, kDialogWidth);
  return d;
}

void WinQorApp::PlaceDialog(Vexa::Dialog* dialog, int x, int y, int width) {
  dialog->Resize(x, y, width, dialog->ComputeNeededHeight(width));
}

bool WinQorApp::CloseDialog(int id) {
  const bool closed = VexaApp::CloseDialog(id);
  Vexa::WidgetManager* wm = GetWidgetManager();
  if (closed && dialogs_.empty() && board_ && wm && wm->HasWidget(board_)) wm->SetFocus(board_);
  return closed;
}

void WinQorApp::ModalStarted() {
  if (board_) board_->Logic().Pause(timedMode_);
}

void WinQorApp::ModalEnded() {
  if (board_) board_->Logic().Resume(timedMode_);
}

void WinQorApp::ShowInstructions() {
  Vexa::Dialog* d = OpenDialog(
      dialog::kMessage, true, "INSTRUCTIONS",
      "OBJECT OF THE GAME - Swap adjacent gems to create rows of 3 or more identical gemstones. These will "
      "disappear, awarding you points, while new gems drop in from above. Fill up the Bonus Bar on the bottom of "
      "the screen to proceed to the next level, where all your matches are worth extra points!\n\nTIMETRIAL - "
      "This mode will test your skills to their limit! Create matches as fast as you can, because the timer is "
      "always ticking down... when it hits zero, game over! Fill the bar to go to the next level (and the next "
      "point multiplier)! Press any key to pause the game.\n\nCASCADES - You'll get extra points for creating "
      "chain reactions or 'cascades' of two or more sets. You also get bonus points for creating rows of 4 or 5 "
      "gems, and for completing two or more rows simultaneously.\n\nCONTROLS - Just click on a gem to select it, "
      "then click on another adjacent gem to swap them. You must make a set of 3 or more identical gems with each "
      "move, though! You can also swap gems by just clicking and dragging a specific stone.",
      "DONE", Vexa::DIALOG_BUTTONS_FOOTER);
  if (!d) return;
  d->SetLinesJustification(-1);
  PlaceDialog(d, 32, 8, Width() - 64);
}

void WinQorApp::ShowNoWindowedMode() {
  OpenDialog(dialog::kMessage, true, "No Windowed Mode",
             "Windowed mode is only available if your desktop is running in either 16 bit or 32 bit color "
             "mode, which it is not.",
             "OK", Vexa::DIALOG_BUTTONS_FOOTER);
}

void WinQorApp::ShowSavedGameUnreadable() {
  OpenDialog(dialog::kMessage, true, kSavedGameUnreadableTitle, kSavedGameUnreadableText, "OK",
             Vexa::DIALOG_BUTTONS_FOOTER);
}

// --- buttons

void WinQorApp::ButtonPushed(int) { PlaySoundOnce(sound::kMenuClick, 0); }

void WinQorApp::ButtonClicked(int id) {
  switch (id) {
    case button::kNewGame:
    case button::kNormalMode:
    case button::kTimedMode:
    case button::kOptions:
    case button::kQuit:
    case button::kHint:
      DispatchMainButton(id);
      return;
    case 2000 + dialog::kNewGame:
      if (board_) board_->Logic().AbandonGame();
      CloseDialog(dialog::kNewGame);
      return;
    case 2000 + dialog::kQuit:
      Shutdown();
      CloseDialog(dialog::kQuit);
      return;
    case 2000 + dialog::kOptions:
      OptionsDone();
      CloseDialog(dialog::kOptions);
      return;
    case 2000 + dialog::kNormalMode:
      CloseDialog(dialog::kNormalMode);
      SetTimedMode(false, true);
      return;
    case 2000 + dialog::kTimedMode:
      CloseDialog(dialog::kTimedMode);
      SetTimedMode(true, true);
      return;
    case 2000 + dialog::kContinueGame: {
      CloseDialog(dialog::kContinueGame);
      const SavedGameFile file = SavedGame();
      std::string error;
      if (!board_) file.Delete();
      else if (!file.Continue(board_->Logic(), *this, &error)) {
        std::fprintf(stderr, "winqor: the saved game %s was not continued: %s\n", file.path().c_str(), error.c_str());
        ShowSavedGameUnreadable();
      }
      return;
    }
    case 3000 + dialog::kContinueGame:
      CloseDialog(dialog::kContinueGame);
      SavedGame().Delete();
      return;
    case 2000 + dialog::kNewVersion: {
      CloseDialog(dialog::kNewVersion);
      CloseDialog(dialog::kUpdateCheck);
      const std::string url = GetInternetManager() ? GetInternetManager()->GetUpdateURL() : std::string();
      if (!url.empty()) OpenURL(url, true);
      return;
    }
    case 3000 + dialog::kNewVersion:
      CloseDialog(dialog::kNewVersion);
      CloseDialog(dialog::kUpdateCheck);
      return;
    case 2000 + dialog::kUpToDate:
      CloseDialog(dialog::kUpToDate);
      CloseDialog(dialog::kUpdateCheck);
      return;
    default:
      break;
  }
  if (HandleScreenButton(id)) return;
  const int b = id % 10000;
  if (b >= 2000 && b < 3000) CloseDialog(id - 2000);
  else if (b >= 3000 && b < 4000) CloseDialog(id - 3000);
}

void WinQorApp::DispatchMainButton(int id) {
  const bool noGame = board_ && board_->Logic().state == STATE_NO_GAME;
  switch (id) {
    case button::kNewGame:
      if (noGame) LeaveGameOver([this] { NewBoard(); });
      else OpenDialog(dialog::kNewGame, true, "New Game", "Are you sure you want to end\nthe current game?", "",
                      Vexa::DIALOG_BUTTONS_YES_NO);
      break;
    case button::kNormalMode:
      if (timedMode_) ChangeMode(false, dialog::kNormalMode);
      else DispatchMainButton(button::kNewGame);
      break;
    case button::kTimedMode:
      if (!timedMode_) ChangeMode(true, dialog::kTimedMode);
      else DispatchMainButton(button::kNewGame);
      break;
    case button::kOptions:
      OpenOptions();
      break;
    case button::kQuit: {
      std::string text = "Are you sure you want to\nquit the game?";
      if (board_ && board_->Logic().IsGameInProgress())
        text += "\n\nYour current game in progress\nwill be saved so you can\ncontinue next time.";
      OpenDialog(dialog::kQuit, true, "Quit", text, "", Vexa::DIALOG_BUTTONS_YES_NO);
      break;
    }
    case button::kHint:
      if (board_) board_->Logic().ShowHint();
      break;
  }
}

void WinQorApp::ChangeMode(bool timed, int questionDialog) {
  // Before the first scoring swap, and after a game has ended, the mode changes at once.
  if (!board_ || board_->Logic().noMoveYet || board_->Logic().state == STATE_NO_GAME) {
    LeaveGameOver([this, timed] { SetTimedMode(timed, true); });
    return;
  }
  OpenDialog(questionDialog, true, timed ? "Timed Mode" : "Normal Mode",
             timed ? "You must end the current game\nto switch to timed mode. Ok?"
                   : "You must end the current game\nto switch to normal mode. Ok?",
             "", Vexa::DIALOG_BUTTONS_YES_NO);
}

// --- the browser and the update check

bool WinQorApp::OpenURL(const std::string& url, bool quitAfter) {
  if (Vexa::Dialog* d = OpenDialog(dialog::kOpeningBrowser, true, "", "Opening Browser ...", "",
                                   Vexa::DIALOG_BUTTONS_NONE)) {
    d->SetContentInsets(Vexa::Margins(16, 16, 16, 16));
    d->Resize(180, 140, 280, 70);
  }
  return VexaApp::OpenURL(url, quitAfter);
}

void WinQorApp::BrowserLaunched(const std::string& url) {
  VexaApp::BrowserLaunched(url);
  CloseDialog(dialog::kOpeningBrowser);
}

void WinQorApp::BrowserLaunchFailed(const std::string& url) {
  VexaApp::BrowserLaunchFailed(url);
  CloseDialog(dialog::kOpeningBrowser);
  if (Vexa::Dialog* d = OpenDialog(dialog::kOpenBrowser, true, "OPEN BROWSER",
                                   "Please open the following URL in your browser:\n" + url, "OK",
                                   Vexa::DIALOG_BUTTONS_FOOTER))
    PlaceDialog(d, 100, 50, 440);
}

std::string WinQorApp::UpdateCheckUrl() const {
  return updateHost_ + "/win32updatecheck.php?prod=" + Vexa::URLEncode(productName_) + "&ver=" +
         Vexa::URLEncode(productVersion_) + "&referid=" + Vexa::URLEncode(referId_);
}

void WinQorApp::StartUpdateCheck() {
  CloseDialog(dialog::kUpdateCheck);
  auto* d = new Vexa::UpdateCheckDialog(Picture(pic::kDialogBox), Picture(pic::kDialogButton),
                                        Picture(pic::kWaitStrip), dialog::kUpdateCheck);
  d->AssignButtonLabelFont(TextFont());
  d->AssignTitleFont(TitleFont());
  d->AssignMessageFont(TextFont());
  PlaceDialog(d, 146, 50, 348);
  AddDialog(dialog::kUpdateCheck, d);
  if (GetInternetManager()) GetInternetManager()->CheckForUpdates(UpdateCheckUrl());
}

}  // namespace winqor
