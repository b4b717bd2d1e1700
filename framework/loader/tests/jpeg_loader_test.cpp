#include "framework/loader/jpeg_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "picture_fixtures.h"

namespace {

using fixtures::JpegPicture;

std::unique_ptr<Vexa::DecodedImage> Decode(const std::string& bytes) {
  return Vexa::DecodeJPEG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// A 16 x 16 picture of one colour given as the file's samples.
JpegPicture Solid(int components, std::vector<uint8_t> sample, bool progressive = false) {
  JpegPicture p;
  p.width = 16;
  p.height = 16;
  p.components = components;
  p.progressive = progressive;
  for (int i = 0; i < 16 * 16; ++i) p.samples.insert(p.samples.end(), sample.begin(), sample.end());
  return p;
}

// Lossy coding moves a channel by a few steps at most on a flat picture.
void ExpectNear(uint32_t pixel, int r, int g, int b, const char* name) {
  EXPECT_EQ(pixel >> 24, 0xFFu) << name;
  EXPECT_LE(std::abs(static_cast<int>(pixel & 0xFF) - r), 3) << name;
  EXPECT_LE(std::abs(static_cast<int>((pixel >> 8) & 0xFF) - g), 3) << name;
  EXPECT_LE(std::abs(static_cast<int>((pixel >> 16) & 0xFF) - b), 3) << name;
}

TEST(LoadJPEG, ColourGreyAndCmykConvert) {
  struct Case {
    const char* name;
    JpegPicture picture;
    int r, g, b;
  } cases[] = {
      {"RGB", Solid(3, {200, 40, 90}), 200, 40, 90},
      {"progressive RGB", Solid(3, {20, 140, 230}, true), 20, 140, 230},
      {"grey", Solid(1, {77}), 77, 77, 77},
      // libjpeg marks CMYK files as Adobe's, whose inks are stored inverted: 255 - ink.
      {"CMYK red", Solid(4, {255, 0, 0, 255}), 255, 0, 0},
      {"CMYK half black", Solid(4, {255, 255, 255, 127}), 127, 127, 127},
      {"CMYK cyan", Solid(4, {0, 255, 255, 255}), 0, 255, 255},
  };
  for (const auto& c : cases) {
    auto image = Decode(fixtures::EncodeJPEG(c.picture));
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->GetWidth(), 16) << c.name;
    EXPECT_EQ(image->GetHeight(), 16) << c.name;
    ExpectNear(image->GetBits()[0], c.r, c.g, c.b, c.name);
    ExpectNear(image->GetBits()[16 * 16 - 1], c.r, c.g, c.b, c.name);
  }
}

TEST(LoadJPEG, BrokenFilesFailCleanly) {
  JpegPicture big = Solid(3, {1, 2, 3});
  big.width = big.height = 64;
  big.samples.clear();
  for (int i = 0; i < 64 * 64; ++i) big.samples.insert(big.samples.end(), {uint8_t(i), uint8_t(i >> 3), uint8_t(i * 7)});
  for (bool progressive : {false, true}) {
    big.progressive = progressive;
    const std::string good = fixtures::EncodeJPEG(big);
    ASSERT_TRUE(Decode(good));
    // Cuts in the markers, the tables, the scan data (also between the progressive scans) and
    // before the end marker: none may pass as a picture with made-up pixels.
    for (size_t cut : {size_t{0}, size_t{2}, size_t{100}, good.size() / 2, good.size() * 3 / 4, good.size() - 2}) {
      EXPECT_FALSE(Decode(good.substr(0, cut))) << "progressive " << progressive << " cut at " << cut;
    }
  }
  EXPECT_FALSE(Decode("\xFF\xD8\xFF\xE0 not really a JPEG"));
  EXPECT_FALSE(Decode(std::string(300, '\0')));
}

TEST(LoadJPEG, MissingFile) { EXPECT_FALSE(Vexa::LoadJPEG("/nonexistent/folder/picture.jpg")); }

}  // namespace
