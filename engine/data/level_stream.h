#pragma once
// Level sets: a 136-byte "ZQK" header, the set's interface record, an index of levels and the
// level records with their nations and object descriptions. The same header heads interface
// descriptions.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/mission_stream.h"

namespace gp {

namespace reflect {
class Reflected;
}

inline constexpr size_t kLevelHeaderSize = 136;
inline constexpr int32_t kLevelSetVersion = 11;
inline constexpr int32_t kInterfaceVersion = 1;
// Nesting of the set's HUD panel hierarchy accepted when reading.
inline constexpr int kMaxPanelDepth = 32;

// The 136-byte header as raw bytes with typed access.
struct TLevelHeader {
  std::array<uint8_t, kLevelHeaderSize> bytes{};

  static TLevelHeader Make(const std::string& signature, int32_t version, const std::string& caption,
                           const std::string& classListFile = {}, const std::string& companionArchive = {});
  std::string Signature() const;         // short string of capacity 3 at 0
  int32_t HeaderSize() const;            // at 4
  int32_t Version() const;               // at 8
  std::string Caption() const;           // short string, 60 bytes at 12
  std::string ClassListFile() const;     // short string, 42 bytes at 72
  std::string CompanionArchive() const;  // short string, 22 bytes at 114
  // Signatures compare by length byte and characters.
  bool SameSignature(const TLevelHeader& other) const;
};

struct THierarchyOfInterface {
  int32_t classId = 0;
  std::array<int32_t, 6> values{};
  std::string name;
  std::vector<THierarchyOfInterface> children;
};

struct TRecordInterfaceGame {
  std::string name;
  uint8_t hudFlag = 0;
  uint8_t unused1 = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t unused2 = 0;
  std::vector<THierarchyOfInterface> panels;
  std::vector<std::string> texts;  // from version 10 on

  void Read(TStream& stream, int32_t version);
  void Write(TStream& stream, int32_t version) const;
};

// Read and dropped by the engine; kept so that tools write it back.
struct TIdentification {
  std::string text1;
  int32_t value1 = 0;
  std::array<uint8_t, 8> bytes1{};
  std::string text2;
  int32_t value2 = 0;
  std::array<uint8_t, 8> bytes2{};
  void Read(TStream& stream);
  void Write(TStream& stream) const;
};

struct TTableIndexEntry {
  int32_t key = 0;
  uint8_t flag = 0;
  std::array<uint8_t, 3> unused1{};
  int32_t position = 0;
  int32_t unused2 = 0;
};

// Object description of a level (the fields in file order).
struct TGPGObj {
  int32_t classId = 0;
  uint8_t Media = 0, CPBMoving = 0, TicksPerRotate = 0, unused5 = 0;
  std::string unused6;
  int32_t MaxSpeed = 0;
  double MaxSpeedUp = 0;
  uint8_t ConnectWeapon = 0;
  int32_t CurrentWeapon = 0, SizeWeapon = 0;
  std::string IDWeapon;
  uint8_t DefaultSlide = 0;
  int32_t Toughness = 0;
  uint8_t Rotate = 0;
  int32_t PriceForDeath = 0, MinDamage = 0, MaxDamage = 0;
  int32_t AddParamInt1 = 0, AddParamInt2 = 0, AddParamInt3 = 0;
  int32_t x = 0, y = 0, unused24 = 0, unused25 = 0;
  int32_t frame = 0, defaultOrderType = 0, unused28 = 0, unused29 = 0;
  int32_t orderParameter = 0, weight = 0;
  uint8_t active = 1;  // a description created empty is active
  int32_t MinSpeed = 0;

  // The game object the description was last applied to (set by the objects' code).
  reflect::Reflected* instance = nullptr;

  void Read(TStream& stream);
  void Write(TStream& stream) const;
  size_t Size() const { return 112 + unused6.size() + IDWeapon.size(); }
};

struct TStructurNation {
  int32_t key = 0;
  std::vector<std::shared_ptr<TGPGObj>> descriptions;  // shared with the objects that carry them
  int32_t GetCount() const { return static_cast<int32_t>(descriptions.size()); }
  TGPGObj& Item(int32_t i) const;  // EListError outside
  TGPGObj& AddDescription(int32_t classId);
};

struct TNationalStructures {
  std::vector<TStructurNation> nations;
  TStructurNation& FindOrAdd(int32_t key);
};

struct TElement {
  int32_t a = 0, b = 0;
};

struct TStructureOfLevel {
  int32_t levelId = 0;
  std::array<double, 6> ballSpeed{};
  int32_t unused3 = 0;
  int32_t prizeChance = 0, spawnChance = 0, wanderLimit = 0;
  TNationalStructures nations;
  std::string name, text2, text3;
  std::vector<TElement> elements;
  int32_t ballLimit = 2;  // a stored value below 2 reads as 2
  int32_t paddleLineHeight = 0, nation5Limit = 0, paddleFreeze = 0, bottomWall = 0, weaponGaugeMax = 0;
  uint8_t flag = 0;  // copied from the index entry

  const TElement& GetItem(int32_t i) const;  // EListError outside
  void Read(TStream& stream);
  void Write(TStream& stream) const;
  size_t Size() const;
};
using TStructureOfLevel_1 = TStructureOfLevel;

class TLevelStream {
 public:
  // Reads from `archive` at its position (not owned) or opens the file with `mode`.
  // The header must carry the caller's signature and version 11; a rejected header gives
  // Status() -1 and releases the stream. An empty set name raises EFLReadTextures.
  TLevelStream(const std::string& fileName, TMissionStream* archive, TLevelHeader& header, uint16_t mode);
  ~TLevelStream();
  TLevelStream(const TLevelStream&) = delete;
  TLevelStream& operator=(const TLevelStream&) = delete;

  int32_t Status() const { return status_; }
  int32_t GetLevelCount() const { return static_cast<int32_t>(index_.size()); }
  const std::vector<TTableIndexEntry>& Index() const { return index_; }
  const TRecordInterfaceGame& Interface() const { return interface_; }
  const TIdentification& Identification() const { return identification_; }
  const TLevelHeader& Header() const { return header_; }
  int32_t Version() const { return version_; }

  // A new level read from slot (EListError outside the index).
  std::unique_ptr<TStructureOfLevel> ReadLevel(int32_t slot);
  // Frees the reader's own file (never an archive); ReadLevel opens it again.
  void CloseFile();

 private:
  TMissionStream* stream_ = nullptr;
  std::unique_ptr<TMissionStream> owned_;
  bool fromArchive_ = false;
  TRecordInterfaceGame interface_;
  TIdentification identification_;
  std::vector<TTableIndexEntry> index_;
  std::string fileName_;
  uint16_t mode_ = 0;
  int32_t version_ = 0;
  int32_t status_ = 0;
  TLevelHeader header_;
};

// One index entry of a level set being written: its key, flag and the level it points at.
struct TLevelSetEntry {
  int32_t key = 0;
  uint8_t flag = 0;
  size_t level = 0;
};

// Writes a whole level set (header, interface record, identification, index, levels), with
// the index positions filled in; an entry naming a missing level points at position 0.
std::string WriteLevelSet(const TLevelHeader& header, const TRecordInterfaceGame& interfaceRecord,
                          const TIdentification& identification, const std::vector<TLevelSetEntry>& index,
                          const std::vector<TStructureOfLevel>& levels);
// The same with entry i pointing at level i (the last level for the entries after it) and
// flag i (0 where flags run out); for the tests.
std::string WriteLevelSet(const TLevelHeader& header, const TRecordInterfaceGame& interfaceRecord,
                          const TIdentification& identification, const std::vector<int32_t>& keys,
                          const std::vector<uint8_t>& flags, const std::vector<TStructureOfLevel>& levels);

}  // namespace gp
