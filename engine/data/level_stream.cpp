#include "engine/data/level_stream.h"
#include "engine/data/bytes.h"

#include <algorithm>
#include <cstring>

#include "engine/data/resource.h"
#include "engine/util/errors.h"
#include "engine/util/list.h"

namespace gp {

namespace {

std::string ShortAt(const uint8_t* p, size_t fieldSize) {
  size_t length = p[0];
  if (length > fieldSize - 1) length = fieldSize - 1;
  return std::string(reinterpret_cast<const char*>(p + 1), length);
}
void PutShort(uint8_t* p, size_t fieldSize, const std::string& text) {
  size_t length = text.size() < fieldSize - 1 ? text.size() : fieldSize - 1;
  p[0] = static_cast<uint8_t>(length);
  std::memcpy(p + 1, text.data(), length);
}

uint8_t ReadByteOrZero(TStream& s) {
  uint8_t b = 0;
  s.Read(&b, 1);
  return b;
}
double ReadDoubleOrZero(TStream& s) {
  uint8_t b[8] = {};
  s.Read(b, 8);
  return LoadDouble(b);
}
bool More(TStream& s) { return s.Remaining() > 0; }

void ReadPanel(TStream& s, THierarchyOfInterface& panel, int depth) {
  if (depth > kMaxPanelDepth) throw EReadError("Interface panels nested too deeply");
  panel.classId = ReadInt32OrZero(s);
  for (int32_t& v : panel.values) v = ReadInt32OrZero(s);
  panel.name = ReadLongString(s);
  int32_t children = ReadInt32OrZero(s);
  for (int32_t i = 0; i < children && More(s); ++i) {
    panel.children.emplace_back();
    ReadPanel(s, panel.children.back(), depth + 1);
  }
}

void WritePanel(TStream& s, const THierarchyOfInterface& panel) {
  s.WriteInt32(panel.classId);
  for (int32_t v : panel.values) s.WriteInt32(v);
  WriteLongString(s, panel.name);
  s.WriteInt32(static_cast<int32_t>(panel.children.size()));
  for (const auto& child : panel.children) WritePanel(s, child);
}

}  // namespace

// ---- header ---------------------------------------------------------------------------------

TLevelHeader TLevelHeader::Make(const std::string& signature, int32_t version, const std::string& caption,
                                const std::string& classListFile, const std::string& companionArchive) {
  TLevelHeader h;
  PutShort(&h.bytes[0], 4, signature);
  StoreI32(&h.bytes[4], static_cast<int32_t>(kLevelHeaderSize));
  StoreI32(&h.bytes[8], version);
  PutShort(&h.bytes[12], 60, caption);
  PutShort(&h.bytes[72], 42, classListFile);
  PutShort(&h.bytes[114], 22, companionArchive);
  return h;
}

std::string TLevelHeader::Signature() const { return ShortAt(&bytes[0], 4); }
int32_t TLevelHeader::HeaderSize() const { return LoadI32(&bytes[4]); }
int32_t TLevelHeader::Version() const { return LoadI32(&bytes[8]); }
std::string TLevelHeader::Caption() const { return ShortAt(&bytes[12], 60); }
std::string TLevelHeader::ClassListFile() const { return ShortAt(&bytes[72], 42); }
std::string TLevelHeader::CompanionArchive() const { return ShortAt(&bytes[114], 22); }

bool TLevelHeader::SameSignature(const TLevelHeader& other) const {
  size_t length = bytes[0];
  if (length != other.bytes[0] || length > 3) return false;
  return std::memcmp(&bytes[1], &other.bytes[1], length) == 0;
}

// ---- records --------------------------------------------------------------------------------

void TRecordInterfaceGame::Read(TStream& s, int32_t version) {
  name = ReadLongString(s);
  hudFlag = ReadByteOrZero(s);
  unused1 = ReadByteOrZero(s);
  x = ReadInt32OrZero(s);
  y = ReadInt32OrZero(s);
  width = ReadInt32OrZero(s);
  height = ReadInt32OrZero(s);
  unused2 = ReadInt32OrZero(s);
  panels.clear();
  int32_t count = ReadInt32OrZero(s);
  for (int32_t i = 0; i < count && More(s); ++i) {
    panels.emplace_back();
    ReadPanel(s, panels.back(), 1);
  }
  texts.clear();
  if (version >= 10) ReadStringList(s, texts);
}

void TRecordInterfaceGame::Write(TStream& s, int32_t version) const {
  WriteLongString(s, name);
  s.WriteByte(hudFlag);
  s.WriteByte(unused1);
  for (int32_t v : {x, y, width, height, unused2}) s.WriteInt32(v);
  s.WriteInt32(static_cast<int32_t>(panels.size()));
  for (const auto& p : panels) WritePanel(s, p);
  if (version >= 10) {
    s.WriteInt32(static_cast<int32_t>(texts.size()));
    for (const auto& t : texts) WriteLongString(s, t);
  }
}

void TIdentification::Read(TStream& s) {
  text1 = ReadLongString(s);
  value1 = ReadInt32OrZero(s);
  ReadOrZero(s, bytes1.data(), 8);
  text2 = ReadLongString(s);
  value2 = ReadInt32OrZero(s);
  ReadOrZero(s, bytes2.data(), 8);
}

void TIdentification::Write(TStream& s) const {
  WriteLongString(s, text1);
  s.WriteInt32(value1);
  s.WriteBuffer(bytes1.data(), 8);
  WriteLongString(s, text2);
  s.WriteInt32(value2);
  s.WriteBuffer(bytes2.data(), 8);
}

void TGPGObj::Read(TStream& s) {
  classId = ReadInt32OrZero(s);
  Media = ReadByteOrZero(s);
  CPBMoving = ReadByteOrZero(s);
  TicksPerRotate = ReadByteOrZero(s);
  unused5 = ReadByteOrZero(s);
  unused6 = ReadLongString(s);
  MaxSpeed = ReadInt32OrZero(s);
  MaxSpeedUp = ReadDoubleOrZero(s);
  ConnectWeapon = ReadByteOrZero(s);
  CurrentWeapon = ReadInt32OrZero(s);
  SizeWeapon = ReadInt32OrZero(s);
  IDWeapon = ReadLongString(s);
  DefaultSlide = ReadByteOrZero(s);
  Toughness = ReadInt32OrZero(s);
  Rotate = ReadByteOrZero(s);
  for (int32_t* f : {&PriceForDeath, &MinDamage, &MaxDamage, &AddParamInt1, &AddParamInt2, &AddParamInt3, &x, &y,
                     &unused24, &unused25, &frame, &defaultOrderType, &unused28, &unused29, &orderParameter, &weight})
    *f = ReadInt32OrZero(s);
  active = ReadByteOrZero(s);
  MinSpeed = ReadInt32OrZero(s);
}

void TGPGObj::Write(TStream& s) const {
  s.WriteInt32(classId);
  for (uint8_t b : {Media, CPBMoving, TicksPerRotate, unused5}) s.WriteByte(b);
  WriteLongString(s, unused6);
  s.WriteInt32(MaxSpeed);
  s.WriteDouble(MaxSpeedUp);
  s.WriteByte(ConnectWeapon);
  s.WriteInt32(CurrentWeapon);
  s.WriteInt32(SizeWeapon);
  WriteLongString(s, IDWeapon);
  s.WriteByte(DefaultSlide);
  s.WriteInt32(Toughness);
  s.WriteByte(Rotate);
  for (int32_t f : {PriceForDeath, MinDamage, MaxDamage, AddParamInt1, AddParamInt2, AddParamInt3, x, y, unused24,
                    unused25, frame, defaultOrderType, unused28, unused29, orderParameter, weight})
    s.WriteInt32(f);
  s.WriteByte(active);
  s.WriteInt32(MinSpeed);
}

TGPGObj& TStructurNation::Item(int32_t i) const { return *CheckedAt(descriptions, i); }

TGPGObj& TStructurNation::AddDescription(int32_t classId) {
  auto d = std::make_shared<TGPGObj>();
  d->classId = classId;
  descriptions.push_back(d);
  return *d;
}

TStructurNation& TNationalStructures::FindOrAdd(int32_t key) {
  for (auto& n : nations) {
    if (n.key == key) return n;
  }
  nations.emplace_back();
  nations.back().key = key;
  return nations.back();
}

const TElement& TStructureOfLevel::GetItem(int32_t i) const { return CheckedAt(elements, i); }

void TStructureOfLevel::Read(TStream& s) {
  nations.nations.clear();
  elements.clear();
  levelId = ReadInt32OrZero(s);
  for (double& d : ballSpeed) d = ReadDoubleOrZero(s);
  unused3 = ReadInt32OrZero(s);
  prizeChance = ReadInt32OrZero(s);
  spawnChance = ReadInt32OrZero(s);
  wanderLimit = ReadInt32OrZero(s);
  int32_t nationCount = ReadInt32OrZero(s);
  for (int32_t n = 0; n < nationCount && More(s); ++n) {
    TStructurNation nation;
    nation.key = ReadInt32OrZero(s);
    int32_t objects = ReadInt32OrZero(s);
    for (int32_t k = 0; k < objects && More(s); ++k) {
      auto d = std::make_shared<TGPGObj>();
      d->Read(s);
      nation.descriptions.push_back(std::move(d));
    }
    nations.nations.push_back(std::move(nation));
  }
  name = ReadLongString(s);
  text2 = ReadLongString(s);
  text3 = ReadLongString(s);
  int32_t elementCount = ReadInt32OrZero(s);
  for (int32_t e = 0; e < elementCount && More(s); ++e) {
    TElement el;
    el.a = ReadInt32OrZero(s);
    el.b = ReadInt32OrZero(s);
    elements.push_back(el);
  }
  ballLimit = ReadInt32OrZero(s);
  if (ballLimit < 2) ballLimit = 2;
  paddleLineHeight = ReadInt32OrZero(s);
  nation5Limit = ReadInt32OrZero(s);
  paddleFreeze = ReadInt32OrZero(s);
  bottomWall = ReadInt32OrZero(s);
  weaponGaugeMax = ReadInt32OrZero(s);
}

void TStructureOfLevel::Write(TStream& s) const {
  s.WriteInt32(levelId);
  for (double d : ballSpeed) s.WriteDouble(d);
  for (int32_t v : {unused3, prizeChance, spawnChance, wanderLimit}) s.WriteInt32(v);
  s.WriteInt32(static_cast<int32_t>(nations.nations.size()));
  for (const auto& n : nations.nations) {
    s.WriteInt32(n.key);
    s.WriteInt32(n.GetCount());
    for (const auto& d : n.descriptions) d->Write(s);
  }
  WriteLongString(s, name);
  WriteLongString(s, text2);
  WriteLongString(s, text3);
  s.WriteInt32(static_cast<int32_t>(elements.size()));
  for (const auto& e : elements) {
    s.WriteInt32(e.a);
    s.WriteInt32(e.b);
  }
  for (int32_t v : {ballLimit, paddleLineHeight, nation5Limit, paddleFreeze, bottomWall, weaponGaugeMax}) s.WriteInt32(v);
}

size_t TStructureOfLevel::Size() const {
  // The fixed part: 68 bytes of fields 1-6, the nation count, the three string lengths and the
  // element count.
  size_t size = 88 + name.size() + text2.size() + text3.size() + 8 * elements.size() + 24;
  for (const auto& n : nations.nations) {
    size += 8;
    for (const auto& d : n.descriptions) size += d->Size();
  }
  return size;
}

// ---- the reader -------------------------------------------------------------------------------

TLevelStream::TLevelStream(const std::string& fileName, TMissionStream* archive, TLevelHeader& header, uint16_t mode)
    : fileName_(fileName), mode_(mode) {
  if (archive) {
    stream_ = archive;
    fromArchive_ = true;
  } else {
    owned_ = std::make_unique<TMissionStream>(fileName, mode);
    stream_ = owned_.get();
  }
  TLevelHeader read;
  ReadOrZero(*stream_, read.bytes.data(), kLevelHeaderSize);
  if (mode == fm::Create) {
    header_ = header;
  } else if (read.SameSignature(header) && read.Version() == kLevelSetVersion) {
    header_ = read;
    header = read;
  } else {
    status_ = -1;
    owned_.reset();
    stream_ = nullptr;
    return;
  }
  version_ = header_.Version();
  stream_->SetVersion(version_);
  if (mode == fm::Create) return;
  interface_.Read(*stream_, version_);
  if (interface_.name.empty()) throw EFLReadTextures("Ошибка заголовка файла %s.");
  identification_.Read(*stream_);
  int32_t count = ReadInt32OrZero(*stream_);
  for (int32_t i = 0; i < count && stream_->Remaining() > 0; ++i) {
    uint8_t raw[16];
    ReadOrZero(*stream_, raw, 16);
    TTableIndexEntry e;
    e.key = LoadI32(raw);
    e.flag = raw[4];
    std::memcpy(e.unused1.data(), raw + 5, 3);
    e.position = LoadI32(raw + 8);
    e.unused2 = LoadI32(raw + 12);
    bool replaced = false;
    for (auto& existing : index_) {
      if (existing.key == e.key) {
        existing = e;
        replaced = true;
        break;
      }
    }
    if (!replaced) index_.push_back(e);
  }
}

TLevelStream::~TLevelStream() = default;

void TLevelStream::CloseFile() {
  if (!fromArchive_) {
    owned_.reset();
    stream_ = nullptr;
  }
}

std::unique_ptr<TStructureOfLevel> TLevelStream::ReadLevel(int32_t slot) {
  if (!stream_ && !fromArchive_ && status_ == 0) {
    owned_ = std::make_unique<TMissionStream>(fileName_, mode_);
    owned_->SetVersion(version_);
    stream_ = owned_.get();
  }
  CheckListIndex(slot, GetLevelCount());
  const TTableIndexEntry& entry = index_[static_cast<size_t>(slot)];
  auto level = std::make_unique<TStructureOfLevel>();
  if (!stream_) return level;
  stream_->SetPosition(entry.position < 0 ? stream_->Size() : entry.position);
  level->Read(*stream_);
  level->flag = entry.flag;
  return level;
}

std::string WriteLevelSet(const TLevelHeader& header, const TRecordInterfaceGame& interfaceRecord,
                          const TIdentification& identification, const std::vector<TLevelSetEntry>& index,
                          const std::vector<TStructureOfLevel>& levels) {
  TMemoryStream s;
  s.WriteBuffer(header.bytes.data(), kLevelHeaderSize);
  interfaceRecord.Write(s, header.Version());
  identification.Write(s);
  s.WriteInt32(static_cast<int32_t>(index.size()));
  int64_t indexAt = s.Position();
  s.WriteBytes(std::string(16 * index.size(), '\0'));
  std::vector<int32_t> positions;
  for (const auto& level : levels) {
    positions.push_back(static_cast<int32_t>(s.Position()));
    level.Write(s);
  }
  s.SetPosition(indexAt);
  for (const TLevelSetEntry& e : index) {
    s.WriteInt32(e.key);
    s.WriteByte(e.flag);
    s.WriteBytes(std::string(3, '\0'));
    s.WriteInt32(e.level < positions.size() ? positions[e.level] : 0);
    s.WriteInt32(0);
  }
  return s.Bytes();
}

std::string WriteLevelSet(const TLevelHeader& header, const TRecordInterfaceGame& interfaceRecord,
                          const TIdentification& identification, const std::vector<int32_t>& keys,
                          const std::vector<uint8_t>& flags, const std::vector<TStructureOfLevel>& levels) {
  std::vector<TLevelSetEntry> index;
  for (size_t i = 0; i < keys.size(); ++i) {
    index.push_back({keys[i], i < flags.size() ? flags[i] : uint8_t{0}, levels.empty() ? 0 : std::min(i, levels.size() - 1)});
  }
  return WriteLevelSet(header, interfaceRecord, identification, index, levels);
}

}  // namespace gp
