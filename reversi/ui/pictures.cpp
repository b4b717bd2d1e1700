#include "reversi/ui/pictures.h"

#include <QDir>

namespace pendrio {
namespace {

struct Loader {
  QDir folder;
  QString missing;

  QPixmap Load(const char* name) {
    QPixmap pixmap;
    if (!pixmap.load(folder.filePath(name))) missing += (missing.isEmpty() ? "" : ", ") + QString(name);
    return pixmap;
  }
};

}  // namespace

Pictures LoadPictures(const std::string& folder) {
  Loader loader{QDir(QString::fromStdString(folder)), {}};
  Pictures p;
  p.board = loader.Load("board.png");
  p.white = loader.Load("white.png");
  p.black = loader.Load("black.png");
  p.logo = loader.Load("logo.png");
  p.icon = QIcon(loader.Load("pendrio.png"));
  struct CursorFile {
    BoardCursor which;
    const char* name;
    int hotX, hotY;
  };
  for (const CursorFile& c : {CursorFile{BoardCursor::WhiteToMove, "cursor_white.png", 1, 1},
                              CursorFile{BoardCursor::BlackToMove, "cursor_black.png", 1, 1},
                              CursorFile{BoardCursor::IllegalCell, "cursor_illegal.png", 15, 15},
                              CursorFile{BoardCursor::NoHumanInput, "cursor_none.png", 15, 15}}) {
    const QPixmap image = loader.Load(c.name);
    p.cursors[static_cast<size_t>(c.which)] = image.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(image, c.hotX, c.hotY);
  }
  p.missing = loader.missing;
  return p;
}

}  // namespace pendrio
