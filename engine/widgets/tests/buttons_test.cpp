#include <gtest/gtest.h>

#include "engine/kernel/kernel.h"
#include "engine/util/constants.h"
#include "engine/widgets/button.h"
#include "engine/widgets/tests/widget_fixture.h"

namespace gp {
namespace {

using testing::WidgetFixture;

struct ButtonFixture : WidgetFixture {
  TGPForm* form = nullptr;
  ButtonFixture() {
    graphics.Add("Btn");
    form = new TGPForm(kernel.get(), 200);
    form->Click(nullptr, 0);
  }
  template <typename T>
  T* Make(int left, int top, int w = 40, int h = 20) {
    auto* b = new T(form, 200);
    b->SetPaint("Btn");
    b->SetLeft(left);
    b->SetTop(top);
    b->SetPatternWidth(w);
    b->SetPatternHeight(h);
    b->AttachToForm(form);
    return b;
  }
};

TEST(Buttons, FramesByStateAndTheClick) {
  struct Case {
    bool enabled;
    bool mouseOver;
    bool click;
    const char* drawn;
    int mouseDowns;
  };
  const Case cases[] = {
      {false, true, true, "draw Btn 0 10,20", 0},
      {true, false, false, "draw Btn 2 10,20", 0},
      {true, true, false, "draw Btn 1 10,19", 0},  // hovered: one pixel higher
      {true, true, true, "draw Btn 3 10,21", 1},   // pressed: one pixel lower
  };
  for (const Case& c : cases) {
    ButtonFixture f;
    auto* b = f.Make<TGPButton>(10, 20);
    b->SetEnabled(c.enabled);
    int downs = 0;
    b->OnGPMouseDown = [&](TGPStructure* s) { downs += s == b; };
    f.MouseAt(c.mouseOver ? 30 : 300, 30);
    b->Draw();  // the first draw finds the button under the mouse
    if (c.click) f.Press();
    f.log.Clear();
    b->Draw();
    EXPECT_EQ(f.Draws(), std::vector<std::string>{c.drawn});
    EXPECT_EQ(downs, c.mouseDowns);
    EXPECT_EQ(f.cursor->pendingClick, c.click && c.enabled ? false : c.click);
  }
}

TEST(Buttons, CentredWidgetsAreHitWhereTheyAreDrawn) {
  ButtonFixture f;
  auto* b = f.Make<TGPButton>(0, 0, 100, 40);
  b->SetAlignment(TGPAlignment::gaCenter);
  f.MouseAt(400, 300);  // the middle of the 800 x 600 display
  b->Draw();
  f.log.Clear();
  b->Draw();
  EXPECT_EQ(f.Draws(), std::vector<std::string>{"draw Btn 1 350,279"});
  f.MouseAt(20, 10);  // where it would be without centring
  f.log.Clear();
  b->Draw();
  EXPECT_EQ(f.Draws(), std::vector<std::string>{"draw Btn 2 350,280"});
}

TEST(Buttons, CheckBoxTogglesOncePerClickInterval) {
  ButtonFixture f;
  auto* box = f.Make<TGPCheckBox>(0, 0);
  int clicks = 0;
  box->OnGPClick = [&](TGPStructure*) { ++clicks; };
  f.MouseAt(5, 5);
  box->Draw();
  f.Press();
  box->Draw();
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(f.Draws().back(), "draw Btn 3 0,0");
  f.clock.Advance(400);
  f.Press();
  box->Draw();
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(f.cursor->pendingClick);  // still pending
  f.clock.Advance(201);
  box->Draw();
  EXPECT_FALSE(box->Checked());
  EXPECT_FALSE(f.cursor->pendingClick);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(f.Draws().back(), "draw Btn 1 0,0");
}

TEST(Buttons, TrackBar) {
  ButtonFixture f;
  auto* bar = f.Make<TGPTrackBar>(100, 50, 20, 10);
  bar->SetBarSize(120, 10);
  int clicks = 0;
  bar->OnGPClick = [&](TGPStructure*) { ++clicks; };
  f.MouseAt(110, 55);
  bar->Draw();
  f.log.Clear();
  f.Press();
  bar->Draw();  // Min = Max = 0: the click is taken and ignored
  EXPECT_FALSE(f.cursor->pendingClick);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(f.Draws(), (std::vector<std::string>{"draw Btn 2 100,50", "draw Btn 10 120,50", "draw Btn 10 140,50",
                                                 "draw Btn 10 160,50", "draw Btn 3 180,50", "draw Btn 11 170,50"}));
  bar->SetRange(0, 10);
  f.log.Clear();
  f.Press();
  bar->Draw();  // left half at Value = Min: the pressed left cap, the value stays
  EXPECT_EQ(bar->Value(), 0);
  EXPECT_EQ(f.Draws().front(), "draw Btn 8 100,50");
  EXPECT_EQ(f.Draws().back(), "draw Btn 11 110,50");  // the thumb at Min
  f.clock.Advance(301);
  f.MouseAt(200, 55);
  f.log.Clear();
  f.Press();
  bar->Draw();
  EXPECT_EQ(bar->Value(), 1);
  EXPECT_EQ(f.Draws()[4], "draw Btn 9 180,50");
  EXPECT_EQ(f.Draws().back(), "draw Btn 11 116,50");  // one step of 6 pixels to the right
  f.Press();
  bar->Draw();  // within 300 ms of the last step
  EXPECT_EQ(bar->Value(), 1);
  EXPECT_EQ(clicks, 2);
  bar->SetEnabled(false);
  f.log.Clear();
  bar->Draw();
  EXPECT_EQ(f.Draws().front(), "draw Btn 0 100,50");
}

TEST(Buttons, CaptionFromTheGlyphSheet) {
  ButtonFixture f;
  SetGameCharset(204);
  f.graphics.Add("Glyphs_RUSSIAN", 1, 160, 140);
  f.graphics.Add("Glyphs_RUSSIAN_FALSE", 1, 160, 140);
  auto* b = f.Make<TGPButton>(0, 0);
  b->SetFontName("Glyphs");
  f.log.Clear();
  b->SetCaption("&Quit");
  // 10 x 10 glyphs; "_" is code 95: column 15, row 3; "Q" 81: column 1, row 3.
  EXPECT_EQ(f.log.calls, (std::vector<std::string>{"load Glyphs_RUSSIAN", "surface TGPButton 50x10", "fill 0", "key",
                                                   "glyph 150,30 at 0,0", "glyph 10,30 at 0,0", "glyph 50,50 at 10,0",
                                                   "glyph 90,40 at 20,0", "glyph 40,50 at 30,0"}));
  f.log.Clear();
  b->SetEnabled(false);
  EXPECT_EQ(f.log.calls.front(), "load Glyphs_RUSSIAN_FALSE");
  SetGameCharset(0);
}

}  // namespace
}  // namespace gp
