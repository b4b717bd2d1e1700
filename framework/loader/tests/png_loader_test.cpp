#include "framework/loader/png_loader.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include "picture_fixtures.h"

namespace {

using fixtures::PngPicture;

std::unique_ptr<Vexa::DecodedImage> Decode(const std::string& bytes) {
  return Vexa::DecodePNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

uint32_t Pixel(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) { return r | g << 8 | b << 16 | a << 24; }

std::vector<uint32_t> Pixels(const Vexa::DecodedImage& image) {
  return {image.GetBits(), image.GetBits() + image.GetWidth() * image.GetHeight()};
}

TEST(LoadPNG, EveryKindGivesThirtyTwoBitPixels) {
  // 2 x 2 pictures; rows as stored in the file.
  struct Case {
    const char* name;
    PngPicture picture;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"RGB",
       {2, 2, PNG_COLOR_TYPE_RGB, 8, false, {255, 0, 0, 0, 255, 0, /**/ 0, 0, 255, 10, 20, 30}, {}, {}, -1},
       {Pixel(255, 0, 0), Pixel(0, 255, 0), Pixel(0, 0, 255), Pixel(10, 20, 30)}},
      {"RGBA",
       {2, 2, PNG_COLOR_TYPE_RGBA, 8, false, {1, 2, 3, 4, 5, 6, 7, 8, /**/ 9, 10, 11, 0, 13, 14, 15, 255}, {}, {}, -1},
       {Pixel(1, 2, 3, 4), Pixel(5, 6, 7, 8), Pixel(9, 10, 11, 0), Pixel(13, 14, 15)}},
      {"grey",
       {2, 2, PNG_COLOR_TYPE_GRAY, 8, false, {0, 64, 128, 255}, {}, {}, -1},
       {Pixel(0, 0, 0), Pixel(64, 64, 64), Pixel(128, 128, 128), Pixel(255, 255, 255)}},
      {"grey with alpha",
       {2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {10, 0, 20, 100, /**/ 30, 200, 40, 255}, {}, {}, -1},
       {Pixel(10, 10, 10, 0), Pixel(20, 20, 20, 100), Pixel(30, 30, 30, 200), Pixel(40, 40, 40)}},
      {"1-bit grey",
       {2, 2, PNG_COLOR_TYPE_GRAY, 1, false, {0x40, 0x80}, {}, {}, -1},
       {Pixel(0, 0, 0), Pixel(255, 255, 255), Pixel(255, 255, 255), Pixel(0, 0, 0)}},
      {"grey with a transparent value",
       {2, 2, PNG_COLOR_TYPE_GRAY, 8, false, {7, 8, 7, 9}, {}, {}, 7},
       {Pixel(7, 7, 7, 0), Pixel(8, 8, 8), Pixel(7, 7, 7, 0), Pixel(9, 9, 9)}},
      {"4-bit palette with transparency",
       {2, 2, PNG_COLOR_TYPE_PALETTE, 4, false, {0x01, 0x20}, {250, 0, 0, 0, 250, 0, 0, 0, 250}, {128}, -1},
       {Pixel(250, 0, 0, 128), Pixel(0, 250, 0), Pixel(0, 0, 250), Pixel(250, 0, 0, 128)}},
      {"16-bit RGB",
       {2, 2, PNG_COLOR_TYPE_RGB, 16, false,
        {0xFF, 0xFF, 0, 0, 0x80, 0x00, /**/ 0, 0, 0x12, 0x34, 0xFF, 0xFF,
         0x01, 0x00, 0x02, 0x00, 0x03, 0x00, /**/ 0, 0, 0, 0, 0, 0},
        {}, {}, -1},
       {Pixel(255, 0, 128), Pixel(0, 0x12, 255), Pixel(1, 2, 3), Pixel(0, 0, 0)}},
      {"16-bit grey with alpha",
       {2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, {0x40, 0x00, 0xFF, 0xFF, 0, 0, 0, 0, /**/ 0xFF, 0xFF, 0x80, 0x00, 0, 0, 0xFF, 0xFF},
        {}, {}, -1},
       {Pixel(64, 64, 64), Pixel(0, 0, 0, 0), Pixel(255, 255, 255, 128), Pixel(0, 0, 0)}},
  };
  for (const auto& c : cases) {
    std::string file = fixtures::EncodePNG(c.picture);
    ASSERT_FALSE(file.empty()) << c.name;
    auto image = Decode(file);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->GetWidth(), 2) << c.name;
    EXPECT_EQ(Pixels(*image), c.expected) << c.name;
  }
}

PngPicture Gradient(int width, int height, bool interlaced) {
  PngPicture p{width, height, PNG_COLOR_TYPE_RGB, 8, interlaced, {}, {}, {}, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      p.rows.push_back(static_cast<uint8_t>(x * 7));
      p.rows.push_back(static_cast<uint8_t>(y * 5));
      p.rows.push_back(static_cast<uint8_t>(x ^ y));
    }
  }
  return p;
}

TEST(LoadPNG, InterlacedPictureMatchesThePlainOne) {
  auto plain = Decode(fixtures::EncodePNG(Gradient(19, 13, false)));
  auto interlaced = Decode(fixtures::EncodePNG(Gradient(19, 13, true)));
  ASSERT_TRUE(plain);
  ASSERT_TRUE(interlaced);
  EXPECT_EQ(Pixels(*interlaced), Pixels(*plain));
  EXPECT_EQ(plain->GetBits()[3 * 19 + 2], Pixel(14, 15, 2 ^ 3));
}

TEST(LoadPNG, BrokenFilesFailCleanly) {
  const std::string good = fixtures::EncodePNG(Gradient(16, 16, false));
  ASSERT_TRUE(Decode(good));
  // Cuts in the signature, the header, the image data and before the end chunk.
  for (size_t cut : {size_t{0}, size_t{5}, size_t{20}, size_t{40}, good.size() / 2, good.size() - 13, good.size() - 1}) {
    EXPECT_FALSE(Decode(good.substr(0, cut))) << "cut at " << cut;
  }
  std::string badCrc = good;
  badCrc[29] ^= 0x01;  // the header chunk's check value
  EXPECT_FALSE(Decode(badCrc));
  std::string badData = good;
  for (size_t i = 45; i < 60; ++i) badData[i] = static_cast<char>(0xA5);  // inside the compressed data
  EXPECT_FALSE(Decode(badData));
  EXPECT_FALSE(Decode("not a picture at all"));

  // A header that claims 60000 x 60000 pixels is refused before anything is allocated.
  std::string header = good.substr(0, 8);
  std::string ihdr("\x00\x00\x00\x0DIHDR\x00\x00\xEA\x60\x00\x00\xEA\x60\x01\x00\x00\x00\x00", 21);
  uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(ihdr.data() + 4), 17));
  for (int shift = 24; shift >= 0; shift -= 8) ihdr += static_cast<char>((crc >> shift) & 0xFF);
  EXPECT_FALSE(Decode(header + ihdr + good.substr(33)));
}

TEST(LoadPNG, MissingFile) { EXPECT_FALSE(Vexa::LoadPNG("/nonexistent/folder/picture.png")); }

}  // namespace
