#include "matchthree/screens/options_dialog.h"

#include "framework/app/vexa_app.h"
#include "framework/controls/checkbox.h"
#include "framework/controls/dialog_button.h"
#include "framework/controls/slider.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/board/sound_ids.h"
#include "matchthree/screens/screens_host.h"

namespace winqor {
namespace {

const Vexa::Rect kTickedPiece(0, 0, 31, 32);
const Vexa::Rect kClearPiece(31, 0, 31, 32);

std::unique_ptr<Vexa::DialogButton> MakeButton(ScreensHost& host, int id, const char* label,
                                               Vexa::ButtonListener* listener) {
  auto button = std::make_unique<Vexa::DialogButton>(host.Picture(kPictureDialogButton), id, listener);
  button->SetLabel(label);
  button->SetFont(host.TextFont());
  return button;
}

}  // namespace

OptionsLayout LayOutOptions(const Vexa::Rect& d, int doneY, bool promoShown) {
  const int e = (d.width - 60) / 3;
  OptionsLayout l;
  l.help = Vexa::Rect(d.x + 24, d.y + 166, e, 32);
  l.update = Vexa::Rect(d.x + e + 30, d.y + 166, e, 32);  // the free middle of the button row
  l.scores = Vexa::Rect(d.x + 2 * e + 36, d.y + 166, e, 32);
  if (promoShown) l.promo = Vexa::Rect(d.x + 24, doneY - 34, d.width - 48, 32);
  l.music = Vexa::Rect(d.x + 136, d.y + 60, d.width - 160, 32);
  l.sound = Vexa::Rect(d.x + 136, d.y + 92, d.width - 160, 32);
  l.fullscreen = Vexa::Rect(d.x + 32, d.y + 124, 32, 32);
  l.cursors = Vexa::Rect(d.x + 146, d.y + 124, 32, 32);
  return l;
}

OptionsDialog::OptionsDialog(ScreensHost& host)
    : Dialog(host.Picture(kPictureDialogBox), host.Picture(kPictureDialogButton), kOptionsDialogId, true,
             "Options", "", "DONE", Vexa::DIALOG_BUTTONS_FOOTER),
      host_(host) {
  AssignButtonLabelFont(host.TextFont());
  AssignMessageFont(host.TextFont());
  AssignTitleFont(host.TitleFont());
  Vexa::VexaApp& app = host.App();
  Vexa::Image* boxes = host.Picture(kPictureCheckbox);
  tickedPicture_.reset(app.CopyImage(boxes, kTickedPiece));
  clearPicture_.reset(app.CopyImage(boxes, kClearPiece));

  helpButton_ = MakeButton(host, kHelpButton, "Help", this);
  scoresButton_ = MakeButton(host, kScoresButton, "High Scores", this);
  promoButton_ = MakeButton(host, kPromoButton, "Click Here to Try Zephrane", this);
  updateButton_ = MakeButton(host, kUpdateButton, "Check for Updates", this);

  Vexa::Image* track = host.Picture(kPictureSliderTrack);
  Vexa::Image* thumb = host.Picture(kPictureSliderThumb);
  musicSlider_ = std::make_unique<Vexa::Slider>(track, thumb, kMusicSlider, this);
  soundSlider_ = std::make_unique<Vexa::Slider>(track, thumb, kSoundSlider, this);
  musicSlider_->SetValue(app.GetMusicVolume());
  soundSlider_->SetValue(app.GetSfxVolume());

  fullscreenBox_ = std::make_unique<Vexa::Checkbox>(clearPicture_.get(), tickedPicture_.get(), kFullscreenBox, this);
  cursorsBox_ = std::make_unique<Vexa::Checkbox>(clearPicture_.get(), tickedPicture_.get(), kCursorsBox, this);
  fullscreenBox_->SetChecked(!app.IsWindowed());
  cursorsBox_->SetChecked(host.CustomCursorsOn());
  listening_ = true;
}

OptionsDialog::~OptionsDialog() {
  for (Vexa::Widget* w : OwnWidgets()) {
    if (Vexa::WidgetManager* manager = w->Manager()) manager->RemoveWidget(w);
  }
}

std::array<Vexa::Widget*, 8> OptionsDialog::OwnWidgets() const {
  return {helpButton_.get(), scoresButton_.get(), promoButton_.get(), updateButton_.get(),
          musicSlider_.get(), soundSlider_.get(), fullscreenBox_.get(), cursorsBox_.get()};
}

int OptionsDialog::ComputeNeededHeight(int width) {
  (void)width;
  return kNeededHeight;
}

void OptionsDialog::BindManager(Vexa::WidgetManager* manager) {
  Dialog::BindManager(manager);
  for (Vexa::Widget* w : OwnWidgets()) manager->AddWidget(w);
}

void OptionsDialog::UnbindManager(Vexa::WidgetManager* manager) {
  Dialog::UnbindManager(manager);
  for (Vexa::Widget* w : OwnWidgets()) manager->RemoveWidget(w);
}

void OptionsDialog::Resize(int x, int y, int width, int height) {
  Dialog::Resize(x, y, width, height);
  Vexa::DialogButton* done = GetFirstButton();
  const int doneY = done ? done->Y() : y + height;
  const OptionsLayout l = LayOutOptions(Vexa::Rect(x, y, width, height), doneY, !host_.NoPromoLink());
  helpButton_->Resize(l.help);
  scoresButton_->Resize(l.scores);
  updateButton_->Resize(l.update);
  promoButton_->Resize(l.promo);
  musicSlider_->Resize(l.music);
  soundSlider_->Resize(l.sound);
  fullscreenBox_->Resize(l.fullscreen);
  cursorsBox_->Resize(l.cursors);
}

void OptionsDialog::Draw(Vexa::Graphics* g) {
  Dialog::Draw(g);
  Vexa::Font* font = host_.TextFont();
  if (!font) return;
  g->SetFont(font);
  g->SetImageTinting(true);
  g->SetColor(Vexa::Color(255, 255, 0));
  g->DrawString(32, 78, "Music");
  g->DrawString(32, 110, "Sound Fx");
  g->DrawString(fullscreenBox_->X() - x_ + 34, fullscreenBox_->Y() - y_ + 18, "Fullscreen");
  g->DrawString(cursorsBox_->X() - x_ + 34, cursorsBox_->Y() - y_ + 18, "Custom Cursors");
  g->SetImageTinting(false);
}

void OptionsDialog::SliderMoved(int id, double value) {
  if (id == kMusicSlider) host_.App().SetMusicVolume(value);
  if (id == kSoundSlider) host_.App().SetSfxVolume(value);
}

void OptionsDialog::CheckboxToggled(int id, bool ticked) {
  if (!listening_ || id != kFullscreenBox || ticked || !host_.WindowedModeImpossible()) return;
  host_.ShowNoWindowedMode();
  fullscreenBox_->SetChecked(true);
}

void OptionsDialog::ButtonPushed(int id) {
  Dialog::ButtonPushed(id);
  // The application sounds the click of the dialog's own DONE button.
  if (!IsOwnButton(id)) host_.App().PlaySoundOnce(sound::kMenuClick);
}

void OptionsDialog::ButtonClicked(int id) {
  Dialog::ButtonClicked(id);
  switch (id) {
    case kHelpButton: host_.ShowInstructions(); break;
    case kScoresButton: host_.ShowHighScores(); break;
    case kPromoButton: host_.OpenPromoPage(); break;
    case kUpdateButton: host_.StartUpdateCheck(); break;
    default: break;
  }
}

bool OptionsDialog::FullscreenChosen() const { return fullscreenBox_->IsChecked(); }

bool OptionsDialog::CustomCursorsChosen() const { return cursorsBox_->IsChecked(); }

void OptionsDialog::ApplyChoices() {
  Vexa::VexaApp& app = host_.App();
  const bool windowed = !FullscreenChosen();
  if (windowed != app.IsWindowed()) app.SetWindowedMode(windowed);
  app.UseCursorPictures(CustomCursorsChosen());
}

Vexa::DialogButton* OptionsDialog::Button(ButtonId id) const {
  switch (id) {
    case kHelpButton: return helpButton_.get();
    case kScoresButton: return scoresButton_.get();
    case kPromoButton: return promoButton_.get();
    case kUpdateButton: return updateButton_.get();
  }
  return nullptr;
}

}  // namespace winqor
