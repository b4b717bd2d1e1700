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

 private:
  std::string root_;
};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string UnitDescription(const UnitClass& u) {
  std::ostringstream out;
  bool animated = u.art == UnitArt::Drifter || u.art == UnitArt::Prize || u.art == UnitArt::Letter || u.art == UnitArt::Rocket;
  for (int c = 1; c <= 6; ++c) {
    out << "object \"\" \"TOneSlide\"\n"
        << "  IDName = " << u.id << "\n  IDCondition = " << c << "\n"
        << "  IDSlide = " << Quoted(std::string(u.name) + "_" + kStateNames[c - 1]) << "\n"
        // An object sounds its group's base plus its animation state (the sound list's lines).
        << "  IDWav = " << c << "\n"
        << "  PatternWidth = " << u.width << "\n  PatternHeight = " << u.height << "\n"
        << "  LinesWidth = " << u.frames << "\n  LinesHeight = " << u.rows << "\n"
        << "  BaseLeft = 0\n  BaseTop = 0\n  BaseRight = " << u.width << "\n  BaseBottom = " << u.height << "\n"
        << "  WTicksPerChange = " << (animated ? 4 : 0) << "\n  HTicksPerChange = 0\n"
        << "  StyleAniSprite = ident " << (animated ? "swAll" : "swNo") << "\n"
        << "  Cursor = 1\n";
    if (u.defaultOrder) out << "  Ord_Default = 1\n  Type_Ord_Default = " << u.defaultOrder << "\n";
    out << "end\n";
  }
  return out.str();
}

std::string WeaponDescription(const WeaponClass& weapon) {
  std::ostringstream out;
  out << "object \"\" \"TGPWeaponStructure\"\n"
      << "  MinDamage = 1\n  MaxDamage = 1\n  SoundID = 0\n  IDFlyType = 0\n"
      << "  IDFlyClass = " << weapon.projectileClass << "\n  IDActionType = 0\n  IDSkinType = 0\n"
      << "  TimeOfDelays = " << weapon.delayTicks << "\n"
      << "  NumberOfStems = " << weapon.stems << "\n  AreaForStem = " << weapon.spacing << "\nend\n";
  return out.str();
}

std::string GeneralDescription(const UnitClass& u) {
  std::ostringstream out;
  out << "object \"\" \"TGPGeneralObject\"\n"
      << "  MinSpeed = " << u.minSpeed << "\n  MaxSpeed = " << u.maxSpeed << "\n"
      << "  MaxSpeedUp = extended 0.5\n"
      << "  Toughness = " << u.toughness << "\n  PriceForDeath = " << u.price << "\n"
      << "  MinDamage = 1\n  MaxDamage = 1\n  DefaultSlide = 1\n"
      // The life counter: 65535 is "lives until destroyed" (0 would end the object at its first tick).
      << "  AddParamInt4 = 65535\nend\n";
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

// The items of an archive source, each written as a file below gen/ and listed by name.
class Listing {
 public:
  Listing(Writer& writer, const std::string& heading) : writer_(writer) { text_ << "# Generated: " << heading << '\n'; }
  void Collection(const std::string& name) { text_ << "collection " << Quoted(name) << '\n'; }
  // A component description in its text form, in gen/<folder>/<name>.txt.
  void Description(const std::string& folder, const std::string& name, const std::string& source) {
    Add(folder, name, ".txt", "component", source);
  }
  void Sheet(const std::string& folder, const std::string& name, const Canvas& canvas, bool keyed = true) {
    Add(folder, name, ".bmp", "file", gp::EncodeBmp(ToPicture(canvas, keyed)));
  }
  void Sounds(const std::vector<NamedFile>& sounds) {
    for (const auto& s : sounds) Add("Wav", s.name, ".wav", "file", s.bytes);
  }
  void Save(const std::string& name) { writer_.File("gen/" + name, text_.str()); }

 private:
  void Add(const std::string& folder, const std::string& name, const std::string& extension, const char* kind,
           const std::string& bytes) {
    std::string relative = folder + "/" + name + extension;
    writer_.File("gen/" + relative, bytes);
    text_ << "item " << Quoted(name) << ' ' << kind << ' ' << Quoted(relative) << '\n';
  }
  Writer& writer_;
  std::ostringstream text_;
};

void WriteMainArt(Writer& w) {
  Listing list(w, "the menus' pictures, the cursors and the interface sounds");
  list.Collection("BMP");
  for (const auto& p : FormPictures()) list.Sheet("BMP", p.name, MenuPicture(p), p.art != PictureArt::Screen);
  list.Collection("Cursors");
  for (const auto& k : Cursors()) list.Description("Cursors", k.name, CursorDescription(k));
  list.Collection("BMP_Cursors");
  for (const auto& k : Cursors()) list.Sheet("BMP_Cursors", k.sheet, CursorPicture(k));
  list.Collection("Wav");
  list.Sounds(InterfaceSounds());
  list.Save("main_art.txt");
}

void WriteLevelArt(Writer& w) {
  Listing list(w, "the class descriptions, sheets and sounds of play");
  list.Collection("Classes_Unit");
  for (const auto& u : Units()) list.Description("Units", u.name, UnitDescription(u));
  list.Collection("BMP_Unit");
  for (const auto& u : Units()) {
    for (int c = 1; c <= 6; ++c) list.Sheet("BMP_Unit", std::string(u.name) + "_" + kStateNames[c - 1], UnitSheet(u, c));
  }
  list.Collection("GeneralObject_Unit");
  for (const auto& u : Units()) list.Description("GeneralObject", u.name, GeneralDescription(u));
  list.Collection("Classes_Weapons");
  for (const auto& weapon : Weapons()) list.Description("Weapons", weapon.name, WeaponDescription(weapon));
  list.Collection("Classes_Effects");
  for (const auto& e : Effects()) list.Description("Effects", e.name, EffectDescription(e));
  list.Collection("BMP_Effects");
  for (const auto& e : Effects()) list.Sheet("BMP_Effects", e.name, EffectSheet(e));
  list.Collection("Classes_Interface");
  for (const auto& p : Panels()) list.Description("Interface", p.name, PanelDescription(p));
  list.Collection("BMP_Interface");
  for (const auto& p : Panels()) list.Sheet("BMP_Interface", p.name, PanelPicture(p), false);
  list.Collection("Classes_MapElement");
  for (const auto& e : Elements()) list.Description("Elements", e.name, ElementDescription(e));
  list.Collection("BMP_MapElement");
  for (const auto& e : Elements()) list.Sheet("BMP_MapElement", e.name, ElementPicture(e, kFieldSize, kFieldSize), false);
  list.Collection("Wav");
  list.Sounds(InterfaceSounds());
  list.Sounds(PlaySounds());
  list.Save("level_art.txt");
}

}  // namespace

bool Generate(const std::string& sources, const std::string& music, std::string* error) {
  try {
    Writer w(sources);
    w.File("gen/classes.txt", ClassLists());
    WriteMainArt(w);
    WriteLevelArt(w);
    for (const char* set : {"Classic", "Training"})
      w.File("gen/PreView/" + std::string(set) + ".bmp", gp::EncodeBmp(ToPicture(PreviewPicture(set, 240, 180), false)));
    Writer m(music);
    for (const auto& piece : MusicPieces()) m.File(piece.name, piece.bytes);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace glendrix_assets
