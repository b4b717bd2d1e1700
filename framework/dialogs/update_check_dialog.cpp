#include "framework/dialogs/update_check_dialog.h"

#include "framework/app/vexa_app.h"
#include "framework/graphics/graphics.h"
#include "framework/net/internet_manager.h"

namespace Vexa {

const char* const UpdateCheckDialog::kDefaultServerName = "updates.tessaly.example";

UpdateCheckDialog::UpdateCheckDialog(Image* componentImage, Image* buttonImage, Image* stripImage, int id,
                                     const std::string& serverName)
    : Dialog(componentImage, buttonImage, id, true, "Update Check",
             "Contacting " + serverName + " to determine if there are any updates available for this product ...",
             "CANCEL", DIALOG_BUTTONS_FOOTER),
      stripImage_(stripImage) {}

int UpdateCheckDialog::ComputeNeededHeight(int width) { return Dialog::ComputeNeededHeight(width) + 32; }

void UpdateCheckDialog::Draw(Graphics* g) {
  Dialog::Draw(g);
  const Margins& in = contentInsets_;
  const Rect r(in.left + 24, height_ - in.bottom - 66, width_ - in.left - in.right - 48, 16);
  if (stripImage_) {
    Graphics strip(*g);
    strip.NarrowClip(r);
    for (int i = 0; i < r.width / kStripCell + 2; ++i) strip.DrawImage(stripImage_, r.x + i * kStripCell - stripOffset_, r.y);
  }
  g->SetColor(Color::Black);
  g->DrawRect(r.x - 1, r.y - 1, r.width + 1, r.height + 1);
}

InternetManager* UpdateCheckDialog::Internet() const {
  if (internet_) return internet_;
  VexaApp* app = OwningApp();
  return app ? app->GetInternetManager() : nullptr;
}

void UpdateCheckDialog::Update() {
  Widget::Update();
  if (done_) return;
  if (updateCount_ % kStripStepInterval == 0) {
    stripOffset_ = (stripOffset_ + 1) % kStripCell;
    MarkDirty();
  }
  InternetManager* internet = Internet();
  const int status = internet ? internet->GetUpdateCheckStatus() : InternetManager::UPDATE_CHECK_FAILED;
  if (status == InternetManager::UPDATE_CHECK_FINISHED) {
    done_ = true;
    internet->StartWorker();
    if (internet->IsUpToDate()) {
      ShowAnswer(id_ + kAnswerOffset, "Up to Date", "There are no updates available for this product at this time.",
                 "OK", DIALOG_BUTTONS_FOOTER);
    } else {
      ShowAnswer(id_ + kNewVersionOffset, "New Version",
                 "There is an update available for this product. Would you like to visit the web site to download it?",
                 "", DIALOG_BUTTONS_YES_NO);
    }
  } else if (status == InternetManager::UPDATE_CHECK_FAILED || ++waitedSteps_ >= kGiveUpSteps) {
    GiveUp();
  }
}

void UpdateCheckDialog::ShowAnswer(int id, const std::string& header, const std::string& lines,
                                   const std::string& footer, int mode) {
  VexaApp* app = OwningApp();
  if (!app) return;
  if (Dialog* answer = app->OpenDialog(id, true, header, lines, footer, mode)) answer->Move(x_ + 32, y_ - 32);
}

void UpdateCheckDialog::GiveUp() {
  done_ = true;
  VexaApp* app = OwningApp();
  if (!app) return;
  // This dialog goes first, so that the modal pause it began ends before the message begins its own.
  const int x = x_;
  const int y = y_;
  if (app->GetDialog(id_) == this) app->CloseDialog(id_);
  if (Dialog* answer = app->OpenDialog(id_ + kAnswerOffset, true, "Update Check Failed",
                                       "The update server could not be reached. Please try again later.", "OK",
                                       DIALOG_BUTTONS_FOOTER)) {
    answer->Move(x + 32, y - 32);
  }
}

}  // namespace Vexa
