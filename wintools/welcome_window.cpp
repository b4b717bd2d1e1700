#include "wintools/welcome_window.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>

#include "wintools/carvotools.h"

namespace carvotools {
namespace {

constexpr int kTickMilliseconds = 1000;
constexpr int kDefaultSeconds = 3;

// The popup still shown, or null: one at a time per process.
WelcomeWindow* g_current = nullptr;

// The picture a program keeps under the resource name "WelcomeBitmap" in its own folder.
std::unique_ptr<QPixmap> LoadWelcomeResource(QCoreApplication* instance) {
  if (!instance) return nullptr;
  auto pixmap = std::make_unique<QPixmap>();
  if (!pixmap->load(QDir(instance->applicationDirPath()).filePath("WelcomeBitmap.bmp"))) return nullptr;
  return pixmap;
}

}  // namespace

WelcomeWindow::WelcomeWindow(std::unique_ptr<QPixmap> bitmap, int seconds)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), bitmap_(std::move(bitmap)), seconds_(seconds) {
  setObjectName("IntroWnd");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
  const QSize size = bitmap_->deviceIndependentSize().toSize();
  setFixedSize(size);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2);
  }
  timerId_ = startTimer(kTickMilliseconds);
  setProperty("tickTimerId", timerId_);
  activateOnEnd_ = QApplication::activeWindow();
  qApp->installEventFilter(this);
  show();
  raise();
  activateWindow();
}

WelcomeWindow::~WelcomeWindow() { End(); }

void WelcomeWindow::End() {
  if (ended_) return;
  ended_ = true;
  qApp->removeEventFilter(this);
  hide();
  if (activateOnEnd_) activateOnEnd_->activateWindow();
  if (timerId_) killTimer(timerId_);
  timerId_ = 0;
  bitmap_.reset();
  if (g_current == this) g_current = nullptr;
}

void WelcomeWindow::paintEvent(QPaintEvent*) {
  if (!bitmap_) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, *bitmap_);
}

void WelcomeWindow::timerEvent(QTimerEvent* event) {
  if (ended_ || event->timerId() != timerId_) return;
  if (++ticks_ > seconds_) {
    End();
    deleteLater();  // not from inside our own handler
  }
}

void WelcomeWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || ended_ || isActiveWindow()) return;
  // Keep the activation while shown; whoever took it gets it back when the popup ends.
  if (QWidget* now = QApplication::activeWindow(); now && now != this) activateOnEnd_ = now;
  QTimer::singleShot(0, this, [this] {
    if (ended_) return;
    show();
    raise();
    activateWindow();
  });
}

bool WelcomeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && !ended_ && watched != this && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    // Without a window manager nothing keeps the popup above a window mapped after it: it is
    // raised again once that window is on the screen.
    QPointer<QObject> shown(watched);
    QTimer::singleShot(0, this, [this, shown] {
      if (ended_ || !shown) return;
      raise();
      setProperty("raisedAbove", QVariant::fromValue<QObject*>(shown.data()));
    });
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace carvotools

using carvotools::WelcomeWindow;

void CreateWelcomeBitmap(QCoreApplication* instance, int seconds, QPixmap* bitmap) {
  std::unique_ptr<QPixmap> owned(bitmap);  // ours from here on, shown or not
  delete carvotools::g_current;  // ends the earlier popup, its window included
  carvotools::g_current = nullptr;

  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;  // no window system
  if (!bitmap) owned = carvotools::LoadWelcomeResource(instance);
  if (!owned || owned->isNull()) return;
  carvotools::g_current = new WelcomeWindow(std::move(owned), seconds > 0 ? seconds : carvotools::kDefaultSeconds);
}
