// Draws pendrio's pictures into the given folder: the board, the two discs, the logo, the
// program icon, the four board cursors and the welcome picture shown through libcarvotools.
// usage: reversi_asset_generator <folder>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <cstdio>

namespace {

const QColor kFelt(28, 110, 58);
const QColor kFeltDark(18, 78, 40);
const QColor kWood(92, 58, 30);
const QColor kLine(10, 40, 20);

QString g_family = "DejaVu Sans";

bool Save(const QImage& image, const QString& folder, const char* name, const char* format) {
  QSaveFile file(folder + "/" + name);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format) || !file.commit()) {
    std::fprintf(stderr, "reversi_asset_generator: cannot write %s/%s\n", qPrintable(folder), name);
    return false;
  }
  return true;
}

// A picture of the given size, filled and then drawn by `draw` with antialiasing on.
template <typename Draw>
QImage Picture(int width, int height, QColor fill, Draw draw) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return image;
}

// A rounded felt tile with a wooden rim, under the logo and the icon.
void Tile(QPainter& p, QRectF box, double rim, double radius, QColor felt) {
  p.setPen(QPen(kWood, rim));
  p.setBrush(felt);
  p.drawRoundedRect(box, radius, radius);
}

// A disc of diameter `size` with its top-left corner at `at`, lit from the upper left.
void DrawDisc(QPainter& p, QPointF at, double size, bool white) {
  const QRectF box(at, QSizeF(size, size));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(box.translated(size * 0.04, size * 0.06));
  QRadialGradient shade(box.left() + size * 0.35, box.top() + size * 0.3, size * 0.75);
  shade.setColorAt(0, white ? QColor(255, 255, 255) : QColor(95, 95, 100));
  shade.setColorAt(0.7, white ? QColor(222, 222, 215) : QColor(28, 28, 32));
  shade.setColorAt(1, white ? QColor(170, 170, 160) : QColor(5, 5, 8));
  p.setBrush(shade);
  p.setPen(QPen(white ? QColor(120, 120, 110) : QColor(0, 0, 0), size / 40));
  p.drawEllipse(box.adjusted(size * 0.02, size * 0.02, -size * 0.04, -size * 0.04));
}

QImage Board() {
  return Picture(420, 420, kWood, [](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    // The 8 x 8 cells span 9..409; cell (r, c) starts at 9 + 50 c, 9 + 50 r.
    QLinearGradient felt(0, 0, 420, 420);
    felt.setColorAt(0, kFelt.lighter(110));
    felt.setColorAt(1, kFelt.darker(110));
    p.fillRect(QRect(9, 9, 401, 401), felt);
    p.setPen(QPen(kWood.lighter(130), 1));
    p.drawRect(QRect(6, 6, 407, 407));
    p.setPen(QPen(kLine, 1));
    for (int k = 0; k <= 8; ++k) {
      p.drawLine(9 + 50 * k, 9, 9 + 50 * k, 409);
      p.drawLine(9, 9 + 50 * k, 409, 9 + 50 * k);
    }
    p.setPen(QPen(kFeltDark.lighter(140), 1));
    for (int k = 0; k < 8; ++k) {
      p.drawLine(10 + 50 * k, 10, 10 + 50 * k, 408);
      p.drawLine(10, 10 + 50 * k, 408, 10 + 50 * k);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    for (int x : {109, 309})
      for (int y : {109, 309}) p.drawEllipse(QPointF(x + 0.5, y + 0.5), 3.5, 3.5);
  });
}

QImage Disc(bool white) {
  return Picture(48, 48, Qt::transparent, [white](QPainter& p) { DrawDisc(p, QPointF(1, 1), 45, white); });
}

QImage Logo() {
  return Picture(57, 31, Qt::transparent, [](QPainter& p) {
    Tile(p, QRectF(0.5, 0.5, 56, 30), 1, 5, kFeltDark);
    DrawDisc(p, QPointF(3, 4), 11, true);
    DrawDisc(p, QPointF(3, 16), 11, false);
    QFont big(g_family, 10, QFont::Bold);
    big.setPixelSize(11);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QRectF(15, 2, 41, 16), Qt::AlignCenter, "Carvo");
    QFont small(g_family, 6);
    small.setPixelSize(8);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(small);
    p.setPen(QColor(220, 200, 140));
    p.drawText(QRectF(15, 17, 41, 12), Qt::AlignCenter, "TEAM");
  });
}

QImage Icon() {
  return Picture(64, 64, Qt::transparent, [](QPainter& p) {
    Tile(p, QRectF(2, 2, 60, 60), 3, 8, kFelt);
    p.setPen(QPen(kLine, 1.5));
    p.drawLine(32, 6, 32, 58);
    p.drawLine(6, 32, 58, 32);
    DrawDisc(p, QPointF(7, 7), 23, true);
    DrawDisc(p, QPointF(34, 34), 23, true);
    DrawDisc(p, QPointF(34, 7), 23, false);
    DrawDisc(p, QPointF(7, 34), 23, false);
  });
}

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(corners)));
  path.closeSubpath();
  return path;
}

QPainterPath Arrow() {
  return Polygon({{1, 1}, {1, 19}, {5.5, 14.5}, {9, 22}, {12, 20.5}, {8.5, 13.5}, {14.5, 13.5}});
}

// The arrow with the disc of the side to move.
QImage TurnCursor(bool white) {
  return Picture(32, 32, Qt::transparent, [white](QPainter& p) {
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::black);
    p.drawPath(Arrow());
    DrawDisc(p, QPointF(14, 14), 16, white);
  });
}

QImage IllegalCursor() {
  return Picture(32, 32, Qt::transparent, [](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    for (const QPen& pen : {QPen(Qt::white, 6), QPen(QColor(200, 20, 20), 3.5)}) {
      p.setPen(pen);
      p.drawEllipse(QPointF(15.5, 15.5), 11, 11);
      p.drawLine(QPointF(8, 8), QPointF(23, 23));
    }
  });
}

// No human input: an hourglass.
QImage NoInputCursor() {
  return Picture(32, 32, Qt::transparent, [](QPainter& p) {
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(245, 240, 225));
    p.drawPath(Polygon({{8, 4}, {24, 4}, {17.5, 16}, {24, 28}, {8, 28}, {14.5, 16}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 150, 60));
    p.drawPath(Polygon({{11, 26.5}, {21, 26.5}, {16, 20}}));
    p.setPen(QPen(kWood, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 3), QPointF(26, 3));
    p.drawLine(QPointF(6, 29), QPointF(26, 29));
  });
}

QImage Welcome() {
  const QImage picture = Picture(480, 320, kFeltDark, [](QPainter& p) {
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor(16, 60, 34));
    sky.setColorAt(1, QColor(6, 28, 16));
    p.fillRect(QRect(0, 0, 480, 320), sky);
    // A corner of a board in play on the left.
    const int cell = 44;
    const QPoint origin(24, 48);
    p.setPen(QPen(kWood, 6));
    p.setBrush(kFelt);
    p.drawRect(QRect(origin, QSize(cell * 4, cell * 5)));
    p.setPen(QPen(kLine, 1.5));
    for (int k = 1; k < 4; ++k) p.drawLine(origin.x() + k * cell, origin.y(), origin.x() + k * cell, origin.y() + 5 * cell);
    for (int k = 1; k < 5; ++k) p.drawLine(origin.x(), origin.y() + k * cell, origin.x() + 4 * cell, origin.y() + k * cell);
    const char* discs[] = {"..WB", ".WWB", "BBWB", ".WB.", "..B."};
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 4; ++c)
        if (discs[r][c] != '.')
          DrawDisc(p, QPointF(origin.x() + c * cell + 4, origin.y() + r * cell + 4), cell - 8, discs[r][c] == 'W');

    QFont title(g_family, 40, QFont::Bold);
    title.setPixelSize(52);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRect(222, 72, 250, 70), Qt::AlignCenter, "Pendrio");
    p.setPen(QColor(250, 246, 230));
    p.drawText(QRect(219, 68, 250, 70), Qt::AlignCenter, "Pendrio");
    QFont subtitle(g_family, 14);
    subtitle.setPixelSize(19);
    p.setFont(subtitle);
    p.setPen(QColor(220, 200, 140));
    p.drawText(QRect(219, 140, 250, 30), Qt::AlignCenter, "Reversi 1.0");
    p.setPen(QPen(QColor(220, 200, 140), 1));
    p.drawLine(264, 178, 424, 178);
    QFont maker(g_family, 11);
    maker.setPixelSize(15);
    p.setFont(maker);
    p.setPen(QColor(235, 235, 225));
    p.drawText(QRect(219, 186, 250, 26), Qt::AlignCenter, "by Carvo Team");
    p.setPen(QPen(kWood.lighter(120), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(2, 2, 476, 316));
  });
  return picture.convertToFormat(QImage::Format_RGB888);  // a 24-bit bitmap
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: reversi_asset_generator <folder>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  // The same font wherever it is built, when the machine has it.
  const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
    g_family = QFontDatabase::applicationFontFamilies(id).front();

  const QString folder = QString::fromLocal8Bit(argv[1]);
  bool ok = Save(Board(), folder, "board.png", "PNG");
  ok = Save(Disc(true), folder, "white.png", "PNG") && ok;
  ok = Save(Disc(false), folder, "black.png", "PNG") && ok;
  ok = Save(Logo(), folder, "logo.png", "PNG") && ok;
  ok = Save(Icon(), folder, "pendrio.png", "PNG") && ok;
  ok = Save(TurnCursor(true), folder, "cursor_white.png", "PNG") && ok;
  ok = Save(TurnCursor(false), folder, "cursor_black.png", "PNG") && ok;
  ok = Save(IllegalCursor(), folder, "cursor_illegal.png", "PNG") && ok;
  ok = Save(NoInputCursor(), folder, "cursor_none.png", "PNG") && ok;
  ok = Save(Welcome(), folder, "WelcomeBitmap.bmp", "BMP") && ok;
  return ok ? 0 : 1;
}
