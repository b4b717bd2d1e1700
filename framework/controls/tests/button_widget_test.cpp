#include "framework/controls/button_widget.h"

#include <gtest/gtest.h>

#include "framework/controls/dialog_button.h"
#include "framework/controls/hyperlink_widget.h"
#include "framework/controls/tests/control_test_support.h"
#include "framework/fonts/sys_font.h"

namespace {

using controls_test::Event;
using controls_test::Fill;
using controls_test::Picture;
using controls_test::RecordingScreen;
using Vexa::Color;
using Vexa::Rect;

struct ButtonFixture : ::testing::Test {
  ButtonFixture() {
    manager.Resize(640, 480);
    manager.SetScreenImage(&screenImage);
    button.Resize(100, 100, 80, 30);
    manager.AddWidget(&button);
  }
  ~ButtonFixture() override { manager.RemoveWidget(&button); }

  controls_test::TestApp app;
  RecordingScreen screenImage;
  Vexa::WidgetManager manager{&app};
  controls_test::ListenerLog log;
  Vexa::ButtonWidget button{7, &log};
};

struct ButtonCase {
  const char* name;
  bool disabled;
  std::vector<Event> events;
  const char* expected;
};

TEST_F(ButtonFixture, EventSequences) {
  const std::vector<ButtonCase> cases = {
      {"click", false, {{'h', 110, 110}, {'d', 110, 110}, {'u', 110, 110}}, "pushed 7, clicked 7"},
      {"drag out and release outside", false, {{'d', 110, 110}, {'m', 300, 300}, {'u', 300, 300}}, "pushed 7"},
      {"drag out and back in", false, {{'d', 110, 110}, {'m', 300, 300}, {'m', 120, 110}, {'u', 120, 110}},
       "pushed 7, clicked 7"},
      {"held once per step while over", false,
       {{'d', 110, 110}, {'t'}, {'t'}, {'m', 300, 300}, {'t'}, {'u', 300, 300}, {'t'}},
       "pushed 7, held 7, held 7"},
      {"right button as the left", false, {{'r', 110, 110}, {'t'}, {'u', 110, 110}}, "pushed 7, held 7, clicked 7"},
      {"disabled reports nothing", true, {{'h', 110, 110}, {'d', 110, 110}, {'t'}, {'u', 110, 110}}, ""},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    button.SetDisabled(c.disabled);
    controls_test::Play(manager, c.events);
    EXPECT_EQ(log.Take(), c.expected);
    EXPECT_FALSE(button.IsDown());
    manager.MouseMove(600, 10);
  }
}

TEST_F(ButtonFixture, DisabledButtonIgnoresDirectPressesAndDoesNotCountHeldSteps) {
  button.SetDisabled(true);
  button.HoverStart();
  button.MouseDown(5, 5, 1);
  button.Update();
  button.MouseUp(5, 5);
  EXPECT_EQ(log.Take(), "");
  // A held button reports instead of counting the step.
  button.SetDisabled(false);
  button.MouseDown(5, 5, 1);
  button.Update();
  EXPECT_EQ(button.UpdateCount(), 0);
  EXPECT_TRUE(button.LooksPressed());
}

// The bevel of a button without pictures: face, light and dark edges, inner shade, label.
TEST_F(ButtonFixture, PlainButtonDrawsTheBevelAndMovesTheLabelWhenPressed) {
  TestFont font;
  button.SetFont(&font);
  button.SetLabel("Go");
  auto drawn = static_cast<TestFont*>(button.GetFont())->drawn;
  const Color face(212, 212, 212), shade(132, 132, 132);
  const int w = 80, h = 30;
  RecordingScreen screen;
  auto draw = [&] { screen.Redraw(button, drawn.get()); };
  auto at = [](int x, int y, int fw, int fh, Color c) { return Fill{Rect(100 + x, 100 + y, fw, fh), c}; };

  draw();
  EXPECT_EQ(screen.fills, (std::vector<Fill>{at(0, 0, w, h, face), at(0, 0, w - 1, 1, Color::White),
                                             at(0, 0, 1, h - 1, Color::White), at(0, h - 1, w, 1, Color::Black),
                                             at(w - 1, 0, 1, h, Color::Black), at(1, h - 2, w - 2, 1, shade),
                                             at(w - 2, 1, 1, h - 2, shade)}));
  // Label: x = (80 - 12) / 2, baseline (30 + 10 - 10 / 6 - 1) / 2.
  ASSERT_EQ(drawn->size(), 1u);
  EXPECT_EQ((*drawn)[0].x, 134);
  EXPECT_EQ((*drawn)[0].y, 119);
  EXPECT_EQ((*drawn)[0].color, Color::Black);

  manager.MouseDown(110, 110, 1);
  draw();
  EXPECT_EQ(screen.fills, (std::vector<Fill>{at(0, 0, w, h, face), at(0, 0, w - 1, 1, Color::Black),
                                             at(0, 0, 1, h - 1, Color::Black), at(0, h - 1, w, 1, Color::White),
                                             at(w - 1, 0, 1, h, Color::White), at(1, 1, w - 3, 1, shade),
                                             at(1, 1, 1, h - 3, shade)}));
  EXPECT_EQ((*drawn)[0].x, 135);
  EXPECT_EQ((*drawn)[0].y, 120);

  // The inverted look shows the raised bevel while pressed.
  button.SetInverted(true);
  draw();
  EXPECT_EQ(screen.fills[1], at(0, 0, w - 1, 1, Color::White));
}

TEST_F(ButtonFixture, PicturesFollowTheState) {
  Picture normal(80, 30), over(80, 30), down(80, 30), disabled(80, 30);
  RecordingScreen screen;
  auto drawnPicture = [&](int& x, int& y) -> const Vexa::Image* {
    screen.Redraw(button);
    if (screen.blits.empty()) return nullptr;
    x = screen.blits[0].x - 100;
    y = screen.blits[0].y - 100;
    return screen.blits[0].image;
  };
  int x = 0, y = 0;
  button.SetNormalImage(&normal);
  button.SetOverImage(&over);
  button.SetDisabledImage(&disabled);
  EXPECT_EQ(drawnPicture(x, y), &normal);
  manager.MouseMove(110, 110);
  EXPECT_EQ(drawnPicture(x, y), &over);
  // Pressed without a down picture: the normal picture one pixel down and right.
  manager.MouseDown(110, 110, 1);
  EXPECT_EQ(drawnPicture(x, y), &normal);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  button.SetDownImage(&down);
  EXPECT_EQ(drawnPicture(x, y), &down);
  EXPECT_EQ(x, 0);
  // Held but dragged off: the over picture, since it is still down.
  manager.MoveWhilePressed(300, 300);
  EXPECT_EQ(drawnPicture(x, y), &over);
  manager.MouseUp(300, 300);
  manager.PaintDirtyWidgets();
  button.SetDisabled(true);
  EXPECT_TRUE(button.IsDirty());
  EXPECT_EQ(drawnPicture(x, y), &disabled);
  // Main-screen buttons have only pressed and over pictures: nothing shows at rest.
  button.SetDisabled(false);
  button.SetNormalImage(nullptr);
  button.SetOverImage(nullptr);
  EXPECT_EQ(drawnPicture(x, y), nullptr);
  button.SetDrawNothing(true);
  manager.MouseDown(110, 110, 1);
  EXPECT_EQ(drawnPicture(x, y), nullptr);
}

TEST_F(ButtonFixture, DefaultFontsAreSansSerifSystemFonts) {
  RecordingScreen screen;
  Vexa::Graphics g = screen.ContextFor(button);
  button.Draw(&g);
  EXPECT_EQ(button.GetFont(), nullptr);  // no label, no font
  button.SetLabel("OK");
  button.Draw(&g);
  auto* font = dynamic_cast<Vexa::SysFont*>(button.GetFont());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetFaceName(), "SansSerif");
  EXPECT_EQ(font->GetPointSize(), 10);

  Picture component(30, 30);
  Vexa::DialogButton dialogButton(&component, 1, nullptr);
  dialogButton.Resize(0, 0, 100, 30);
  dialogButton.Draw(&g);
  font = dynamic_cast<Vexa::SysFont*>(dialogButton.GetFont());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetPointSize(), 12);

  // A font given to a button is copied: the caller's may go.
  auto own = std::make_unique<TestFont>();
  button.SetFont(own.get());
  own.reset();
  EXPECT_EQ(button.GetFont()->MeasureWidth("OK"), 12);
}

TEST_F(ButtonFixture, DialogButtonMovesItsFaceWhenPressedAndTintsItsLabel) {
  Picture component(30, 30);
  Vexa::DialogButton dialogButton(&component, 2002, &log);
  TestFont font;
  dialogButton.SetFont(&font);
  dialogButton.SetLabel("OK");
  dialogButton.Resize(200, 200, 90, 30);
  manager.AddWidget(&dialogButton);
  auto drawn = static_cast<TestFont*>(dialogButton.GetFont())->drawn;
  RecordingScreen screen;
  auto draw = [&] { screen.Redraw(dialogButton, drawn.get()); };
  draw();
  ASSERT_FALSE(screen.blits.empty());
  EXPECT_EQ(screen.blits[0].x, 200);  // top-left cell of the nine-grid
  EXPECT_EQ(screen.blits[0].y, 200);
  ASSERT_EQ(drawn->size(), 1u);
  EXPECT_EQ((*drawn)[0].x, 200 + (90 - 12) / 2);
  EXPECT_EQ((*drawn)[0].color, Color::White);

  manager.MouseMove(210, 210);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_HAND);
  manager.MouseDown(210, 210, 1);
  draw();
  EXPECT_EQ(screen.blits[0].x, 201);
  EXPECT_EQ(screen.blits[0].y, 201);
  EXPECT_EQ((*drawn)[0].x, 201 + (90 - 12) / 2);
  manager.MouseUp(210, 210);
  EXPECT_EQ(log.Take(), "pushed 2002, clicked 2002");
  manager.RemoveWidget(&dialogButton);

  // A component picture too small for its nine cells leaves only the label.
  Picture tiny(2, 2);
  Vexa::DialogButton tinyButton(&tiny, 3, &log);
  tinyButton.SetFont(&font);
  tinyButton.SetLabel("OK");
  tinyButton.Resize(0, 0, 40, 20);
  auto tinyDrawn = static_cast<TestFont*>(tinyButton.GetFont())->drawn;
  screen.Redraw(tinyButton, tinyDrawn.get());
  EXPECT_TRUE(screen.blits.empty());
  EXPECT_EQ(tinyDrawn->size(), 1u);
}

TEST_F(ButtonFixture, HyperlinkIsUnderlinedThreePixelsBelowItsBaselineAndLightsUp) {
  Vexa::HyperlinkWidget link(0, &log);
  TestFont font;
  link.SetFont(&font);
  link.SetLabel("PLAY AGAIN");
  link.SetColor(Color::Black);
  link.Resize(265, 389, 286, 23);
  manager.AddWidget(&link);
  auto drawn = static_cast<TestFont*>(link.GetFont())->drawn;
  RecordingScreen screen;
  auto draw = [&] { screen.Redraw(link, drawn.get()); };
  draw();
  const int x = (286 - 60) / 2, y = (10 + 23) / 2 - 1;
  ASSERT_EQ(drawn->size(), 1u);
  EXPECT_EQ((*drawn)[0].x, 265 + x);
  EXPECT_EQ((*drawn)[0].y, 389 + y);
  EXPECT_EQ((*drawn)[0].color, Color::Black);
  EXPECT_EQ(screen.fills, (std::vector<Fill>{{Rect(265 + x, 389 + y + 3, 60, 1), Color::Black}}));

  manager.PaintDirtyWidgets();
  EXPECT_FALSE(link.IsDirty());
  link.SetUnderline(false);
  manager.MouseMove(300, 400);
  EXPECT_TRUE(link.IsDirty());
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_HAND);
  draw();
  EXPECT_EQ((*drawn)[0].color, Color::White);
  EXPECT_TRUE(screen.fills.empty());
  manager.MouseDown(300, 400, 1);
  manager.MouseUp(300, 400);
  EXPECT_EQ(log.Take(), "pushed 0, clicked 0");
  manager.RemoveWidget(&link);
}

}  // namespace
