// Level sets and data-stream records as text.
#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <variant>

#include "engine/data/data_stream.h"
#include "engine/data/level_stream.h"
#include "engine/data/resource.h"
#include "tools/gpr/formats.h"
#include "tools/gpr/text_format.h"

namespace gpr {

namespace {

using gp::TGPGObj;
using gp::TStructureOfLevel;

// Named fields of a record, printed and parsed as "name value" pairs in this order.
template <typename R>
using Member = std::variant<int32_t R::*, uint8_t R::*, double R::*, std::string R::*>;
template <typename R>
struct Field {
  const char* name;
  Member<R> member;
};

const Field<TGPGObj> kObjectFields[] = {
    {"class", &TGPGObj::classId},        {"media", &TGPGObj::Media},
    {"cpbmoving", &TGPGObj::CPBMoving},  {"ticksperrotate", &TGPGObj::TicksPerRotate},
    {"unused5", &TGPGObj::unused5},      {"unused6", &TGPGObj::unused6},
    {"maxspeed", &TGPGObj::MaxSpeed},    {"maxspeedup", &TGPGObj::MaxSpeedUp},
    {"connectweapon", &TGPGObj::ConnectWeapon}, {"currentweapon", &TGPGObj::CurrentWeapon},
    {"sizeweapon", &TGPGObj::SizeWeapon}, {"idweapon", &TGPGObj::IDWeapon},
    {"defaultslide", &TGPGObj::DefaultSlide}, {"toughness", &TGPGObj::Toughness},
    {"rotate", &TGPGObj::Rotate},        {"price", &TGPGObj::PriceForDeath},
    {"mindamage", &TGPGObj::MinDamage},  {"maxdamage", &TGPGObj::MaxDamage},
    {"param1", &TGPGObj::AddParamInt1},  {"param2", &TGPGObj::AddParamInt2},
    {"param3", &TGPGObj::AddParamInt3},  {"x", &TGPGObj::x},
    {"y", &TGPGObj::y},                  {"unused24", &TGPGObj::unused24},
    {"unused25", &TGPGObj::unused25},    {"frame", &TGPGObj::frame},
    {"order", &TGPGObj::defaultOrderType}, {"unused28", &TGPGObj::unused28},
    {"unused29", &TGPGObj::unused29},    {"orderparam", &TGPGObj::orderParameter},
    {"weight", &TGPGObj::weight},        {"active", &TGPGObj::active},
    {"minspeed", &TGPGObj::MinSpeed}};

const Field<TStructureOfLevel> kLevelFields[] = {
    {"id", &TStructureOfLevel::levelId},         {"unused3", &TStructureOfLevel::unused3},
    {"prize", &TStructureOfLevel::prizeChance},  {"spawn", &TStructureOfLevel::spawnChance},
    {"wander", &TStructureOfLevel::wanderLimit}, {"name", &TStructureOfLevel::name},
    {"text2", &TStructureOfLevel::text2},        {"text3", &TStructureOfLevel::text3},
    {"balls", &TStructureOfLevel::ballLimit},    {"paddleline", &TStructureOfLevel::paddleLineHeight},
    {"nation5", &TStructureOfLevel::nation5Limit}, {"freeze", &TStructureOfLevel::paddleFreeze},
    {"wall", &TStructureOfLevel::bottomWall},    {"gauge", &TStructureOfLevel::weaponGaugeMax}};

template <typename R, size_t N>
void PrintFields(std::ostringstream& out, const R& record, const Field<R> (&fields)[N], const R* defaults) {
  for (const auto& f : fields) {
    std::visit(
        [&](auto member) {
          if (defaults && record.*member == defaults->*member) return;
          using M = std::decay_t<decltype(record.*member)>;
          out << ' ' << f.name << ' ';
          if constexpr (std::is_same_v<M, std::string>) out << Quote(record.*member);
          else if constexpr (std::is_same_v<M, double>) out << FormatReal(record.*member);
          else out << static_cast<int64_t>(record.*member);
        },
        f.member);
  }
}

template <typename R, size_t N>
void ParseFields(TokenReader& r, R& record, const Field<R> (&fields)[N]) {
  while (!r.AtEnd()) {
    std::string key = r.Word();
    const Field<R>* field = nullptr;
    for (const auto& f : fields) {
      if (key == f.name) field = &f;
    }
    if (!field) r.Fail("unknown field '" + key + "'");
    std::visit(
        [&](auto member) {
          using M = std::decay_t<decltype(record.*member)>;
          if constexpr (std::is_same_v<M, std::string>) record.*member = r.Text();
          else if constexpr (std::is_same_v<M, double>) record.*member = r.Real();
          else record.*member = static_cast<M>(r.Integer());
        },
        field->member);
  }
}

void PrintPanel(std::ostringstream& out, const gp::THierarchyOfInterface& p, int indent) {
  out << std::string(static_cast<size_t>(indent), ' ') << "panel class " << p.classId << " values";
  for (int32_t v : p.values) out << ' ' << v;
  out << " name " << Quote(p.name) << '\n';
  for (const auto& c : p.children) PrintPanel(out, c, indent + 2);
  out << std::string(static_cast<size_t>(indent), ' ') << "end\n";
}

std::string WriteSet(const gp::TLevelHeader& header, const gp::TRecordInterfaceGame& ui, const gp::TIdentification& id,
                     const std::vector<gp::TLevelSetEntry>& index, const std::vector<TStructureOfLevel>& levels) {
  for (const auto& e : index) {
    if (e.level >= levels.size()) throw std::runtime_error("index entry names level " + std::to_string(e.level) + ", which is missing");
  }
  return gp::WriteLevelSet(header, ui, id, index, levels);
}

}  // namespace

std::string PackLevelSet(const std::string& source) {
  std::vector<Line> lines = Tokenize(source);
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", gp::kLevelSetVersion, "");
  gp::TRecordInterfaceGame ui;
  gp::TIdentification id;
  std::vector<gp::TLevelSetEntry> index;
  std::vector<TStructureOfLevel> levels;
  std::vector<std::vector<gp::THierarchyOfInterface>*> panelStack{&ui.panels};
  TStructureOfLevel* level = nullptr;
  gp::TStructurNation* nation = nullptr;
  for (const Line& line : lines) {
    TokenReader r(line);
    std::string key = r.Word();
    if (key == "header") {
      header = ParseHeaderLine(r);
    } else if (key == "interface") {
      ui.name = r.TextField("name");
      ui.hudFlag = static_cast<uint8_t>(r.IntegerField("hud"));
      ui.unused1 = static_cast<uint8_t>(r.IntegerField("unused1"));
      ui.x = static_cast<int32_t>(r.IntegerField("x"));
      ui.y = static_cast<int32_t>(r.IntegerField("y"));
      ui.width = static_cast<int32_t>(r.IntegerField("width"));
      ui.height = static_cast<int32_t>(r.IntegerField("height"));
      ui.unused2 = static_cast<int32_t>(r.IntegerField("unused2"));
    } else if (key == "panel") {
      if (panelStack.size() > gp::kMaxPanelDepth) r.Fail("panels nested too deeply");
      gp::THierarchyOfInterface p;
      p.classId = static_cast<int32_t>(r.IntegerField("class"));
      r.Expect("values");
      for (int32_t& v : p.values) v = static_cast<int32_t>(r.Integer());
      p.name = r.TextField("name");
      panelStack.back()->push_back(std::move(p));
      panelStack.push_back(&panelStack.back()->back().children);
    } else if (key == "text") {
      ui.texts.push_back(r.Text());
    } else if (key == "identification") {
      id.text1 = r.TextField("text1");
      id.value1 = static_cast<int32_t>(r.IntegerField("value1"));
      std::string b1 = FromHex(r.TextField("bytes1"), line.number);
      id.text2 = r.TextField("text2");
      id.value2 = static_cast<int32_t>(r.IntegerField("value2"));
      std::string b2 = FromHex(r.TextField("bytes2"), line.number);
      if (b1.size() != 8 || b2.size() != 8) r.Fail("identification bytes are 8 bytes each");
      std::memcpy(id.bytes1.data(), b1.data(), 8);
      std::memcpy(id.bytes2.data(), b2.data(), 8);
    } else if (key == "index") {
      gp::TLevelSetEntry e;
      e.key = static_cast<int32_t>(r.IntegerField("key"));
      e.flag = static_cast<uint8_t>(r.IntegerField("flag"));
      e.level = static_cast<size_t>(r.IntegerField("level"));
      index.push_back(e);
    } else if (key == "level") {
      levels.emplace_back();
      level = &levels.back();
      level->ballLimit = 0;
      r.Expect("speeds");
      for (double& d : level->ballSpeed) d = r.Real();
      ParseFields(r, *level, kLevelFields);
      nation = nullptr;
      continue;
    } else if (key == "nation") {
      if (!level) r.Fail("'nation' outside a level");
      level->nations.nations.emplace_back();
      nation = &level->nations.nations.back();
      nation->key = static_cast<int32_t>(r.Integer());
    } else if (key == "object") {
      if (!nation) r.Fail("'object' outside a nation");
      auto d = std::make_shared<TGPGObj>();
      ParseFields(r, *d, kObjectFields);
      nation->descriptions.push_back(std::move(d));
    } else if (key == "element") {
      if (!level) r.Fail("'element' outside a level");
      gp::TElement e;
      e.a = static_cast<int32_t>(r.Integer());
      e.b = static_cast<int32_t>(r.Integer());
      level->elements.push_back(e);
    } else if (key == "end") {
      if (panelStack.size() <= 1) r.Fail("'end' without a panel");
      panelStack.pop_back();
    } else {
      r.Fail("unknown line '" + key + "'");
    }
    r.ExpectEnd();
  }
  if (panelStack.size() != 1) throw SourceError(lines.empty() ? 0 : lines.back().number, "a panel has no 'end'");
  return WriteSet(header, ui, id, index, levels);
}

void RebaseLevelSet(std::string& bytes, int32_t offset) {
  gp::TMemoryStream s(bytes);
  gp::TLevelHeader header;
  gp::ReadOrZero(s, header.bytes.data(), gp::kLevelHeaderSize);
  gp::TRecordInterfaceGame ui;
  ui.Read(s, header.Version());
  gp::TIdentification id;
  id.Read(s);
  int32_t count = gp::ReadInt32OrZero(s);
  for (int32_t i = 0; i < count && s.Remaining() >= 16; ++i) {
    int64_t at = s.Position() + 8;
    s.SetPosition(at);
    int32_t position = s.ReadInt32();
    s.SetPosition(at);
    s.WriteInt32(position + offset);
    s.SetPosition(at + 8);
  }
  bytes = s.Bytes();
}

std::string DumpLevelSet(const std::string& bytes) {
  gp::TMemoryStream s(bytes);
  gp::TLevelHeader header;
  if (bytes.size() < gp::kLevelHeaderSize) throw std::runtime_error("level set: shorter than its header");
  s.ReadBuffer(header.bytes.data(), gp::kLevelHeaderSize);
  if (header.HeaderSize() != static_cast<int32_t>(gp::kLevelHeaderSize))
    throw std::runtime_error("level set: the header size is not 136");
  gp::TRecordInterfaceGame ui;
  gp::TIdentification id;
  try {
    ui.Read(s, header.Version());
    id.Read(s);
  } catch (const gp::Exception& e) {
    throw std::runtime_error(std::string("level set: ") + e.what());
  }
  std::vector<gp::TTableIndexEntry> raw;
  int32_t count = gp::ReadInt32OrZero(s);
  for (int32_t i = 0; i < count && s.Remaining() >= 16; ++i) {
    gp::TTableIndexEntry e;
    e.key = s.ReadInt32();
    e.flag = s.ReadByte();
    s.ReadBuffer(e.unused1.data(), 3);
    e.position = s.ReadInt32();
    e.unused2 = s.ReadInt32();
    raw.push_back(e);
  }
  std::vector<int32_t> positions;
  for (const auto& e : raw) positions.push_back(e.position);
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

  std::ostringstream out;
  out << HeaderLine(header);
  out << "interface name " << Quote(ui.name) << " hud " << int(ui.hudFlag) << " unused1 " << int(ui.unused1) << " x "
      << ui.x << " y " << ui.y << " width " << ui.width << " height " << ui.height << " unused2 " << ui.unused2 << '\n';
  for (const auto& p : ui.panels) PrintPanel(out, p, 0);
  for (const auto& t : ui.texts) out << "text " << Quote(t) << '\n';
  out << "identification text1 " << Quote(id.text1) << " value1 " << id.value1 << " bytes1 "
      << Quote(ToHex(std::string(id.bytes1.begin(), id.bytes1.end()))) << " text2 " << Quote(id.text2) << " value2 "
      << id.value2 << " bytes2 " << Quote(ToHex(std::string(id.bytes2.begin(), id.bytes2.end()))) << '\n';
  for (const auto& e : raw) {
    size_t level = static_cast<size_t>(std::lower_bound(positions.begin(), positions.end(), e.position) - positions.begin());
    out << "index key " << e.key << " flag " << int(e.flag) << " level " << level << '\n';
  }
  const TGPGObj emptyObject;
  for (int32_t position : positions) {
    TStructureOfLevel level;
    s.SetPosition(position);
    level.Read(s);
    // The stored ball limit as it is (reading raises values below 2).
    if (s.Position() >= position + 24) {
      int64_t end = s.Position();
      s.SetPosition(end - 24);
      level.ballLimit = gp::ReadInt32OrZero(s);
      s.SetPosition(end);
    }
    out << "level speeds";
    for (double d : level.ballSpeed) out << ' ' << FormatReal(d);
    PrintFields(out, level, kLevelFields, static_cast<const TStructureOfLevel*>(nullptr));
    out << '\n';
    for (const auto& n : level.nations.nations) {
      out << "nation " << n.key << '\n';
      for (const auto& d : n.descriptions) {
        out << "object";
        PrintFields(out, *d, kObjectFields, &emptyObject);
        out << '\n';
      }
    }
    for (const auto& e : level.elements) out << "element " << e.a << ' ' << e.b << '\n';
  }
  return out.str();
}

// ---- data streams ----------------------------------------------------------------------------

std::string PackDataStream(const std::string& source) {
  gp::TMemoryStream s;
  for (const Line& line : Tokenize(source)) {
    TokenReader r(line);
    std::string key = r.Word();
    if (key == "signature") {
      std::string sig = r.Text();
      if (sig.size() != 16) r.Fail("the signature record is 16 bytes");
      s.WriteBytes(sig);
    } else if (key == "record") {
      gp::TRecordHead head;
      head.tag = static_cast<int32_t>(r.IntegerField("tag"));
      head.reserved = static_cast<int32_t>(r.IntegerField("reserved"));
      head.checkFlag = static_cast<uint8_t>(r.IntegerField("check"));
      bool given = !r.AtEnd() && r.Peek().text == "checkvalue";
      int32_t stored = given ? static_cast<int32_t>(r.IntegerField("checkvalue")) : 0;
      std::string data;
      if (!r.AtEnd() && r.Peek().text == "int32s") {
        r.Word();
        data = Int32List(r);
      } else {
        data = r.TextField("data");
      }
      head.dataSize = static_cast<int32_t>(data.size());
      head.checkValue = given ? stored : head.checkFlag ? gp::ComputeCheckValue(data) : 0;
      auto bytes = gp::EncodeHead(head);
      s.WriteBuffer(bytes.data(), 24);
      s.WriteBytes(data);
    } else {
      r.Fail("unknown line '" + key + "'");
    }
    r.ExpectEnd();
  }
  return s.Bytes();
}

std::string DumpDataStream(const std::string& bytes) {
  gp::TMemoryStream s(bytes);
  std::ostringstream out;
  // A stream starts with the 16-byte signature record unless it holds records only.
  if (bytes.size() >= 16 && bytes.compare(0, 4, std::string("\x18\0\0\0", 4)) != 0) {
    out << "signature " << Quote(bytes.substr(0, 16)) << '\n';
    s.SetPosition(16);
  }
  while (s.Remaining() > 0) {
    if (s.Remaining() < 24) throw std::runtime_error("data stream: a record head is cut short");
    uint8_t raw[24];
    s.ReadBuffer(raw, 24);
    gp::TRecordHead h = gp::DecodeHead(raw);
    if (h.headSize != 24 || h.dataSize < 0 || h.dataSize > s.Remaining())
      throw std::runtime_error("data stream: a record head is damaged");
    if (raw[17] || raw[18] || raw[19]) throw std::runtime_error("data stream: reserved head bytes are not zero");
    std::string data(static_cast<size_t>(h.dataSize), '\0');
    s.ReadBuffer(data.data(), h.dataSize);
    out << "record tag " << h.tag << " reserved " << h.reserved << " check " << int(h.checkFlag);
    int32_t expected = h.checkFlag ? gp::ComputeCheckValue(data) : 0;
    if (h.checkValue != expected) out << " checkvalue " << h.checkValue;
    out << " data " << Quote(data) << '\n';
  }
  return out.str();
}

}  // namespace gpr
