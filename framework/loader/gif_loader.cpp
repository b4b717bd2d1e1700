#include "framework/loader/gif_loader.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "framework/loader/read_picture_file.h"

namespace Vexa {
namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeBits = 12;

// Reads the file front to back; every read past the end reports failure.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  std::optional<uint8_t> Byte() {
    if (pos_ >= size_) return std::nullopt;
    return data_[pos_++];
  }
  std::optional<int> Word() {
    if (size_ - pos_ < 2) return std::nullopt;
    int value = data_[pos_] | data_[pos_ + 1] << 8;
    pos_ += 2;
    return value;
  }
  const uint8_t* Take(size_t count) {
    if (size_ - pos_ < count) return nullptr;
    const uint8_t* p = data_ + pos_;
    pos_ += count;
    return p;
  }
  // Skips data sub-blocks up to and including the terminator; false when the file ends first.
  bool SkipSubBlocks() {
    for (;;) {
      std::optional<uint8_t> length = Byte();
      if (!length) return false;
      if (*length == 0) return true;
      if (!Take(*length)) return false;
    }
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

using ColorTable = std::vector<uint32_t>;

std::optional<ColorTable> ReadColorTable(ByteReader& in, int sizeBits) {
  size_t entries = size_t{1} << ((sizeBits & 7) + 1);
  const uint8_t* p = in.Take(entries * 3);
  if (!p) return std::nullopt;
  ColorTable table(entries);
  for (size_t i = 0; i < entries; ++i) table[i] = p[i * 3] | p[i * 3 + 1] << 8 | p[i * 3 + 2] << 16 | 0xFF000000u;
  return table;
}

// The codes of the image data, least significant bit first, across the data sub-blocks.
class CodeReader {
 public:
  explicit CodeReader(ByteReader& in) : in_(in) {}

  // The next code of `bits` bits; none when the sub-blocks end (or the file does) first.
  std::optional<int> Next(int bits) {
    while (held_ < bits) {
      if (blockLeft_ == 0) {
        if (ended_) return std::nullopt;
        std::optional<uint8_t> length = in_.Byte();
        if (!length || *length == 0) {
          ended_ = true;
          return std::nullopt;
        }
        blockLeft_ = *length;
      }
      std::optional<uint8_t> byte = in_.Byte();
      if (!byte) {
        ended_ = true;
        return std::nullopt;
      }
      --blockLeft_;
      buffer_ |= static_cast<uint32_t>(*byte) << held_;
      held_ += 8;
    }
    int code = static_cast<int>(buffer_ & ((1u << bits) - 1));
    buffer_ >>= bits;
    held_ -= bits;
    return code;
  }

 private:
  ByteReader& in_;
  uint32_t buffer_ = 0;
  int held_ = 0;
  int blockLeft_ = 0;
  bool ended_ = false;
};

// Row order of the image: top to bottom, or the four interlace passes (rows 0, 8, 16, ...; then
// 4, 12, ...; then 2, 6, 10, ...; then 1, 3, 5, ...).
class RowOrder {
 public:
  RowOrder(int height, bool interlaced) : height_(height), pass_(interlaced ? 0 : -1) {}

  int Row() const { return row_; }
  // Moves to the next row; false after the last one.
  bool Advance() {
    if (pass_ < 0) return ++row_ < height_;
    row_ += kStep[pass_];
    while (row_ >= height_) {
      if (++pass_ > 3) return false;
      row_ = kStart[pass_];
    }
    return true;
  }

 private:
  static constexpr int kStart[4] = {0, 4, 2, 1};
  static constexpr int kStep[4] = {8, 8, 4, 2};
  int height_;
  int pass_;
  int row_ = 0;
};

// LZW decoding of the image's colour indices into `pixels`. False unless every pixel was decoded
// from valid codes. When the table is full the encoder may keep sending 12-bit codes without a
// clear; those codes decode and the table stays as it is until the next clear.
bool DecodeIndices(ByteReader& in, int minCodeSize, const ColorTable& colors, int transparent,
                   RowOrder rows, int width, uint32_t* pixels) {
  if (minCodeSize < 1 || minCodeSize > kMaxCodeBits - 1) return false;
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;

  std::array<uint16_t, kMaxCodes> prefix{};
  std::array<uint16_t, kMaxCodes> suffix{};
  std::array<uint16_t, kMaxCodes + 1> stack{};
  for (int code = 0; code < clear; ++code) suffix[code] = static_cast<uint16_t>(code);

  CodeReader codes(in);
  int codeSize = minCodeSize + 1;
  int nextFree = clear + 2;
  int previous = -1;
  int first = 0;
  size_t top = 0;

  do {
    uint32_t* out = pixels + static_cast<size_t>(rows.Row()) * width;
    for (int x = 0; x < width; ++x) {
      while (top == 0) {
        std::optional<int> read = codes.Next(codeSize);
        if (!read || *read == end || *read > nextFree) return false;
        int code = *read;
        if (code == clear) {
          codeSize = minCodeSize + 1;
          nextFree = clear + 2;
          previous = -1;
          continue;
        }
        if (previous < 0) {
          if (code >= clear) return false;  // only a literal may follow a clear
          stack[top++] = suffix[code];
          previous = first = code;
        } else {
          const int inCode = code;
          if (code == nextFree) {
            if (nextFree >= kMaxCodes) return false;  // a full table has no pending entry
            stack[top++] = static_cast<uint16_t>(first);
            code = previous;
          }
          // Every entry's prefix is an older code, so the walk ends; it never holds more than the
          // table's entries plus the pending character.
          while (code >= clear) {
            if (top >= stack.size() - 1) return false;
            stack[top++] = suffix[code];
            code = prefix[code];
          }
          first = suffix[code];
          stack[top++] = static_cast<uint16_t>(first);
          if (nextFree < kMaxCodes) {
            prefix[nextFree] = static_cast<uint16_t>(previous);
            suffix[nextFree] = static_cast<uint16_t>(first);
            ++nextFree;
          }
          previous = inCode;
        }
        // Codes widen once the next free code needs another bit (also right after a clear when
        // the minimum code size is 1, as other readers do).
        if ((nextFree & ((1 << codeSize) - 1)) == 0 && codeSize < kMaxCodeBits) ++codeSize;
      }
      int index = stack[--top];
      if (index == transparent) {
        out[x] = 0;
      } else if (static_cast<size_t>(index) < colors.size()) {
        out[x] = colors[static_cast<size_t>(index)];
      } else {
        return false;
      }
    }
  } while (rows.Advance());
  return true;
}

}  // namespace

std::unique_ptr<DecodedImage> DecodeGIF(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  const uint8_t* signature = in.Take(6);
  if (!signature || (std::memcmp(signature, "GIF87", 5) != 0 && std::memcmp(signature, "GIF89", 5) != 0)) {
    return nullptr;
  }
  std::optional<int> screenWidth = in.Word();
  std::optional<int> screenHeight = in.Word();
  std::optional<uint8_t> flags = in.Byte();
  std::optional<uint8_t> background = in.Byte();
  std::optional<uint8_t> aspect = in.Byte();
  if (!screenWidth || !screenHeight || !flags || !background || !aspect) return nullptr;

  ColorTable globalColors;
  if (*flags & 0x80) {
    std::optional<ColorTable> table = ReadColorTable(in, *flags);
    if (!table) return nullptr;
    globalColors = std::move(*table);
  }

  int transparent = -1;
  for (;;) {
    std::optional<uint8_t> introducer = in.Byte();
    if (!introducer || *introducer == ';') return nullptr;
    if (*introducer == ',') break;
    if (*introducer != '!') continue;  // stray bytes between blocks
    std::optional<uint8_t> label = in.Byte();
    if (!label) return nullptr;
    if (*label == 0xF9) {
      // Graphic control: the transparent index when its flag is set; delay and disposal unused.
      std::optional<uint8_t> length = in.Byte();
      if (!length) return nullptr;
      if (*length == 0) continue;
      const uint8_t* block = in.Take(*length);
      if (!block) return nullptr;
      if (*length >= 4) transparent = (block[0] & 1) ? block[3] : -1;
    }
    // The rest of a graphic control, comments, the application block (a loop count) and any
    // other extension are not used.
    if (!in.SkipSubBlocks()) return nullptr;
  }

  std::optional<int> left = in.Word();
  std::optional<int> top = in.Word();
  std::optional<int> width = in.Word();
  std::optional<int> height = in.Word();
  std::optional<uint8_t> packed = in.Byte();
  if (!left || !top || !width || !height || !packed) return nullptr;
  if (!IsAcceptedPictureSize(*width, *height)) return nullptr;

  const ColorTable* colors = &globalColors;
  ColorTable localColors;
  if (*packed & 0x80) {
    std::optional<ColorTable> table = ReadColorTable(in, *packed);
    if (!table) return nullptr;
    localColors = std::move(*table);
    colors = &localColors;
  }
  const bool interlaced = (*packed & 0x40) != 0;

  std::optional<uint8_t> minCodeSize = in.Byte();
  if (!minCodeSize) return nullptr;
  auto image = std::make_unique<DecodedImage>(*width, *height);
  if (!DecodeIndices(in, *minCodeSize, *colors, transparent, RowOrder(*height, interlaced), *width,
                     image->GetBits())) {
    return nullptr;
  }
  return image;
}

std::unique_ptr<DecodedImage> LoadGIF(const std::string& fileName) {
  return DecodePictureFile(fileName, DecodeGIF);
}

}  // namespace Vexa
