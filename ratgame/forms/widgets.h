#pragma once
// Small pieces the forms share: twips to pixels, the pictures beside the program, and a label
// that reports the mouse to its form.
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <cmath>
#include <functional>
#include <string>

namespace quirapo {

// Positions and sizes are designed in twips, 15 to the pixel.
inline int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
inline QRect PxRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

// A picture "Figuras/<name>" from the program's folder; an empty pixmap of `size` when missing.
QPixmap LoadPicture(const std::string& programFolder, const char* name, QSize size = {});

// Centres a top-level window on its screen.
void CentreOnScreen(QWidget* window);

// A fixed-size form of `twipsWidth` x `twipsHeight` (frame included) that is deleted when it
// closes; `background` invalid keeps the style's colour; without a close box only its buttons
// close it.
void SetUpForm(QWidget* form, const char* objectName, const QString& title, int twipsWidth, int twipsHeight,
               bool closeBox, QColor background = QColor());

// A label whose presses, releases and mouse moves go to callbacks; presses and releases are
// taken (they do not reach the widget below).
class MouseLabel : public QLabel {
 public:
  explicit MouseLabel(QWidget* parent, const char* objectName);
  std::function<void()> onPress;
  std::function<void()> onRelease;
  std::function<void()> onMove;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

// The one-line legal notice of the makers, in small print.
MouseLabel* LegalNoticeLabel(QWidget* parent, const QRect& place);

// A label that takes presses and does nothing with them (clicks on labels count for nothing).
MouseLabel* TextLabel(QWidget* parent, const char* objectName, const QString& text);

}  // namespace quirapo
