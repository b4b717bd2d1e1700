#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "wintools/carvotools.h"

namespace {

QPixmap* Picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(QColor(20, 90, 40));
  return new QPixmap(QPixmap::fromImage(image));
}

QWidget* Popup() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "IntroWnd" && w->isVisible()) return w;
  return nullptr;
}

// One tick of the popup's 1000 ms timer, delivered at once.
void Tick(QWidget* popup) {
  QTimerEvent tick(popup->property("tickTimerId").toInt());
  QCoreApplication::sendEvent(popup, &tick);
}

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WelcomeBitmap : public ::testing::Test {
 protected:
  void TearDown() override {
    // Whatever a case left shown ends here.
    while (QWidget* popup = Popup()) {
      for (int i = 0; i < 10 && popup->isVisible(); ++i) Tick(popup);
    }
    Settle();
  }
};

}  // namespace

TEST_F(WelcomeBitmap, ClosesAtTheTickAfterTheGivenSeconds) {
  struct Case {
    int seconds;
    int closingTick;
  };
  for (Case c : {Case{1, 2}, Case{3, 4}, Case{5, 6}, Case{0, 4}, Case{-2, 4}}) {
    SCOPED_TRACE(c.seconds);
    CreateWelcomeBitmap(qApp, c.seconds, Picture(64, 32));
    QPointer<QWidget> popup = Popup();
    ASSERT_NE(popup, nullptr);
    for (int tick = 1; tick < c.closingTick; ++tick) {
      Tick(popup);
      EXPECT_TRUE(popup->isVisible()) << "tick " << tick;
    }
    Tick(popup);
    EXPECT_FALSE(popup->isVisible());
    Settle();
    EXPECT_TRUE(popup.isNull());
  }
}

TEST_F(WelcomeBitmap, CentredWithTheBitmapAsClientArea) {
  CreateWelcomeBitmap(qApp, 3, Picture(480, 320));
  QWidget* popup = Popup();
  ASSERT_NE(popup, nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(popup->size(), QSize(480, 320));
  EXPECT_EQ(popup->pos(), QPoint(screen.width() / 2 - 240, screen.height() / 2 - 160));
  EXPECT_TRUE(popup->windowFlags() & Qt::FramelessWindowHint);
  QImage shown = popup->grab().toImage();
  EXPECT_EQ(shown.pixelColor(100, 100), QColor(20, 90, 40));
}

TEST_F(WelcomeBitmap, ASecondCallEndsTheFirstPopupCompletely) {
  CreateWelcomeBitmap(qApp, 3, Picture(40, 40));
  QPointer<QWidget> first = Popup();
  ASSERT_NE(first, nullptr);
  Tick(first);
  Tick(first);
  CreateWelcomeBitmap(qApp, 1, Picture(50, 30));
  EXPECT_TRUE(first.isNull());  // destroyed before the new one shows
  QPointer<QWidget> second = Popup();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->size(), QSize(50, 30));
  Tick(second);  // the count starts again: 1 second closes at the second tick
  EXPECT_TRUE(second->isVisible());
  Tick(second);
  EXPECT_FALSE(second->isVisible());
}

TEST_F(WelcomeBitmap, WithoutABitmapShowsTheProgramsWelcomeBitmap) {
  // The test program's own folder stands for the calling program's resources.
  QImage image(30, 20, QImage::Format_RGB888);
  image.fill(Qt::red);
  QSaveFile file(QDir(QCoreApplication::applicationDirPath()).filePath("WelcomeBitmap.bmp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(image.save(&file, "BMP"));
  ASSERT_TRUE(file.commit());

  CreateWelcomeBitmap(qApp, 2, nullptr);
  QWidget* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->size(), QSize(30, 20));
}

TEST_F(WelcomeBitmap, NothingToShowShowsNothing) {
  CreateWelcomeBitmap(nullptr, 3, nullptr);  // no program to take the picture from
  EXPECT_EQ(Popup(), nullptr);
  CreateWelcomeBitmap(qApp, 3, new QPixmap);  // an empty picture, freed by the library
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(WelcomeBitmap, KeepsTheActivationAndHandsItBackAtTheEnd) {
  QWidget dialog;
  dialog.resize(200, 100);
  CreateWelcomeBitmap(qApp, 1, Picture(40, 40));
  QWidget* popup = Popup();
  ASSERT_NE(popup, nullptr);
  dialog.show();
  dialog.activateWindow();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), popup);
  Tick(popup);
  Tick(popup);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &dialog);
}

// Where no window manager keeps it above, the main dialog shown after the popup would cover it: the
// popup raises itself above every window of the program shown while it lives.
TEST_F(WelcomeBitmap, StaysAboveTheProgramsWindowsShownAfterIt) {
  CreateWelcomeBitmap(qApp, 1, Picture(40, 40));
  QWidget* popup = Popup();
  ASSERT_NE(popup, nullptr);
  QWidget dialog;
  dialog.resize(200, 100);
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(popup->property("raisedAbove").value<QObject*>(), &dialog);
}
