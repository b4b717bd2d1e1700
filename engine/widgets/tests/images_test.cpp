#include <gtest/gtest.h>

#include "engine/kernel/kernel.h"
#include "engine/widgets/form.h"
#include "engine/widgets/image.h"
#include "engine/widgets/tests/widget_fixture.h"

namespace gp {
namespace {

using testing::WidgetFixture;

TEST(Images, AnImageDrawsItsChildrenAndTakesTheClick) {
  WidgetFixture f;
  f.graphics.Add("Preview");
  f.graphics.Add("Frame");
  auto* form = new TGPForm(f.kernel.get(), 200);
  auto* image = new TGPImage(form, 200);
  image->SetPaint("Preview");
  image->SetLeft(10);
  image->SetTop(10);
  image->SetPatternWidth(50);
  image->SetPatternHeight(50);
  auto* inner = new TGPImage(image, 200);
  inner->SetPaint("Frame");
  EXPECT_EQ(image->Name(), "TGPImage0");
  EXPECT_FALSE(image->Shown());
  int clicks = 0;
  image->OnGPClick = [&](TGPStructure*) { ++clicks; };
  form->Click(nullptr, 0);
  f.MouseAt(30, 30);
  image->Draw();
  f.Press();
  image->Draw();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(f.cursor->pendingClick);
  EXPECT_EQ(f.Draws(), (std::vector<std::string>{"draw Preview 0 10,10", "draw Frame 0 10,10", "draw Preview 0 10,10",
                                                 "draw Frame 0 10,10"}));
  image->SetFromFile(true);
  image->SetTransparent(true);
  image->SetTransparentColor(255);
  f.log.Clear();
  image->Draw();
  EXPECT_EQ(f.log.calls.front(), "file Preview keyed 255");
}

TEST(Images, RollImageStepsEveryRollTickPlusOneDraws) {
  WidgetFixture f;
  f.graphics.Add("Spin", 3);
  auto* roll = new TGPRollImage(f.kernel.get(), 200);
  roll->SetPaint("Spin");
  roll->SetRollTick(2);
  std::vector<int> frames;
  for (int call = 0; call < 10; ++call) {
    roll->Draw();
    frames.push_back(roll->Frame());
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0}));
}

TEST(Images, SlideShowSequenceAndAMissingSlide) {
  WidgetFixture f;
  for (const char* name : {"P0", "P1", "P2"}) f.graphics.Add(name);
  auto* show = new TGPSlideShow(f.kernel.get(), 200);
  EXPECT_EQ(show->Interval(), 1000);
  show->SetPaint("P");
  show->Configure(2, 3, true);
  std::vector<std::string> slides;
  for (int call = 1; call <= 10; ++call) {
    f.log.Clear();
    show->Draw();
    slides.push_back(f.Draws().at(0).substr(5, 2));
  }
  EXPECT_EQ(slides, (std::vector<std::string>{"P0", "P0", "P1", "P1", "P1", "P2", "P2", "P2", "P0", "P0"}));
  EXPECT_EQ(f.log.calls.size(), 1u);  // slides are released when they are left
  show->Configure(2, 4, true);        // a fourth slide that is not there
  for (int call = 0; call < 8 && show->Visible(); ++call) show->Draw();
  EXPECT_FALSE(show->Visible());
  EXPECT_EQ(show->CurrentSlide(), 0);
}

}  // namespace
}  // namespace gp
