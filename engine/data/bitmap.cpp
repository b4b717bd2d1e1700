#include "engine/data/bitmap.h"
#include "engine/data/bytes.h"

#include <cstring>
#include <memory>

namespace gp {

namespace {

[[noreturn]] void Damaged(const std::string& what) { throw EReadError("Bitmap image is not valid: " + what); }


// Position of the lowest set bit and the width of a colour mask.
void MaskShape(uint32_t mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  if (!mask) return;
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  while (mask & 1) {
    mask >>= 1;
    ++bits;
  }
}

uint32_t Channel(uint32_t value, uint32_t mask) {
  int shift, bits;
  MaskShape(mask, shift, bits);
  if (!bits) return 0;
  uint32_t v = (value & mask) >> shift;
  uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  return static_cast<uint32_t>((uint64_t(v) * 255 + max / 2) / max);
}

}  // namespace

void DecodeBmp(TStream& stream, Picture& out) {
  int64_t start = stream.Position();
  int64_t available = stream.Remaining();
  uint8_t fileHeader[14];
  if (available < 14 + 12) Damaged("too short");
  stream.ReadBuffer(fileHeader, 14);
  if (fileHeader[0] != 'B' || fileHeader[1] != 'M') Damaged("no BM signature");
  uint32_t fileSize = LoadU32(fileHeader + 2);
  uint32_t dataOffset = LoadU32(fileHeader + 10);
  // The image ends at its declared size when that lies inside the stream, else at the end.
  int64_t total = (fileSize >= 26 && fileSize <= available) ? fileSize : available;
  std::string bytes(static_cast<size_t>(total), '\0');
  std::memcpy(bytes.data(), fileHeader, 14);
  stream.ReadBuffer(bytes.data() + 14, total - 14);
  const uint8_t* b = reinterpret_cast<const uint8_t*>(bytes.data());

  uint32_t infoSize = LoadU32(b + 14);
  int64_t width, height;
  int bitCount;
  uint32_t compression = 0, colorsUsed = 0;
  size_t paletteEntrySize;
  if (infoSize == 12) {
    width = LoadU16(b + 18);
    height = static_cast<int16_t>(LoadU16(b + 20));
    bitCount = LoadU16(b + 24);
    paletteEntrySize = 3;
  } else if (infoSize >= 40 && infoSize <= 124 && 14 + static_cast<int64_t>(infoSize) <= total) {
    width = static_cast<int32_t>(LoadU32(b + 18));
    height = static_cast<int32_t>(LoadU32(b + 22));
    bitCount = LoadU16(b + 28);
    compression = LoadU32(b + 30);
    colorsUsed = LoadU32(b + 46);
    paletteEntrySize = 4;
  } else {
    Damaged("unknown header");
  }
  bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels)
    Damaged("bad size");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    Damaged("bad bit count");
  uint32_t masks[3] = {0, 0, 0};
  if (compression == 3) {  // bit fields
    if (bitCount != 16 && bitCount != 32) Damaged("bit fields need 16 or 32 bits");
    size_t at = 14 + (infoSize >= 52 ? 40 : infoSize);
    if (at + 12 > bytes.size()) Damaged("bit fields missing");
    for (int i = 0; i < 3; ++i) masks[i] = LoadU32(b + at + 4 * i);
  } else if (compression != 0) {
    Damaged("compressed bitmaps are not supported");
  } else if (bitCount == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  } else if (bitCount >= 24) {
    masks[0] = 0xFF0000;
    masks[1] = 0x00FF00;
    masks[2] = 0x0000FF;
  }
  std::vector<uint32_t> palette;
  if (bitCount <= 8) {
    size_t entries = colorsUsed ? colorsUsed : (size_t(1) << bitCount);
    if (entries > 256) Damaged("palette too large");
    size_t at = 14 + infoSize + (compression == 3 ? 12 : 0);
    if (at + entries * paletteEntrySize > bytes.size()) Damaged("palette missing");
    for (size_t i = 0; i < entries; ++i) {
      const uint8_t* e = b + at + i * paletteEntrySize;
      palette.push_back(uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0]);
    }
  }
  size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
  if (dataOffset > bytes.size() || stride * static_cast<size_t>(height) > bytes.size() - dataOffset)
    Damaged("pixel data missing");

  Picture pic;
  pic.width = static_cast<int>(width);
  pic.height = static_cast<int>(height);
  pic.pixels.resize(static_cast<size_t>(width * height));
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = b + dataOffset + stride * static_cast<size_t>(row);
    int64_t y = topDown ? row : height - 1 - row;
    uint32_t* dst = pic.pixels.data() + y * width;
    for (int64_t x = 0; x < width; ++x) {
      uint32_t c;
      switch (bitCount) {
        case 1:
        case 4:
        case 8: {
          size_t bit = static_cast<size_t>(x) * bitCount;
          unsigned index = (src[bit / 8] >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
          c = index < palette.size() ? palette[index] : 0;
          break;
        }
        case 16: {
          uint32_t v = LoadU16(src + x * 2);
          c = Channel(v, masks[0]) << 16 | Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
          break;
        }
        case 24:
          c = uint32_t(src[x * 3 + 2]) << 16 | uint32_t(src[x * 3 + 1]) << 8 | src[x * 3];
          break;
        default: {
          uint32_t v = LoadU32(src + x * 4);
          c = Channel(v, masks[0]) << 16 | Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
          break;
        }
      }
      dst[x] = c;
    }
  }
  out = std::move(pic);
  stream.SetPosition(start + total);
}

std::string EncodeBmp(const Picture& picture) {
  size_t stride = (static_cast<size_t>(picture.width) * 3 + 3) & ~size_t(3);
  size_t dataSize = stride * static_cast<size_t>(picture.height);
  TMemoryStream s;
  s.WriteBytes("BM");
  s.WriteInt32(static_cast<int32_t>(54 + dataSize));
  s.WriteInt32(0);
  s.WriteInt32(54);
  s.WriteInt32(40);
  s.WriteInt32(picture.width);
  s.WriteInt32(picture.height);
  s.WriteUInt16(1);
  s.WriteUInt16(24);
  s.WriteInt32(0);
  s.WriteInt32(static_cast<int32_t>(dataSize));
  s.WriteInt32(2835);
  s.WriteInt32(2835);
  s.WriteInt32(0);
  s.WriteInt32(0);
  std::string row(stride, '\0');
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      uint32_t c = picture.At(x, y);
      row[static_cast<size_t>(x) * 3] = static_cast<char>(c & 0xFF);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<char>((c >> 8) & 0xFF);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<char>((c >> 16) & 0xFF);
    }
    s.WriteBytes(row);
  }
  return s.Bytes();
}

void TGPJPEGImage::LoadFromStream(TStream& stream) {
  int32_t n = stream.ReadInt32();
  if (n < 0 || n > stream.Remaining()) throw EReadError("JPEG data runs past the end of the stream");
  DecodeJpeg(stream, n, picture_);
}

void TGPJPEGImage::LoadFromFile(const std::string& path) {
  TFileStream file(path, fm::OpenRead | fm::ShareDenyWrite);
  DecodeJpeg(file, file.Remaining(), picture_);
}

void TGPBitmap::LoadFromStream(TStream& stream) {
  int64_t p = stream.Position();
  uint8_t head[3] = {};
  int64_t got = stream.Read(head, 3);
  if (got >= 2 && head[0] == 'B' && head[1] == 'M') {
    kind_ = PictureKind::Bmp;
  } else if (got == 3 && std::memcmp(head, "GIF", 3) == 0) {
    kind_ = PictureKind::Gif;
  } else {
    char id[4] = {};
    stream.SetPosition(p + headerSkip_ + 6);
    kind_ = (stream.Read(id, 4) == 4 && std::memcmp(id, "JFIF", 4) == 0) ? PictureKind::Jpeg : PictureKind::Unknown;
  }
  stream.SetPosition(p);
  failed_ = false;
  try {
    if (kind_ == PictureKind::Bmp) {
      DecodeBmp(stream, picture_);
    } else if (kind_ == PictureKind::Jpeg) {
      if (headerSkip_ == 0) {
        DecodeJpeg(stream, stream.Remaining(), picture_);
      } else if (headerSkip_ == 4) {
        TGPJPEGImage jpeg;
        jpeg.LoadFromStream(stream);
        picture_ = jpeg.Image();
      }
    }
  } catch (const std::exception&) {
    failed_ = true;
  }
  if (kind_ == PictureKind::Gif || kind_ == PictureKind::Unknown) stream.SetPosition(p);
}

void TGPBitmap::LoadFromFile(const std::string& path) {
  TFileStream file(path, fm::OpenRead | fm::ShareDenyWrite);
  headerSkip_ = 0;
  LoadFromStream(file);
  headerSkip_ = 4;
}

}  // namespace gp
