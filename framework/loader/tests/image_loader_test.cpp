#include "framework/loader/image_loader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "picture_fixtures.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace {

// One-colour pictures of each kind; the colour tells which file was loaded.
std::string Png(int w, int h, uint8_t r) {
  fixtures::PngPicture p{w, h, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, {}, -1};
  for (int i = 0; i < w * h; ++i) p.rows.insert(p.rows.end(), {r, 0, 0});
  return fixtures::EncodePNG(p);
}
std::string Jpeg(int w, int h, uint8_t grey) {
  fixtures::JpegPicture p;
  p.width = w;
  p.height = h;
  p.components = 1;
  p.samples.assign(static_cast<size_t>(w * h), grey);
  return fixtures::EncodeJPEG(p);
}
std::string Gif(int w, int h, uint8_t red) {
  std::vector<uint8_t> indices(static_cast<size_t>(w * h), 1);
  return fixtures::GifFile(w, h).GlobalTable({0, red}).Image(w, h).Data(fixtures::EncodeGifData(indices, 2)).Trailer().Bytes();
}

class DecodeImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder / "images"); }
  void Put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomically(folder / ("images/" + name), bytes));
  }
  // The name the way the game writes it, with a backslash.
  std::string Name(const std::string& name) { return folder.path() + "/images\\" + name; }
  uint32_t FirstPixel(const std::string& name) {
    auto image = Vexa::DecodeImageFile(Name(name));
    return image ? image->GetBits()[0] : 0xDEADBEEF;
  }
  TempFolder folder;
};

TEST_F(DecodeImageFileTest, ExtensionOrderAndCase) {
  Put("both.png", Png(2, 2, 10));
  Put("both.gif", Gif(2, 2, 20));
  Put("all.jpg", Jpeg(8, 8, 128));
  Put("all.png", Png(2, 2, 10));
  Put("only.gif", Gif(2, 2, 30));
  Put("Mixed.PNG", Png(2, 2, 40));
  Put("broken.jpg", "not a JPEG");
  Put("broken.png", Png(2, 2, 50));

  EXPECT_EQ(FirstPixel("both"), 0xFF00000Au);       // PNG before GIF
  EXPECT_EQ(FirstPixel("both.gif"), 0xFF000014u);   // the given extension only
  EXPECT_EQ(FirstPixel("both.GIF"), 0xFF000014u);   // compared without regard to case
  EXPECT_EQ(FirstPixel("only"), 0xFF00001Eu);
  EXPECT_EQ(FirstPixel("mixed"), 0xFF000028u);      // case-insensitive file look-up
  EXPECT_EQ(FirstPixel("broken"), 0xFF000032u);     // a broken JPEG lets the PNG be tried
  EXPECT_EQ(FirstPixel("only.png"), 0xDEADBEEFu);   // no other kind is tried
  EXPECT_EQ(FirstPixel("both.jpeg"), 0xDEADBEEFu);  // not one of the three extensions
  EXPECT_EQ(FirstPixel("missing"), 0xDEADBEEFu);
  uint32_t jpeg = FirstPixel("all");
  EXPECT_NEAR(static_cast<int>(jpeg & 0xFF), 128, 2);  // JPEG first of all
}

TEST_F(DecodeImageFileTest, AlphaPicture) {
  Put("title.png", Png(2, 2, 10));
  Put("_title.gif", Gif(2, 2, 99));
  Put("small.png", Png(2, 2, 10));
  Put("_small.png", Png(1, 1, 99));  // another size: ignored
  Put("_under.png", Png(2, 2, 10));
  Put("__under.png", Png(2, 2, 99));  // the leading underscore stops the search
  Put("given.gif", Gif(2, 2, 10));
  Put("_given.gif", Gif(2, 2, 77));

  EXPECT_EQ(FirstPixel("title"), 0x6300000Au);  // the GIF's red channel became the alpha
  EXPECT_EQ(FirstPixel("small"), 0xFF00000Au);
  EXPECT_EQ(FirstPixel("_under"), 0xFF00000Au);
  EXPECT_EQ(FirstPixel("given.gif"), 0x4D00000Au);

  // Without a separator the underscore goes in front of the whole name.
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder / "images");
  auto image = Vexa::DecodeImageFile("title");
  std::filesystem::current_path(before);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetBits()[0], 0x6300000Au);
}

}  // namespace
