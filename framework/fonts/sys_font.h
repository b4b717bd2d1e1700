#pragma once
// A font of the system: an installed TrueType face (found through fontconfig, drawn by SDL2_ttf)
// at the size the point-to-pixel rule gives at 96 dots per inch. It draws only onto the surface of
// a DDImage, the way the games' system fonts drew on surface images; other destinations and images
// without a surface get nothing.
#include <memory>
#include <string>

#include "framework/graphics/font.h"

typedef struct _TTF_Font TTF_Font;

namespace Vexa {

class VexaApp;

class SysFont : public Font {
 public:
  // Height and ascent are the face's line height and ascent in pixels. A face that cannot be
  // opened leaves a font of height 0 that measures 0 and draws nothing.
  SysFont(VexaApp* app, const std::string& faceName, int pointSize, bool bold = false, bool italic = false,
          bool underline = false);
  // A new face made from the source's description, with the source's metrics and application.
  SysFont(const SysFont& other);
  SysFont& operator=(const SysFont&) = delete;
  ~SysFont() override;

  // Texts are bytes of the games' code page (Windows-1252).
  int MeasureWidth(const std::string& text) const override;
  // The text in the colour's red, green and blue (alpha unused), its top-left corner at
  // (x + transX, y + transY - ascent + 1), within `clip` (destination coordinates). Only the
  // destination's surface is drawn on.
  void DrawString(Graphics& g, int x, int y, const std::string& text, const Color& color,
                  const Rect& clip) const override;
  std::unique_ptr<Font> Duplicate() const override;

  bool IsOpen() const { return font_ != nullptr; }
  const std::string& GetFaceName() const { return faceName_; }
  int GetPointSize() const { return pointSize_; }
  VexaApp* GetApp() const { return app_; }

 private:
  void Open();

  VexaApp* app_;
  std::string faceName_;
  int pointSize_;
  bool bold_;
  bool italic_;
  bool underline_;
  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
};

}  // namespace Vexa
