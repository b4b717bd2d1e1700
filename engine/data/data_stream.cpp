#include "engine/data/data_stream.h"
#include "engine/data/bytes.h"

#include <cstring>

#include "engine/data/resource.h"

namespace gp {

std::array<uint8_t, 24> EncodeHead(const TRecordHead& head) {
  std::array<uint8_t, 24> b{};
  StoreI32(&b[0], head.headSize);
  StoreI32(&b[4], head.tag);
  StoreI32(&b[8], head.reserved);
  StoreI32(&b[12], head.dataSize);
  b[16] = head.checkFlag;
  StoreI32(&b[20], head.checkValue);
  return b;
}

TRecordHead DecodeHead(const uint8_t* b) {
  TRecordHead h;
  h.headSize = LoadI32(b);
  h.tag = LoadI32(b + 4);
  h.reserved = LoadI32(b + 8);
  h.dataSize = LoadI32(b + 12);
  h.checkFlag = b[16];
  h.checkValue = LoadI32(b + 20);
  return h;
}

std::array<uint8_t, 16> GameDataSignature() {
  return {16, 0, 0, 0, 3, 'Z', 'Q', 'K', 0, 0, 0, 0, 0, 0, 0, 0};
}

TDataStream::TDataStream(const std::string& fileName, TGPResource* archive,
                         const std::array<uint8_t, 16>& signature, uint16_t mode)
    : fileName_(fileName), mode_(mode) {
  try {
    if (archive) {
      stream_ = archive;
    } else {
      owned_ = std::make_unique<TFileStream>(fileName, mode);
      stream_ = owned_.get();
    }
    Start(signature, mode);
  } catch (const std::exception&) {
    Fail();
  }
}

TDataStream::TDataStream(TStream& stream, const std::array<uint8_t, 16>& signature, uint16_t mode)
    : stream_(&stream), mode_(mode) {
  try {
    Start(signature, mode);
  } catch (const std::exception&) {
    Fail();
  }
}

TDataStream::~TDataStream() = default;

void TDataStream::Start(const std::array<uint8_t, 16>& signature, uint16_t mode) {
  if (mode == fm::Create) {
    stream_->WriteBuffer(signature.data(), 16);
    return;
  }
  uint8_t read[16];
  stream_->ReadBuffer(read, 16);
  if (LoadI32(read) != LoadI32(signature.data())) Fail();
}

void TDataStream::Fail() {
  failed_ = true;
  owned_.reset();
  stream_ = nullptr;
}

int32_t TDataStream::ReadHead(TRecordHead& head) {
  if (failed_) return -1;
  try {
    if (stream_->Remaining() < kRecordHeadSize) {
      Fail();
      return -1;
    }
    uint8_t b[kRecordHeadSize];
    stream_->ReadBuffer(b, kRecordHeadSize);
    TRecordHead h = DecodeHead(b);
    if (h.headSize != kRecordHeadSize) {
      Fail();
      return -1;
    }
    head_ = h;
    head = h;
    return h.tag;
  } catch (const std::exception&) {
    Fail();
    return -1;
  }
}

int32_t TDataStream::ReadData(void* buffer, size_t capacity) {
  if (failed_) return -1;
  try {
    int32_t size = head_.dataSize;
    if (size < 0 || static_cast<size_t>(size) > capacity || size > stream_->Remaining()) {
      Fail();
      return -1;
    }
    std::string data(static_cast<size_t>(size), '\0');
    if (stream_->Read(data.data(), size) != size) {
      Fail();
      return -1;
    }
    if (head_.checkFlag && static_cast<uint32_t>(head_.checkValue) != ComputeCheckValue(data)) {
      Fail();
      return -1;
    }
    std::memcpy(buffer, data.data(), data.size());
    return size;
  } catch (const std::exception&) {
    Fail();
    return -1;
  }
}

void TDataStream::WriteRecord(const void* data, TRecordHead head) {
  if (failed_) return;
  try {
    head.headSize = kRecordHeadSize;
    if (head.dataSize < 0) head.dataSize = 0;
    if (head.checkFlag) head.checkValue = ComputeCheckValue(data, static_cast<size_t>(head.dataSize));
    auto bytes = EncodeHead(head);
    stream_->WriteBuffer(bytes.data(), kRecordHeadSize);
    stream_->WriteBuffer(data, head.dataSize);
  } catch (const std::exception&) {
    Fail();
  }
}

}  // namespace gp
