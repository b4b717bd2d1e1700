#include "matchthree/screens/record_score_dialog.h"

#include "framework/app/vexa_app.h"
#include "framework/controls/edit_widget.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/screens/screens_host.h"

namespace winqor {
namespace {

constexpr int kNameBoxSpace = 56;  // the height the name box adds below the message
constexpr int kPiece = 32;         // the editbox picture's pieces are 32 x 32

}  // namespace

RecordScoreDialog::RecordScoreDialog(ScreensHost& host, const std::string& text)
    : Dialog(host.Picture(kPictureDialogBox), host.Picture(kPictureDialogButton), kRecordScoreDialogId, true,
             "High Score", text, "", Vexa::DIALOG_BUTTONS_OK_CANCEL),
      host_(host),
      nameEdit_(std::make_unique<Vexa::EditWidget>(0, this)) {
  AssignButtonLabelFont(host.TextFont());
  AssignMessageFont(host.TextFont());
  AssignTitleFont(host.TitleFont());
  nameEdit_->SetFont(host.TextFont());
  static const int kColors[5][4] = {
      {0, 0, 0, 0}, {0, 0, 0, 0}, {240, 240, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};
  nameEdit_->LoadPaletteRGBA(kColors, 5);
  nameEdit_->SetMaxWidth(kNameWidthLimit);
  nameEdit_->SetText(host.LastScoreName());
}

RecordScoreDialog::~RecordScoreDialog() {
  if (Vexa::WidgetManager* manager = nameEdit_->Manager()) manager->RemoveWidget(nameEdit_.get());
}

int RecordScoreDialog::ComputeNeededHeight(int width) { return Dialog::ComputeNeededHeight(width) + kNameBoxSpace; }

void RecordScoreDialog::BindManager(Vexa::WidgetManager* manager) {
  Dialog::BindManager(manager);
  manager->AddWidget(nameEdit_.get());
  manager->SetFocus(nameEdit_.get());
}

void RecordScoreDialog::UnbindManager(Vexa::WidgetManager* manager) {
  Dialog::UnbindManager(manager);
  manager->RemoveWidget(nameEdit_.get());
}

void RecordScoreDialog::Resize(int x, int y, int width, int height) {
  Dialog::Resize(x, y, width, height);
  nameEdit_->Resize(x + 48, y + height - 100, width - 96, 24);
}

void RecordScoreDialog::Draw(Vexa::Graphics* g) {
  Dialog::Draw(g);
  // The frame around the name box, in dialog coordinates, 4 pixels larger on every side.
  const int x = nameEdit_->X() - x_ - 4;
  const int y = nameEdit_->Y() - y_ - 4;
  const int w = nameEdit_->Width() + 8;
  Vexa::Image* box = host_.Picture(kPictureEditBox);
  g->DrawImageRect(box, x, y, Vexa::Rect(0, 0, kPiece, kPiece));
  Vexa::Graphics middle(*g);
  middle.NarrowClip(x + kPiece, y, w - kPiece, kPiece);
  for (int i = 0; i < (w - 33) / kPiece; ++i) {
    middle.DrawImageRect(box, x + kPiece + kPiece * i, y, Vexa::Rect(kPiece, 0, kPiece, kPiece));
  }
  // The right end goes last: the middle pieces reach into its place.
  g->DrawImageRect(box, x + w - kPiece, y, Vexa::Rect(2 * kPiece, 0, kPiece, kPiece));
  if (Vexa::Font* font = host_.TextFont()) {
    g->SetFont(font);
    g->SetColor(Vexa::Color(255, 255, 0));
    g->DrawString(nameEdit_->X() - x_, nameEdit_->Y() - y_ - 8, "Enter Your Name");
  }
}

void RecordScoreDialog::TextEntered(int id, const std::string& text) {
  (void)id, (void)text;
  if (manager_ && manager_->App()) manager_->App()->ButtonClicked(id_ + kFirstButtonOffset);
}

std::string RecordScoreDialog::Name() const { return nameEdit_->GetText(); }

}  // namespace winqor
