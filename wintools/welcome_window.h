#pragma once
// The timed welcome popup behind CreateWelcomeBitmap: one at a time per process.
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace carvotools {

class WelcomeWindow final : public QWidget {
 public:
  // Centred on the primary screen, its client area exactly the pixmap's size.
  explicit WelcomeWindow(std::unique_ptr<QPixmap> bitmap);
  ~WelcomeWindow() override;

  // Hides the popup, hands the activation back, stops the timer and frees the pixmap.
  void End();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<QPixmap> bitmap_;
  QPointer<QWidget> activateOnEnd_;
  int timerId_ = 0;
  bool ended_ = false;
};

// The popup still shown, or null.
WelcomeWindow* CurrentWelcomeWindow();

}  // namespace carvotools
