#include "framework/dialogs/dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/controls/dialog_button.h"
#include "framework/controls/tests/control_test_support.h"

namespace {

using controls_test::Event;
using controls_test::Picture;
using controls_test::RecordingScreen;
using Vexa::Dialog;
using Vexa::Rect;

struct DialogFixture : ::testing::Test {
  DialogFixture() {
    manager.Resize(640, 480);
    manager.SetScreenImage(&screen);
  }
  // A dialog at (100, 50, 300, 200) on the 32-pixel high button picture, with the test fonts.
  std::unique_ptr<Dialog> Make(int mode, const std::string& header = "Quit", const std::string& lines = "Sure?",
                               const std::string& footer = "DONE") {
    auto d = std::make_unique<Dialog>(&component, &app.buttonPicture, 5, true, header, lines, footer, mode);
    d->AssignTitleFont(&font);
    d->AssignMessageFont(&font);
    d->AssignButtonLabelFont(&font);
    d->Resize(100, 50, 300, 200);
    return d;
  }

  controls_test::TestApp app;
  RecordingScreen screen;
  Vexa::WidgetManager manager{&app};
  Picture component{90, 90};
  TestFont font;
};

struct ModeCase {
  int mode;
  std::vector<std::string> labels;
  std::vector<int> ids;
  std::vector<Rect> rects;
};

TEST_F(DialogFixture, ButtonModesGiveTheirButtonsIdsAndPlaces) {
  // Two buttons share the width less the insets and an 8-pixel gap: (300 - 48 - 8) / 2 = 122.
  const Rect left(124, 194, 122, 32), right(254, 194, 122, 32), whole(124, 194, 252, 32);
  const std::vector<ModeCase> cases = {
      {0, {}, {}, {}},
      {1, {"YES", "NO"}, {2005, 3005}, {left, right}},
      {2, {"OK", "CANCEL"}, {2005, 3005}, {left, right}},
      {3, {"DONE"}, {2005}, {whole}},
      {7, {}, {}, {}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.mode);
    auto d = Make(c.mode);
    std::vector<Vexa::DialogButton*> buttons;
    if (d->GetFirstButton()) buttons.push_back(d->GetFirstButton());
    if (d->GetSecondButton()) buttons.push_back(d->GetSecondButton());
    ASSERT_EQ(buttons.size(), c.labels.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->GetLabel(), c.labels[i]);
      EXPECT_EQ(buttons[i]->GetId(), c.ids[i]);
      EXPECT_EQ(buttons[i]->GetRect(), c.rects[i]);
    }
    // The buttons join the manager above the dialog and leave with it.
    manager.AddWidget(d.get());
    std::vector<Vexa::Widget*> expected = {d.get()};
    expected.insert(expected.end(), buttons.begin(), buttons.end());
    EXPECT_EQ(std::vector<Vexa::Widget*>(manager.Widgets().begin(), manager.Widgets().end()), expected);
    manager.RemoveWidget(d.get());
    EXPECT_TRUE(manager.Widgets().empty());
  }
}

TEST_F(DialogFixture, ButtonsReportToTheApplicationByDialogId) {
  auto d = Make(1);
  manager.AddWidget(d.get());
  controls_test::Play(manager, {{'d', 130, 200}, {'t'}, {'u', 130, 200}, {'d', 300, 200}, {'u', 300, 200}});
  EXPECT_EQ(app.log.Take(), "pushed 2005, held 2005, clicked 2005, pushed 3005, clicked 3005");
  d->ButtonClicked(42);
  d->ButtonPushed(2006);
  EXPECT_EQ(app.log.Take(), "");
  // The label colour is entry 3 of the dialog.
  d->SetPaletteEntry(3, Vexa::Color(1, 2, 3));
  EXPECT_EQ(d->GetFirstButton()->Palette()[0], Vexa::Color(1, 2, 3));
  EXPECT_EQ(d->GetSecondButton()->Palette()[0], Vexa::Color(1, 2, 3));
  manager.RemoveWidget(d.get());
}

TEST_F(DialogFixture, DrawsHeaderWrappedLinesAndFooter) {
  auto drawnTexts = [&](Dialog& d) {
    screen.Redraw(d, font.drawn.get());
    return *font.drawn;
  };
  // Header baseline at the top inset plus the ascent; the lines 10 pixels below the header's
  // descent; the footer 8 pixels and a header-font height below the lines.
  auto plain = Make(0, "Quit", "Sure?", "footnote");
  auto texts = drawnTexts(*plain);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Quit");
  EXPECT_EQ(texts[0].x, 100 + (300 - 24) / 2);
  EXPECT_EQ(texts[0].y, 50 + 34);
  EXPECT_EQ(texts[0].color, Vexa::Color(255, 255, 255));
  EXPECT_EQ(texts[1].text, "Sure?");
  EXPECT_EQ(texts[1].x, 100 + 26 + (248 - 30) / 2);
  EXPECT_EQ(texts[1].y, 50 + 58);
  EXPECT_EQ(texts[1].color, Vexa::Color(255, 255, 0));
  EXPECT_EQ(texts[2].text, "footnote");
  EXPECT_EQ(texts[2].y, 50 + 84);
  ASSERT_FALSE(screen.blits.empty());  // the nine-grid frame
  EXPECT_EQ(screen.blits[0].x, 100);

  // Mode 3 shows its footer only as the button's label.
  auto single = Make(3, "Quit", "Sure?", "DONE");
  texts = drawnTexts(*single);
  EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "DONE"; }));

  // Left-justified lines with insets of the caller's choosing.
  auto hint = Make(0, "", "Swap gems", "");
  hint->SetContentInsets({16, 24, 16, 24});
  hint->SetLinesJustification(-1);
  texts = drawnTexts(*hint);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].x, 100 + 18);
  EXPECT_EQ(texts[0].y, 50 + 24 + 10);
}

TEST_F(DialogFixture, NeededHeight) {
  struct Case {
    const char* name;
    int mode;
    const char* header;
    const char* lines;
    const char* footer;
    int width;
    int height;
  };
  // Insets 48, font height 14, button picture 32.
  const std::vector<Case> cases = {
      {"nothing", 0, "", "", "", 300, 48},
      {"header only", 0, "Quit", "", "", 300, 62},
      {"header, a line and two buttons", 1, "Quit", "Sure?", "", 300, 48 + 14 + 14 + 10 + 32 + 8 + 8},
      {"a line and a footer button", 3, "", "Sure?", "DONE", 300, 48 + 14 + 32 + 8 + 8},
      {"a footer line alone", 0, "", "", "DONE", 300, 48 + 14},
      {"a footer line after a line", 0, "", "Sure?", "DONE", 300, 48 + 14 + 14 + 8},
      {"lines wrapped at the width", 0, "", "aaaa bbbb", "", 100, 48 + 14 + 14},
      {"a lone button", 3, "", "", "OK", 300, 48 + 32 + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Make(c.mode, c.header, c.lines, c.footer)->ComputeNeededHeight(c.width), c.height);
  }
}

TEST_F(DialogFixture, DraggingStaysWithinEightPixelsOfTheScreen) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    int x, y;
  };
  // Grabbed at (50, 10) of the dialog at (100, 50, 300, 200).
  const std::vector<Case> cases = {
      {"follows the mouse", {{'d', 150, 60}, {'m', 160, 80}, {'u', 160, 80}}, 110, 70},
      {"stops at the left and top edges", {{'d', 150, 60}, {'m', -200, -300}, {'u', -200, -300}}, -8, -8},
      // The grab point moved to 8, 8 of the dialog, so it comes back as soon as the mouse does.
      {"the grab point stays inside", {{'d', 150, 60}, {'m', -200, -300}, {'m', 20, 30}, {'u', 20, 30}}, 12, 22},
      {"stops at the right and bottom edges", {{'d', 150, 60}, {'m', 900, 900}, {'u', 900, 900}}, 348, 288},
      {"the right button does not drag", {{'r', 150, 60}, {'m', 300, 300}, {'u', 300, 300}}, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = Make(3);
    manager.AddWidget(d.get());
    controls_test::Play(manager, c.events);
    EXPECT_EQ(d->X(), c.x);
    EXPECT_EQ(d->Y(), c.y);
    // The button follows.
    EXPECT_EQ(d->GetFirstButton()->X(), c.x + 24);
    EXPECT_EQ(d->GetFirstButton()->Y(), c.y + 200 - 24 - 32);
    EXPECT_FALSE(d->IsDragging());
    manager.RemoveWidget(d.get());
  }
  auto d = Make(0);
  manager.AddWidget(d.get());
  manager.MouseDown(150, 60, 1);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_DRAGGING);
  manager.MouseUp(150, 60);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_POINTER);
  manager.RemoveWidget(d.get());
}

}  // namespace
