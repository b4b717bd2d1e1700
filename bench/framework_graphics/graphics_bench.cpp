// ns per pixel of the blits, fills and composites, in both surface formats, and one 640 x 480 frame
// (a full background, 64 gems of 49 x 49 with alpha and 200 glyphs) drawn by the framework and by
// pixman. Run: ./dev bench framework_graphics
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_registry.h"
#include "platform/display.h"

namespace {

using namespace Vexa;

constexpr int kWidth = 640, kHeight = 480, kGem = 49, kGems = 64, kGlyphs = 200, kGlyphW = 9, kGlyphH = 14;

PixelFormat FormatFor(int bits) { return bits == 16 ? PixelFormat::Rgb565() : PixelFormat::Xrgb8888(); }

// A gradient background, opaque.
std::vector<uint32_t> Background() {
  std::vector<uint32_t> p(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      p[y * kWidth + x] = 0xFF000000u | (x * 255 / kWidth) | (y * 255 / kHeight) << 8 | 0x40u << 16;
  return p;
}

// A round gem: opaque inside, a translucent rim, transparent corners.
std::vector<uint32_t> Gem() {
  std::vector<uint32_t> p(kGem * kGem);
  const double c = (kGem - 1) / 2.0;
  for (int y = 0; y < kGem; ++y)
    for (int x = 0; x < kGem; ++x) {
      const double d = std::hypot(x - c, y - c);
      const double a = std::clamp((c - d) / 3.0, 0.0, 1.0);
      p[y * kGem + x] = static_cast<uint32_t>(a * 255) << 24 | (60 + x * 4) | (200 - y * 3) << 8 | 0x90u << 16;
    }
  return p;
}

// A strip of 16 white glyphs with soft edges.
std::vector<uint32_t> GlyphStrip() {
  std::vector<uint32_t> p(16 * kGlyphW * kGlyphH);
  for (int y = 0; y < kGlyphH; ++y)
    for (int x = 0; x < 16 * kGlyphW; ++x) {
      const int gx = x % kGlyphW;
      const bool ink = (gx == 1 || gx == 7 || y == 2 || y == 11 || (gx + y + x / kGlyphW) % 5 == 0) && gx < 8;
      const uint32_t a = ink ? 255 : (gx == 0 || gx == 8) ? 0 : 60;
      p[y * 16 * kGlyphW + x] = a << 24 | 0xFFFFFF;
    }
  return p;
}

struct Scene {
  explicit Scene(int bits) : dd(&registry, kWidth, kHeight) {
    display.SetFormat(platform::DisplayFormat{bits, FormatFor(bits).redMask, FormatFor(bits).greenMask,
                                              FormatFor(bits).blueMask});
    dd.Init(&display, true);
    background = Make(kWidth, kHeight, Background());
    gem = Make(kGem, kGem, Gem());
    glyphs = Make(16 * kGlyphW, kGlyphH, GlyphStrip());
    std::vector<uint32_t> key = Gem();
    for (uint32_t& p : key) p = p >> 24 == 255 ? p : 0;
    keyed = Make(kGem, kGem, key);
    // Warm the caches, as the loading thread does.
    gem->GetAlphaRuns();
    gem->GetDisplayFormatPixels(dd.GetFormat());
    gem->GetNativeRuns(dd.GetFormat());
    glyphs->GetAlphaRuns();
    glyphs->GetDisplayFormatPixels(dd.GetFormat());
    keyed->GetSurface();
    background->GetSurface();
  }
  std::unique_ptr<DDImage> Make(int w, int h, const std::vector<uint32_t>& p) {
    auto image = std::make_unique<DDImage>(&dd);
    image->CopyPixelsIn(p.data(), w, h);
    return image;
  }
  void DrawFrame() {
    Graphics g(dd.GetScreenImage());
    g.DrawImage(background.get(), 0, 0);
    for (int i = 0; i < kGems; ++i) g.DrawImage(gem.get(), 120 + (i % 8) * 55, 20 + (i / 8) * 55);
    g.SetImageTinting(true);
    g.SetColor(Color(255, 220, 80));
    for (int i = 0; i < kGlyphs; ++i)
      g.DrawImageRect(glyphs.get(), 8 + (i % 50) * 12, 20 + (i / 50) * 110, Rect((i % 16) * kGlyphW, 0, kGlyphW, kGlyphH));
  }

  MemoryImageRegistry registry;
  platform::FakeDisplay display;
  DDInterface dd;
  std::unique_ptr<DDImage> background, gem, glyphs, keyed;
};

void PerPixel(benchmark::State& state, int64_t pixels) {
  state.counters["ns_per_pixel"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ns per pixel is shown as the inverted rate (seconds per pixel).
template <typename Draw>
void RunPerPixel(benchmark::State& state, int64_t pixels, Draw draw) {
  for (auto _ : state) {
    draw();
    benchmark::ClobberMemory();
  }
  PerPixel(state, pixels);
}

// 64 gem-sized images in an 8 x 8 grid, apart from one another.
void DrawGemGrid(Graphics& g, Image* image) {
  for (int i = 0; i < 64; ++i) g.DrawImage(image, (i % 8) * 60, (i / 8) * 55);
}

void BM_KeyedBlit(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  Graphics g(s.dd.GetScreenImage());
  RunPerPixel(state, kGem * kGem * 64, [&] { DrawGemGrid(g, s.keyed.get()); });
}

void BM_AlphaRunBlit(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  Graphics g(s.dd.GetScreenImage());
  if (state.range(1)) {
    g.SetImageTinting(true);
    g.SetColor(Color(255, 200, 100));
  }
  RunPerPixel(state, kGem * kGem * 64, [&] { DrawGemGrid(g, s.gem.get()); });
}

void BM_AdditiveBlit(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  Graphics g(s.dd.GetScreenImage());
  g.SetBlendMode(BLENDMODE_ADDITIVE);
  RunPerPixel(state, kGem * kGem * 64, [&] { DrawGemGrid(g, s.gem.get()); });
}

void BM_Fill(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  Graphics g(s.dd.GetScreenImage());
  g.SetColor(Color(30, 60, 90, static_cast<int>(state.range(1))));
  RunPerPixel(state, kWidth * kHeight, [&] { g.FillRect(0, 0, kWidth, kHeight); });
}

void BM_CompositeFrom(benchmark::State& state) {
  MemoryImage dest, gem;
  dest.Create(kWidth, kHeight);
  gem.CopyPixelsIn(Gem().data(), kGem, kGem);
  const Color color = state.range(0) ? Color(255, 200, 100) : Color::White;
  RunPerPixel(state, kGem * kGem * 64, [&] {
    for (int i = 0; i < 64; ++i) dest.CompositeFrom(gem, (i % 8) * 60, (i / 8) * 55, Rect(0, 0, kGem, kGem), color, 0);
  });
}

void BM_CompositeScaled(benchmark::State& state) {
  MemoryImage dest, gem;
  dest.Create(kWidth, kHeight);
  gem.CopyPixelsIn(Gem().data(), kGem, kGem);
  const int size = static_cast<int>(state.range(0));
  RunPerPixel(state, int64_t{size} * size, [&] {
    dest.CompositeScaled(gem, Rect(0, 0, size, size), DoubleRect(0, 0, kGem, kGem), Color::White, 0);
  });
}

void BM_CompositeScaledOnScreen(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  Graphics g(s.dd.GetScreenImage());
  RunPerPixel(state, 98 * 98, [&] { g.DrawImageStretched(s.gem.get(), Rect(0, 0, 98, 98), Rect(0, 0, kGem, kGem)); });
}

void BM_Frame(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  RunPerPixel(state, kWidth * kHeight, [&] { s.DrawFrame(); });
}

// The same frame through pixman: the background copied, the gems composited over it, and the glyphs
// as a solid colour through their alpha.
void BM_FramePixman(benchmark::State& state) {
  const bool sixteen = state.range(0) == 16;
  std::vector<uint32_t> bg = Background(), gem = Gem(), strip = GlyphStrip();
  // pixman wants premultiplied a8r8g8b8 (blue in the low byte).
  auto toPixman = [](std::vector<uint32_t>& p) {
    for (uint32_t& v : p) {
      const uint32_t a = v >> 24, r = (v & 0xFF) * a / 255, g = ((v >> 8) & 0xFF) * a / 255, b = ((v >> 16) & 0xFF) * a / 255;
      v = a << 24 | r << 16 | g << 8 | b;
    }
  };
  toPixman(bg);
  toPixman(gem);
  toPixman(strip);
  pixman_image_t* bgImage = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, bg.data(), kWidth * 4);
  pixman_image_t* gemImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, kGem, kGem, gem.data(), kGem * 4);
  pixman_image_t* glyphImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, 16 * kGlyphW, kGlyphH, strip.data(), 16 * kGlyphW * 4);
  pixman_color_t yellow{0xFFFF, 0xDCDC, 0x5050, 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&yellow);
  std::vector<uint32_t> frame(kWidth * kHeight);
  pixman_image_t* dst = pixman_image_create_bits(sixteen ? PIXMAN_r5g6b5 : PIXMAN_x8r8g8b8, kWidth, kHeight,
                                                 frame.data(), kWidth * 4);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, bgImage, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    for (int i = 0; i < kGems; ++i)
      pixman_image_composite32(PIXMAN_OP_OVER, gemImage, nullptr, dst, 0, 0, 0, 0, 120 + (i % 8) * 55,
                               20 + (i / 8) * 55, kGem, kGem);
    for (int i = 0; i < kGlyphs; ++i)
      pixman_image_composite32(PIXMAN_OP_OVER, solid, glyphImage, dst, 0, 0, (i % 16) * kGlyphW, 0, 8 + (i % 50) * 12,
                               20 + (i / 50) * 110, kGlyphW, kGlyphH);
    benchmark::ClobberMemory();
  }
  PerPixel(state, kWidth * kHeight);
  for (pixman_image_t* image : {bgImage, gemImage, glyphImage, solid, dst}) pixman_image_unref(image);
}

}  // namespace

BENCHMARK(BM_KeyedBlit)->Arg(16)->Arg(32);
BENCHMARK(BM_AlphaRunBlit)->ArgsProduct({{16, 32}, {0, 1}});
BENCHMARK(BM_AdditiveBlit)->Arg(16)->Arg(32);
BENCHMARK(BM_Fill)->ArgsProduct({{16, 32}, {255, 128}});
BENCHMARK(BM_CompositeFrom)->Arg(0)->Arg(1);
BENCHMARK(BM_CompositeScaled)->Arg(25)->Arg(49)->Arg(98);
BENCHMARK(BM_CompositeScaledOnScreen)->Arg(16)->Arg(32);
BENCHMARK(BM_Frame)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePixman)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
