#pragma once
// Pictures as they reach the engine: Windows BMP data, or JPEG data (length-prefixed inside
// archive items, bare in files). Decoded pictures are 32-bit pixels 0x00RRGGBB, rows top down.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/stream.h"

namespace gp {

// Largest picture side and pixel count a decoder accepts.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t(64) << 20;

enum class PictureKind : uint8_t { Bmp = 0, Jpeg = 1, Gif = 2, Unknown = 3 };

// A decoded picture.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
  bool Empty() const { return width == 0 || height == 0; }
};

// Decoders; each throws EReadError on damaged data and leaves `out` unchanged then.
// A BMP file image at the stream's position; the stream is left after it.
void DecodeBmp(TStream& stream, Picture& out);
// JPEG data of exactly `count` bytes at the stream's position.
void DecodeJpeg(TStream& stream, int64_t count, Picture& out);
// A BMP file image of a picture (24 bits, bottom-up), for tools and tests.
std::string EncodeBmp(const Picture& picture);

// A JPEG picture whose stream form carries an int32 length in front of the JPEG data.
class TGPJPEGImage {
 public:
  // Reads the length n and decodes the next n bytes (EReadError when n runs past the end).
  void LoadFromStream(TStream& stream);
  // Decodes everything from the start of the file to its end.
  void LoadFromFile(const std::string& path);
  const Picture& Image() const { return picture_; }

 private:
  Picture picture_;
};

class TGPBitmap {
 public:
  // Recognises the picture at the stream's position and decodes BMP and JPEG data. Decoding
  // errors set the failed flag and never leave this call.
  void LoadFromStream(TStream& stream);
  // Loads a file: JPEG data there has no length prefix. Open errors propagate (EFOpenError).
  void LoadFromFile(const std::string& path);

  PictureKind Kind() const { return kind_; }
  bool Failed() const { return failed_; }
  int32_t HeaderSkip() const { return headerSkip_; }
  const Picture& Image() const { return picture_; }
  int Width() const { return picture_.width; }
  int Height() const { return picture_.height; }

 private:
  Picture picture_;
  PictureKind kind_ = PictureKind::Unknown;
  bool failed_ = false;
  int32_t headerSkip_ = 4;
};

}  // namespace gp
