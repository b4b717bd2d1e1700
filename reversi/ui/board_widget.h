#pragma once
// The board area of the main dialog: draws the board and the discs, takes double-clicks and
// shows the cursor for the cell under the mouse.
#include <QWidget>

#include "reversi/game.h"
#include "reversi/ui/pictures.h"

namespace pendrio {

class BoardWidget final : public QWidget {
 public:
  BoardWidget(ReversiGame& game, const Pictures& pictures, QWidget* parent);

  // The cursor for where the mouse is now.
  void UpdateCursor();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CursorFor(QPoint point);
  ReversiGame& game_;
  const Pictures& pictures_;
};

}  // namespace pendrio
