#include "framework/widgets/widget_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget.h"
#include "platform/keys.h"

namespace {

using Vexa::WidgetManager;

// A widget that writes every call into a shared log as "<name>:<call>".
class LoggingWidget : public Vexa::Widget {
 public:
  LoggingWidget(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void HoverStart() override { Widget::HoverStart(), Log("hover"); }
  void HoverEnd() override { Widget::HoverEnd(), Log("unhover"); }
  void MouseDown(int x, int y, int clicks) override {
    Widget::MouseDown(x, y, clicks);
    Log("down " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(clicks));
  }
  void MouseUp(int x, int y) override { Widget::MouseUp(x, y), Log("up " + std::to_string(x) + "," + std::to_string(y)); }
  void MoveWhilePressed(int x, int y) override { Log("drag " + std::to_string(x) + "," + std::to_string(y)); }
  void FocusReceived() override { Widget::FocusReceived(), Log("focus"); }
  void FocusRemoved() override { Widget::FocusRemoved(), Log("blur"); }
  void KeyDown(int key) override { Widget::KeyDown(key), Log("key " + std::to_string(key)); }
  void KeyUp(int key) override { Log("keyup " + std::to_string(key)); }
  void KeyChar(char c) override { Log(std::string("char ") + c); }
  bool ClickGivesFocus() const override { return true; }
  void Update() override {
    Widget::Update();
    Log("update");
    if (onUpdate) onUpdate();
  }
  void Draw(Vexa::Graphics* g) override {
    Log("draw");
    if (g) lastClip = g->GetClipRect();
  }
  void SetSeeThrough(bool v) { hasTransparencies_ = v; }

  std::function<void()> onUpdate;
  Vexa::Rect lastClip;

 private:
  void Log(const std::string& what) { log_->push_back(name_ + ":" + what); }
  std::string name_;
  std::vector<std::string>* log_;
};

struct ManagerFixture : ::testing::Test {
  ManagerFixture() { manager.Resize(640, 480); }
  LoggingWidget& Add(const std::string& name, int x, int y, int w, int h) {
    widgets.push_back(std::make_unique<LoggingWidget>(name, &log));
    widgets.back()->Resize(x, y, w, h);
    manager.AddWidget(widgets.back().get());
    return *widgets.back();
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
  // Gives the manager a 640 x 480 screen to paint on.
  void UseScreen() {
    screen.Create(640, 480);
    manager.SetScreenImage(&screen);
  }
  void ClearDirty() {
    for (auto& w : widgets) {
      manager.RemoveWidget(w.get());
    }
    for (auto& w : widgets) manager.AddWidget(w.get());
  }

  std::vector<std::string> log;
  Vexa::MemoryImage screen;
  WidgetManager manager{nullptr};
  std::vector<std::unique_ptr<LoggingWidget>> widgets;
};

using Log = std::vector<std::string>;

TEST_F(ManagerFixture, HitTestHonoursVisibilityDisabledMarginsAndTheModalBase) {
  auto& back = Add("back", 0, 0, 640, 480);
  auto& button = Add("button", 100, 100, 50, 20);
  auto& dialog = Add("dialog", 300, 100, 200, 200);
  auto& top = Add("top", 450, 250, 100, 100);
  EXPECT_EQ(manager.HitTest(110, 110), &button);
  button.SetMargins({5, 5, 5, 5});
  EXPECT_EQ(manager.HitTest(102, 102), &back) << "margins shrink the hit area";
  button.SetDisabled(true);
  EXPECT_EQ(manager.HitTest(120, 110), nullptr) << "a disabled widget blocks what lies below";
  button.SetDisabled(false);
  button.SetVisible(false);
  EXPECT_EQ(manager.HitTest(120, 110), &back);
  button.SetVisible(true);

  manager.BlockInputBelow(&dialog);
  EXPECT_EQ(manager.HitTest(120, 110), nullptr) << "below the modal base nothing takes the mouse";
  EXPECT_EQ(manager.HitTest(310, 110), &dialog);
  EXPECT_EQ(manager.HitTest(460, 260), &top) << "widgets above the base still do";
}

TEST_F(ManagerFixture, PressDragOutAndReleaseOutsideIsNoClick) {
  auto& button = Add("b", 10, 10, 50, 20);
  manager.MouseMove(20, 15);
  manager.MouseDown(20, 15, 1);
  EXPECT_EQ(TakeLog(), (Log{"b:hover", "b:focus", "b:down 10,5 1"}));
  manager.MoveWhilePressed(100, 100);
  manager.MoveWhilePressed(30, 15);
  manager.MoveWhilePressed(200, 200);
  manager.MouseUp(200, 200);
  EXPECT_EQ(TakeLog(), (Log{"b:drag 90,90", "b:unhover", "b:drag 20,5", "b:hover", "b:drag 190,190", "b:unhover",
                            "b:up 190,190"}));
  EXPECT_FALSE(button.IsOver());
  EXPECT_EQ(manager.GetPressedWidget(), nullptr);
}

TEST_F(ManagerFixture, RightPressWhileLeftIsDownReleasesTheFirstPress) {
  Add("a", 0, 0, 50, 50);
  manager.MouseDown(10, 10, 1);
  TakeLog();
  manager.MouseDown(12, 12, -1);
  EXPECT_EQ(TakeLog(), (Log{"a:up 12,12", "a:blur", "a:focus", "a:down 12,12 -1"}));
}

TEST_F(ManagerFixture, EveryWidgetTicksOnceWhateverTheUpdatesRemove) {
  auto& a = Add("a", 0, 0, 1, 1);
  auto& b = Add("b", 0, 0, 1, 1);
  auto& c = Add("c", 0, 0, 1, 1);
  auto& d = Add("d", 0, 0, 1, 1);
  struct Case {
    const char* what;
    std::function<void()> action;
    Log expected;
  };
  a.onUpdate = [&] { manager.RemoveWidget(&a); };  // removes itself
  b.onUpdate = [&] { manager.RemoveWidget(&d); };  // removes one that has not had its turn
  c.onUpdate = [&] { manager.AddWidget(&a); };     // brings one back
  TakeLog();
  manager.TickAllWidgets();
  EXPECT_EQ(TakeLog(), (Log{"a:update", "b:update", "c:update"}));
  a.onUpdate = b.onUpdate = c.onUpdate = nullptr;
  c.onUpdate = [&] { manager.RemoveWidget(&b); };  // removes one that already had its turn
  manager.TickAllWidgets();
  EXPECT_EQ(TakeLog(), (Log{"b:update", "c:update", "a:update"}));
}

TEST_F(ManagerFixture, DirtyMarkingStopsBelowAnOpaqueCover) {
  auto& under = Add("under", 0, 0, 640, 480);
  auto& back = Add("back", 0, 0, 640, 480);
  auto& gem = Add("gem", 100, 100, 40, 40);
  auto& other = Add("other", 400, 400, 40, 40);
  auto& over = Add("over", 120, 120, 100, 100);
  UseScreen();
  manager.PaintDirtyWidgets();
  for (auto* w : {&under, &back, &gem, &other, &over}) ASSERT_FALSE(w->IsDirty());

  gem.MarkDirtyWithOverlaps();
  EXPECT_TRUE(gem.IsDirty());
  EXPECT_TRUE(back.IsDirty());
  EXPECT_TRUE(over.IsDirty()) << "widgets above that overlap are redrawn";
  EXPECT_TRUE(other.IsDirty()) << "everything on the redrawn cover is drawn again";
  EXPECT_FALSE(under.IsDirty()) << "nothing below an opaque cover";
  manager.PaintDirtyWidgets();

  back.SetSeeThrough(true);
  gem.MarkDirtyWithOverlaps();
  EXPECT_TRUE(under.IsDirty()) << "a see-through cover lets it spread further down";
  manager.PaintDirtyWidgets();

  TakeLog();
  manager.BringToFront(&gem);
  manager.SendToBack(&other);
  manager.PutBehind(&over, &under);
  manager.PutInFront(&under, &gem);
  for (auto* w : {&under, &back, &gem, &other, &over}) EXPECT_FALSE(w->IsDirty());
  std::vector<Vexa::Widget*> order(manager.Widgets().begin(), manager.Widgets().end());
  EXPECT_EQ(order, (std::vector<Vexa::Widget*>{&other, &over, &back, &gem, &under}));
}

TEST_F(ManagerFixture, PaintDrawsDirtyVisibleWidgetsInOrder) {
  auto& a = Add("a", 0, 0, 10, 10);
  auto& b = Add("b", 20, 0, 10, 10);
  EXPECT_FALSE(manager.PaintDirtyWidgets()) << "no screen image";
  UseScreen();
  b.SetVisible(false);
  TakeLog();
  EXPECT_TRUE(manager.PaintDirtyWidgets());
  EXPECT_EQ(TakeLog(), Log{"a:draw"});
  EXPECT_TRUE(b.IsDirty()) << "an invisible dirty widget stays dirty";
  EXPECT_FALSE(manager.PaintDirtyWidgets());
  b.SetVisible(true);
  EXPECT_TRUE(manager.PaintDirtyWidgets());
  EXPECT_EQ(TakeLog(), Log{"b:draw"});
  (void)a;
}

TEST_F(ManagerFixture, OverlayWidgetsAreDrawnOverTheBackCopy) {
  auto& a = Add("a", 0, 0, 10, 10);
  auto& o = Add("o", 5, 5, 10, 10);
  UseScreen();
  o.SetOverlay(true);
  TakeLog();
  manager.PaintDirtyWidgets();
  EXPECT_EQ(TakeLog(), (Log{"a:draw", "o:draw"}));
  manager.PaintDirtyWidgets();
  EXPECT_EQ(TakeLog(), Log{}) << "nothing changed";
  a.MarkDirty();
  manager.PaintDirtyWidgets();
  EXPECT_EQ(TakeLog(), (Log{"a:draw", "o:draw"})) << "overlays are drawn again over the back copy";
}

// A marked area is drawn alone: the widget's Draw is clipped to the bounds of its areas, and what
// lies above that area is drawn again clipped the same way.
TEST_F(ManagerFixture, AMarkedAreaIsDrawnAloneWithWhatLiesAboveIt) {
  auto& board = Add("board", 0, 0, 640, 480);
  auto& dialog = Add("dialog", 100, 0, 300, 100);
  auto& button = Add("button", 500, 400, 100, 40);
  UseScreen();
  manager.PaintDirtyWidgets();
  manager.TakePaintedArea();
  TakeLog();

  board.MarkDirtyArea(Vexa::Rect(150, 50, 20, 20));
  board.MarkDirtyArea(Vexa::Rect(180, 60, 20, 30));
  EXPECT_EQ(board.DirtyArea(), Vexa::Rect(150, 50, 50, 40));
  EXPECT_EQ(dialog.DirtyArea(), Vexa::Rect(150, 50, 50, 40).Intersection(dialog.GetRect()));
  EXPECT_FALSE(button.IsDirty()) << "outside the area";
  manager.PaintDirtyWidgets();
  EXPECT_EQ(TakeLog(), (Log{"board:draw", "dialog:draw"}));
  EXPECT_EQ(board.lastClip, Vexa::Rect(150, 50, 50, 40));
  EXPECT_EQ(dialog.lastClip, Vexa::Rect(150, 50, 50, 40).Intersection(dialog.GetRect()));
  EXPECT_EQ(manager.TakePaintedArea(), Vexa::Rect(150, 50, 50, 40)) << "only the area reaches the screen";
  EXPECT_TRUE(board.DirtyArea().IsEmpty());

  struct Case {
    const char* what;
    std::function<void()> mark;
    Log drawn;
  };
  const Case cases[] = {
      {"a whole mark wins over an area",
       [&] { board.MarkDirtyArea(Vexa::Rect(0, 0, 5, 5)), board.MarkDirty(); },
       {"board:draw", "dialog:draw", "button:draw"}},
      {"an area adds nothing to a whole mark",
       [&] { board.MarkDirty(), board.MarkDirtyArea(Vexa::Rect(0, 0, 5, 5)); },
       {"board:draw", "dialog:draw", "button:draw"}},
      {"a widget above that waits for another area is drawn whole",
       [&] { dialog.MarkDirtyArea(Vexa::Rect(250, 0, 10, 10)), board.MarkDirtyArea(Vexa::Rect(150, 50, 20, 20)); },
       {"board:draw", "dialog:draw"}},
      {"an area nowhere on the widget marks nothing", [&] { button.MarkDirtyArea(Vexa::Rect(200, 0, 10, 10)); }, {}},
  };
  for (const Case& c : cases) {
    c.mark();
    manager.PaintDirtyWidgets();
    EXPECT_EQ(TakeLog(), c.drawn) << c.what;
    if (std::string(c.what).starts_with("a widget above")) {
      EXPECT_EQ(dialog.lastClip, dialog.GetRect()) << c.what;
      EXPECT_EQ(board.lastClip, Vexa::Rect(150, 50, 20, 20)) << c.what;
    }
  }

  dialog.SetMarkAllWhenDirty(true);
  dialog.MarkDirtyArea(Vexa::Rect(0, 0, 10, 10));
  EXPECT_TRUE(board.IsDirty() && board.DirtyArea().IsEmpty()) << "a widget that marks all takes what is below it whole";
}

// A widget that blends over its own last picture asks for whole draws after every change of the
// whole before an area may be drawn alone.
TEST_F(ManagerFixture, AreasAreDrawnWholeUntilAChangeOfTheWholeHasSettled) {
  auto& board = Add("board", 0, 0, 640, 480);
  board.SetWholeDrawsToSettle(2);
  // A translucent dialog over the area: drawing it whole takes the board whole again, which must
  // not count as a new change of the board.
  auto& dialog = Add("dialog", 250, 150, 200, 100);
  dialog.SetMarkAllWhenDirty(true);
  UseScreen();
  const Vexa::Rect whole(0, 0, 640, 480), arrow(300, 200, 40, 60);
  auto drawArrow = [&] {
    board.MarkDirtyArea(arrow);
    manager.PaintDirtyWidgets();
    return board.lastClip;
  };
  manager.PaintDirtyWidgets();  // the first draw changes the whole
  EXPECT_EQ(drawArrow(), whole);
  EXPECT_EQ(drawArrow(), whole);
  EXPECT_EQ(drawArrow(), arrow);
  EXPECT_EQ(drawArrow(), arrow);
  board.MarkDirty();
  manager.PaintDirtyWidgets();
  EXPECT_EQ(drawArrow(), whole) << "a new change of the whole settles again";
  board.MarkDirty();  // marked whole while it settles: counts as a change
  manager.PaintDirtyWidgets();
  EXPECT_EQ(drawArrow(), whole);
  EXPECT_EQ(drawArrow(), whole);
  EXPECT_EQ(drawArrow(), arrow);
  EXPECT_EQ(dialog.lastClip, arrow.Intersection(dialog.GetRect()));
}

TEST_F(ManagerFixture, ClosingANestedModalWidgetGivesTheBaseBack) {
  auto& game = Add("game", 0, 0, 640, 480);
  auto& first = Add("first", 100, 100, 200, 200);
  manager.BlockInputBelow(&first);
  auto& second = Add("second", 150, 150, 100, 100);
  manager.BlockInputBelow(&second);
  EXPECT_EQ(manager.HitTest(110, 110), nullptr);
  manager.RemoveWidget(&second);
  EXPECT_EQ(manager.GetModalBase(), &first);
  EXPECT_EQ(manager.HitTest(10, 10), nullptr) << "the game behind the open dialog stays blocked";
  EXPECT_EQ(manager.HitTest(110, 110), &first);
  manager.RemoveWidget(&first);
  EXPECT_EQ(manager.GetModalBase(), nullptr);
  EXPECT_EQ(manager.HitTest(10, 10), &game);
}

TEST_F(ManagerFixture, KeysGoToTheFocusAndAreForgottenWhenInactive) {
  auto& a = Add("a", 0, 0, 10, 10);
  auto& b = Add("b", 20, 0, 10, 10);
  a.SetTabNext(&b);
  b.SetTabPrevious(&a);
  manager.SetFocus(&a);
  TakeLog();
  manager.KeyDown(platform::vk::Tab);
  EXPECT_EQ(manager.GetFocus(), &b);
  manager.KeyDown(platform::vk::Shift);
  manager.KeyDown(platform::vk::Tab);
  EXPECT_EQ(manager.GetFocus(), &a);
  TakeLog();
  manager.KeyDown(platform::vk::Control);
  manager.KeyChar('\t');
  manager.KeyUp(platform::vk::Tab);
  manager.KeyChar('x');
  EXPECT_EQ(TakeLog(), (Log{"a:key 17", "a:char x"})) << "Ctrl+Tab is not delivered";
  EXPECT_TRUE(manager.IsKeyDown(platform::vk::Shift));
  manager.AppBecameInactive();
  EXPECT_FALSE(manager.IsKeyDown(platform::vk::Shift)) << "no stuck modifier after losing the focus";
  EXPECT_FALSE(manager.IsKeyDown(platform::vk::Control));
  EXPECT_EQ(TakeLog(), Log{"a:blur"});
  manager.AppBecameActive();
  EXPECT_EQ(TakeLog(), Log{"a:focus"});
}

TEST_F(ManagerFixture, RemovingAWidgetReleasesWhatItHeld) {
  auto& a = Add("a", 0, 0, 50, 50);
  manager.MouseDown(10, 10, 1);
  TakeLog();
  manager.RemoveWidget(&a);
  EXPECT_EQ(TakeLog(), (Log{"a:unhover", "a:up 10,10", "a:blur"}));
  EXPECT_EQ(manager.GetFocus(), nullptr);
  EXPECT_EQ(manager.GetOverWidget(), nullptr);
  EXPECT_EQ(a.Manager(), nullptr);
}

TEST_F(ManagerFixture, CustomCursorStaysOnTopAndFollowsTheMouse) {
  Vexa::MemoryImage picture;
  picture.Create(16, 20);
  Add("a", 0, 0, 50, 50);
  manager.ShowCustomCursor(&picture);
  Add("b", 0, 0, 50, 50);
  EXPECT_EQ(manager.Widgets().back(), manager.GetCursorWidget());
  manager.MouseMove(100, 100);
  EXPECT_EQ(manager.GetCursorWidget()->X(), 92);
  EXPECT_EQ(manager.GetCursorWidget()->Y(), 90);
  EXPECT_NE(manager.HitTest(100, 100), manager.GetCursorWidget()) << "the cursor takes no mouse input";
  manager.ShowCustomCursor(nullptr);
  EXPECT_FALSE(manager.HasWidget(manager.GetCursorWidget()));
}

}  // namespace
