#pragma once
// Presentation of software-drawn frames in place of the games' video-card surfaces: the frame is
// uploaded once per present into one SDL streaming texture and shown in the window, windowed or in
// SDL desktop full screen with the frame's size as the logical size. A fake stands in for tests.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The pixel format frames are presented in.
struct DisplayFormat {
  int bitsPerPixel = 32;
  uint32_t redMask = 0xFF0000;
  uint32_t greenMask = 0x00FF00;
  uint32_t blueMask = 0x0000FF;
};

enum class DisplayStatus {
  Ok,
  DeviceFailed,      // no presentation device (renderer) could be made
  ExclusiveFailed,   // full screen could not take the display
  ModeChangeFailed,  // the full-screen mode could not be set
  SurfaceFailed,     // the frame texture could not be made
  Failed,            // anything else
};

class Display {
 public:
  virtual ~Display() = default;
  // Sets up presentation of width x height frames, windowed or full screen; any earlier set-up is
  // released first. Full screen presents at 16 bits per pixel, windowed at the desktop's depth.
  virtual DisplayStatus Open(bool windowed, int width, int height) = 0;
  // Releases what Open made; the window stays.
  virtual void Close() = 0;
  // The format frames must be in; valid after a successful Open. Its depth may be one that the
  // caller cannot draw in (24 bits), which the caller refuses.
  virtual DisplayFormat Format() const = 0;
  // Uploads one frame of rows `pitch` bytes apart in Format() and shows it; false when the frame did
  // not reach the screen (nothing open, a lost device).
  bool Present(const void* pixels, int pitch) { return PresentRows(pixels, pitch, 0, -1); }
  // The same when only rows firstRow .. firstRow + rowCount - 1 changed since the last frame shown:
  // only they are uploaded (rowCount 0: none, -1: all). The first frame after Open is always
  // uploaded whole.
  virtual bool PresentRows(const void* pixels, int pitch, int firstRow, int rowCount) = 0;
};

// The SDL window and its presentation.
class SdlDisplay final : public Display {
 public:
  SdlDisplay();
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // Creates the window (hidden until ShowWindow), replacing any earlier one: windowed with a frame at
  // x, y with a client area of width x height, or a borderless window that Open turns full screen.
  bool CreateWindow(const std::string& title, bool windowed, int x, int y, int width, int height);
  void DestroyWindow();
  void ShowWindow();
  SDL_Window* Window() const { return window_; }
  // The SDL window id (0 without a window), to tell this window's events from others'.
  uint32_t WindowId() const;

  DisplayStatus Open(bool windowed, int width, int height) override;
  void Close() override;
  DisplayFormat Format() const override { return format_; }
  bool PresentRows(const void* pixels, int pitch, int firstRow, int rowCount) override;

 private:
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool textureFresh_ = false;  // nothing uploaded since the texture was made
  // The software renderer draws into the window's own surface, which keeps the last frame between
  // presents: a frame shown pixel for pixel then needs only its new band copied there.
  bool softwareRenderer_ = false;
  bool windowHoldsFrame_ = false;  // the window's surface shows the whole last frame
  DisplayFormat format_;
};

// A display for tests: every set-up result, format and present result can be chosen, and the
// presented frames are recorded.
class FakeDisplay final : public Display {
 public:
  // Results for the next Opens, first to last; once used up, Ok.
  void QueueOpenResult(DisplayStatus status) { openResults_.push_back(status); }
  void SetFormat(const DisplayFormat& format) { format_ = format; }
  void SetPresentResult(bool ok) { presentOk_ = ok; }

  DisplayStatus Open(bool windowed, int width, int height) override;
  void Close() override { open_ = false; }
  DisplayFormat Format() const override { return format_; }
  bool PresentRows(const void* pixels, int pitch, int firstRow, int rowCount) override;

  bool IsOpen() const { return open_; }
  // The rows the last present uploaded: first and count (count 0: none).
  int LastFirstRow() const { return lastFirstRow_; }
  int LastRowCount() const { return lastRowCount_; }
  bool LastWindowed() const { return windowed_; }
  int PresentCount() const { return presents_; }
  // The last presented frame's bytes, rows packed without padding.
  const std::vector<uint8_t>& LastFrame() const { return lastFrame_; }

 private:
  std::deque<DisplayStatus> openResults_;
  DisplayFormat format_;
  bool presentOk_ = true;
  bool open_ = false;
  bool windowed_ = true;
  int width_ = 0;
  int height_ = 0;
  int presents_ = 0;
  bool fresh_ = false;
  int lastFirstRow_ = 0;
  int lastRowCount_ = 0;
  std::vector<uint8_t> lastFrame_;
};

}  // namespace platform
