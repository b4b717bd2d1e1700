#pragma once
// What the widgets draw with: pictures of the forms and panel registries, cut into frames and
// drawn onto the back buffer, and off-screen surfaces for rendered captions. The game installs
// the drawing wrapper's implementation; tests install recording fakes. Without one, widgets draw
// nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/draw/font.h"
#include "engine/objects/object_classes.h"
#include "engine/util/geometry.h"

namespace gp {

class TGPFont;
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
  // Text in the font into the rectangle of the surface (see TGPFont::DrawText).
  virtual void DrawText(TGPFont& font, const std::string& text, const TRect& rect, TColor colour, TTextAlign align,
                        bool wordBreak) = 0;
};

class IWidgetGraphics {
 public:
  virtual ~IWidgetGraphics() = default;
  // The forms registry's picture named by the widget's Paint, cut into the widget's pattern and
  // keyed as it says; when it is not loaded and `load` is set it is loaded. A picture that is
  // missing gives nullptr and empties the Paint; a failed load raises.
  virtual IWidgetPicture* WidgetPicture(TWidgetPicture& widget, bool load) = 0;
  // The same for a picture given by name (backgrounds, header pictures, slides).
  virtual IWidgetPicture* NamedPicture(const std::string& name, TWidgetPicture& look, bool load) = 0;
  // A glyph sheet: one frame of the whole picture, keyed with the colour.
  virtual IWidgetPicture* GlyphSheet(const std::string& name, int32_t transparentColor) = 0;
  // An image widget's picture: one frame of the whole picture; `fromFolder` reads "<Paint>.BMP"
  // of the resource folder (pictures the game saved itself).
  virtual IWidgetPicture* ImagePicture(TWidgetPicture& image, bool load, bool fromFolder) = 0;
  // Frees the forms registry's picture of that name, when it is loaded.
  virtual void ReleasePicture(const std::string& name) = 0;
  // The panel registry's picture for the widget's animation; nullptr when there is none.
  virtual IWidgetPicture* PanelPicture(TGPSprite& widget) = 0;
  // A new surface registered under `name`; `onRestore` runs when its pixels had to be restored.
  virtual std::unique_ptr<IWidgetSurface> NewSurface(const std::string& name, std::function<void()> onRestore) = 0;
  // Text in the font straight onto the back buffer.
  virtual void DrawText(TGPFont& font, const std::string& text, const TRect& rect, TColor colour, TTextAlign align,
                        bool wordBreak) = 0;
};

// The process-wide graphics of the widgets (main thread only); nullptr: nothing is drawn.
IWidgetGraphics* WidgetGraphics();
void SetWidgetGraphics(IWidgetGraphics* graphics);

}  // namespace gp
