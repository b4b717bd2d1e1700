// Writes a small starting corpus for one fuzzer: make_seeds <png|jpeg|gif|font> <folder>.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/loader/tests/picture_fixtures.h"
#include "platform/files.h"

namespace {

std::vector<std::string> PngSeeds() {
  std::vector<std::string> seeds;
  auto add = [&](int colorType, int depth, bool interlaced, int channels) {
    fixtures::PngPicture p{9, 7, colorType, depth, interlaced, {}, {}, {}, -1};
    size_t stride = (static_cast<size_t>(9 * channels * depth) + 7) / 8;
    for (size_t i = 0; i < stride * 7; ++i) p.rows.push_back(static_cast<uint8_t>(i * 37));
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
      for (int i = 0; i < 16 * 3; ++i) p.palette.push_back(static_cast<uint8_t>(i * 5));
      p.paletteAlpha = {0, 128, 255};
    }
    seeds.push_back(fixtures::EncodePNG(p));
  };
  add(PNG_COLOR_TYPE_RGB, 8, false, 3);
  add(PNG_COLOR_TYPE_RGBA, 8, true, 4);
  add(PNG_COLOR_TYPE_GRAY, 16, false, 1);
  add(PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, 2);
  add(PNG_COLOR_TYPE_PALETTE, 4, false, 1);
  add(PNG_COLOR_TYPE_GRAY, 1, true, 1);
  return seeds;
}

std::vector<std::string> JpegSeeds() {
  std::vector<std::string> seeds;
  for (int components : {1, 3, 4}) {
    for (bool progressive : {false, true}) {
      fixtures::JpegPicture p;
      p.width = 24;
      p.height = 17;
      p.components = components;
      p.progressive = progressive;
      p.quality = 60;
      for (int i = 0; i < 24 * 17 * components; ++i) p.samples.push_back(static_cast<uint8_t>(i * 13));
      seeds.push_back(fixtures::EncodeJPEG(p));
    }
  }
  return seeds;
}

std::vector<std::string> GifSeeds() {
  std::vector<uint8_t> noise(40 * 30);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
  std::vector<uint8_t> small(12 * 10);
  for (size_t i = 0; i < small.size(); ++i) small[i] = static_cast<uint8_t>(i % 3);
  std::vector<uint32_t> grey(256);
  for (int i = 0; i < 256; ++i) grey[i] = static_cast<uint32_t>(i * 0x010101);
  return {
      fixtures::GifFile(12, 10).GlobalTable({1, 2, 3, 4}).Image(12, 10).Data(fixtures::EncodeGifData(small, 2)).Trailer().Bytes(),
      fixtures::GifFile(30, 30).GlobalTable({1, 2, 3, 4}).Netscape(0).Comment("seed").Transparent(1)
          .Image(12, 10, true, {9, 8, 7}, 3, 4).Data(fixtures::EncodeGifData(small, 2, false, 16)).Trailer().Bytes(),
      fixtures::GifFile(40, 30).GlobalTable(grey).Image(40, 30).Data(fixtures::EncodeGifData(noise, 8, true)).Trailer().Bytes(),
  };
}

std::vector<std::string> FontSeeds() {
  return {"5 20 A 10 B 12", "3 9\nA 4\nB 5\nA 6\n\xE9 7\n", "7 12 a 3 b", "-1 2", "4 99999999999 x 1"};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds <png|jpeg|gif|font> <folder>\n");
    return 2;
  }
  const std::string kind = argv[1];
  std::vector<std::string> seeds = kind == "png"    ? PngSeeds()
                                   : kind == "jpeg" ? JpegSeeds()
                                   : kind == "gif"  ? GifSeeds()
                                   : kind == "font" ? FontSeeds()
                                                    : std::vector<std::string>();
  if (seeds.empty()) return 2;
  std::filesystem::create_directories(argv[2]);
  for (size_t i = 0; i < seeds.size(); ++i) {
    if (!platform::WriteFileAtomically(std::string(argv[2]) + "/seed-" + std::to_string(i), seeds[i])) return 1;
  }
  return 0;
}
