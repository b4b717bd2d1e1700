#include "framework/controls/edit_widget.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <sstream>

#include "framework/controls/tests/control_test_support.h"
#include "platform/keys.h"

namespace {

namespace vk = platform::vk;
using controls_test::Fill;
using controls_test::GapFont;
using controls_test::RecordingScreen;
using Vexa::Color;
using Vexa::EditWidget;
using Vexa::Rect;

// Sends keys the way the window side does: key down, the character Windows makes of it, key up.
class Keyboard {
 public:
  explicit Keyboard(Vexa::WidgetManager& m) : m_(m) {}

  void Press(int key, int character = -1) {
    m_.KeyDown(key);
    if (character >= 0) m_.KeyChar(static_cast<char>(character));
    m_.KeyUp(key);
  }
  void Type(const std::string& text) {
    for (char c : text) {
      const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
      if (upper) m_.KeyDown(vk::Shift);
      Press(KeyOf(c), static_cast<unsigned char>(c));
      if (upper) m_.KeyUp(vk::Shift);
    }
  }
  // "Left", "S-Left" (Shift), "C-Left" (Ctrl), "CS-Left", "C-c", "Back", "t:text" ...
  void Script(const std::string& script) {
    std::stringstream steps(script);
    std::string step;
    while (std::getline(steps, step, '|')) Step(step);
  }
  void Step(const std::string& step) {
    if (step.rfind("t:", 0) == 0) return Type(step.substr(2));
    std::string name = step;
    bool shift = false, ctrl = false;
    if (size_t dash = step.find('-'); dash != std::string::npos) {
      shift = step.find('S') < dash;
      ctrl = step.find('C') < dash;
      name = step.substr(dash + 1);
    }
    if (ctrl) m_.KeyDown(vk::Control);
    if (shift) m_.KeyDown(vk::Shift);
    if (name.size() == 1) Press(std::toupper(static_cast<unsigned char>(name[0])), name[0] - 'a' + 1);  // Ctrl+letter
    else if (name == "Back") Press(vk::Back, 8);
    else if (name == "Enter") Press(vk::Return, 13);
    else Press(Named(name));
    if (shift) m_.KeyUp(vk::Shift);
    if (ctrl) m_.KeyUp(vk::Control);
  }

 private:
  static int KeyOf(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return std::toupper(static_cast<unsigned char>(c));
    return c == ' ' ? vk::Space : vk::OemPeriod;
  }
  static int Named(const std::string& name) {
    if (name == "Left") return vk::Left;
    if (name == "Right") return vk::Right;
    if (name == "Home") return vk::Home;
    if (name == "End") return vk::End;
    if (name == "Del") return vk::Delete;
    ADD_FAILURE() << "unknown key " << name;
    return 0;
  }
  Vexa::WidgetManager& m_;
};

struct EditFixture : ::testing::Test {
  EditFixture() : manager(*app.GetWidgetManager()), keys(manager) {}
  ~EditFixture() override {
    if (edit) manager.RemoveWidget(edit.get());
  }
  EditWidget& MakeEdit(int width = 200, const std::string& undrawable = "~") {
    if (edit) manager.RemoveWidget(edit.get());
    edit = std::make_unique<EditWidget>(0, &log);
    GapFont font(undrawable);
    edit->SetFont(&font);
    edit->Resize(100, 100, width, 24);
    manager.AddWidget(edit.get());
    manager.SetFocus(edit.get());
    return *edit;
  }
  // Width of the first n characters in the 6-pixel test font.
  static int W(int n) { return 6 * n; }

  controls_test::StartedApp app;
  Vexa::WidgetManager& manager;
  Keyboard keys;
  controls_test::ListenerLog log;
  std::unique_ptr<EditWidget> edit;
};

struct ScriptCase {
  const char* name;
  const char* start;
  const char* script;
  const char* text;
  int caret;
  int anchor;
  const char* clipboard = nullptr;  // on the clipboard before the script; nullptr leaves it
  const char* clipboardAfter = nullptr;
  int maxChars = -1;
  int maxWidth = -1;
  const char* entered = "";
};

TEST_F(EditFixture, KeystrokeScripts) {
  const std::vector<ScriptCase> cases = {
      {"typed characters form one undo step", "", "t:abc|C-z", "", 0, -1},
      {"a second undo redoes", "", "t:abc|C-z|C-z", "abc", 3, -1},
      {"moving away starts a new undo step", "ab", "t:cd|Left|Left|t:x|C-z", "abcd", 2, -1},
      {"shift+left selects from the end", "hello", "S-Left|S-Left|S-Left", "hello", 2, 5},
      {"left collapses to the selection's start", "hello", "S-Left|S-Left|S-Left|Left", "hello", 2, -1},
      {"right collapses to the selection's end", "hello", "Home|S-Right|S-Right|Right", "hello", 2, -1},
      {"copy puts the selection on the clipboard and keeps it", "abcdef",
       "Home|Right|Right|S-Right|S-Right|S-Right|C-c", "abcdef", 5, 2, "", "cde"},
      {"paste stops at a line break", "ab", "C-v", "abxy", 4, -1, "xy\r\nzz"},
      {"paste replaces the selection", "hello world", "CS-Left|C-v", "hello there", 11, -1, "there"},
      {"paste keeps only drawable characters", "", "C-v", "ab", 2, -1, "a~\tb\nc"},
      {"an empty clipboard makes no undo step", "ab", "C-v|C-z", "", 0, 0, ""},
      {"cut, then undo brings the selection back", "hello world", "CS-Left|C-x", "hello ", 6, -1, "", "world"},
      {"undo of a cut", "hello world", "CS-Left|C-x|C-z", "hello world", 6, 11},
      {"backspace at the start changes nothing", "abc", "Home|Back", "abc", 0, -1},
      {"backspace and delete act once per key", "abcdef", "Back|Home|Del", "bcde", 0, -1},
      {"backspaces in a row are one undo step", "abcdef", "Back|Back|Back|C-z", "abcdef", 6, -1},
      {"backspace deletes the selection", "abcdef", "S-Left|S-Left|Back", "abcd", 4, -1},
      {"ctrl+right goes to the next word's start", "foo bar_baz qux", "Home|C-Right", "foo bar_baz qux", 4, -1},
      {"ctrl+right over an underscore word", "foo bar_baz qux", "Home|C-Right|C-Right", "foo bar_baz qux", 12, -1},
      {"ctrl+right to the end", "foo bar_baz qux", "Home|C-Right|C-Right|C-Right", "foo bar_baz qux", 15, -1},
      {"ctrl+left goes to the word's start", "foo bar_baz qux", "C-Left|C-Left", "foo bar_baz qux", 4, -1},
      {"ctrl+shift+left selects a word", "foo bar", "CS-Left", "foo bar", 4, 7},
      {"home and end", "abc", "Home|Right|End", "abc", 3, -1},
      {"enter reports the text", "bob", "Enter", "bob", 3, -1, nullptr, nullptr, -1, -1, "entered 0 bob"},
      {"a character the font cannot draw is not typed", "", "t:a~b", "ab", 2, -1},
      {"the character limit", "", "t:abcd", "abc", 3, -1, nullptr, nullptr, 3},
      {"the width limit keeps the caret at the end", "", "t:abcdefghijklmnopqrst", "abcdefghijklmnopq", 17, -1,
       nullptr, nullptr, -1, 104},
      {"typing into a full field drops its last character", "abcdefghijklmnopq", "Home|t:X",
       "Xabcdefghijklmnop", 1, -1, nullptr, nullptr, -1, 104},
      // Typed characters replace a selection whatever the Shift state, and leave no anchor behind.
      {"a capital typed over a selection replaces it", "hello", "S-Home|t:Jo", "Jo", 2, -1},
      {"a digit typed over a selection replaces it", "12345", "S-Left|S-Left|t:9", "1239", 4, -1},
      {"a space typed over a selection replaces it", "ab cd", "Home|S-Right|S-Right|t: ", "  cd", 1, -1},
      {"a replaced selection and the typing after it undo together", "name", "S-Home|t:bob|C-z", "name", 0, 4},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditWidget& e = MakeEdit(300);
    e.SetMaxChars(c.maxChars);
    e.SetMaxWidth(c.maxWidth);
    e.SetText(c.start);
    if (c.clipboard) app.CopyToClipboard(c.clipboard);
    keys.Script(c.script);
    EXPECT_EQ(e.GetText(), c.text);
    EXPECT_EQ(e.GetCaret(), c.caret);
    EXPECT_EQ(e.GetAnchor(), c.anchor);
    if (c.clipboardAfter) {
      EXPECT_EQ(app.GetClipboard(), c.clipboardAfter);
    }
    EXPECT_EQ(log.Take(), c.entered);
  }
}

TEST_F(EditFixture, MouseSetsTheCaretAndDragSelects) {
  EditWidget& e = MakeEdit();
  e.SetText("abcdef");
  // Character i's middle lies at 6 i + 3; the caret passes it at 6 i + 8.
  EXPECT_EQ(e.CaretIndexAtX(7, 0), 0);
  EXPECT_EQ(e.CaretIndexAtX(8, 0), 1);
  EXPECT_EQ(e.CaretIndexAtX(14, 0), 2);
  EXPECT_EQ(e.CaretIndexAtX(500, 0), 6);
  manager.MouseDown(100 + 8, 110, 1);
  EXPECT_EQ(e.GetCaret(), 1);
  EXPECT_EQ(e.GetAnchor(), -1);
  manager.MoveWhilePressed(100 + 26, 110);
  manager.MouseUp(100 + 26, 110);
  EXPECT_EQ(e.GetCaret(), 4);
  EXPECT_EQ(e.GetAnchor(), 1);
  keys.Type("X");
  EXPECT_EQ(e.GetText(), "aXef");

  manager.MouseMove(150, 110);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_TEXT);
  manager.MouseMove(150, 300);
  EXPECT_EQ(app.GetCursor(), Vexa::CURSOR_POINTER);
}

TEST_F(EditFixture, ScrollingKeepsTheCaretInViewAndWithinTheText) {
  EditWidget& e = MakeEdit(60);  // 52 pixels of text: 8 characters
  keys.Type("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(e.GetCaret(), 26);
  EXPECT_GT(e.GetFirstVisible(), 0);
  EXPECT_LT(W(26) - W(e.GetFirstVisible()), 52);
  keys.Step("Home");
  EXPECT_EQ(e.GetFirstVisible(), 0);
  keys.Step("End");
  const int scrolled = e.GetFirstVisible();
  EXPECT_GT(scrolled, 17);
  // A click left of the first visible character's middle gives 0, also when scrolled.
  manager.MouseDown(100 + 2, 110, 1);
  manager.MouseUp(100 + 2, 110);
  EXPECT_EQ(e.GetCaret(), 0);
  EXPECT_EQ(e.GetFirstVisible(), 0);
  keys.Step("End");
  e.SetText("ab");
  EXPECT_EQ(e.GetCaret(), 2);
  EXPECT_LE(e.GetFirstVisible(), 2);
  RecordingScreen screen;
  screen.Redraw(e);
}

TEST_F(EditFixture, CaretBlinksEvery41StepsWhileFocused) {
  EditWidget& e = MakeEdit();
  EXPECT_TRUE(e.IsCaretShown());
  for (int i = 0; i < EditWidget::kBlinkSteps; ++i) e.Update();
  EXPECT_TRUE(e.IsCaretShown());
  e.Update();
  EXPECT_FALSE(e.IsCaretShown());
  // A keystroke that moves the caret shows it again and restarts the period.
  e.SetText("ab");
  keys.Step("Left");
  EXPECT_TRUE(e.IsCaretShown());
  for (int i = 0; i < EditWidget::kBlinkSteps; ++i) e.Update();
  EXPECT_TRUE(e.IsCaretShown());
  manager.SetFocus(nullptr);
  EXPECT_FALSE(e.IsCaretShown());
  for (int i = 0; i < 100; ++i) e.Update();
  EXPECT_FALSE(e.IsCaretShown());
}

TEST_F(EditFixture, DrawsBoxTextCaretSelectionAndFrame) {
  EditWidget& e = MakeEdit();
  e.SetText("hello");
  auto drawn = static_cast<TestFont*>(e.GetFont())->drawn;
  RecordingScreen screen;
  auto draw = [&] { screen.Redraw(e, drawn.get()); };
  const std::vector<Fill> frame = {{Rect(100, 100, 1, 24), Color::Black},
                                   {Rect(100, 100, 200, 1), Color::Black},
                                   {Rect(299, 100, 1, 24), Color::Black},
                                   {Rect(100, 123, 200, 1), Color::Black}};
  auto expectFills = [&](std::vector<Fill> middle) {
    std::vector<Fill> all = {{Rect(100, 100, 200, 24), Color::White}};
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), frame.begin(), frame.end());
    EXPECT_EQ(screen.fills, all);
  };

  draw();  // caret bar after the fifth character: x 4 + 30, y (24 - 14) / 2
  expectFills({{Rect(134, 105, 2, 14), Color::Black}});
  ASSERT_EQ(drawn->size(), 2u);
  EXPECT_EQ((*drawn)[0].x, 104);
  EXPECT_EQ((*drawn)[0].y, 115);
  EXPECT_EQ((*drawn)[0].color, Color::Black);
  EXPECT_EQ((*drawn)[1].color, Color::White);

  keys.Script("Left|S-Left|S-Left|S-Left");  // caret 1, anchor 4
  draw();
  expectFills({{Rect(110, 105, 18, 14), Color::Black}});

  keys.Step("End");
  for (int i = 0; i <= EditWidget::kBlinkSteps; ++i) e.Update();
  draw();  // hidden caret: no bar
  expectFills({});
}

TEST_F(EditFixture, SeeThroughBackgroundRedrawsWhatLiesBelow) {
  Vexa::Widget below;
  below.Resize(0, 0, 640, 480);
  manager.AddWidget(&below);
  EditWidget& e = MakeEdit();
  // The name box of the high-score dialog: clear background and frame.
  const int colors[5][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {240, 240, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};
  e.LoadPaletteRGBA(colors, 5);
  manager.PaintDirtyWidgets();
  ASSERT_FALSE(below.IsDirty());
  keys.Type("a");
  EXPECT_TRUE(below.IsDirty());

  const int opaque[5][4] = {{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}};
  e.LoadPaletteRGBA(opaque, 5);
  manager.PaintDirtyWidgets();
  keys.Type("b");
  EXPECT_TRUE(e.IsDirty());
  EXPECT_FALSE(below.IsDirty());
  manager.RemoveWidget(&below);
}

// A long run of random keystrokes, clicks, new texts and sizes: the caret, the anchor and the
// first visible character always stay within the text, and the caret stays in view.
TEST_F(EditFixture, RandomKeystrokesKeepTheCaretInvariants) {
  std::mt19937 random(20240611);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  EditWidget& e = MakeEdit(80);
  e.SetMaxWidth(-1);
  const std::vector<std::string> steps = {"Left", "Right", "Home", "End", "Back", "Del", "C-c", "C-x", "C-v", "C-z"};
  const std::string typed = "ab _9~.Z";
  RecordingScreen screen;
  for (int i = 0; i < 4000; ++i) {
    SCOPED_TRACE(i);
    switch (pick(10)) {
      case 0: case 1: case 2:
        keys.Type(std::string(1, typed[static_cast<size_t>(pick(static_cast<int>(typed.size())))]));
        break;
      case 3: case 4: case 5: {
        const char* mods[] = {"", "S-", "C-", "CS-"};
        const std::string& step = steps[static_cast<size_t>(pick(static_cast<int>(steps.size())))];
        keys.Step(step.rfind("C-", 0) == 0 ? step : mods[pick(4)] + step);
        break;
      }
      case 6:
        e.SetText(std::string(static_cast<size_t>(pick(30)), "xyz"[pick(3)]));
        break;
      case 7:
        manager.MouseDown(100 + pick(120) - 10, 110, pick(2) ? 1 : -1);
        manager.MoveWhilePressed(100 + pick(120) - 10, 110);
        manager.MouseUp(100, 110);
        break;
      case 8:
        e.Resize(100, 100, pick(5) == 0 ? pick(10) : 9 + pick(100), 24);
        break;
      case 9:
        e.SetMaxWidth(pick(3) == 0 ? -1 : 30 + pick(100));
        e.SetMaxChars(pick(3) == 0 ? 12 : -1);
        app.CopyToClipboard(pick(2) ? "paste\nme" : "");
        break;
    }
    const int length = static_cast<int>(e.GetText().size());
    ASSERT_GE(e.GetCaret(), 0);
    ASSERT_LE(e.GetCaret(), length);
    ASSERT_TRUE(e.GetAnchor() == -1 || (e.GetAnchor() >= 0 && e.GetAnchor() <= length)) << e.GetAnchor();
    ASSERT_GE(e.GetFirstVisible(), 0);
    ASSERT_LE(e.GetFirstVisible(), e.GetCaret());
    if (e.Width() >= 9) {
      ASSERT_LT(W(e.GetCaret()) - W(e.GetFirstVisible()), e.Width() - 8);
    }
    if (i % 16 == 0) screen.Redraw(e);
  }
}

}  // namespace
