#include "framework/dialogs/update_check_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/controls/dialog_button.h"
#include "framework/controls/tests/control_test_support.h"
#include "framework/net/internet_manager.h"
#include "framework/net/tests/loopback_server.h"

namespace {

using controls_test::Picture;
using controls_test::RecordingScreen;
using Vexa::Dialog;
using Vexa::Rect;
using Vexa::UpdateCheckDialog;

struct UpdateCheckFixture : ::testing::Test {
  UpdateCheckFixture() {
    internet = app.GetInternetManager();
    internet->SetPort(server.port());
    auto* d = new UpdateCheckDialog(&component, &app.buttonPicture, &strip, 18);
    d->AssignTitleFont(&font);
    d->AssignMessageFont(&font);
    d->Resize(146, 50, 348, d->ComputeNeededHeight(348));
    app.AddDialog(18, d);
    dialog = d;
  }
  // Runs fixed steps until the dialog has its answer (at most two seconds).
  void StepUntilDone() {
    for (int i = 0; i < 400 && !dialog->IsDone(); ++i) {
      app.GetWidgetManager()->TickAllWidgets();
      if (!dialog->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(dialog->IsDone());
  }

  LoopbackServer server;
  controls_test::StartedApp app;
  Vexa::InternetManager* internet = nullptr;
  Picture component{90, 90};
  Picture strip{32, 16};
  TestFont font;
  UpdateCheckDialog* dialog = nullptr;
};

TEST_F(UpdateCheckFixture, WaitsAsAModalDialogWithOneCancelButton) {
  EXPECT_TRUE(dialog->IsModal());
  EXPECT_EQ(dialog->GetHeader(), "Update Check");
  EXPECT_EQ(dialog->GetLines(),
            std::string("Contacting ") + UpdateCheckDialog::kDefaultServerName +
                " to determine if there are any updates available for this product ...");
  ASSERT_NE(dialog->GetFirstButton(), nullptr);
  EXPECT_EQ(dialog->GetFirstButton()->GetLabel(), "CANCEL");
  EXPECT_EQ(dialog->GetFirstButton()->GetId(), 2018);
  EXPECT_EQ(dialog->GetSecondButton(), nullptr);
  EXPECT_EQ(app.GetWidgetManager()->GetModalBase(), dialog);
  Dialog plain(&component, &app.buttonPicture, 18, true, dialog->GetHeader(), dialog->GetLines(), "CANCEL", 3);
  plain.AssignTitleFont(&font);
  plain.AssignMessageFont(&font);
  EXPECT_EQ(dialog->ComputeNeededHeight(348), plain.ComputeNeededHeight(348) + 32);
}

TEST_F(UpdateCheckFixture, StripMovesEveryThirdStepWhileWaiting) {
  // No check was started: the dialog waits.
  for (int i = 0; i < 3; ++i) dialog->Update();
  EXPECT_EQ(dialog->GetStripOffset(), 1);
  for (int i = 0; i < 3 * 31; ++i) dialog->Update();
  EXPECT_EQ(dialog->GetStripOffset(), 0);
  for (int i = 0; i < 3 * 5; ++i) dialog->Update();
  EXPECT_FALSE(dialog->IsDone());

  RecordingScreen screen;
  screen.Redraw(*dialog);
  // The strip band: (48, height - 90, 252, 16) of the dialog, the strip every 32 pixels less the
  // offset, then a black outline one pixel outside it.
  const Rect band(146 + 48, 50 + dialog->Height() - 90, 252, 16);
  std::vector<int> stripX;
  for (const auto& b : screen.blits)
    if (b.image == &strip) stripX.push_back(b.x);
  ASSERT_EQ(stripX.size(), 9u);
  EXPECT_EQ(stripX[0], band.x);  // the first copy starts 5 pixels left of the band, cut at its edge
  EXPECT_EQ(stripX[1], band.x + 32 - 5);
  ASSERT_GE(screen.fills.size(), 4u);
  EXPECT_EQ(screen.fills[screen.fills.size() - 4].rect, Rect(band.x - 1, band.y - 1, 1, 18));
  EXPECT_EQ(screen.fills.back().color, Vexa::Color::Black);
}

TEST_F(UpdateCheckFixture, UpToDateAnswerOpensDialog20018) {
  server.Answer("/check", LoopbackServer::Ok("1\n"));
  internet->CheckForUpdates(server.url("/check"));
  StepUntilDone();
  Dialog* answer = app.GetDialog(20018);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->GetHeader(), "Up to Date");
  EXPECT_EQ(answer->GetLines(), "There are no updates available for this product at this time.");
  EXPECT_EQ(answer->GetFooter(), "OK");
  EXPECT_EQ(answer->GetButtonMode(), 3);
  EXPECT_TRUE(answer->IsModal());
  EXPECT_EQ(answer->X(), 146 + 32);
  EXPECT_EQ(answer->Y(), 50 - 32);
  EXPECT_EQ(app.GetDialog(18), dialog);  // the game closes both when the answer is acknowledged
  EXPECT_EQ(app.GetDialog(10018), nullptr);
  // Done for good: the strip stops and no second answer opens.
  const int offset = dialog->GetStripOffset();
  for (int i = 0; i < 10; ++i) app.GetWidgetManager()->TickAllWidgets();
  EXPECT_EQ(dialog->GetStripOffset(), offset);
  EXPECT_EQ(app.GetDialogCount(), 2);
}

TEST_F(UpdateCheckFixture, NewVersionAnswerOpensDialog10018) {
  server.Answer("/check", LoopbackServer::Ok("0\nhttp://127.0.0.1/download.html\n"));
  internet->CheckForUpdates(server.url("/check"));
  StepUntilDone();
  Dialog* answer = app.GetDialog(10018);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->GetHeader(), "New Version");
  EXPECT_EQ(answer->GetLines(),
            "There is an update available for this product. Would you like to visit the web site to download it?");
  EXPECT_EQ(answer->GetFooter(), "");
  EXPECT_EQ(answer->GetButtonMode(), 1);
  EXPECT_EQ(answer->X(), 178);
  EXPECT_EQ(answer->Y(), 18);
  EXPECT_EQ(app.GetDialog(20018), nullptr);
  EXPECT_EQ(internet->GetUpdateURL(), "http://127.0.0.1/download.html");
}

// A failed check (here the server's 404 page) tells the player and closes the waiting dialog.
TEST_F(UpdateCheckFixture, FailedCheckTellsThePlayerAndCloses) {
  internet->CheckForUpdates(server.url("/missing"));
  StepUntilDone();
  EXPECT_EQ(app.GetDialog(18), nullptr);
  Dialog* answer = app.GetDialog(20018);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->GetHeader(), "Update Check Failed");
  EXPECT_EQ(answer->GetButtonMode(), 3);
  EXPECT_EQ(answer->GetFooter(), "OK");
  EXPECT_EQ(answer->X(), 178);
  EXPECT_EQ(app.GetWidgetManager()->GetModalBase(), answer);
}

TEST_F(UpdateCheckFixture, CheckThatNeverAnswersGivesUpAfterAMinute) {
  server.Answer("/check", "", LoopbackServer::Mode::Hang);
  internet->CheckForUpdates(server.url("/check"));
  for (int i = 0; i < UpdateCheckDialog::kGiveUpSteps - 1; ++i) dialog->Update();
  EXPECT_FALSE(dialog->IsDone());
  dialog->Update();
  EXPECT_TRUE(dialog->IsDone());
  EXPECT_EQ(app.GetDialog(18), nullptr);
  ASSERT_NE(app.GetDialog(20018), nullptr);
  EXPECT_EQ(app.GetDialog(20018)->GetHeader(), "Update Check Failed");
}

}  // namespace
