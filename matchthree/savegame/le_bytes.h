#pragma once
// Little-endian fields of the game's own files: a writer that appends to a byte string and a
// reader that never reads past its end (a short read leaves the reader failed for good).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace winqor {

class LeWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void Flag(bool v) { U8(v ? 1 : 0); }
  void U16(uint16_t v) { Raw(v, 2); }
  void I32(int32_t v) { Raw(static_cast<uint32_t>(v), 4); }
  void U32(uint32_t v) { Raw(v, 4); }
  void F64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Raw(bits, 8);
  }
  void Zeros(size_t n) { bytes_.append(n, '\0'); }
  void Bytes(std::string_view s) { bytes_.append(s); }
  const std::string& bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  void Raw(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::string bytes_;
};

class LeReader {
 public:
  explicit LeReader(std::string_view bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  size_t offset() const { return pos_; }
  size_t left() const { return ok_ ? bytes_.size() - pos_ : 0; }

  uint8_t U8() { return static_cast<uint8_t>(Raw(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Raw(2)); }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
  uint32_t U32() { return static_cast<uint32_t>(Raw(4)); }
  double F64() {
    const uint64_t bits = Raw(8);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // n bytes, or an empty view (and the reader failed) when fewer are left.
  std::string_view Bytes(size_t n) {
    if (!Have(n)) return {};
    std::string_view s = bytes_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  void Skip(size_t n) { Bytes(n); }

 private:
  bool Have(size_t n) {
    if (ok_ && bytes_.size() - pos_ < n) ok_ = false;
    return ok_;
  }
  uint64_t Raw(int n) {
    if (!Have(static_cast<size_t>(n))) return 0;
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += static_cast<size_t>(n);
    return v;
  }

  std::string_view bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace winqor
