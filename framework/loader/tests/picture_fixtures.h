#pragma once
// Picture files made at test time: PNG and JPEG through the libraries' writers, GIF by hand.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

struct PngPicture {
  int width = 0;
  int height = 0;
  int colorType = 2;  // PNG_COLOR_TYPE_RGB
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<uint8_t> rows;            // packed rows as the file stores them (big-endian 16-bit)
  std::vector<uint8_t> palette;         // r, g, b per entry
  std::vector<uint8_t> paletteAlpha;    // tRNS for palettes
  int transparentGrey = -1;             // tRNS for grey pictures
};
std::string EncodePNG(const PngPicture& picture);

struct JpegPicture {
  int width = 0;
  int height = 0;
  int components = 3;  // 1 grey, 3 RGB, 4 CMYK
  std::vector<uint8_t> samples;
  int quality = 95;
  bool progressive = false;
};
std::string EncodeJPEG(const JpegPicture& picture);

// LZW codes of `indices` as GIF image data (the code-size byte, sub-blocks, terminator).
// When the table fills, a clear code follows, or with `deferClear` the codes go on at 12 bits.
std::string EncodeGifData(const std::vector<uint8_t>& indices, int minCodeSize, bool deferClear = false,
                          size_t subBlockSize = 255);

// Builds a GIF file block by block; the header and global table come first in Bytes().
class GifFile {
 public:
  GifFile(int screenWidth, int screenHeight, std::string version = "GIF89a")
      : screenWidth_(screenWidth), screenHeight_(screenHeight), version_(std::move(version)) {}
  GifFile& GlobalTable(const std::vector<uint32_t>& colors);  // 0x00BBGGRR, padded to a power of two
  GifFile& Transparent(int index, bool flag = true);          // graphic control extension
  GifFile& Comment(const std::string& text);
  GifFile& Netscape(int loops);
  GifFile& Raw(const std::string& bytes);
  // Image descriptor, with a local table when `localColors` is not empty.
  GifFile& Image(int width, int height, bool interlaced = false, const std::vector<uint32_t>& localColors = {},
                 int left = 0, int top = 0);
  GifFile& Data(const std::string& lzw) { return Raw(lzw); }
  GifFile& Trailer() { return Raw(";"); }
  std::string Bytes() const;

 private:
  int screenWidth_;
  int screenHeight_;
  std::string version_;
  std::string globalTable_;
  int globalBits_ = -1;
  std::string blocks_;
};

}  // namespace fixtures
