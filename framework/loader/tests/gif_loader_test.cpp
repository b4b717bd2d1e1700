#include "framework/loader/gif_loader.h"

#include <gtest/gtest.h>

#include <random>

#include "picture_fixtures.h"

namespace {

using fixtures::EncodeGifData;
using fixtures::GifFile;

std::unique_ptr<Vexa::DecodedImage> Decode(const std::string& bytes) {
  return Vexa::DecodeGIF(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

uint32_t Opaque(uint32_t bgr) { return bgr | 0xFF000000u; }

std::vector<uint32_t> Pixels(const Vexa::DecodedImage& image) {
  return {image.GetBits(), image.GetBits() + image.GetWidth() * image.GetHeight()};
}

const std::vector<uint32_t> kFour = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

TEST(LoadGIF, ReferenceFiles) {
  // The well-known 1 x 1 transparent picture, byte for byte.
  const unsigned char pixel[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                                 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00,
                                 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02,
                                 0x44, 0x01, 0x00, 0x3B};
  auto one = Vexa::DecodeGIF(pixel, sizeof pixel);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->GetWidth(), 1);
  EXPECT_EQ(one->GetBits()[0], 0u);

  // A 3 x 5 picture with a 256-entry table whose LZW data reuses table entries (codes 0x102-0x107).
  std::vector<uint32_t> table(256, 0);
  table[0x28] = 0x102030;
  table[0xFF] = 0xFFFFFF;
  const std::string data("\x08\x0B\x00\x51\xFC\x1B\x28\x70\xA0\xC1\x83\x01\x01\x00", 14);
  auto sample = Decode(GifFile(3, 5).GlobalTable(table).Image(3, 5).Data(data).Trailer().Bytes());
  ASSERT_TRUE(sample);
  const uint32_t d = Opaque(0x102030), w = Opaque(0xFFFFFF);
  EXPECT_EQ(Pixels(*sample), (std::vector<uint32_t>{d, w, w, w, d, w, w, w, w, w, w, w, w, w, w}));
}

TEST(LoadGIF, ValidPicturesDecodeWhole) {
  std::mt19937 random(7);
  std::vector<uint8_t> noise(160 * 120);
  for (auto& v : noise) v = static_cast<uint8_t>(random() % 256);
  std::vector<uint32_t> grey(256);
  for (int i = 0; i < 256; ++i) grey[i] = static_cast<uint32_t>(i * 0x010101);
  std::vector<uint8_t> stripes(40 * 30);
  for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = static_cast<uint8_t>((i / 7) % 4);

  struct Case {
    const char* name;
    std::vector<uint8_t> indices;
    int width, height, minCodeSize;
    bool deferClear;
    size_t subBlock;
  } cases[] = {
      {"noise fills the table, clear follows", noise, 160, 120, 8, false, 255},
      {"noise fills the table, deferred clear", noise, 160, 120, 8, true, 255},
      {"runs that reuse long entries", stripes, 40, 30, 2, false, 255},
      {"one-byte sub-blocks", stripes, 40, 30, 2, false, 1},
      {"minimum code size 1", std::vector<uint8_t>(64, 1), 8, 8, 1, false, 255},
  };
  for (const auto& c : cases) {
    const auto& colors = c.minCodeSize == 8 ? grey : kFour;
    auto image = Decode(GifFile(c.width, c.height).GlobalTable(colors).Image(c.width, c.height)
                            .Data(EncodeGifData(c.indices, c.minCodeSize, c.deferClear, c.subBlock)).Trailer().Bytes());
    ASSERT_TRUE(image) << c.name;
    std::vector<uint32_t> expected;
    for (uint8_t i : c.indices) expected.push_back(Opaque(colors[i]));
    EXPECT_EQ(Pixels(*image), expected) << c.name;
  }
}

TEST(LoadGIF, InterlacedRowsGoToTheirPlaces) {
  // Row k of the data carries index k % 4 in the order the rows are stored: 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  const int order[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  std::vector<uint8_t> stored;
  for (int k = 0; k < 10; ++k) stored.insert(stored.end(), 3, static_cast<uint8_t>(k % 4));
  auto image = Decode(GifFile(3, 10).GlobalTable(kFour).Image(3, 10, true).Data(EncodeGifData(stored, 2)).Trailer().Bytes());
  ASSERT_TRUE(image);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(image->GetBits()[order[k] * 3], Opaque(kFour[k % 4])) << "stored row " << k;
  }
}

TEST(LoadGIF, TablesTransparencyAndFrames) {
  const std::vector<uint8_t> indices = {0, 1, 2, 3, 3, 2};
  const std::vector<uint32_t> local = {0x111111, 0x222222, 0x333333, 0x444444};
  // Transparent index 2, local table, a 3 x 2 frame on a 50 x 40 screen, extensions before it.
  auto image = Decode(GifFile(50, 40)
                          .GlobalTable(kFour)
                          .Netscape(0)
                          .Comment("made by a test")
                          .Raw("\x07\x07")  // stray bytes between blocks are passed over
                          .Transparent(2)
                          .Image(3, 2, false, local, 10, 20)
                          .Data(EncodeGifData(indices, 2))
                          .Trailer()
                          .Bytes());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetWidth(), 3);
  EXPECT_EQ(image->GetHeight(), 2);
  EXPECT_EQ(Pixels(*image), (std::vector<uint32_t>{Opaque(0x111111), Opaque(0x222222), 0, Opaque(0x444444),
                                                   Opaque(0x444444), 0}));

  // A graphic control without the transparency flag, and a file without a global table.
  auto plain = Decode(GifFile(2, 1).Transparent(1, false).Image(2, 1, false, kFour).Data(EncodeGifData({0, 1}, 2)).Trailer().Bytes());
  ASSERT_TRUE(plain);
  EXPECT_EQ(Pixels(*plain), (std::vector<uint32_t>{Opaque(kFour[0]), Opaque(kFour[1])}));
}

TEST(LoadGIF, BrokenFilesFailCleanly) {
  const std::string good = GifFile(4, 2).GlobalTable(kFour).Transparent(3).Comment("c").Image(4, 2)
                               .Data(EncodeGifData({0, 1, 2, 3, 0, 1, 2, 3}, 2)).Trailer().Bytes();
  ASSERT_TRUE(Decode(good));
  // The last data byte holds only the end code: with every pixel decoded the rest is not read.
  const size_t pixelsEnd = good.size() - 3;
  ASSERT_TRUE(Decode(good.substr(0, pixelsEnd)));
  // Every earlier cut fails: header, table, extensions, descriptor, codes.
  for (size_t cut = 0; cut < pixelsEnd; ++cut) EXPECT_FALSE(Decode(good.substr(0, cut))) << "cut at " << cut;

  auto withData = [](int width, int height, const std::string& data, const std::vector<uint32_t>& colors = kFour) {
    return GifFile(width, height).GlobalTable(colors).Image(width, height).Data(data).Trailer().Bytes();
  };
  // Hand-made code streams for 2-bit pictures: 3-bit codes, clear 4, end 5, first free 6.
  auto codes3 = [](std::initializer_list<int> list) {
    uint32_t bits = 0;
    int held = 0;
    std::string packed;
    for (int code : list) {
      bits |= static_cast<uint32_t>(code) << held;
      held += 3;
      while (held >= 8) {
        packed += static_cast<char>(bits & 0xFF);
        bits >>= 8;
        held -= 8;
      }
    }
    if (held) packed += static_cast<char>(bits & 0xFF);
    return std::string("\x02", 1) + static_cast<char>(packed.size()) + packed + std::string(1, '\0');
  };
  ASSERT_TRUE(Decode(withData(4, 1, codes3({4, 0, 1, 6, 5}))));  // 0, 1, then entry 6 = 0 1

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"not a GIF", "GIF88a" + good.substr(6)},
      {"no image before the trailer", GifFile(4, 2).GlobalTable(kFour).Comment("x").Trailer().Bytes()},
      {"zero width", withData(0, 2, EncodeGifData({0}, 2))},
      {"zero height", withData(2, 0, EncodeGifData({0}, 2))},
      {"over the size limit", withData(65535, 65535, EncodeGifData({0}, 2))},
      {"code beyond the next free one", withData(4, 1, codes3({4, 0, 7, 5}))},
      {"entry code right after a clear", withData(4, 1, codes3({4, 6, 5}))},
      {"end code before the last pixel", withData(4, 1, codes3({4, 0, 1, 5}))},
      {"sub-blocks end before the last pixel", withData(8, 1, EncodeGifData({0, 1, 2, 3}, 2))},
      {"index outside a short table", withData(2, 1, EncodeGifData({0, 3}, 2), {0x0000FF, 0x00FF00})},
      {"no colour table at all", GifFile(2, 1).Image(2, 1).Data(EncodeGifData({0, 1}, 2)).Trailer().Bytes()},
      {"minimum code size 12", withData(2, 1, std::string("\x0C\x01\x00\x00", 4))},
      {"minimum code size 0", withData(2, 1, std::string("\x00\x01\x00\x00", 4))},
  };
  for (const auto& c : cases) EXPECT_FALSE(Decode(c.bytes)) << c.name;
}

TEST(LoadGIF, MissingFile) { EXPECT_FALSE(Vexa::LoadGIF("/nonexistent/folder/picture.gif")); }

}  // namespace
