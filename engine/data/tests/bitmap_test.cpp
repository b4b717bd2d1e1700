#include "engine/data/bitmap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <jpeglib.h>

#include "temp_folder.h"

namespace gp {
namespace {

Picture Gradient(int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.pixels.push_back(uint32_t(x * 20) << 16 | uint32_t(y * 20) << 8 | 0x40);
  return p;
}

// A baseline JFIF file of the picture.
std::string Jpeg(const Picture& p) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(p.width);
  info.image_height = static_cast<JDIMENSION>(p.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(p.width) * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < p.width; ++x) {
      uint32_t c = p.At(x, static_cast<int>(info.next_scanline));
      row[x * 3] = static_cast<unsigned char>(c >> 16);
      row[x * 3 + 1] = static_cast<unsigned char>(c >> 8);
      row[x * 3 + 2] = static_cast<unsigned char>(c);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(out), size);
  free(out);
  return bytes;
}

std::string Prefixed(const std::string& data) {
  TMemoryStream s;
  s.WriteInt32(static_cast<int32_t>(data.size()));
  s.WriteBytes(data);
  return s.Bytes();
}

TEST(Bitmap, BmpRoundTripAndStreamPosition) {
  Picture p = Gradient(5, 3);
  std::string bmp = EncodeBmp(p);
  TMemoryStream s(bmp + "after");
  TGPBitmap b;
  b.LoadFromStream(s);
  EXPECT_EQ(b.Kind(), PictureKind::Bmp);
  EXPECT_FALSE(b.Failed());
  EXPECT_EQ(b.Image().pixels, p.pixels);
  EXPECT_EQ(s.Position(), static_cast<int64_t>(bmp.size()));
}

TEST(Bitmap, DamagedBmpSetsFailedAndKeepsKind) {
  std::string bmp = EncodeBmp(Gradient(4, 4));
  struct Case {
    const char* what;
    size_t at;
    std::string bytes;
  } cases[] = {{"header size", 14, std::string("\x07\0\0\0", 4)},
               {"huge width", 18, std::string("\xff\xff\xff\x7f", 4)},
               {"zero height", 22, std::string("\0\0\0\0", 4)},
               {"bit count 7", 28, std::string("\x07\0", 2)},
               {"rle compression", 30, std::string("\x01\0\0\0", 4)},
               {"pixel offset past the end", 10, std::string("\xff\xff\0\0", 4)}};
  for (const Case& c : cases) {
    std::string bytes = bmp;
    bytes.replace(c.at, c.bytes.size(), c.bytes);
    TMemoryStream s(bytes);
    TGPBitmap b;
    b.LoadFromStream(s);
    EXPECT_EQ(b.Kind(), PictureKind::Bmp) << c.what;
    EXPECT_TRUE(b.Failed()) << c.what;
  }
  TMemoryStream truncated(bmp.substr(0, 60));
  TGPBitmap b;
  b.LoadFromStream(truncated);
  EXPECT_TRUE(b.Failed());
}

TEST(Bitmap, JpegInArchiveFormAndInFiles) {
  Picture p = Gradient(16, 8);
  std::string jpeg = Jpeg(p);
  ASSERT_EQ(jpeg.substr(6, 4), "JFIF");
  TMemoryStream archived(Prefixed(jpeg));
  TGPBitmap a;
  a.LoadFromStream(archived);
  EXPECT_EQ(a.Kind(), PictureKind::Jpeg);
  EXPECT_FALSE(a.Failed());
  EXPECT_EQ(a.Width(), 16);
  EXPECT_EQ(a.Height(), 8);
  EXPECT_EQ(archived.Remaining(), 0);

  TempFolder temp;
  const std::string path = temp / "picture.jpg";
  std::ofstream(path, std::ios::binary) << jpeg;
  TGPBitmap f;
  f.LoadFromFile(path);
  EXPECT_EQ(f.Kind(), PictureKind::Jpeg);
  EXPECT_FALSE(f.Failed());
  EXPECT_EQ(f.Width(), 16);
  EXPECT_EQ(f.HeaderSkip(), 4);
  TGPJPEGImage image;
  image.LoadFromFile(path);
  EXPECT_EQ(image.Image().height, 8);
  std::filesystem::remove(path);
  EXPECT_THROW(f.LoadFromFile(path), EFOpenError);
}

TEST(Bitmap, KindDetection) {
  std::string jpeg = Jpeg(Gradient(4, 4));
  std::string exif = jpeg;
  exif.replace(6, 4, "Exif");
  std::string damaged = jpeg.substr(0, 40);
  std::string overlong = Prefixed(jpeg);
  overlong.replace(0, 4, std::string("\0\0\0\x40", 4));
  struct Case {
    const char* what;
    std::string bytes;
    PictureKind kind;
    bool failed;
  } cases[] = {{"gif87a", "GIF87a....", PictureKind::Gif, false},
               {"gif89a", "GIF89a....", PictureKind::Gif, false},
               {"gif in small letters", "gif89a....", PictureKind::Unknown, false},
               {"exif segment", Prefixed(exif), PictureKind::Unknown, false},
               {"nothing", "xyz", PictureKind::Unknown, false},
               {"empty", "", PictureKind::Unknown, false},
               {"truncated jpeg", Prefixed(damaged), PictureKind::Jpeg, true},
               {"length past the end", overlong, PictureKind::Jpeg, true}};
  for (const Case& c : cases) {
    TMemoryStream s(c.bytes);
    TGPBitmap b;
    b.LoadFromStream(s);
    EXPECT_EQ(b.Kind(), c.kind) << c.what;
    EXPECT_EQ(b.Failed(), c.failed) << c.what;
    if (c.kind == PictureKind::Gif || c.kind == PictureKind::Unknown) {
      EXPECT_EQ(s.Position(), 0) << c.what;
    }
  }
}

}  // namespace
}  // namespace gp
