// Software surfaces: clipping, colour keys, loading and screen shots; picture items and frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/data/bitmap.h"
#include "engine/data/stream.h"
#include "engine/draw/picture_collection.h"
#include "engine/draw/surface.h"
#include "platform/files.h"

namespace gp {
namespace {

// A surface whose pixel at (x, y) is 1000 * y + x + 1 (never 0).
std::unique_ptr<TDirectDrawSurface> Numbered(int w, int h) {
  auto s = std::make_unique<TDirectDrawSurface>(nullptr);
  s->SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s->SetPixel(x, y, static_cast<uint32_t>(1000 * y + x + 1));
  return s;
}

std::unique_ptr<TDirectDrawSurface> Blank(int w, int h) {
  auto s = std::make_unique<TDirectDrawSurface>(nullptr);
  s->SetSize(w, h);
  return s;
}

TEST(Surface, ClipsToTheDestination) {
  auto back = Blank(800, 600);
  auto sheet = Numbered(64, 64);
  ASSERT_EQ(back->Draw(-10, 590, TRect{0, 0, 64, 64}, sheet.get(), false), kDrawOk);
  // Source columns 10..63 and rows 0..9 land at (0, 590).
  EXPECT_EQ(back->Pixel(0, 590), sheet->Pixel(10, 0));
  EXPECT_EQ(back->Pixel(53, 599), sheet->Pixel(63, 9));
  EXPECT_EQ(back->Pixel(54, 590), 0u);
  EXPECT_EQ(back->Pixel(0, 589), 0u);
}

TEST(Surface, DrawsNothingOutsideOrFromOutsideTheSource) {
  struct Case {
    int x, y;
    TRect source;
  };
  const Case cases[] = {
      {801, 0, {0, 0, 8, 8}},     // right of the destination
      {0, 601, {0, 0, 8, 8}},     // below it
      {-9, 0, {0, 0, 8, 8}},      // wholly left of it
      {0, -9, {0, 0, 8, 8}},      // wholly above it
      {0, 0, {4, 4, 12, 12}},     // source runs past the source's right and bottom
      {0, 0, {-2, 0, 6, 8}},      // source starts left of the source surface
      {0, 0, {-24, -4, -20, 0}},  // the glyph of a caption byte below 32 (column -6, row -1)
      {0, 0, {0, 0, 0, 8}},       // empty
      {0, 0, {6, 0, 2, 8}},       // reversed
  };
  auto sheet = Numbered(8, 8);
  for (const Case& c : cases) {
    auto back = Blank(800, 600);
    EXPECT_EQ(back->Draw(c.x, c.y, c.source, sheet.get(), false), kDrawOk);
    const Picture p = back->ToPicture();
    EXPECT_TRUE(std::all_of(p.pixels.begin(), p.pixels.end(), [](uint32_t v) { return v == 0; }))
        << c.x << "," << c.y;
  }
}

TEST(Surface, ColourKeySkipsKeyedPixelsOnlyWhenAsked) {
  auto sprite = Blank(2, 1);
  auto back = Blank(2, 1);
  sprite->SetTransparentColor(RGBColor(255, 0, 255));
  EXPECT_EQ(sprite->ColorKey(), 0xFF00FFu);
  sprite->SetPixel(0, 0, sprite->ColorKey());
  sprite->SetPixel(1, 0, 7);
  back->Fill(5);
  back->Draw(0, 0, TRect{0, 0, 2, 1}, sprite.get(), true);
  EXPECT_EQ(back->Pixel(0, 0), 5u);
  EXPECT_EQ(back->Pixel(1, 0), 7u);
  back->Draw(0, 0, TRect{0, 0, 2, 1}, sprite.get(), false);
  EXPECT_EQ(back->Pixel(0, 0), sprite->ColorKey());
}

TEST(PixelFormat, ConvertsColourValues) {
  TDirectDrawPixelFormat f16(16), f32(32);
  EXPECT_EQ(f16.FromColor(RGBColor(255, 0, 0)), 0xF800u);
  EXPECT_EQ(f16.FromColor(RGBColor(0, 255, 0)), 0x07E0u);
  EXPECT_EQ(f16.FromColor(RGBColor(0, 0, 255)), 0x001Fu);
  EXPECT_EQ(f32.FromColor(RGBColor(1, 2, 3)), 0x010203u);
  EXPECT_EQ(f16.ToRgb(0xFFFF), 0xFFFFFFu);
  EXPECT_EQ(f16.ToRgb(f16.FromRgb(0x808080)), 0x848284u);
}

TEST(Surface, ColorMatchAndSizes) {
  TDirectDrawSurface s(nullptr);
  EXPECT_EQ(s.ColorMatch(RGBColor(255, 255, 255)), 0u);  // no pixels yet
  EXPECT_FALSE(s.SetSize(0, 10));
  EXPECT_FALSE(s.SetSize(-4, 10));
  EXPECT_THROW(s.SetSize(100000, 2), EDirectDrawSurfaceError);
  ASSERT_TRUE(s.SetSize(3, 2));
  s.SetPixel(0, 0, 0x123456);
  EXPECT_EQ(s.ColorMatch(-1), 0x123456u);
  EXPECT_EQ(s.ColorMatch(RGBColor(0x56, 0x34, 0x12)), 0x563412u);
}

TEST(Surface, LoadsPicturesAndRefusesOtherData) {
  Picture p;
  p.width = 3;
  p.height = 2;
  p.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0x040506, 0x070809};
  TMemoryStream bmp(EncodeBmp(p));
  TDirectDrawSurface s(nullptr);
  s.LoadFromStream(bmp);
  ASSERT_EQ(s.Width(), 3);
  EXPECT_EQ(s.ToPicture().pixels, p.pixels);

  TMemoryStream junk(std::string("not a picture at all"));
  EXPECT_THROW(s.LoadFromStream(junk), EDirectDrawSurfaceError);
  EXPECT_TRUE(s.Empty());
  std::string truncated = EncodeBmp(p).substr(0, 40);
  TMemoryStream cut(truncated);
  EXPECT_THROW(s.LoadFromStream(cut), EDirectDrawSurfaceError);
}

TEST(Surface, ScreenShotRoundTrips) {
  const auto dir = std::filesystem::temp_directory_path() / ("gp_shot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "shot.bmp").string();
  auto s = Blank(5, 4);
  s->Fill(0x336699);
  s->SetPixel(4, 3, 0xFFFFFF);
  ASSERT_TRUE(s->WriteBmpFile(path));
  TDirectDrawSurface back(nullptr);
  back.LoadFromFile(path);
  EXPECT_EQ(back.ToPicture().pixels, s->ToPicture().pixels);
  EXPECT_FALSE(TDirectDrawSurface(nullptr).WriteBmpFile(path));  // empty surface: nothing written
  std::filesystem::remove_all(dir);
}

// A collection item over a numbered sheet.
TPictureCollectionItem* SheetItem(TPictureCollection& c, int w, int h, int pw, int ph) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.resize(static_cast<size_t>(w * h));
  for (int i = 0; i < w * h; ++i) p.pixels[static_cast<size_t>(i)] = static_cast<uint32_t>(i + 1);
  TMemoryStream bmp(EncodeBmp(p));
  TPictureCollectionItem* item = c.Add("Sheet");
  item->LoadFromStream(bmp);
  item->PatternWidth = pw;
  item->PatternHeight = ph;
  item->BuildFrames();
  return item;
}

TEST(PictureCollection, CutsFramesRowByRow) {
  TPictureCollection c(nullptr);
  TPictureCollectionItem* item = SheetItem(c, 200, 100, 50, 50);
  EXPECT_EQ(item->Columns(), 4);
  EXPECT_EQ(item->Rows(), 2);
  EXPECT_EQ(item->Frame(5).rect, (TRect{50, 50, 100, 100}));
  TPictureCollectionItem* whole = SheetItem(c, 30, 20, 0, 0);
  ASSERT_EQ(whole->FrameCount(), 1);
  EXPECT_EQ(whole->Frame(0).rect, (TRect{0, 0, 30, 20}));
  // Pattern larger than the picture, or no picture: refused with the item's name.
  TPictureCollectionItem* empty = c.Add("Empty");
  EXPECT_THROW(empty->BuildFrames(), EPictureCollectionItemError);
  item->PatternWidth = 300;
  try {
    item->BuildFrames();
    FAIL();
  } catch (const EPictureCollectionItemError& e) {
    EXPECT_STREQ(e.what(), "Sheet cannot be made");
  }
}

TEST(PictureCollection, DrawFrameRefusesIndicesOutsideTheFrames) {
  TPictureCollection c(nullptr);
  TPictureCollectionItem* item = SheetItem(c, 20, 10, 10, 10);
  auto back = Blank(40, 40);
  for (int frame : {-1, 2}) item->DrawFrame(back.get(), 0, 0, frame);
  EXPECT_EQ(back->Pixel(0, 0), 0u);
  item->DrawFrame(back.get(), 5, 5, 1);
  EXPECT_EQ(back->Pixel(5, 5), item->Surface()->Pixel(10, 0));
}

TEST(PictureCollection, FindsNamesAndFreesItems) {
  TPictureCollection c(nullptr);
  TPictureCollectionItem* a = c.Add("Ball_Move");
  EXPECT_EQ(c.Find("Ball_Move"), a);
  c.Delete(a);
  EXPECT_EQ(c.Find("Ball_Move"), nullptr);
  c.Add("x");
  c.Clear();
  EXPECT_EQ(c.Count(), 0);
}

}  // namespace
}  // namespace gp
