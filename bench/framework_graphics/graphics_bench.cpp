// ns per pixel of the blits, fills and composites, in both surface formats, and one 640 x 480 frame
// (a full background, 64 gems of 49 x 49 with alpha and 200 glyphs) drawn by the framework and by
// pixman. Run: ./dev bench framework_graphics
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The pixman twins: the same pictures, premultiplied a8r8g8b8 (blue in the low byte), composited onto a
// destination in the same format as ours, with rows of the destination's own stride. The background is
// converted into the destination's format once, outside the timed loop.
void ToPixman(std::vector<uint32_t>& p) {
  for (uint32_t& v : p) {
    const uint32_t a = v >> 24, r = (v & 0xFF) * a / 255, g = ((v >> 8) & 0xFF) * a / 255, b = ((v >> 16) & 0xFF) * a / 255;
    v = a << 24 | r << 16 | g << 8 | b;
  }
}

struct PixmanScene {
  explicit PixmanScene(int bits) : sixteen(bits == 16) {
    std::vector<uint32_t> bg = Background(), gemPixels = Gem(), strip = GlyphStrip(), key = Gem();
    for (uint32_t& p : key) p = p >> 24 == 255 ? p : 0;
    ToPixman(bg);
    ToPixman(gemPixels);
    ToPixman(strip);
    ToPixman(key);
    gemBits = gemPixels;
    stripBits = strip;
    keyBits = key;
    const pixman_format_code_t format = sixteen ? PIXMAN_r5g6b5 : PIXMAN_x8r8g8b8;
    const int stride = sixteen ? ((kWidth * 2 + 3) & ~3) : kWidth * 4;
    frameBits.assign(static_cast<size_t>(stride) * kHeight / 4, 0);
    backgroundBits.assign(frameBits.size(), 0);
    dst = pixman_image_create_bits(format, kWidth, kHeight, frameBits.data(), stride);
    background = pixman_image_create_bits(format, kWidth, kHeight, backgroundBits.data(), stride);
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, bg.data(), kWidth * 4);
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, background, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    pixman_image_unref(source);
    gem = pixman_image_create_bits(PIXMAN_a8r8g8b8, kGem, kGem, gemBits.data(), kGem * 4);
    keyed = pixman_image_create_bits(PIXMAN_a8r8g8b8, kGem, kGem, keyBits.data(), kGem * 4);
    glyphs = pixman_image_create_bits(PIXMAN_a8r8g8b8, 16 * kGlyphW, kGlyphH, stripBits.data(), 16 * kGlyphW * 4);
    pixman_color_t yellow{0xFFFF, 0xDCDC, 0x5050, 0xFFFF};
    glyphColor = pixman_image_create_solid_fill(&yellow);
    // The tint (255, 200, 100) as a component-alpha mask: each channel of the source times the tint.
    pixman_color_t tint{0xFFFF, 0xC8C8, 0x6464, 0xFFFF};
    tintMask = pixman_image_create_solid_fill(&tint);
    pixman_image_set_component_alpha(tintMask, 1);
  }
  ~PixmanScene() {
    for (pixman_image_t* image : {dst, background, gem, keyed, glyphs, glyphColor, tintMask}) pixman_image_unref(image);
  }
  void Gems(pixman_op_t op, pixman_image_t* source, pixman_image_t* mask) {
    for (int i = 0; i < 64; ++i)
      pixman_image_composite32(op, source, mask, dst, 0, 0, 0, 0, (i % 8) * 60, (i / 8) * 55, kGem, kGem);
  }
  void Fill(int alpha) {
    const uint16_t a = static_cast<uint16_t>(alpha * 257);
    // Premultiplied, as pixman's colours are.
    auto channel = [&](int c) { return static_cast<uint16_t>(c * alpha / 255 * 257); };
    pixman_color_t color{channel(30), channel(60), channel(90), a};
    pixman_image_t* solid = pixman_image_create_solid_fill(&color);
    pixman_image_composite32(alpha == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, solid, nullptr, dst, 0, 0, 0, 0, 0, 0,
                             kWidth, kHeight);
    pixman_image_unref(solid);
  }
  void Frame() {
    pixman_image_composite32(PIXMAN_OP_SRC, background, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    for (int i = 0; i < kGems; ++i)
      pixman_image_composite32(PIXMAN_OP_OVER, gem, nullptr, dst, 0, 0, 0, 0, 120 + (i % 8) * 55, 20 + (i / 8) * 55,
                               kGem, kGem);
    for (int i = 0; i < kGlyphs; ++i)
      pixman_image_composite32(PIXMAN_OP_OVER, glyphColor, glyphs, dst, 0, 0, (i % 16) * kGlyphW, 0,
                               8 + (i % 50) * 12, 20 + (i / 50) * 110, kGlyphW, kGlyphH);
  }

  bool sixteen;
  std::vector<uint32_t> frameBits, backgroundBits, gemBits, stripBits, keyBits;
  pixman_image_t *dst, *background, *gem, *keyed, *glyphs, *glyphColor, *tintMask;
};

void BM_KeyedBlitPixman(benchmark::State& state) {
  PixmanScene s(static_cast<int>(state.range(0)));
  RunPerPixel(state, kGem * kGem * 64, [&] { s.Gems(PIXMAN_OP_OVER, s.keyed, nullptr); });
}

void BM_AlphaRunBlitPixman(benchmark::State& state) {
  PixmanScene s(static_cast<int>(state.range(0)));
  pixman_image_t* mask = state.range(1) ? s.tintMask : nullptr;
  RunPerPixel(state, kGem * kGem * 64, [&] { s.Gems(PIXMAN_OP_OVER, s.gem, mask); });
}

void BM_AdditiveBlitPixman(benchmark::State& state) {
  PixmanScene s(static_cast<int>(state.range(0)));
  RunPerPixel(state, kGem * kGem * 64, [&] { s.Gems(PIXMAN_OP_ADD, s.gem, nullptr); });
}

void BM_FillPixman(benchmark::State& state) {
  PixmanScene s(static_cast<int>(state.range(0)));
  const int alpha = static_cast<int>(state.range(1));
  RunPerPixel(state, kWidth * kHeight, [&] { s.Fill(alpha); });
}

void BM_FramePixman(benchmark::State& state) {
  PixmanScene s(static_cast<int>(state.range(0)));
  RunPerPixel(state, kWidth * kHeight, [&] { s.Frame(); });
}

// The memory's limit for a frame: one copy of a whole frame's bytes in the format.
void BM_FrameMemcpy(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(kWidth) * kHeight * (state.range(0) / 8);
  std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
  RunPerPixel(state, kWidth * kHeight, [&] { std::memcpy(to.data(), from.data(), bytes); });
}

// One present of a 640 x 480 frame through SDL (dummy video driver, software renderer): the upload of
// the band of rows drawn, the copy to the window and the flip; the whole frame or a 49-row band.
void BM_Present(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  platform::SdlDisplay display;
  if (!display.CreateWindow("bench", true, 0, 0, kWidth, kHeight) ||
      display.Open(true, kWidth, kHeight) != platform::DisplayStatus::Ok) {
    state.SkipWithError("no SDL display");
    return;
  }
  const int rows = static_cast<int>(state.range(0));
  std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kHeight, 0x00336699);
  display.Present(frame.data(), kWidth * 4);
  for (auto _ : state) benchmark::DoNotOptimize(display.PresentRows(frame.data(), kWidth * 4, 200, rows));
  display.Close();
  display.DestroyWindow();
}

}  // namespace

// Each of our operations is followed by its pixman twin, so that the ratios are read off one run.
BENCHMARK(BM_KeyedBlit)->Arg(16)->Arg(32);
BENCHMARK(BM_KeyedBlitPixman)->Arg(16)->Arg(32);
BENCHMARK(BM_AlphaRunBlit)->ArgsProduct({{16, 32}, {0, 1}});
BENCHMARK(BM_AlphaRunBlitPixman)->ArgsProduct({{16, 32}, {0, 1}});
BENCHMARK(BM_AdditiveBlit)->Arg(16)->Arg(32);
BENCHMARK(BM_AdditiveBlitPixman)->Arg(16)->Arg(32);
BENCHMARK(BM_Fill)->ArgsProduct({{16, 32}, {255, 128}});
BENCHMARK(BM_FillPixman)->ArgsProduct({{16, 32}, {255, 128}});
BENCHMARK(BM_CompositeFrom)->Arg(0)->Arg(1);
BENCHMARK(BM_CompositeScaled)->Arg(25)->Arg(49)->Arg(98);
BENCHMARK(BM_CompositeScaledOnScreen)->Arg(16)->Arg(32);
BENCHMARK(BM_Frame)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePixman)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMemcpy)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Present)->Arg(kHeight)->Arg(49)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
