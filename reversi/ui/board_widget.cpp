#include "reversi/ui/board_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace pendrio {

BoardWidget::BoardWidget(ReversiGame& game, const Pictures& pictures, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures) {
  setObjectName("board");
  setFixedSize(420, 420);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void BoardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.drawPixmap(0, 0, pictures_.board);
  const ReversiBoard& board = game_.Board();
  for (int cell = 0; cell < kCells; ++cell) {
    if (board[cell] == kEmpty) continue;
    const QPixmap& disc = board[cell] == kWhite ? pictures_.white : pictures_.black;
    painter.drawPixmap(cell % 8 * 50 + 10, cell / 8 * 50 + 10, disc);
  }
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  const QPoint at = event->position().toPoint();
  game_.OnLButtonDblClk(at.x(), at.y());
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  CursorFor(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  CursorFor(event->position().toPoint());
  QWidget::mousePressEvent(event);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  CursorFor(event->position().toPoint());
  QWidget::mouseReleaseEvent(event);
}

void BoardWidget::UpdateCursor() { CursorFor(mapFromGlobal(QCursor::pos())); }

void BoardWidget::CursorFor(QPoint point) { setCursor(pictures_.Cursor(game_.CursorAt(point.x(), point.y()))); }

}  // namespace pendrio
