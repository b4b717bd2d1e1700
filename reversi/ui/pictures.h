#pragma once
// The dialog's pictures and cursors, read from the program's folder where the build puts them.
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>
#include <string>

#include "reversi/game.h"

namespace pendrio {

struct Pictures {
  QPixmap board;  // 420 x 420
  QPixmap white;  // 48 x 48 discs, also the turn pictures
  QPixmap black;
  QPixmap logo;   // 57 x 31
  QIcon icon;
  std::array<QCursor, 4> cursors;  // indexed by BoardCursor
  QString missing;                 // the files that could not be read, comma-separated

  const QCursor& Cursor(BoardCursor which) const { return cursors[static_cast<size_t>(which)]; }
};

Pictures LoadPictures(const std::string& folder);

}  // namespace pendrio
