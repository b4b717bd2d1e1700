#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "wintools/carvotools.h"

namespace {

// Receives the I/O window's typed lines; optionally destroys the window's object on "quit".
class Owner : public QWidget {
 public:
  std::vector<std::string> lines;
  std::unique_ptr<CIOWnd>* quitTarget = nullptr;

 protected:
  void customEvent(QEvent* event) override {
    if (event->type() != IOWndCommandEvent::kType) return;
    auto* command = static_cast<IOWndCommandEvent*>(event);
    ASSERT_EQ(command->Id(), ID_IOWND_INPUT);
    lines.emplace_back(command->Text());
    if (quitTarget && lines.back() == "quit") quitTarget->reset();
  }
};

QPlainTextEdit* EditOf(QWidget* window) { return window->findChild<QPlainTextEdit*>(); }

void Type(QWidget* window, const char* text, Qt::Key key) {
  QTest::keyClicks(EditOf(window), text);
  QTest::keyClick(EditOf(window), key);
}

// The window class is registered once per process, so only the first Create of a process gets
// a window. CTest runs every case in a process of its own; a combined run skips the later ones.
bool ClaimFreshProcess() {
  static bool claimed = false;
  return !std::exchange(claimed, true);
}

#define REQUIRE_FRESH_PROCESS() \
  if (!ClaimFreshProcess()) GTEST_SKIP() << "needs a process of its own (ctest runs each case alone)"

}  // namespace

TEST(IoWindow, CreateShowAndTheCommandProtocol) {
  REQUIRE_FRESH_PROCESS();
  Owner owner;
  CIOWnd wnd;
  EXPECT_EQ(wnd.Create(nullptr), 0);
  ASSERT_EQ(wnd.Create(&owner), 1);
  CIOWnd second;
  EXPECT_EQ(second.Create(&owner), 0);  // the class exists already
  EXPECT_EQ(second.GetHandle(), nullptr);

  QWidget* window = wnd.GetHandle();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "I/O window");
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window->size(), QSize(300, 500));
  wnd.Show(1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(EditOf(window)->geometry(), window->rect());

  EXPECT_EQ(MessageOut("score %d", 12), 1);
  EXPECT_EQ(EditOf(window)->toPlainText(), "score 12\n");

  Type(window, "abc", Qt::Key_Return);
  ASSERT_EQ(owner.lines, std::vector<std::string>{"abc"});
  EXPECT_EQ(EditOf(window)->toPlainText(), "score 12\nabc\nI/O window: Il comando immesso e':\n abc\n\n");

  EditOf(window)->clear();
  Type(window, "xy", Qt::Key_Escape);
  EXPECT_EQ(EditOf(window)->toPlainText(), "xy** Aborted **\n");
  EXPECT_EQ(owner.lines.size(), 1u);

  // Only ID_IOWND_OUTPUT inserts text; any other command is left alone.
  IOWndCommandEvent other(ID_IOWND_INPUT, "ignored");
  QCoreApplication::sendEvent(window, &other);
  IOWndCommandEvent output(ID_IOWND_OUTPUT, "+");
  QCoreApplication::sendEvent(window, &output);
  EXPECT_EQ(EditOf(window)->toPlainText(), "xy** Aborted **\n+");

  // The close box only hides; Show(1) brings it back with its text, other values hide.
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(wnd.GetHandle(), window);
  wnd.Show(1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(EditOf(window)->toPlainText(), "xy** Aborted **\n+");
  wnd.Show(7);
  EXPECT_FALSE(window->isVisible());
}

TEST(IoWindow, LongLinesAreCutAndTheOwnerOfTheLatestCreateHearsThem) {
  REQUIRE_FRESH_PROCESS();
  Owner first;
  Owner latest;
  CIOWnd wnd;
  ASSERT_EQ(wnd.Create(&first), 1);
  CIOWnd later;
  EXPECT_EQ(later.Create(&latest), 0);  // fails, but the receiver has changed already
  wnd.Show(1);
  QPlainTextEdit* edit = EditOf(wnd.GetHandle());
  edit->setPlainText(QString(2500, QLatin1Char('q')));
  edit->moveCursor(QTextCursor::End);
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_TRUE(first.lines.empty());
  ASSERT_EQ(latest.lines.size(), 1u);
  EXPECT_EQ(latest.lines[0], std::string(1999, 'q'));
}

TEST(IoWindow, CopiesShareTheWindowAndTheFirstDestroyedClosesIt) {
  REQUIRE_FRESH_PROCESS();
  Owner owner;
  auto wnd = std::make_unique<CIOWnd>();
  ASSERT_EQ(wnd->Create(&owner), 1);
  QPointer<QWidget> window = wnd->GetHandle();
  auto copy = std::make_unique<CIOWnd>(*wnd);
  CIOWnd assigned;
  assigned = *wnd;
  EXPECT_EQ(copy->GetHandle(), window);
  EXPECT_EQ(assigned.GetHandle(), window);
  copy.reset();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(wnd->GetHandle(), nullptr);
  wnd->Show(1);  // nothing left to show
  wnd.reset();   // and nothing to destroy twice
  EXPECT_EQ(MessageOut("still one object"), 1);
}

TEST(IoWindow, DestroyedFromTheOwnersHandler) {
  REQUIRE_FRESH_PROCESS();
  Owner owner;
  auto wnd = std::make_unique<CIOWnd>();
  ASSERT_EQ(wnd->Create(&owner), 1);
  owner.quitTarget = &wnd;
  wnd->Show(1);
  QPointer<QWidget> window = wnd->GetHandle();
  Type(window, "quit", Qt::Key_Return);
  EXPECT_EQ(wnd, nullptr);
  ASSERT_FALSE(window.isNull());  // deleted once its handler has returned
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(MessageOut("nobody"), 0);
}

TEST(IoWindow, GoesWithItsOwner) {
  REQUIRE_FRESH_PROCESS();
  auto owner = std::make_unique<Owner>();
  CIOWnd wnd;
  ASSERT_EQ(wnd.Create(owner.get()), 1);
  owner.reset();
  EXPECT_EQ(wnd.GetHandle(), nullptr);
  EXPECT_EQ(MessageOut("to nobody"), 1);
}
