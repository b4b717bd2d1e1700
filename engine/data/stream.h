#pragma once
// Byte streams the engine's readers work on: files and memory, with a position and a size.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/util/errors.h"

namespace gp {

// "Stream read error", "Stream write error" and the other stream failures.
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
// "Cannot open file \"%s\". %s"
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum class SeekOrigin { Begin, Current, End };

// File-open modes as the engine passes them (16-bit). fmCreate (-1 as a 16-bit signed value)
// creates or truncates; the low two bits choose read, write or read/write; share flags are kept
// for the callers' sake and have no effect here.
namespace fm {
inline constexpr uint16_t Create = 0xFFFF;
inline constexpr uint16_t OpenRead = 0x0000;
inline constexpr uint16_t OpenWrite = 0x0001;
inline constexpr uint16_t OpenReadWrite = 0x0002;
inline constexpr uint16_t ShareDenyWrite = 0x0020;
}  // namespace fm

class TStream {
 public:
  virtual ~TStream() = default;
  // Up to `count` bytes; returns how many arrived (0 at the end).
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Returns how many bytes were written.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Returns the new position; positions are clamped at 0.
  virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
  virtual int64_t Size();

  int64_t Position() { return Seek(0, SeekOrigin::Current); }
  void SetPosition(int64_t position) { Seek(position, SeekOrigin::Begin); }
  // Bytes between the position and the end (0 when past the end).
  int64_t Remaining();

  // Exactly `count` bytes or EReadError "Stream read error".
  void ReadBuffer(void* buffer, int64_t count);
  // Exactly `count` bytes or EWriteError "Stream write error".
  void WriteBuffer(const void* buffer, int64_t count);

  // Little-endian helpers on ReadBuffer / WriteBuffer.
  int32_t ReadInt32();
  uint8_t ReadByte();
  uint16_t ReadUInt16();
  double ReadDouble();
  void WriteInt32(int32_t value);
  void WriteByte(uint8_t value);
  void WriteUInt16(uint16_t value);
  void WriteDouble(double value);
  void WriteBytes(const std::string& bytes) { WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); }
};

// A growable stream in memory.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string bytes) : data_(std::move(bytes)) {}
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(data_.size()); }
  const std::string& Bytes() const { return data_; }
  std::string& Bytes() { return data_; }

 private:
  std::string data_;
  int64_t position_ = 0;
};

// A stream on a file of this system (a path as the system spells it).
class TFileStream : public TStream {
 public:
  // Opens with the engine's mode; throws EFOpenError when the file cannot be opened.
  TFileStream(const std::string& path, uint16_t mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, SeekOrigin origin) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

// A stream that forwards to another one it may or may not own (archives handed to readers).
class TStreamAdapter : public TStream {
 public:
  explicit TStreamAdapter(std::unique_ptr<TStream> inner) : owned_(std::move(inner)), inner_(owned_.get()) {}
  int64_t Read(void* buffer, int64_t count) override { return inner_->Read(buffer, count); }
  int64_t Write(const void* buffer, int64_t count) override { return inner_->Write(buffer, count); }
  int64_t Seek(int64_t offset, SeekOrigin origin) override { return inner_->Seek(offset, origin); }
  int64_t Size() override { return inner_->Size(); }

 protected:
  TStream& Inner() { return *inner_; }

 private:
  std::unique_ptr<TStream> owned_;
  TStream* inner_;
};

}  // namespace gp
