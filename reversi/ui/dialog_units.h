#pragma once
// Dialog units of the dialog font (MS Sans Serif 8: 6 x 13 base units) in pixels.
#include <QRect>

namespace pendrio {

constexpr QRect Dlu(int x, int y, int width, int height) {
  return QRect(x * 3 / 2, y * 13 / 8, width * 3 / 2, height * 13 / 8);
}

}  // namespace pendrio
