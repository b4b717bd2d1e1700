// One 800 x 600 frame of the brick game's engine: a full background, 300 sprites of 32 x 32 with
// colour keys (frames of one sheet) and 40 rows of 24 keyed glyphs, drawn by the engine's
// surfaces in both formats, optionally presented through the draw device, and composed by pixman
// (keys as alpha 0 or 255, OVER). Run: ./dev bench Frame
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <memory>
#include <vector>

#include "engine/data/bitmap.h"
#include "engine/draw/draw_device.h"
#include "engine/draw/dx_form.h"
#include "engine/draw/picture_collection.h"
#include "platform/display.h"

namespace {

using namespace gp;

constexpr int kWidth = 800, kHeight = 600, kSprite = 32, kSprites = 300, kFrames = 8;
constexpr int kRows = 40, kGlyphsPerRow = 24, kGlyphW = 10, kGlyphH = 14;
constexpr uint32_t kKey = 0xFF00FF;

Picture Background() {
  Picture p;
  p.width = kWidth;
  p.height = kHeight;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) p.pixels.push_back(uint32_t(x * 255 / kWidth) << 16 | uint32_t(y * 255 / kHeight) << 8 | 0x40);
  return p;
}

// A sheet of kFrames balls in a row, keyed outside the circle.
Picture Sprites() {
  Picture p;
  p.width = kSprite * kFrames;
  p.height = kSprite;
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int dx = x % kSprite - 16, dy = y - 16;
      p.pixels.push_back(dx * dx + dy * dy < 225 ? 0x30A0E0u + uint32_t(x / kSprite) * 0x10 : kKey);
    }
  return p;
}

// 16 x 14 glyphs of kGlyphW x kGlyphH, ink white on the key.
Picture Glyphs() {
  Picture p;
  p.width = 16 * kGlyphW;
  p.height = 14 * kGlyphH;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int gx = x % kGlyphW, gy = y % kGlyphH;
      const bool ink = gx == 1 || gx == 7 || gy == 2 || gy == 11 || (gx + gy + x / kGlyphW) % 5 == 0;
      p.pixels.push_back(ink && gx < 8 ? 0xFFFFFFu : kKey);
    }
  return p;
}

TPoint SpriteAt(int i) { return TPoint{(i * 53) % (kWidth + 40) - 20, (i * 97) % (kHeight + 40) - 20}; }

struct EngineScene {
  explicit EngineScene(int bits) {
    display.SetFormat(bits == 16 ? platform::DisplayFormat{16, 0xF800, 0x07E0, 0x001F} : platform::DisplayFormat{});
    draw.SetUpDevice(&form, kWidth, kHeight);
    background = Load("Background", Background(), 0, 0, false);
    sprites = Load("Ball", Sprites(), kSprite, kSprite, true);
    glyphs = Load("Font", Glyphs(), kGlyphW, kGlyphH, true);
  }
  TPictureCollectionItem* Load(const std::string& name, const Picture& p, int pw, int ph, bool keyed) {
    TPictureCollectionItem* item = pictures.Add(name);
    TMemoryStream bmp(EncodeBmp(p));
    item->LoadFromStream(bmp);
    item->PatternWidth = pw;
    item->PatternHeight = ph;
    item->Transparent = keyed;
    item->TransparentColor = RGBColor(255, 0, 255);
    item->BuildFrames();
    return item;
  }
  void Frame() {
    TDirectDrawSurface* back = draw.BackSurface();
    background->DrawFrame(back, 0, 0, 0);
    for (int i = 0; i < kSprites; ++i) {
      const TPoint at = SpriteAt(i);
      sprites->DrawFrame(back, at.x, at.y, i % kFrames);
    }
    for (int row = 0; row < kRows; ++row)
      for (int g = 0; g < kGlyphsPerRow; ++g)
        glyphs->DrawFrame(back, 20 + g * kGlyphW, 10 + row * kGlyphH, (row * 7 + g) % 224);
  }

  platform::FakeDisplay display;
  T_DXForm form{display, kWidth, kHeight};
  TGPDraw draw;
  TPictureCollection pictures{&draw};
  TPictureCollectionItem* background = nullptr;
  TPictureCollectionItem* sprites = nullptr;
  TPictureCollectionItem* glyphs = nullptr;
};

void EngineFrame(benchmark::State& state) {
  EngineScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.Frame();
    benchmark::DoNotOptimize(scene.draw.BackSurface()->Bits());
  }
}
BENCHMARK(EngineFrame)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

// The frame and its presentation (the back buffer handed to the display once).
void EngineFramePresented(benchmark::State& state) {
  EngineScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.Frame();
    benchmark::DoNotOptimize(scene.draw.Present());
  }
}
BENCHMARK(EngineFramePresented)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

// pixman's a8r8g8b8 of a picture, keyed pixels transparent.
std::vector<uint32_t> Argb(const Picture& p, bool keyed) {
  std::vector<uint32_t> out;
  for (uint32_t v : p.pixels) out.push_back(keyed && v == kKey ? 0u : 0xFF000000u | v);
  return out;
}

void PixmanFrame(benchmark::State& state) {
  const bool sixteen = state.range(0) == 16;
  std::vector<uint32_t> bg = Argb(Background(), false), sp = Argb(Sprites(), true), gl = Argb(Glyphs(), true);
  std::vector<uint32_t> target(static_cast<size_t>(kWidth) * kHeight);
  pixman_image_t* bgImage = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, bg.data(), kWidth * 4);
  pixman_image_t* spImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSprite * kFrames, kSprite, sp.data(), kSprite * kFrames * 4);
  pixman_image_t* glImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, 16 * kGlyphW, 14 * kGlyphH, gl.data(), 16 * kGlyphW * 4);
  pixman_image_t* dst = pixman_image_create_bits(sixteen ? PIXMAN_r5g6b5 : PIXMAN_x8r8g8b8, kWidth, kHeight,
                                                 target.data(), sixteen ? kWidth * 2 : kWidth * 4);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, bgImage, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    for (int i = 0; i < kSprites; ++i) {
      const TPoint at = SpriteAt(i);
      pixman_image_composite32(PIXMAN_OP_OVER, spImage, nullptr, dst, (i % kFrames) * kSprite, 0, 0, 0, at.x, at.y,
                               kSprite, kSprite);
    }
    for (int row = 0; row < kRows; ++row)
      for (int g = 0; g < kGlyphsPerRow; ++g) {
        const int glyph = (row * 7 + g) % 224;
        pixman_image_composite32(PIXMAN_OP_OVER, glImage, nullptr, dst, (glyph % 16) * kGlyphW, (glyph / 16) * kGlyphH,
                                 0, 0, 20 + g * kGlyphW, 10 + row * kGlyphH, kGlyphW, kGlyphH);
      }
    benchmark::DoNotOptimize(target.data());
  }
  for (pixman_image_t* image : {bgImage, spImage, glImage, dst}) pixman_image_unref(image);
}
BENCHMARK(PixmanFrame)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
