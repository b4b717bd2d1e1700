#include "framework/graphics/dd_interface.h"

#include <algorithm>

#include "framework/graphics/dd_image.h"
#include "framework/graphics/surface.h"
#include "platform/display.h"

namespace Vexa {

namespace {

DDResult ResultOfStatus(platform::DisplayStatus status) {
  switch (status) {
    case platform::DisplayStatus::Ok: return RESULT_OK;
    case platform::DisplayStatus::DeviceFailed: return RESULT_DD_CREATE_FAIL;
    case platform::DisplayStatus::ExclusiveFailed: return RESULT_EXCLUSIVE_FAIL;
    case platform::DisplayStatus::ModeChangeFailed: return RESULT_DISPCHANGE_FAIL;
    case platform::DisplayStatus::SurfaceFailed: return RESULT_SURFACE_FAIL;
    case platform::DisplayStatus::Failed: return RESULT_FAIL;
  }
  return RESULT_FAIL;
}

std::vector<int> SaturationTable(int bits) {
  const int max = (1 << bits) - 1;
  std::vector<int> table(2 * max + 1);
  for (int i = 0; i < static_cast<int>(table.size()); ++i) table[i] = std::min(i, max);
  return table;
}

}  // namespace

std::string ResultToString(int result) {
  switch (result) {
    case RESULT_OK: return "RESULT_OK";
    case RESULT_FAIL: return "RESULT_FAIL";
    case RESULT_DD_CREATE_FAIL: return "RESULT_DD_CREATE_FAIL";
    case RESULT_SURFACE_FAIL: return "RESULT_SURFACE_FAIL";
    case RESULT_EXCLUSIVE_FAIL: return "RESULT_EXCLUSIVE_FAIL";
    case RESULT_DISPCHANGE_FAIL: return "RESULT_DISPCHANGE_FAIL";
    case RESULT_INVALID_COLORDEPTH: return "RESULT_INVALID_COLORDEPTH";
  }
  return "RESULT_UNKNOWN";
}

DDInterface::DDInterface(MemoryImageRegistry* registry, int width, int height)
    : registry_(registry), width_(width), height_(height) {}

DDInterface::~DDInterface() { Cleanup(); }

void DDInterface::SetFormat(const PixelFormat& format) {
  format_ = format;
  red_ = LayoutOfMask(format.redMask);
  green_ = LayoutOfMask(format.greenMask);
  blue_ = LayoutOfMask(format.blueMask);
  redTable_ = SaturationTable(red_.bits);
  greenTable_ = SaturationTable(green_.bits);
  blueTable_ = SaturationTable(blue_.bits);
}

DDResult DDInterface::Init(platform::Display* display, bool windowed) {
  initialised_ = false;
  // Every surface is read back into its image's pixels before the display goes away.
  std::vector<DDImage*> purged;
  {
    std::lock_guard lock(imagesMutex_);
    for (DDImage* image : images_) {
      if (image == screenImage_.get() || !image->HasSurface()) continue;
      image->PurgeSurface();
      purged.push_back(image);
    }
  }
  Cleanup();
  display_ = display;
  windowed_ = windowed;
  if (!display_) return RESULT_DD_CREATE_FAIL;

  const DDResult opened = ResultOfStatus(display_->Open(windowed, width_, height_));
  if (opened != RESULT_OK) return opened;
  const platform::DisplayFormat f = display_->Format();
  if (f.bitsPerPixel != 16 && f.bitsPerPixel != 32) return RESULT_INVALID_COLORDEPTH;
  SetFormat(PixelFormat{f.bitsPerPixel, f.redMask, f.greenMask, f.blueMask});

  std::unique_ptr<Surface> drawSurface = Surface::Create(width_, height_, format_);
  if (!drawSurface) return RESULT_SURFACE_FAIL;

  // Surfaces can be made again: give back the purged images theirs, in the new format.
  initialised_ = true;
  {
    std::lock_guard lock(imagesMutex_);
    for (DDImage* image : purged)
      if (images_.count(image)) image->UploadToSurface();
  }
  screenImage_ = std::make_unique<DDImage>(this);
  screenImage_->SetSurface(std::move(drawSurface));
  return RESULT_OK;
}

void DDInterface::Cleanup() {
  initialised_ = false;
  screenImage_.reset();
  if (display_) display_->Close();
}

bool DDInterface::PresentRows(int firstRow, int rowCount) {
  if (!initialised_ || !display_ || !screenImage_) return false;
  Surface* surface = screenImage_->GetSurface();
  if (!surface) return false;
  const uint8_t* pixels = surface->Lock();
  if (!pixels) return false;
  const bool shown = display_->PresentRows(pixels, surface->Pitch(), firstRow, rowCount);
  surface->Unlock();
  return shown;
}

std::unique_ptr<Surface> DDInterface::CreateSurface(int width, int height) const {
  if (!initialised_) return nullptr;
  return Surface::Create(width, height, format_);
}

void DDInterface::AddImage(DDImage* image) {
  std::lock_guard lock(imagesMutex_);
  images_.insert(image);
}

void DDInterface::RemoveImage(DDImage* image) {
  std::lock_guard lock(imagesMutex_);
  images_.erase(image);
}

bool DDInterface::HasImage(const DDImage* image) const {
  std::lock_guard lock(imagesMutex_);
  return images_.count(const_cast<DDImage*>(image)) != 0;
}

}  // namespace Vexa
