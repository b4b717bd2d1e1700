// The options dialog: its layout, the volumes it sets at once, the choices DONE applies, the
// windowed-mode refusal and its buttons, down to the stored settings.
#include <gtest/gtest.h>

#include "framework/controls/checkbox.h"
#include "framework/controls/dialog_button.h"
#include "framework/controls/slider.h"
#include "matchthree/screens/options_dialog.h"
#include "platform/settings.h"
#include "screens_fixture.h"

namespace winqor::testing {
namespace {

class OptionsTest : public ScreensTest {
 protected:
  std::unique_ptr<OptionsDialog> Open() {
    auto d = std::make_unique<OptionsDialog>(*app);
    d->Resize(234, 50, 348, d->ComputeNeededHeight(348));
    Manager().AddWidget(d.get());
    return d;
  }
  void Close(OptionsDialog& d) { Manager().RemoveWidget(&d); }
  platform::SettingsStore Store() { return platform::SettingsStore("SOFTWARE\\Tessaly\\Orvana"); }
};

TEST_F(OptionsTest, LayoutWithAndWithoutThePromotionalLink) {
  const Vexa::Rect d(234, 50, 348, 290);
  const int e = (348 - 60) / 3;  // 96
  const OptionsLayout shown = LayOutOptions(d, 292, true);
  EXPECT_EQ(shown.help, Vexa::Rect(258, 216, e, 32));
  EXPECT_EQ(shown.update, Vexa::Rect(234 + e + 30, 216, e, 32));
  EXPECT_EQ(shown.scores, Vexa::Rect(234 + 2 * e + 36, 216, e, 32));
  EXPECT_EQ(shown.promo, Vexa::Rect(258, 292 - 34, 300, 32));
  EXPECT_EQ(shown.music, Vexa::Rect(370, 110, 188, 32));
  EXPECT_EQ(shown.sound, Vexa::Rect(370, 142, 188, 32));
  EXPECT_EQ(shown.fullscreen, Vexa::Rect(266, 174, 32, 32));
  EXPECT_EQ(shown.cursors, Vexa::Rect(380, 174, 32, 32));
  const OptionsLayout hidden = LayOutOptions(d, 292, false);
  EXPECT_TRUE(hidden.promo.IsEmpty());
  EXPECT_EQ(hidden.help, shown.help);
  EXPECT_EQ(hidden.music, shown.music);
  EXPECT_EQ(hidden.cursors, shown.cursors);

  app->noPromoLink = true;
  auto dialog = Open();
  EXPECT_EQ(dialog->ComputeNeededHeight(10), 290);
  EXPECT_TRUE(dialog->Button(OptionsDialog::kPromoButton)->GetRect().IsEmpty());
  EXPECT_EQ(dialog->Button(OptionsDialog::kHelpButton)->GetRect(), shown.help);
  EXPECT_EQ(dialog->Button(OptionsDialog::kHelpButton)->GetLabel(), "Help");
  EXPECT_EQ(dialog->Button(OptionsDialog::kUpdateButton)->GetLabel(), "Check for Updates");
  Close(*dialog);
}

TEST_F(OptionsTest, SlidersSetTheVolumesAtOnceAndTheyAreStored) {
  app->SetMusicVolume(0.4);
  app->SetSfxVolume(0.7);
  auto dialog = Open();
  EXPECT_DOUBLE_EQ(dialog->MusicSlider()->GetValue(), 0.4);
  EXPECT_DOUBLE_EQ(dialog->SoundSlider()->GetValue(), 0.7);
  dialog->SliderMoved(OptionsDialog::kMusicSlider, 0.25);
  EXPECT_DOUBLE_EQ(app->GetMusicVolume(), 0.25);  // while the dialog is open
  dialog->SliderMoved(OptionsDialog::kSoundSlider, 0.9);
  EXPECT_DOUBLE_EQ(app->GetSfxVolume(), 0.9);
  dialog->ApplyChoices();  // DONE keeps them: there is no cancel
  Close(*dialog);
  app->SaveSettings();
  EXPECT_EQ(Store().ReadNumber("MusicVolume"), 25u);
  EXPECT_EQ(Store().ReadNumber("SfxVolume"), 90u);
}

TEST_F(OptionsTest, DoneAppliesFullScreenAndCursors) {
  ASSERT_TRUE(app->IsWindowed());
  auto dialog = Open();
  EXPECT_FALSE(dialog->FullscreenChosen());
  EXPECT_FALSE(dialog->CustomCursorsChosen());
  dialog->FullscreenBox()->MouseDown(5, 5, 1);
  dialog->CursorsBox()->MouseDown(5, 5, 1);
  EXPECT_TRUE(app->IsWindowed());  // nothing happens before DONE
  dialog->ApplyChoices();
  EXPECT_FALSE(app->IsWindowed());
  EXPECT_TRUE(app->CustomCursorsOn());
  Close(*dialog);
  app->SaveSettings();
  EXPECT_EQ(Store().ReadNumber("ScreenMode"), 1u);
  EXPECT_EQ(Store().ReadNumber("CustomCursors"), 1u);

  auto again = Open();  // opens with the choices now in force
  EXPECT_TRUE(again->FullscreenChosen());
  EXPECT_TRUE(again->CustomCursorsChosen());
  again->FullscreenBox()->MouseDown(5, 5, 1);
  again->ApplyChoices();
  EXPECT_TRUE(app->IsWindowed());
  Close(*again);
}

TEST_F(OptionsTest, UntickingFullScreenWhereWindowedIsImpossibleIsRefused) {
  app->Windowed() = false;
  app->windowedImpossible = true;
  auto dialog = Open();
  EXPECT_TRUE(app->log.empty());  // the first state is no choice
  dialog->FullscreenBox()->MouseDown(5, 5, 1);
  EXPECT_EQ(app->log, std::vector<std::string>{"no windowed mode"});
  EXPECT_TRUE(dialog->FullscreenChosen());
  dialog->ApplyChoices();
  EXPECT_FALSE(app->IsWindowed());

  app->windowedImpossible = false;
  dialog->FullscreenBox()->MouseDown(5, 5, 1);
  EXPECT_FALSE(dialog->FullscreenChosen());
  EXPECT_EQ(app->log.size(), 1u);
  Close(*dialog);
}

TEST_F(OptionsTest, ButtonsStartTheirActionsAndClick) {
  auto dialog = Open();
  struct Case {
    OptionsDialog::ButtonId id;
    const char* action;
  };
  for (const Case& c : {Case{OptionsDialog::kHelpButton, "instructions"}, Case{OptionsDialog::kScoresButton, "high scores"},
                        Case{OptionsDialog::kPromoButton, "promo page"},
                        Case{OptionsDialog::kUpdateButton, "update check"}}) {
    app->log.clear();
    app->sounds.clear();
    Vexa::DialogButton* b = dialog->Button(c.id);
    b->MouseDown(3, 3, 1);
    EXPECT_EQ(app->sounds, std::vector<int>{12}) << c.action;
    b->MouseUp(3, 3);
    dialog->ButtonClicked(c.id);
    EXPECT_EQ(app->log, std::vector<std::string>{c.action});
  }
  app->log.clear();
  dialog->ButtonClicked(2002);  // DONE goes to the application
  EXPECT_EQ(app->clicked, std::vector<int>{2002});
  EXPECT_TRUE(app->log.empty());
  Close(*dialog);
  EXPECT_FALSE(Manager().HasWidget(dialog->MusicSlider()));
}

}  // namespace
}  // namespace winqor::testing
