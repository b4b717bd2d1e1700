// Draws every picture of the rat-shooting game and synthesises its three sounds.
// Usage: generate_ratgame_assets <program folder>
// Writes <folder>/Figuras/*.png and <folder>/Sons/{Bang,Ricochet,valeu}.wav, deterministically.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/folders.h"
#include "tools/audio_writers/wav_writer.h"

namespace {

constexpr int kBoardWidth = 633;  // the main form's client area, 15 twips per pixel
constexpr int kBoardHeight = 365;
constexpr uint32_t kRate = 22050;

// A small deterministic generator for stars, grain and noise.
struct Lcg {
  uint32_t state;
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  double Unit() { return (Next() >> 8) / 16777216.0; }
};

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

bool Save(const QImage& image, const std::string& folder, const char* name) {
  std::string path = platform::JoinPath(folder, name);
  if (image.save(QString::fromStdString(path), "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

// A rat facing right in a 41 x 20 box (scaled by the painter's transform).
void DrawRat(QPainter& p, bool dead) {
  p.setRenderHint(QPainter::Antialiasing);
  QColor fur = dead ? QColor(120, 90, 90) : QColor(118, 112, 108);
  QColor dark = fur.darker(150);
  p.setPen(QPen(QColor(190, 140, 140), 1.4));
  QPainterPath tail;
  if (dead) {
    tail.moveTo(5, 9);
    tail.cubicTo(1, 8, 2, 3, 0, 2);
  } else {
    tail.moveTo(5, 13);
    tail.cubicTo(1, 13, 3, 5, 0, 5);
  }
  p.drawPath(tail);
  p.setPen(QPen(dark, 0.8));
  p.setBrush(fur);
  if (dead) {
    p.drawEllipse(QRectF(4, 5, 26, 11));       // on its back
    p.drawEllipse(QRectF(26, 8, 12, 8));       // head
    p.setPen(QPen(dark, 1.2));
    for (double x : {10.0, 14.0, 21.0, 25.0}) p.drawLine(QPointF(x, 6), QPointF(x - 1, 2));  // feet up
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(31, 10), QPointF(34, 13));  // crossed eye
    p.drawLine(QPointF(34, 10), QPointF(31, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 20, 20, 200));
    p.drawEllipse(QRectF(12, 15, 16, 4));  // a stain below it
  } else {
    p.drawEllipse(QRectF(4, 6, 27, 12));
    p.drawEllipse(QRectF(25, 7, 13, 9));
    p.setBrush(QColor(220, 170, 170));
    p.drawEllipse(QRectF(26, 3, 6, 6));  // ear
    p.setPen(QPen(dark, 1.2));
    p.drawLine(QPointF(10, 17), QPointF(9, 19));  // feet
    p.drawLine(QPointF(24, 17), QPointF(25, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(32, 9, 2.4, 2.4));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 130, 150));
  p.drawEllipse(QRectF(37, dead ? 11 : 10.5, 3.4, 3.4));  // nose
  p.setPen(QPen(QColor(40, 40, 40), 0.5));
  p.drawLine(QPointF(37, 12), QPointF(41, 9));  // whiskers
  p.drawLine(QPointF(37, 13), QPointF(41, 15));
}

QImage Rat(bool dead) {
  QImage image = Blank(41, 20);
  QPainter p(&image);
  DrawRat(p, dead);
  return image;
}

void DrawStars(QPainter& p, int count, int maxY, uint32_t seed) {
  Lcg lcg{seed};
  for (int i = 0; i < count; ++i) {
    double x = lcg.Unit() * kBoardWidth;
    double y = lcg.Unit() * maxY;
    int shade = 150 + static_cast<int>(lcg.Unit() * 105);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(shade, shade, 255));
    p.drawEllipse(QPointF(x, y), 0.8, 0.8);
  }
}

// Phase 1: the night outside; rats run along the paths left (0,220) and right (483,216) of the house.
QImage Outside() {
  QImage image(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 240);
  sky.setColorAt(0, QColor(8, 12, 40));
  sky.setColorAt(1, QColor(40, 60, 110));
  p.fillRect(0, 0, kBoardWidth, 240, sky);
  DrawStars(p, 120, 150, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 235, 200));
  p.drawEllipse(QPointF(570, 90), 18, 18);  // moon
  // Ground and the two paths.
  QLinearGradient grass(0, 236, 0, kBoardHeight);
  grass.setColorAt(0, QColor(30, 80, 30));
  grass.setColorAt(1, QColor(10, 40, 12));
  p.fillRect(0, 234, kBoardWidth, kBoardHeight - 234, grass);
  p.fillRect(0, 214, 170, 26, QColor(80, 70, 55));
  p.fillRect(470, 210, 163, 28, QColor(80, 70, 55));
  // The house.
  p.setBrush(QColor(170, 120, 80));
  p.drawRect(170, 110, 300, 128);
  QPolygonF roof;
  roof << QPointF(155, 112) << QPointF(320, 40) << QPointF(485, 112);
  p.setBrush(QColor(120, 40, 30));
  p.drawPolygon(roof);
  p.setBrush(QColor(240, 210, 110));  // lit windows
  p.drawRect(195, 135, 50, 40);
  p.drawRect(395, 135, 50, 40);
  p.setPen(QPen(QColor(90, 60, 40), 3));
  p.drawLine(220, 135, 220, 175);
  p.drawLine(195, 155, 245, 155);
  p.drawLine(420, 135, 420, 175);
  p.drawLine(395, 155, 445, 155);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 50, 25));
  p.drawRect(295, 160, 50, 78);  // door
  p.setBrush(QColor(220, 190, 60));
  p.drawEllipse(QPointF(336, 200), 3, 3);
  // Holes at the foot of the walls where the paths end.
  p.setBrush(QColor(15, 10, 8));
  p.drawEllipse(QRectF(160, 218, 18, 18));
  p.drawEllipse(QRectF(463, 214, 18, 18));
  return image;
}

// Phase 2: inside the house. The hole sits at (24,205) or (504,227), the doorway at (264,180).
QImage Inside() {
  QImage image(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(0, 0, kBoardWidth, 250, QColor(90, 30, 40));
  for (int x = 0; x < kBoardWidth; x += 24) p.fillRect(x, 0, 8, 250, QColor(105, 40, 50));
  p.fillRect(0, 70, kBoardWidth, 6, QColor(60, 20, 25));
  p.fillRect(0, 196, kBoardWidth, 54, QColor(70, 45, 25));  // baseboard
  QLinearGradient floor(0, 250, 0, kBoardHeight);
  floor.setColorAt(0, QColor(120, 80, 40));
  floor.setColorAt(1, QColor(70, 45, 20));
  p.fillRect(0, 250, kBoardWidth, kBoardHeight - 250, floor);
  p.setPen(QPen(QColor(60, 38, 18), 1));
  for (int y = 262; y < kBoardHeight; y += 16) p.drawLine(0, y, kBoardWidth, y);
  // The doorway's frame around the dark room.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 110, 60));
  p.drawRect(256, 172, 115, 169);
  p.setBrush(QColor(10, 8, 8));
  p.drawRect(264, 180, 99, 153);
  // A picture on the wall.
  p.setBrush(QColor(180, 150, 70));
  p.drawRect(430, 95, 90, 64);
  p.setBrush(QColor(60, 110, 150));
  p.drawRect(436, 101, 78, 52);
  p.setBrush(QColor(40, 90, 40));
  QPolygonF hill;
  hill << QPointF(436, 153) << QPointF(470, 120) << QPointF(514, 153);
  p.drawPolygon(hill);
  return image;
}

// The mouse hole in the baseboard (stretched to the hole's width).
QImage Hole() {
  QImage image(116, 17, QImage::Format_ARGB32);
  image.fill(QColor(70, 45, 25));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient dark(58, 17, 60);
  dark.setColorAt(0, QColor(0, 0, 0));
  dark.setColorAt(1, QColor(30, 18, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawRoundedRect(QRectF(2, 1, 112, 22), 10, 10);
  return image;
}

// Image3: a chest of drawers in the dark room, 100 x 108.
QImage Chest() {
  QImage image = Blank(100, 108);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 22, 10), 2));
  p.setBrush(QColor(110, 65, 30));
  p.drawRect(6, 8, 88, 96);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(QColor(135, 85, 40));
    p.drawRect(12, 16 + i * 29, 76, 24);
    p.setBrush(QColor(210, 180, 90));
    p.drawEllipse(QPointF(50, 28 + i * 29), 3, 3);
  }
  return image;
}

QImage Arrow(bool up) {
  QImage image = Blank(24, 24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF tri;
  if (up) tri << QPointF(12, 2) << QPointF(22, 20) << QPointF(2, 20);
  else tri << QPointF(2, 4) << QPointF(22, 4) << QPointF(12, 22);
  p.setPen(QPen(QColor(20, 70, 20), 1.5));
  p.setBrush(QColor(60, 170, 60));
  p.drawPolygon(tri);
  return image;
}

QImage Crosshair() {
  QImage image = Blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (auto [color, width] : {std::pair{QColor(0, 0, 0), 3.0}, std::pair{QColor(230, 30, 30), 1.5}}) {
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 10, 10);
    p.drawLine(QPointF(16, 1), QPointF(16, 11));
    p.drawLine(QPointF(16, 21), QPointF(16, 31));
    p.drawLine(QPointF(1, 16), QPointF(11, 16));
    p.drawLine(QPointF(21, 16), QPointF(31, 16));
  }
  return image;
}

QImage Icon() {
  QImage image = Blank(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 200, 50));
  p.drawEllipse(QRectF(1, 1, 30, 30));
  p.translate(-3, 8);
  p.scale(0.9, 0.9);
  DrawRat(p, false);
  return image;
}

// The credits form's rat, as large as its 82 x 48 picture allows with a margin all round, so
// that its tail and whiskers are not cut at the picture's edges.
QImage BigRat() {
  constexpr double kWidth = 82, kHeight = 48, kMargin = 4;
  constexpr double kScale = (kWidth - 2 * kMargin) / 41;  // the rat's box is 41 x 20
  QImage image = Blank(static_cast<int>(kWidth), static_cast<int>(kHeight));
  QPainter p(&image);
  p.translate(kMargin, (kHeight - 20 * kScale) / 2);
  p.scale(kScale, kScale);
  DrawRat(p, false);
  return image;
}

QImage Cheese() {
  QImage image = Blank(64, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF wedge;
  wedge << QPointF(4, 40) << QPointF(60, 40) << QPointF(60, 18) << QPointF(4, 30);
  p.setPen(QPen(QColor(170, 120, 20), 1.5));
  p.setBrush(QColor(250, 200, 60));
  p.drawPolygon(wedge);
  QPolygonF top;
  top << QPointF(4, 30) << QPointF(60, 18) << QPointF(44, 8);
  p.setBrush(QColor(255, 225, 110));
  p.drawPolygon(top);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 150, 30));
  for (auto [x, y, r] : {std::tuple{20.0, 35.0, 3.0}, {38.0, 31.0, 4.0}, {52.0, 27.0, 2.5}, {44.0, 14.0, 2.0}})
    p.drawEllipse(QPointF(x, y), r, r);
  return image;
}

// The makers' logo: a rat in the cross-hair on a yellow badge.
QImage Logo() {
  QImage image = Blank(140, 50);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient badge(0, 0, 0, 50);
  badge.setColorAt(0, QColor(255, 215, 70));
  badge.setColorAt(1, QColor(220, 150, 20));
  p.setPen(QPen(QColor(120, 70, 10), 2));
  p.setBrush(badge);
  p.drawRoundedRect(QRectF(1, 1, 138, 48), 12, 12);
  p.save();
  p.translate(30, 8);
  p.scale(1.6, 1.6);
  DrawRat(p, false);
  p.restore();
  p.setPen(QPen(QColor(200, 20, 20), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(70, 25), 18, 18);
  p.drawLine(QPointF(70, 3), QPointF(70, 47));
  p.drawLine(QPointF(48, 25), QPointF(92, 25));
  return image;
}

// --- Sounds ---

std::string Pcm16(const std::vector<double>& samples) {
  std::string out;
  out.reserve(samples.size() * 2);
  for (double s : samples) {
    double clamped = s > 1 ? 1 : (s < -1 ? -1 : s);
    out += audio_writers::U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32000))));
  }
  return out;
}

std::vector<double> Bang() {
  Lcg lcg{12345};
  std::vector<double> s(kRate * 45 / 100);
  double low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double noise = lcg.Unit() * 2 - 1;
    low += (noise - low) * 0.15;  // a darker noise for the body of the shot
    double thump = std::sin(2 * M_PI * 55 * t) * std::exp(-t * 14);
    s[i] = (0.6 * noise * std::exp(-t * 40) + 0.9 * low * std::exp(-t * 9) + 0.5 * thump);
  }
  return s;
}

std::vector<double> Ricochet() {
  Lcg lcg{777};
  std::vector<double> s(kRate * 6 / 10);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double freq = 2600 * std::exp(-t * 2.2) + 700 + 60 * std::sin(2 * M_PI * 23 * t);
    phase += 2 * M_PI * freq / kRate;
    double click = (lcg.Unit() * 2 - 1) * std::exp(-t * 120);
    double attack = t < 0.01 ? t / 0.01 : 1;
    s[i] = 0.7 * click + 0.5 * std::sin(phase) * attack * std::exp(-t * 4.5);
  }
  return s;
}

std::vector<double> Valeu() {
  const double notes[] = {523.25, 659.25, 783.99, 1046.5, 783.99, 1046.5};
  const double lengths[] = {0.11, 0.11, 0.11, 0.22, 0.09, 0.35};
  std::vector<double> s;
  for (int n = 0; n < 6; ++n) {
    size_t count = static_cast<size_t>(lengths[n] * kRate);
    for (size_t i = 0; i < count; ++i) {
      double t = static_cast<double>(i) / kRate;
      double env = std::min(1.0, t / 0.005) * std::exp(-t * 5);
      double tone = std::sin(2 * M_PI * notes[n] * t) + 0.3 * std::sin(2 * M_PI * 2 * notes[n] * t) +
                    0.15 * std::sin(2 * M_PI * 3 * notes[n] * t);
      s.push_back(0.45 * env * tone);
    }
  }
  return s;
}

bool SaveWave(const std::string& folder, const char* name, const std::vector<double>& samples) {
  std::string path = platform::JoinPath(folder, name);
  if (platform::WriteFileAtomically(path, audio_writers::PcmWave(1, kRate, 16, Pcm16(samples)))) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  std::string pictures = platform::JoinPath(argv[1], "Figuras");
  std::string sounds = platform::JoinPath(argv[1], "Sons");
  if (!platform::MakeFolders(pictures) || !platform::MakeFolders(sounds)) {
    std::fprintf(stderr, "cannot create the folders in %s\n", argv[1]);
    return 1;
  }
  QImage vivo = Rat(false);
  QImage morto = Rat(true);
  bool ok = true;
  ok &= Save(Outside(), pictures, "fora.png");
  ok &= Save(Inside(), pictures, "dentro.png");
  ok &= Save(vivo, pictures, "vivo.png");
  ok &= Save(vivo.mirrored(true, false), pictures, "volta.png");
  ok &= Save(morto, pictures, "morto.png");
  ok &= Save(morto.mirrored(true, false), pictures, "mortovolta.png");
  ok &= Save(Hole(), pictures, "buraco.png");
  ok &= Save(Chest(), pictures, "image3.png");
  ok &= Save(Arrow(true), pictures, "seta_cima.png");
  ok &= Save(Arrow(false), pictures, "seta_baixo.png");
  ok &= Save(Crosshair(), pictures, "mira.png");
  ok &= Save(Icon(), pictures, "quirapo.png");
  ok &= Save(Logo(), pictures, "logo.png");
  ok &= Save(BigRat(), pictures, "rato.png");
  ok &= Save(Cheese(), pictures, "queijo.png");
  ok &= SaveWave(sounds, "Bang.wav", Bang());
  ok &= SaveWave(sounds, "Ricochet.wav", Ricochet());
  ok &= SaveWave(sounds, "valeu.wav", Valeu());
  return ok ? 0 : 1;
}
