#include <gtest/gtest.h>

#include "engine/kernel/kernel.h"
#include "engine/widgets/button.h"
#include "engine/widgets/form.h"
#include "engine/widgets/tests/widget_fixture.h"

namespace gp {
namespace {

using testing::WidgetFixture;

TEST(Forms, ACentredFormAndItsChildren) {
  WidgetFixture f;
  f.graphics.Add("Panel");
  f.graphics.Add("Ok");
  auto* form = new TGPForm(f.kernel.get(), 200);
  form->SetPaint("Panel");
  form->SetAlignment(TGPAlignment::gaCenter);
  form->SetPatternWidth(400);
  form->SetPatternHeight(300);
  auto* ok = new TGPButton(form, 200);
  ok->SetPaint("Ok");
  ok->SetLeft(10);
  ok->SetTop(20);
  EXPECT_EQ(form->Name(), "TGPForm0");
  EXPECT_EQ(ok->Name(), "TGPButton0");
  EXPECT_EQ(ok->Owner(), form);
  EXPECT_EQ(ok->Kernel(), f.kernel.get());
  form->Click(nullptr, 0);
  EXPECT_EQ(f.kernel->ActiveForm(), form);
  EXPECT_EQ(f.kernel->State(), kStateFormsOnly);
  form->Draw();
  EXPECT_EQ(f.Draws(), (std::vector<std::string>{"draw Panel 0 200,150", "draw Ok 2 210,170"}));
  EXPECT_EQ(form->Left(), 200);
  EXPECT_EQ(form->Top(), 150);
  EXPECT_EQ(ok->StackingLevel(), 1);

  auto* plain = new TGPForm(f.kernel.get(), 200);
  plain->SetLeft(7);
  plain->SetTop(9);
  EXPECT_EQ(plain->GetScreenPos(), (TPoint{7, 9}));  // no owner widget
  EXPECT_EQ(plain->Name(), "TGPForm1");
}

TEST(Forms, TimeShowHidesAfterItsTicks) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  form->SetTimeShow(50);
  auto* endless = new TGPForm(f.kernel.get(), 200);
  endless->Show(nullptr, 0);
  form->Click(nullptr, 0);
  for (int tick = 1; tick <= 50; ++tick) f.kernel->Tick();
  EXPECT_TRUE(form->Visible());
  f.kernel->Tick();
  EXPECT_FALSE(form->Visible());
  for (int tick = 0; tick < 200; ++tick) endless->Move(0, TRect{}, nullptr);
  EXPECT_TRUE(endless->Visible());
  EXPECT_EQ(f.kernel->CommandLine().EntryCount(), 0);
}

TEST(Forms, OpenerChain) {
  WidgetFixture f;
  auto* a = new TGPForm(f.kernel.get(), 200);
  auto* b = new TGPForm(f.kernel.get(), 200);
  std::vector<std::string> events;
  a->OnGPShow = [&](TGPStructure*) { events.push_back("show A"); };
  b->OnGPHide = [&](TGPStructure*) { events.push_back("hide B"); };
  a->Click(nullptr, kStatePlay);
  b->Click(nullptr, 5);
  EXPECT_EQ(b->Opener(), a);
  EXPECT_EQ(b->StackingLevel(), a->StackingLevel() + 1);
  EXPECT_EQ(f.kernel->ActiveForm(), b);
  b->Hide();
  EXPECT_FALSE(b->Visible());
  EXPECT_EQ(b->Opener(), nullptr);
  EXPECT_EQ(f.kernel->ActiveForm(), a);                  // shown again ...
  EXPECT_EQ(f.kernel->State(), kStateFormsOverGame);     // ... over the running game
  EXPECT_EQ(a->StoredState(), 5);                        // with B's stored state
  EXPECT_EQ(events, (std::vector<std::string>{"show A", "show A", "hide B"}));
  a->Hide();
  EXPECT_EQ(f.kernel->State(), 5);
  EXPECT_EQ(f.kernel->ActiveForm(), nullptr);
}

TEST(Forms, HidingAButtonKeepsTheActiveFormAndTheState) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  auto* button = new TGPButton(form, 200);
  int hides = 0;
  button->OnGPHide = [&](TGPStructure*) { ++hides; };
  // The form's show handler hides one of its buttons.
  form->OnGPShow = [&](TGPStructure*) { button->Hide(); };
  form->Click(nullptr, kStatePlay);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(button->Visible());
  EXPECT_EQ(f.kernel->ActiveForm(), form);
  EXPECT_EQ(f.kernel->State(), kStateFormsOnly);
  EXPECT_FALSE(button->IsExactlyForm());
  EXPECT_TRUE(form->IsExactlyForm());
}

TEST(Forms, ClickAndShowHandleTheCursor) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  auto* other = new TGPForm(f.kernel.get(), 200);
  f.cursor->SetVisible(false);
  f.cursor->widgetUnder = other;
  f.Press();
  form->SetCursor(-1);
  form->Click(nullptr, 0);
  EXPECT_FALSE(f.cursor->Visible());  // -1 leaves the cursor alone
  EXPECT_TRUE(f.cursor->pendingClick);
  form->SetCursor(3);
  form->Show(nullptr, 0);
  EXPECT_TRUE(f.cursor->Visible());
  EXPECT_TRUE(f.cursor->pendingClick);  // Show keeps the hover and the click
  form->Click(nullptr, 0);
  EXPECT_FALSE(f.cursor->pendingClick);
  EXPECT_EQ(f.cursor->WidgetUnderCursor(), nullptr);
  form->Hide();
  EXPECT_FALSE(f.cursor->Visible());
}

TEST(Forms, HoverTest) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  auto* opener = new TGPForm(f.kernel.get(), 200);
  form->AttachToForm(opener);
  struct Case {
    int mouseX, mouseY;
    bool over;
  };
  const Case cases[] = {{10, 20, true}, {110, 70, true}, {111, 70, false}, {50, 71, false}, {9, 30, false}};
  for (const Case& c : cases) {
    f.cursor->widgetUnder = form;
    f.MouseAt(c.mouseX, c.mouseY);
    EXPECT_TRUE(form->HoverTest(10, 20, 100, 50));
    EXPECT_EQ(f.cursor->WidgetUnderCursor(), c.over ? static_cast<TGPStructure*>(form) : opener)
        << c.mouseX << "," << c.mouseY;
  }
  f.cursor->widgetUnder.Reset();
  f.MouseAt(20, 30);
  f.cursor->hoverTracking = false;
  EXPECT_FALSE(form->HoverTest(10, 20, 100, 50));
  EXPECT_EQ(f.cursor->WidgetUnderCursor(), nullptr);
  f.cursor->hoverTracking = true;
  f.kernel->SetMouse(nullptr, nullptr);
  EXPECT_FALSE(form->HoverTest(10, 20, 100, 50));
}

TEST(Forms, TheKernelSetsTheCursorKindOfTheHoveredWidgetAlsoForMinusOne) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  form->SetPatternWidth(100);
  form->SetPatternHeight(100);
  form->SetCursor(-1);
  form->Click(nullptr, 0);
  f.cursor->kind = 5;
  f.MouseAt(50, 50);
  f.kernel->Tick();
  EXPECT_EQ(f.cursor->WidgetUnderCursor(), form);
  EXPECT_EQ(f.cursor->kind, -1);
}

}  // namespace
}  // namespace gp

namespace gp {
namespace {

TEST(Forms, MissingAndBrokenPictures) {
  testing::WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  form->SetPaint("Nowhere");
  form->Click(nullptr, 0);
  form->Draw();  // missing: nothing drawn, the Paint forgotten
  EXPECT_EQ(form->Paint(), "");
  EXPECT_TRUE(f.Draws().empty());
  f.graphics.broken.insert("Broken");
  form->SetPaint("Broken");
  EXPECT_THROW(form->Draw(), Exception);
  EXPECT_EQ(form->Paint(), "");
}

}  // namespace
}  // namespace gp
