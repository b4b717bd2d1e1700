#include <gtest/gtest.h>

#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "test_app.h"

namespace {

// Counts the steps and draws of the loop instead of running them.
class CountingApp : public TestApp {
 public:
  using TestApp::TestApp;
  void AdvanceOneStep() override {
    ++steps;
    clock.Advance(stepCost);
  }
  void RepaintScreen() override { ++draws; }
  int steps = 0;
  int draws = 0;
  uint32_t stepCost = 0;
};

TEST(FramePass, UpdatesRunWhenFiveMillisecondsHavePassed) {
  TempDir dir;
  struct Case {
    uint32_t behind;  // how far the update clock lags behind now
    int steps;
    uint64_t slept;
  } cases[] = {
      {0, 0, 10},    // nothing due: draw, then sleep out the step
      {4, 0, 6},
      {5, 1, 10},    // due: one update moves the update clock 10 ms on, ahead of now by 5
      {12, 1, 8},
      {25, 3, 10},
      {1000, 9, 0},  // far behind: nine updates, then the draw, no sleep
  };
  for (const auto& c : cases) {
    CountingApp app(dir.path());
    app.LastUpdateTime() = app.clock.NowMs() - c.behind;
    app.RunFramePass(true);
    EXPECT_EQ(app.steps, c.steps) << c.behind;
    EXPECT_EQ(app.draws, 1) << "every pass ends with a draw";
    EXPECT_EQ(app.clock.TotalSlept(), c.slept) << c.behind;
  }
}

TEST(FramePass, AStallIsMadeUpNineStepsAPassAndNeverMoreThanASecond) {
  TempDir dir;
  CountingApp app(dir.path());
  app.LastUpdateTime() = app.clock.NowMs() - 5000;
  app.RunFramePass(false);
  EXPECT_EQ(app.steps, 9);
  EXPECT_EQ(app.clock.NowMs() - app.LastUpdateTime(), 1000u - 80u)
      << "the lag is cut to 1000 ms after the first update";
  int passes = 1;
  while (app.clock.NowMs() - app.LastUpdateTime() >= 5 && passes < 100) {
    app.RunFramePass(false);
    ++passes;
  }
  EXPECT_EQ(app.steps, 1 + 100) << "one second and one step were made up, no more";
  EXPECT_EQ(passes, 12);
  EXPECT_EQ(app.draws, passes);
}

TEST(FramePass, StepsThatTakeLongDrawAtLeastEveryNineSteps) {
  TempDir dir;
  CountingApp app(dir.path());
  app.stepCost = 15;  // slower than real time
  app.LastUpdateTime() = app.clock.NowMs();
  for (int i = 0; i < 20; ++i) app.RunFramePass(true);
  EXPECT_EQ(app.draws, 20);
  EXPECT_LE(app.steps, 9 * 20);
  EXPECT_LE(app.clock.NowMs() - app.LastUpdateTime(), 1000u + 15u);
}

class DeletionProbe : public Vexa::Widget {
 public:
  explicit DeletionProbe(int* deleted) : deleted_(deleted) {}
  ~DeletionProbe() override { ++*deleted_; }

 private:
  int* deleted_;
};

TEST(FramePass, DeferredWidgetsAreDeletedAfterTheDraw) {
  TempDir dir;
  CountingApp app(dir.path());
  int deleted = 0;
  app.DeferWidgetDeletion(new DeletionProbe(&deleted));
  EXPECT_EQ(deleted, 0);
  app.RunFramePass(false);
  EXPECT_EQ(deleted, 1);
}

TEST(FramePass, AnUnchangedScreenIsPresentedOnceASecond) {
  TempDir dir;
  TestApp app(dir.path());
  app.Init();
  app.LoopRunning() = true;
  app.RepaintScreen();
  const int first = app.fakeDisplay->PresentCount();
  EXPECT_EQ(first, 0) << "nothing drawn, presented less than a second ago";
  app.clock.Advance(999);
  app.RepaintScreen();
  EXPECT_EQ(app.fakeDisplay->PresentCount(), 0);
  app.clock.Advance(1);
  app.RepaintScreen();
  EXPECT_EQ(app.fakeDisplay->PresentCount(), 1);

  class Dot : public Vexa::Widget {};
  Dot dot;
  dot.Resize(0, 0, 4, 4);
  app.GetWidgetManager()->AddWidget(&dot);
  app.RepaintScreen();
  EXPECT_EQ(app.fakeDisplay->PresentCount(), 2) << "something was drawn";
  app.GetWidgetManager()->RemoveWidget(&dot);
}

TEST(FramePass, OnlyTheRowsDrawnSinceTheLastPresentAreUploaded) {
  TempDir dir;
  TestApp app(dir.path());
  app.Init();
  app.LoopRunning() = true;
  class Box : public Vexa::Widget {};
  Box low, high;
  low.Resize(10, 300, 40, 49);
  high.Resize(600, 20, 30, 10);
  app.GetWidgetManager()->AddWidget(&low);
  app.RepaintScreen();
  ASSERT_EQ(app.fakeDisplay->PresentCount(), 1);
  EXPECT_EQ(app.fakeDisplay->LastRowCount(), 480) << "the first frame is uploaded whole";
  low.MarkDirty();
  app.RepaintScreen();
  EXPECT_EQ(app.fakeDisplay->LastFirstRow(), 300);
  EXPECT_EQ(app.fakeDisplay->LastRowCount(), 49);
  // Two widgets drawn in one pass: the band that holds both.
  app.GetWidgetManager()->AddWidget(&high);
  low.MarkDirty();
  app.RepaintScreen();
  EXPECT_EQ(app.fakeDisplay->LastFirstRow(), 20);
  EXPECT_EQ(app.fakeDisplay->LastRowCount(), 349 - 20);
  // Nothing drawn: the once-a-second present uploads nothing.
  app.clock.Advance(1000);
  app.RepaintScreen();
  EXPECT_EQ(app.fakeDisplay->PresentCount(), 4);
  EXPECT_EQ(app.fakeDisplay->LastRowCount(), 0);
  // A frame that did not reach the screen: the next one goes up whole.
  app.fakeDisplay->SetPresentResult(false);
  low.MarkDirty();
  app.RepaintScreen();
  app.fakeDisplay->SetPresentResult(true);
  low.MarkDirty();
  app.RepaintScreen();
  EXPECT_EQ(app.fakeDisplay->LastRowCount(), 480);
  app.GetWidgetManager()->RemoveWidget(&low);
  app.GetWidgetManager()->RemoveWidget(&high);
}

TEST(FramePass, ShutdownRequestedFromAnotherThreadEndsThePass) {
  TempDir dir;
  TestApp app(dir.path());
  app.Init();
  app.ShutdownRequested() = true;
  app.RunFramePass(false);
  EXPECT_TRUE(app.IsShutDown());
}

TEST(FramePass, FullScreenAndInactiveKeepsTheMusicButNotTheWidgets) {
  TempDir dir;
  TestApp app(dir.path());
  app.Init();
  class Ticker : public Vexa::Widget {};
  Ticker ticker;
  app.GetWidgetManager()->AddWidget(&ticker);
  app.AdvanceOneStep();
  EXPECT_EQ(ticker.UpdateCount(), 1);
  app.Windowed() = false;
  app.Active() = false;
  app.AdvanceOneStep();
  EXPECT_EQ(ticker.UpdateCount(), 1);
  app.GetWidgetManager()->RemoveWidget(&ticker);
}

TEST(FatalErrorDeathTest, AnErrorOnTheLoadingThreadIsShownByTheMainThread) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TempDir dir;
        class FailingLoader : public TestApp {
         public:
          using TestApp::TestApp;
          void LoadAssets() override { FatalError("Failed to load images\\gems.png"); }
        };
        FailingLoader app(dir.path());
        app.Init();
        app.LaunchLoader();
        app.AwaitLoading();
        app.RunFramePass(false);
      },
      ::testing::ExitedWithCode(1), "FATAL ERROR.*Failed to load images");
}

}  // namespace
