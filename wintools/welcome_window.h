#pragma once
// The timed welcome popup behind CreateWelcomeBitmap: one at a time per process.
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace carvotools {

class WelcomeWindow final : public QWidget {
 public:
  // Centred on the primary screen, its client area exactly the pixmap's size; ends at the
  // timer tick after `seconds` ticks.
  WelcomeWindow(std::unique_ptr<QPixmap> bitmap, int seconds);
  ~WelcomeWindow() override;

  // Hides the popup, hands the activation back, stops the timer and frees the pixmap.
  void End();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Watches the program's windows: one shown while the popup lives goes below it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<QPixmap> bitmap_;
  QPointer<QWidget> activateOnEnd_;
  int seconds_;
  int ticks_ = 0;
  int timerId_ = 0;
  bool ended_ = false;
};

}  // namespace carvotools
