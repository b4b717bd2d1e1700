#pragma once
// The options dialog (dialog 2): music and sound volumes (applied at once), full screen and custom
// cursors (applied by the application when DONE is clicked, button 2002), and buttons for the
// instructions, the high-score tables, the update check and a promotional link.
#include <array>
#include <memory>

#include "framework/dialogs/dialog.h"
#include "framework/graphics/geometry.h"
#include "framework/widgets/listeners.h"

namespace Vexa {
class Checkbox;
class DDImage;
class DialogButton;
class Slider;
}  // namespace Vexa

namespace winqor {

class ScreensHost;

// Where the dialog's widgets go for a dialog at `dialog` whose DONE button's top is `doneY`;
// without the promotional link its rectangle stays empty.
struct OptionsLayout {
  Vexa::Rect help, scores, update, promo, music, sound, fullscreen, cursors;
};
OptionsLayout LayOutOptions(const Vexa::Rect& dialog, int doneY, bool promoShown);

class OptionsDialog : public Vexa::Dialog, public Vexa::SliderListener, public Vexa::CheckboxListener {
 public:
  enum ButtonId { kHelpButton = 0, kScoresButton = 2, kPromoButton = 3, kUpdateButton = 4 };
  enum CheckboxId { kFullscreenBox = 0, kCursorsBox = 1 };
  enum SliderId { kMusicSlider = 0, kSoundSlider = 1 };
  static constexpr int kNeededHeight = 290;

  explicit OptionsDialog(ScreensHost& host);
  ~OptionsDialog() override;

  int ComputeNeededHeight(int width) override;
  void BindManager(Vexa::WidgetManager* manager) override;
  void UnbindManager(Vexa::WidgetManager* manager) override;
  using Vexa::Dialog::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Draw(Vexa::Graphics* g) override;

  void SliderMoved(int id, double value) override;
  void CheckboxToggled(int id, bool ticked) override;
  void ButtonPushed(int id) override;
  void ButtonClicked(int id) override;

  // The choices DONE applies.
  bool FullscreenChosen() const;
  bool CustomCursorsChosen() const;
  // DONE (2002), the application's part before it closes the dialog: the screen mode switches when
  // the Fullscreen box differs from it, and the custom-cursor choice is applied.
  void ApplyChoices();

  Vexa::Slider* MusicSlider() const { return musicSlider_.get(); }
  Vexa::Slider* SoundSlider() const { return soundSlider_.get(); }
  Vexa::Checkbox* FullscreenBox() const { return fullscreenBox_.get(); }
  Vexa::Checkbox* CursorsBox() const { return cursorsBox_.get(); }
  Vexa::DialogButton* Button(ButtonId id) const;

 private:
  std::array<Vexa::Widget*, 8> OwnWidgets() const;

  ScreensHost& host_;
  std::unique_ptr<Vexa::DDImage> tickedPicture_;
  std::unique_ptr<Vexa::DDImage> clearPicture_;
  std::unique_ptr<Vexa::Slider> musicSlider_;
  std::unique_ptr<Vexa::Slider> soundSlider_;
  std::unique_ptr<Vexa::Checkbox> fullscreenBox_;
  std::unique_ptr<Vexa::Checkbox> cursorsBox_;
  std::unique_ptr<Vexa::DialogButton> helpButton_;
  std::unique_ptr<Vexa::DialogButton> scoresButton_;
  std::unique_ptr<Vexa::DialogButton> promoButton_;
  std::unique_ptr<Vexa::DialogButton> updateButton_;
  bool listening_ = false;  // the boxes' first states are not choices of the player
};

}  // namespace winqor
