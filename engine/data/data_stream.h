#pragma once
// Sequences of records with a 24-byte head and an optional check value, in a file of their own
// or at an item of an archive (written in place there). Nothing raises after construction:
// every failure sets the failed flag and later calls do nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/data/stream.h"

namespace gp {

class TGPResource;

struct TRecordHead {
  int32_t headSize = 24;
  int32_t tag = 0;
  int32_t reserved = 0;
  int32_t dataSize = 0;
  uint8_t checkFlag = 0;
  int32_t checkValue = 0;
};
inline constexpr int kRecordHeadSize = 24;

std::array<uint8_t, 24> EncodeHead(const TRecordHead& head);
TRecordHead DecodeHead(const uint8_t* bytes);

// The game's signature record: int32 16, the short string "ZQK" of capacity 3, 8 zero bytes.
std::array<uint8_t, 16> GameDataSignature();

class TDataStream {
 public:
  // With an archive, works on it at its current position (not owned); otherwise opens its own
  // file with `mode`. Mode fm::Create writes the signature; any other mode reads 16 bytes and
  // compares their first int32 with the signature's.
  TDataStream(const std::string& fileName, TGPResource* archive, const std::array<uint8_t, 16>& signature,
              uint16_t mode);
  // On any stream it does not own (tests and tools).
  TDataStream(TStream& stream, const std::array<uint8_t, 16>& signature, uint16_t mode);
  ~TDataStream();
  TDataStream(const TDataStream&) = delete;
  TDataStream& operator=(const TDataStream&) = delete;

  // The tag of the next record, -1 on failure (fewer than 24 bytes left, head size not 24).
  int32_t ReadHead(TRecordHead& head);
  // The data of the record whose head was read last, into buffer of `capacity` bytes: the data
  // size, or -1 when it is larger than the buffer, runs past the end or fails its check value.
  int32_t ReadData(void* buffer, size_t capacity);
  // Writes head (size 24, check value filled in when flagged) and head.dataSize bytes of data.
  void WriteRecord(const void* data, TRecordHead head);

  bool Failed() const { return failed_; }
  const std::string& FileName() const { return fileName_; }
  uint16_t Mode() const { return mode_; }
  const TRecordHead& LastHead() const { return head_; }
  TStream* Stream() { return stream_; }

 private:
  void Start(const std::array<uint8_t, 16>& signature, uint16_t mode);
  void Fail();

  std::unique_ptr<TStream> owned_;
  TStream* stream_ = nullptr;
  bool failed_ = false;
  std::string fileName_;
  uint16_t mode_ = 0;
  TRecordHead head_;
};

}  // namespace gp
