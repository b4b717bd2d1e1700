#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/controls/checkbox.h"
#include "framework/controls/slider.h"
#include "framework/controls/tests/control_test_support.h"

namespace {

using controls_test::Event;
using controls_test::Picture;
using controls_test::RecordingScreen;
using Vexa::Rect;

struct ControlFixture : ::testing::Test {
  ControlFixture() {
    manager.Resize(640, 480);
    manager.SetScreenImage(&screen);
  }
  controls_test::TestApp app;
  RecordingScreen screen;
  Vexa::WidgetManager manager{&app};
  controls_test::ListenerLog log;
};

TEST_F(ControlFixture, CheckboxToggles) {
  Picture clear(31, 32), ticked(31, 32);
  Vexa::Checkbox box(&clear, &ticked, 3, &log);
  box.Resize(32, 124, 32, 32);
  manager.AddWidget(&box);
  struct Case {
    const char* name;
    std::vector<Event> events;
    const char* expected;
    bool checked;
  };
  const std::vector<Case> cases = {
      {"press toggles at once", {{'d', 40, 130}}, "toggled 3 1", true},
      {"release and dragging change nothing", {{'m', 300, 300}, {'u', 300, 300}}, "", true},
      {"right button toggles too", {{'r', 40, 130}, {'u', 40, 130}}, "toggled 3 0", false},
      {"press, drag out, release", {{'d', 40, 130}, {'m', 300, 300}, {'u', 300, 300}}, "toggled 3 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controls_test::Play(manager, c.events);
    EXPECT_EQ(log.Take(), c.expected);
    EXPECT_EQ(box.IsChecked(), c.checked);
  }
  // Setting the current state still tells the listener.
  box.SetChecked(true);
  EXPECT_EQ(log.Take(), "toggled 3 1");
  box.SetChecked(false);
  EXPECT_EQ(log.Take(), "toggled 3 0");

  manager.MouseMove(40, 130);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_HAND);
  box.SetDisabled(true);
  manager.MouseDown(40, 130, 1);
  EXPECT_EQ(log.Take(), "");

  for (bool state : {false, true}) {
    box.SetChecked(state);
    screen.Redraw(box);
    ASSERT_EQ(screen.blits.size(), 1u);
    EXPECT_EQ(screen.blits[0].image, state ? &ticked : &clear);
    EXPECT_EQ(screen.blits[0].x, 32);
  }
  manager.RemoveWidget(&box);
}

struct SliderFixture : ControlFixture {
  SliderFixture() {
    slider.Resize(100, 60, 232, 32);
    slider.SetValue(0.5);
    manager.AddWidget(&slider);
  }
  ~SliderFixture() override { manager.RemoveWidget(&slider); }
  Picture trackPicture{30, 16};
  Picture thumb{20, 24};
  Vexa::Slider slider{&trackPicture, &thumb, 1, &log};
};

// Width 232 and value 0.5: the thumb takes the mouse at 100..131 (screen 200..231).
TEST_F(SliderFixture, EventSequences) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    const char* expected;
    double value;
  };
  const std::vector<Case> cases = {
      {"press beside the thumb does not jump", {{'d', 199, 70}, {'m', 250, 70}, {'u', 250, 70}}, "", 0.5},
      {"drag by the band's left edge", {{'d', 200, 70}, {'m', 210, 70}, {'m', 210, 75}, {'u', 210, 70}},
       "slid 1 0.55", 0.55},
      {"past the left end", {{'d', 231, 70}, {'m', 0, 70}, {'m', -50, 70}, {'u', -50, 70}}, "slid 1 0", 0.0},
      {"past the right end", {{'d', 131, 70}, {'m', 600, 70}, {'m', 630, 70}, {'u', 630, 70}}, "slid 1 1", 1.0},
      {"right button drags as well", {{'r', 300, 70}, {'m', 200, 70}, {'u', 200, 70}}, "slid 1 0.5", 0.5},
      {"moves after the release do nothing", {{'u', 0, 0}, {'m', 100, 70}}, "", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controls_test::Play(manager, c.events);
    EXPECT_EQ(log.Take(), c.expected);
    EXPECT_DOUBLE_EQ(slider.GetValue(), c.value);
    EXPECT_FALSE(slider.IsDragging());
  }
  slider.SetDisabled(true);
  controls_test::Play(manager, {{'d', 200, 70}, {'m', 260, 70}, {'u', 260, 70}});
  EXPECT_EQ(log.Take(), "");
  EXPECT_DOUBLE_EQ(slider.GetValue(), 0.5);
}

TEST_F(SliderFixture, CursorShowsWhereTheThumbCanBeGrabbed) {
  manager.MouseMove(199, 70);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_POINTER);
  manager.MouseMove(231, 70);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_DRAGGING);
  manager.MouseDown(231, 70, 1);
  manager.MoveWhilePressed(400, 200);  // off the slider while dragging: the drag cursor stays
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_DRAGGING);
  manager.MouseUp(400, 200);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_POINTER);
  EXPECT_EQ(log.Take(), "slid 1 1");
  // Setting the value tells nobody and stays within 0..1.
  slider.SetValue(1.5);
  EXPECT_EQ(slider.GetValue(), 1.0);
  slider.SetValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(slider.GetValue(), 0.0);
  EXPECT_EQ(log.Take(), "");
}

TEST_F(SliderFixture, DrawsTheThreeTrackCellsAndTheThumb) {
  screen.Redraw(slider);
  // Cells 10 wide: left end at 0, middles through a clip of 10..222, right end at 222, thumb at
  // (232 - 20) * 0.5 = 106, (32 - 24) / 2 = 4.
  const auto& b = screen.blits;
  ASSERT_GE(b.size(), 4u);
  EXPECT_EQ(b.front().x, 100);
  EXPECT_EQ(b.front().y, 68);
  EXPECT_EQ(b.front().source, Rect(0, 0, 10, 16));
  const int middles = static_cast<int>(b.size()) - 3;
  EXPECT_EQ(middles, (232 - 10 - 1) / 10);
  for (int i = 1; i < middles; ++i) EXPECT_EQ(b[i].source, Rect(10, 0, 10, 16)) << i;
  EXPECT_EQ(b[middles].source, Rect(10, 0, 2, 16));  // cut at the right end's cell
  EXPECT_EQ(b[b.size() - 2].x, 100 + 222);
  EXPECT_EQ(b[b.size() - 2].source, Rect(20, 0, 10, 16));
  EXPECT_EQ(b.back().image, &thumb);
  EXPECT_EQ(b.back().x, 206);
  EXPECT_EQ(b.back().y, 64);
}

// A slider narrower than its thumb band, with a track picture too narrow for its three cells.
TEST_F(SliderFixture, NarrowSliderAndNarrowTrackNeverDivideByZero) {
  Picture narrowTrack(2, 16);
  Vexa::Slider narrow(&narrowTrack, &thumb, 2, &log);
  narrow.Resize(10, 300, 32, 32);
  manager.AddWidget(&narrow);
  controls_test::Play(manager, {{'d', 20, 310}, {'m', 60, 310}, {'m', -60, 310}, {'u', -60, 310}});
  EXPECT_EQ(log.Take(), "");
  EXPECT_FALSE(std::isnan(narrow.GetValue()));
  narrow.Resize(10, 300, 12, 32);
  narrow.SetValue(1.0);
  controls_test::Play(manager, {{'d', 11, 310}, {'m', 30, 310}, {'u', 30, 310}});
  EXPECT_EQ(narrow.GetValue(), 1.0);
  screen.Redraw(narrow);
  ASSERT_EQ(screen.blits.size(), 1u);  // the thumb only
  EXPECT_EQ(screen.blits[0].image, &thumb);
  manager.RemoveWidget(&narrow);
}

}  // namespace
