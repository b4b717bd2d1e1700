#pragma once
// The draw device of the brick-breaking game: an 800 x 600 software back buffer that the kernel
// draws each frame into, presented into the game window through platform::Display (unscaled and
// centred, or stretched over the client area). It keeps every surface made on it, so that after a
// display loss the next frame restores them all and lets each picture reload itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/display_mapping.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/surface.h"
#include "engine/kernel/devices.h"

namespace gp {

class T_DXForm;

class TGPDraw : public IDrawDevice {
 public:
  TGPDraw();
  ~TGPDraw() override;
  TGPDraw(const TGPDraw&) = delete;
  TGPDraw& operator=(const TGPDraw&) = delete;

  // Binds the device to the form and makes the back buffer. Errors: EDirectDrawError without a
  // form, "DirectDraw cannot be initialized" when the display cannot be opened,
  // "PixelFormat cannot be initialized" for a depth other than 16 or 32 bits;
  // EDirectDrawSurfaceError "Primary Surface cannot be made" / "Surface cannot be made".
  void SetUpDevice(T_DXForm* form, int width, int height);
  // Releases the buffers and the display; the form stays bound until destruction.
  virtual void Finalize();

  void SetPlacement(uint8_t mode);
  uint8_t Placement() const { return placement_; }

  // IDrawDevice.
  // Copies the back buffer into the display rectangle and shows it: kDrawOk, kDrawInvalidPointer
  // without buffers, kDrawSurfaceLost when the display lost the frame (restored next frame).
  int Present() override;
  // True at once unless surfaces were lost; otherwise re-opens the display (false when that
  // fails: the frame is skipped) and restores every lost surface, whose restore event reloads its
  // picture (a restore error propagates).
  bool RestoreSurfaces() override;
  TRect DisplayRect() const override { return mapping_.DisplayRect(); }
  TDirectDrawSurface* BackSurface() override { return back_.get(); }

  // The whole back buffer with one pixel value.
  void Clear(uint32_t pixel);
  int GetDisplayLeft() const { return DisplayRect().left; }
  int GetDisplayTop() const { return DisplayRect().top; }
  int GetDisplayWidth() const { return DisplayRect().Width(); }
  int GetDisplayHeight() const { return DisplayRect().Height(); }
  // Window <-> back-buffer coordinates (mouse events, cursor warps).
  const TDisplayMapping& Mapping() const { return mapping_; }
  // Moves the system cursor to a back-buffer position.
  void WarpCursorTo(TPoint back);

  // The format every surface of the device is made in (32 bits until set up).
  const TDirectDrawPixelFormat& PixelFormat() const { return format_; }
  bool Windowed() const { return windowed_; }
  T_DXForm* Form() const { return form_; }

  // Surfaces register themselves for restoring.
  void RegisterSurface(TDirectDrawSurface* surface);
  void UnregisterSurface(TDirectDrawSurface* surface);
  const std::vector<TDirectDrawSurface*>& Surfaces() const { return surfaces_; }
  void SetSurfacesLost() { surfacesLost_ = true; }
  bool SurfacesLost() const { return surfacesLost_; }
  // Every surface loses its pixels, as when another program takes the display.
  void LoseSurfaces();

 private:
  void OnWindowEvent(int kind);
  void OpenDisplay();
  void UpdateMapping();

  uint8_t placement_ = kPlacementCentre;
  std::unique_ptr<TDirectDrawSurface> primary_;
  std::unique_ptr<TDirectDrawSurface> back_;
  std::vector<TDirectDrawSurface*> surfaces_;
  TDirectDrawPixelFormat format_;
  bool windowed_ = false;
  TDisplayMapping mapping_;
  bool surfacesLost_ = false;
  bool displayLost_ = false;
  T_DXForm* form_ = nullptr;
  int listener_ = 0;
};

}  // namespace gp
