#include "tools/glendrix_assets/generate.h"

#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

#include "platform/files.h"
#include "tools/glendrix_assets/catalogue.h"
#include "tools/glendrix_assets/pictures.h"
#include "tools/glendrix_assets/sounds.h"

namespace glendrix_assets {

namespace {

// The playing field's background covers the 576 x 576 pixels of the level set's field.
constexpr int kFieldSize = 576;

class Writer {
 public:
  explicit Writer(std::string root) : root_(std::move(root)) {}

  void File(const std::string& relative, const std::string& bytes) {
    std::string path = root_ + "/" + relative;
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
      ::mkdir(path.substr(0, at).c_str(), 0755);
    if (!platform::WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
  }
  void Picture(const std::string& relative, const Canvas& canvas, bool keyed = true) {
    File(relative, gp::EncodeBmp(ToPicture(canvas, keyed)));
  }

 private:
  std::string root_;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string UnitDescription(const UnitClass& u) {
  std::ostringstream out;
  bool animated = u.art == UnitArt::Drifter || u.art == UnitArt::Prize || u.art == UnitArt::Letter;
  for (int c = 1; c <= 6; ++c) {
    out << "object \"\" \"TOneSlide\"\n"
        << "  IDName = " << u.id << "\n  IDCondition = " << c << "\n"
        << "  IDSlide = " << Quoted(std::string(u.name) + "_" + kStateNames[c - 1]) << "\n"
        << "  IDWav = " << (c == 1 ? 2 : c == 6 ? 3 : -1) << "\n"
        << "  PatternWidth = " << u.width << "\n  PatternHeight = " << u.height << "\n"
        << "  LinesWidth = " << u.frames << "\n  LinesHeight = " << u.rows << "\n"
        << "  BaseLeft = 0\n  BaseTop = 0\n  BaseRight = " << u.width << "\n  BaseBottom = " << u.height << "\n"
        << "  WTicksPerChange = " << (animated ? 4 : 0) << "\n  HTicksPerChange = 0\n"
        << "  StyleAniSprite = ident " << (animated ? "swAll" : "swNo") << "\n"
        << "  Cursor = 1\nend\n";
  }
  return out.str();
}

std::string GeneralDescription(const UnitClass& u) {
  std::ostringstream out;
  out << "object \"\" \"TGPGeneralObject\"\n"
      << "  MinSpeed = " << u.minSpeed << "\n  MaxSpeed = " << u.maxSpeed << "\n"
      << "  MaxSpeedUp = extended 0.5\n"
      << "  Toughness = " << u.toughness << "\n  PriceForDeath = " << u.price << "\n"
      << "  MinDamage = 1\n  MaxDamage = 1\n  DefaultSlide = 1\nend\n";
  return out.str();
}

std::string EffectDescription(const EffectClass& e) {
  std::ostringstream out;
  out << "object \"\" \"TOneEffects\"\n"
      << "  IDName = " << e.id << "\n  IDClasse = " << Quoted(e.name) << "\n"
      << "  PatternWidth = " << e.width << "\n  PatternHeight = " << e.height << "\n"
      << "  LinesWidth = " << e.frames << "\n  LinesHeight = 1\n"
      << "  WTicksPerChange = 3\n  HTicksPerChange = 0\n  TimeLifes = " << e.lifeTicks << "\nend\n";
  return out.str();
}

std::string PanelDescription(const PanelClass& p) {
  std::ostringstream out;
  out << "object \"\" \"TOneInterface\"\n"
      << "  IDName = " << p.id << "\n  IDClasse = " << Quoted(p.name) << "\n"
      << "  PatternWidth = " << p.width << "\n  PatternHeight = " << p.height << "\n"
      << "  LinesWidth = 1\n  LinesHeight = 1\n"
      << "  Left = " << p.left << "\n  Top = " << p.top << "\n  Position = 0\nend\n";
  return out.str();
}

std::string ElementDescription(const ElementClass& e) {
  std::ostringstream out;
  out << "object \"\" \"TOneSlide\"\n"
      << "  IDName = " << e.id << "\n  IDCondition = 1\n  IDSlide = " << Quoted(e.name) << "\n"
      << "  PatternWidth = " << kFieldSize << "\n  PatternHeight = " << kFieldSize << "\n"
      << "  LinesWidth = 1\n  LinesHeight = 1\nend\n";
  return out.str();
}

std::string CursorDescription(const CursorClass& k) {
  std::ostringstream out;
  out << "object \"\" \"TOneCursor\"\n"
      << "  IDName = " << k.id << "\n  IDClasse = " << Quoted(k.sheet) << "\n"
      << "  PatternWidth = 32\n  PatternHeight = 32\n  LinesWidth = 1\n  LinesHeight = 1\n"
      << "  OffsetX = " << k.hotX << "\n  OffsetY = " << k.hotY << "\nend\n";
  return out.str();
}

std::string ClassLists() {
  std::ostringstream out;
  out << "# Generated: the class names of every kind, by class id\n";
  for (const auto& n : UnitNames()) out << "unit " << Quoted(n) << '\n';
  for (const auto& e : Elements()) out << "element " << Quoted(e.name) << '\n';
  for (const auto& k : Cursors()) out << "cursor " << Quoted(k.name) << '\n';
  for (const auto& n : EffectNames()) out << "effect " << Quoted(n) << '\n';
  for (const auto& p : Panels()) out << "interface " << Quoted(p.name) << '\n';
  return out.str();
}

void WriteSounds(Writer& w, std::ostringstream& list, const std::vector<NamedFile>& sounds) {
  for (const auto& s : sounds) {
    w.File("gen/Wav/" + s.name + ".wav", s.bytes);
    list << "item " << Quoted(s.name) << " file " << Quoted("Wav/" + s.name + ".wav") << '\n';
  }
}

void WriteMainArt(Writer& w) {
  std::ostringstream list;
  list << "# Generated: the menus' pictures, the cursors and the interface sounds\n";
  list << "collection \"BMP\"\n";
  for (const auto& p : FormPictures()) {
    bool screen = p.art == PictureArt::Screen;
    w.Picture("gen/BMP/" + std::string(p.name) + ".bmp", MenuPicture(p), !screen);
    list << "item " << Quoted(p.name) << " file " << Quoted("BMP/" + std::string(p.name) + ".bmp") << '\n';
  }
  list << "collection \"Cursors\"\n";
  for (const auto& k : Cursors()) {
    w.File("gen/Cursors/" + std::string(k.name) + ".txt", CursorDescription(k));
    list << "item " << Quoted(k.name) << " component " << Quoted("Cursors/" + std::string(k.name) + ".txt") << '\n';
  }
  list << "collection \"BMP_Cursors\"\n";
  for (const auto& k : Cursors()) {
    w.Picture("gen/BMP_Cursors/" + std::string(k.sheet) + ".bmp", CursorPicture(k));
    list << "item " << Quoted(k.sheet) << " file " << Quoted("BMP_Cursors/" + std::string(k.sheet) + ".bmp") << '\n';
  }
  list << "collection \"Wav\"\n";
  WriteSounds(w, list, InterfaceSounds());
  w.File("gen/main_art.txt", list.str());
}

void WriteLevelArt(Writer& w) {
  std::ostringstream list;
  list << "# Generated: the class descriptions, sheets and sounds of play\n";
  list << "collection \"Classes_Unit\"\n";
  for (const auto& u : Units()) {
    w.File("gen/Units/" + std::string(u.name) + ".txt", UnitDescription(u));
    list << "item " << Quoted(u.name) << " component " << Quoted("Units/" + std::string(u.name) + ".txt") << '\n';
  }
  list << "collection \"BMP_Unit\"\n";
  for (const auto& u : Units()) {
    for (int c = 1; c <= 6; ++c) {
      std::string sheet = std::string(u.name) + "_" + kStateNames[c - 1];
      w.Picture("gen/BMP_Unit/" + sheet + ".bmp", UnitSheet(u, c));
      list << "item " << Quoted(sheet) << " file " << Quoted("BMP_Unit/" + sheet + ".bmp") << '\n';
    }
  }
  list << "collection \"GeneralObject_Unit\"\n";
  for (const auto& u : Units()) {
    w.File("gen/GeneralObject/" + std::string(u.name) + ".txt", GeneralDescription(u));
    list << "item " << Quoted(u.name) << " component " << Quoted("GeneralObject/" + std::string(u.name) + ".txt") << '\n';
  }
  list << "collection \"Classes_Effects\"\n";
  for (const auto& e : Effects()) {
    w.File("gen/Effects/" + std::string(e.name) + ".txt", EffectDescription(e));
    list << "item " << Quoted(e.name) << " component " << Quoted("Effects/" + std::string(e.name) + ".txt") << '\n';
  }
  list << "collection \"BMP_Effects\"\n";
  for (const auto& e : Effects()) {
    w.Picture("gen/BMP_Effects/" + std::string(e.name) + ".bmp", EffectSheet(e));
    list << "item " << Quoted(e.name) << " file " << Quoted("BMP_Effects/" + std::string(e.name) + ".bmp") << '\n';
  }
  list << "collection \"Classes_Interface\"\n";
  for (const auto& p : Panels()) {
    w.File("gen/Interface/" + std::string(p.name) + ".txt", PanelDescription(p));
    list << "item " << Quoted(p.name) << " component " << Quoted("Interface/" + std::string(p.name) + ".txt") << '\n';
  }
  list << "collection \"BMP_Interface\"\n";
  for (const auto& p : Panels()) {
    w.Picture("gen/BMP_Interface/" + std::string(p.name) + ".bmp", PanelPicture(p), false);
    list << "item " << Quoted(p.name) << " file " << Quoted("BMP_Interface/" + std::string(p.name) + ".bmp") << '\n';
  }
  list << "collection \"Classes_MapElement\"\n";
  for (const auto& e : Elements()) {
    w.File("gen/Elements/" + std::string(e.name) + ".txt", ElementDescription(e));
    list << "item " << Quoted(e.name) << " component " << Quoted("Elements/" + std::string(e.name) + ".txt") << '\n';
  }
  list << "collection \"BMP_MapElement\"\n";
  for (const auto& e : Elements()) {
    w.Picture("gen/BMP_MapElement/" + std::string(e.name) + ".bmp", ElementPicture(e, kFieldSize, kFieldSize), false);
    list << "item " << Quoted(e.name) << " file " << Quoted("BMP_MapElement/" + std::string(e.name) + ".bmp") << '\n';
  }
  list << "collection \"Wav\"\n";
  WriteSounds(w, list, InterfaceSounds());
  WriteSounds(w, list, PlaySounds());
  w.File("gen/level_art.txt", list.str());
}

}  // namespace

bool Generate(const std::string& sources, const std::string& music, std::string* error) {
  try {
    Writer w(sources);
    w.File("gen/classes.txt", ClassLists());
    WriteMainArt(w);
    WriteLevelArt(w);
    w.Picture("gen/PreView/Classic.bmp", PreviewPicture("Classic", 240, 180), false);
    Writer m(music);
    for (const auto& piece : MusicPieces()) m.File(piece.name, piece.bytes);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace glendrix_assets
