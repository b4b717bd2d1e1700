#pragma once
// What the widgets draw with: pictures of the forms and panel registries, cut into frames and
// drawn onto the back buffer, and off-screen surfaces for rendered captions. The game installs
// the drawing wrapper's implementation; tests install recording fakes. Without one, widgets draw
// nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/util/geometry.h"

namespace gp {

class TGPSprite;

// One picture: a sheet of equal frames.
class IWidgetPicture {
 public:
  virtual ~IWidgetPicture() = default;
  virtual int FrameCount() const = 0;
  // The whole sheet.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // One frame onto the back buffer (a frame outside the sheet draws nothing).
  virtual void DrawFrame(int frame, int x, int y) = 0;
};

// An off-screen surface a widget renders into (captions).
class IWidgetSurface {
 public:
  virtual ~IWidgetSurface() = default;
  // False when the surface cannot have that size.
  virtual bool SetSize(int width, int height) = 0;
  virtual void Fill(uint32_t pixel) = 0;
  // The kernel's transparent colour becomes the surface's colour key.
  virtual void UseTransparentKey() = 0;
  // A rectangle of a picture's sheet to (x, y) of the surface.
  virtual void CopyFrom(IWidgetPicture& sheet, const TRect& source, int x, int y) = 0;
  // The rectangle `source` of the surface onto the back buffer at (x, y), with its colour key.
  virtual void DrawTo(int x, int y, const TRect& source) = 0;
};

class IWidgetGraphics {
 public:
  virtual ~IWidgetGraphics() = default;
  // The forms registry's picture of that name; when it is not loaded and `load` is set it is
  // loaded (a failed load raises). nullptr when there is none.
  virtual IWidgetPicture* FormPicture(const std::string& name, bool load) = 0;
  // The forms registry's item of that name, loaded when missing from the file "<name>.BMP" of the
  // resource folder with the colour key given (pictures the game saved itself).
  virtual IWidgetPicture* FilePicture(const std::string& name, bool transparent, uint32_t transparentColor) = 0;
  // Frees the forms registry's picture of that name, when it is loaded.
  virtual void ReleaseFormPicture(const std::string& name) = 0;
  // The panel registry's picture for the widget's animation; nullptr when there is none.
  virtual IWidgetPicture* PanelPicture(TGPSprite& widget) = 0;
  // A new surface registered under `name`; `onRestore` runs when its pixels had to be restored.
  virtual std::unique_ptr<IWidgetSurface> NewSurface(const std::string& name, std::function<void()> onRestore) = 0;
};

// The process-wide graphics of the widgets (main thread only); nullptr: nothing is drawn.
IWidgetGraphics* WidgetGraphics();
void SetWidgetGraphics(IWidgetGraphics* graphics);

}  // namespace gp
