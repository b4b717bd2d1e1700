#pragma once
// The resource archive: a 16-byte "GPR" header with a check value, a root directory of named
// collections, and inside each collection named items that point at their data. The archive is
// one stream with one position: seek an item, then read its data in the item's own format.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/mission_stream.h"
#include "engine/util/errors.h"

namespace gp {

class TGPBitmap;

// Errors of the engine's data readers (the texts are given where they are raised).
class EGPSrteamError : public Exception {
 public:
  using Exception::Exception;
};
class EFLReadHeder : public EGPSrteamError {
 public:
  using EGPSrteamError::EGPSrteamError;
};
class EFLReadTextures : public EGPSrteamError {
 public:
  using EGPSrteamError::EGPSrteamError;
};
class EFLInterfacesCreat : public EGPSrteamError {
 public:
  using EGPSrteamError::EGPSrteamError;
};

// 16-bit check value: rotate left by 5, then xor the byte into the low byte.
uint16_t ComputeCheckValue(const void* bytes, size_t count);
inline uint16_t ComputeCheckValue(const std::string& bytes) { return ComputeCheckValue(bytes.data(), bytes.size()); }
// Bucket of an item name: the low byte of its check value (exact bytes, no case folding).
uint8_t HashItemName(const std::string& name);

// Stream conventions shared by every reader. A length or count that runs past the end of the
// stream reads as empty and leaves the stream at its end; a negative one reads nothing.
std::string ReadLongString(TStream& stream);
void WriteLongString(TStream& stream, const std::string& text);
// A short string of `capacity`: a length byte and capacity bytes (length clipped to capacity).
std::string ReadShortString(TStream& stream, int capacity);
void ReadStringList(TStream& stream, std::vector<std::string>& list);
void ReadStringListText(TStream& stream, std::vector<std::string>& list);
// An int32 that reads as 0 when the stream ends before it (truncated data reads as zero).
int32_t ReadInt32OrZero(TStream& stream);
// `count` bytes, zero-filled where the stream ends first.
void ReadOrZero(TStream& stream, void* buffer, size_t count);

class TGPHashCollection;

struct TGPHashCollectionItem {
  uint8_t bucket = 0;
  int32_t index = 0;
  std::string name;
  int32_t position = 0;
  TGPHashCollectionItem* previous = nullptr;
  TGPHashCollectionItem* next = nullptr;
  std::unique_ptr<TGPHashCollection> nested;  // the collection of a root entry, once opened
  int32_t status = 0;                          // 0 good, 1 reached the end of the file, -1 bad
};

// One directory level with 256 name buckets.
class TGPHashCollection {
 public:
  TGPHashCollection();
  ~TGPHashCollection();
  TGPHashCollection(const TGPHashCollection&) = delete;
  TGPHashCollection& operator=(const TGPHashCollection&) = delete;

  // Reads a directory at the stream's position (see the archive notes); sets Status().
  void ReadDirectory(TStream& stream);

  TGPHashCollectionItem& Add(const std::string& name, int32_t position);
  void Rename(TGPHashCollectionItem& item, const std::string& name);
  void Remove(TGPHashCollectionItem& item);
  // Newest item of the name's bucket whose name equals it ignoring case; null when none.
  TGPHashCollectionItem* Find(const std::string& name) const;
  int32_t GetPosition(const std::string& name) const;  // -1 when absent
  bool Seek(const std::string& name, TStream& stream) const;

  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  TGPHashCollectionItem& Item(int32_t index) const;  // EListError outside
  int32_t Status() const { return status_; }

 private:
  void Link(TGPHashCollectionItem& item);
  void Unlink(TGPHashCollectionItem& item);

  std::vector<std::unique_ptr<TGPHashCollectionItem>> items_;
  std::array<TGPHashCollectionItem*, 256> buckets_{};
  int32_t status_ = 0;
};

// The 304-byte player record stored in "Save_User" (its fields belong to the game).
inline constexpr size_t kSaveUserSize = 304;

class TGPResource : public TMissionStream {
 public:
  // Opens the file (EFOpenError when it cannot be opened) and reads header and root directory;
  // fm::Create makes an empty archive stream without reading.
  TGPResource(const std::string& fileName, uint16_t mode);
  // An archive in memory or any other stream (tests, tools).
  explicit TGPResource(std::unique_ptr<TStream> stream);

  // 0 good; -1 bad header or check value; otherwise the root directory's status (1: the
  // directory reached the end of the file). Nonzero: the archive is unusable.
  int32_t Status() const { return status_; }
  const std::string& FileName() const { return fileName_; }
  uint16_t Mode() const { return mode_; }
  const std::array<uint8_t, 16>& Header() const { return header_; }
  TGPHashCollection& Root() { return root_; }

  TGPHashCollection* GetCollection(const std::string& name);
  bool SeekItem(const std::string& collection, const std::string& item);
  bool SeekPath(const std::string& path);

  std::string ReadString(const std::string& collection, const std::string& item);
  int32_t ReadInteger(const std::string& collection, const std::string& item);
  // Kind of the picture loaded (0 BMP, 1 JPEG, 2 GIF, 3 none); creates the picture when null;
  // on a load error the picture is released and 3 returned.
  uint8_t ReadBitmap(const std::string& collection, const std::string& item, std::unique_ptr<TGPBitmap>& picture);
  bool ReadRecord(const std::string& collection, const std::string& item, size_t size, void* buffer);
  bool ReadSaveUser(const std::string& collection, const std::string& item, uint8_t (&record)[kSaveUserSize]);

 private:
  void Open();

  TGPHashCollection root_;
  std::string fileName_;
  int32_t status_ = 0;
  uint16_t mode_ = 0;
  std::array<uint8_t, 16> header_{};
};

}  // namespace gp
