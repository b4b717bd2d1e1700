#include "ratgame/forms/widgets.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/names.h"

namespace quirapo {

QPixmap LoadPicture(const std::string& programFolder, const char* name, QSize size) {
  std::string path = platform::ResolveName(programFolder, std::string("Figuras\\") + name);
  QPixmap pixmap(QString::fromStdString(path));
  if (pixmap.isNull() && !size.isEmpty()) {
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
  }
  return pixmap;
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  window->move(area.left() + (area.width() - window->width()) / 2,
               area.top() + (area.height() - window->height()) / 2);
}

void SetUpForm(QWidget* form, const char* objectName, const QString& title, int twipsWidth, int twipsHeight,
               bool closeBox, QColor background) {
  form->setObjectName(objectName);
  form->setWindowTitle(title);
  form->setAttribute(Qt::WA_DeleteOnClose);
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeBox) flags |= Qt::WindowCloseButtonHint;
  form->setWindowFlags(flags);
  // The frame and the caption take about 8 x 28 pixels of the designed size.
  form->setFixedSize(Px(twipsWidth) - 8, Px(twipsHeight) - 28);
  if (!background.isValid()) return;
  form->setAutoFillBackground(true);
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, background.lightness() > 128 ? Qt::black : Qt::white);
  form->setPalette(palette);
}

MouseLabel* LegalNoticeLabel(QWidget* parent, const QRect& place) {
  MouseLabel* notice = TextLabel(parent, "Label1", "© Brinvel. Todos os direitos reservados.");
  QFont small = notice->font();
  small.setPointSizeF(7.5);
  notice->setFont(small);
  notice->setGeometry(place);
  return notice;
}

MouseLabel::MouseLabel(QWidget* parent, const char* objectName) : QLabel(parent) {
  setObjectName(objectName);
}

void MouseLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (onPress) onPress();
}

void MouseLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like any other.
  mousePressEvent(event);
}

void MouseLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (onRelease) onRelease();
}

void MouseLabel::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove();
  QLabel::mouseMoveEvent(event);
}

MouseLabel* TextLabel(QWidget* parent, const char* objectName, const QString& text) {
  auto* label = new MouseLabel(parent, objectName);
  label->setText(text);
  return label;
}

}  // namespace quirapo
