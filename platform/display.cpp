#include "platform/display.h"

#include <algorithm>

#include <SDL.h>

#include <cstring>

namespace platform {

namespace {

DisplayFormat FormatOfSdl(uint32_t sdlFormat) {
  DisplayFormat f;
  int bpp = 0;
  uint32_t alpha = 0;
  if (SDL_PixelFormatEnumToMasks(sdlFormat, &bpp, &f.redMask, &f.greenMask, &f.blueMask, &alpha) != SDL_TRUE)
    return f;
  f.bitsPerPixel = SDL_BYTESPERPIXEL(sdlFormat) * 8;
  return f;
}

constexpr DisplayFormat kRgb565{16, 0xF800, 0x07E0, 0x001F};
constexpr DisplayFormat kXrgb8888{32, 0xFF0000, 0x00FF00, 0x0000FF};

}  // namespace

// SDL's hints are not safe to change while its own threads (audio) read them: they are set once, when the
// display is made, before a program opens its sound. Frames are scaled without smoothing, and a window's
// surface is SDL's own, not one emulated through an accelerated renderer (see CreateRenderer); hints the
// user gives in the environment win.
SdlDisplay::SdlDisplay() {
  SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "nearest", SDL_HINT_DEFAULT);
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER))
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SdlDisplay::~SdlDisplay() {
  DestroyWindow();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlDisplay::CreateWindow(const std::string& title, bool windowed, int x, int y, int width, int height) {
  DestroyWindow();
  if (!videoStarted_) return false;
  const uint32_t flags =
      windowed ? SDL_WINDOW_HIDDEN : SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP;
  window_ = SDL_CreateWindow(title.c_str(), windowed ? x : 0, windowed ? y : 0, width, height, flags);
  return window_ != nullptr;
}

void SdlDisplay::DestroyWindow() {
  Close();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void SdlDisplay::ShowWindow() {
  if (window_) SDL_ShowWindow(window_);
}

uint32_t SdlDisplay::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// A window shows the frame pixel for pixel: the software renderer copies it into the window's own
// surface, the cheapest path there is (a GL renderer without a graphics card costs a core's worth of
// rasterising threads). Full screen scales the frame, which is what the accelerated renderers are for.
// A renderer asked for by name (SDL_RENDER_DRIVER) is left to SDL.
static SDL_Renderer* CreateRenderer(SDL_Window* window, bool windowed) {
  if (windowed && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return software;
  }
  return SDL_CreateRenderer(window, -1, 0);
}

DisplayStatus SdlDisplay::Open(bool windowed, int width, int height) {
  Close();
  if (!window_ || width < 1 || height < 1) return DisplayStatus::DeviceFailed;
  if (windowed) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_DisplayMode desktop;
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &desktop) != 0) return DisplayStatus::Failed;
    const DisplayFormat f = FormatOfSdl(desktop.format);
    format_ = f.bitsPerPixel == 16 ? kRgb565 : f.bitsPerPixel == 32 ? kXrgb8888 : f;
  } else {
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return DisplayStatus::ModeChangeFailed;
    format_ = kRgb565;
  }
  // A depth the frames cannot be drawn in: the caller refuses it.
  if (format_.bitsPerPixel != 16 && format_.bitsPerPixel != 32) return DisplayStatus::Ok;

  renderer_ = CreateRenderer(window_, windowed);
  if (!renderer_) return DisplayStatus::DeviceFailed;
  SDL_RendererInfo info;
  softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  windowHoldsFrame_ = false;
  SDL_RenderSetLogicalSize(renderer_, width, height);
  const uint32_t textureFormat = format_.bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
  texture_ = SDL_CreateTexture(renderer_, textureFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) return DisplayStatus::SurfaceFailed;
  frameWidth_ = width;
  frameHeight_ = height;
  textureFresh_ = true;
  return DisplayStatus::Ok;
}

void SdlDisplay::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  frameWidth_ = frameHeight_ = 0;
}

// The rows to upload of a frame of `height` rows: all of them when asked or when nothing was uploaded
// yet, else the band asked for, cut to the frame.
static void RowsToUpload(int height, bool fresh, int& firstRow, int& rowCount) {
  if (fresh || rowCount < 0) {
    firstRow = 0;
    rowCount = height;
    return;
  }
  const int last = std::min(height, firstRow + rowCount);
  firstRow = std::max(0, firstRow);
  rowCount = std::max(0, last - firstRow);
}

bool SdlDisplay::PresentRows(const void* pixels, int pitch, int firstRow, int rowCount) {
  if (!texture_ || !pixels) return false;
  RowsToUpload(frameHeight_, textureFresh_, firstRow, rowCount);
  if (rowCount > 0) {
    const SDL_Rect band{0, firstRow, frameWidth_, rowCount};
    if (SDL_UpdateTexture(texture_, &band, static_cast<const uint8_t*>(pixels) + static_cast<size_t>(pitch) * firstRow,
                          pitch) != 0)
      return false;
    textureFresh_ = false;
  }
  // The bars beside a frame shown at another aspect need clearing; a frame that fills the output
  // covers everything it would clear.
  int outputWidth = 0, outputHeight = 0;
  const bool fills = SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0 &&
                     outputWidth == frameWidth_ && outputHeight == frameHeight_;
  if (softwareRenderer_ && fills && windowHoldsFrame_) {
    const SDL_Rect band{0, firstRow, frameWidth_, rowCount};
    if (rowCount > 0 && SDL_RenderCopy(renderer_, texture_, &band, &band) != 0) return false;
  } else {
    windowHoldsFrame_ = false;
    if ((!fills && SDL_RenderClear(renderer_) != 0) || SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0)
      return false;
    windowHoldsFrame_ = softwareRenderer_ && fills;
  }
  SDL_RenderPresent(renderer_);
  return true;
}

DisplayStatus FakeDisplay::Open(bool windowed, int width, int height) {
  windowed_ = windowed;
  width_ = width;
  height_ = height;
  DisplayStatus status = DisplayStatus::Ok;
  if (!openResults_.empty()) {
    status = openResults_.front();
    openResults_.pop_front();
  }
  open_ = status == DisplayStatus::Ok;
  fresh_ = open_;
  return status;
}

bool FakeDisplay::PresentRows(const void* pixels, int pitch, int firstRow, int rowCount) {
  if (!open_ || !presentOk_ || !pixels) return false;
  ++presents_;
  RowsToUpload(height_, fresh_, firstRow, rowCount);
  fresh_ = false;
  lastFirstRow_ = firstRow;
  lastRowCount_ = rowCount;
  // Like a texture, the frame keeps the rows that were not uploaded.
  const size_t row = static_cast<size_t>(width_) * (format_.bitsPerPixel / 8);
  lastFrame_.resize(row * height_);
  for (int y = firstRow; y < firstRow + rowCount; ++y)
    std::memcpy(lastFrame_.data() + row * y, static_cast<const uint8_t*>(pixels) + static_cast<size_t>(pitch) * y, row);
  return true;
}

}  // namespace platform
