#include "platform/display.h"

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

SdlDisplay::SdlDisplay() { videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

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

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return DisplayStatus::DeviceFailed;
  SDL_RenderSetLogicalSize(renderer_, width, height);
  const uint32_t textureFormat = format_.bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
  texture_ = SDL_CreateTexture(renderer_, textureFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture_) return DisplayStatus::SurfaceFailed;
  frameHeight_ = height;
  return DisplayStatus::Ok;
}

void SdlDisplay::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  frameHeight_ = 0;
}

bool SdlDisplay::Present(const void* pixels, int pitch) {
  if (!texture_ || !pixels) return false;
  if (SDL_UpdateTexture(texture_, nullptr, pixels, pitch) != 0) return false;
  if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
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
  return status;
}

bool FakeDisplay::Present(const void* pixels, int pitch) {
  if (!open_ || !presentOk_ || !pixels) return false;
  ++presents_;
  const size_t row = static_cast<size_t>(width_) * (format_.bitsPerPixel / 8);
  lastFrame_.resize(row * height_);
  for (int y = 0; y < height_; ++y)
    std::memcpy(lastFrame_.data() + row * y, static_cast<const uint8_t*>(pixels) + static_cast<size_t>(pitch) * y, row);
  return true;
}

}  // namespace platform
