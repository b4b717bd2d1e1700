#pragma once
// The widgets' graphics on the engine's own drawing: pictures of the kernel's forms and panel
// registries drawn onto its back surface, and off-screen surfaces of its draw device. The game
// installs one for its kernel (SetWidgetGraphics).
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/widgets/widget_graphics.h"

namespace gp {

class TGPKernel;
class IImageRegistry;
class TPictureCollectionItem;

class TRegistryWidgetGraphics : public IWidgetGraphics {
 public:
  explicit TRegistryWidgetGraphics(TGPKernel& kernel);
  ~TRegistryWidgetGraphics() override;

  IWidgetPicture* WidgetPicture(TWidgetPicture& widget, bool load) override;
  IWidgetPicture* NamedPicture(const std::string& name, TWidgetPicture& look, bool load) override;
  IWidgetPicture* GlyphSheet(const std::string& name, int32_t transparentColor) override;
  IWidgetPicture* ImagePicture(TWidgetPicture& image, bool load, bool fromFolder) override;
  void ReleasePicture(const std::string& name) override;
  IWidgetPicture* PanelPicture(TGPSprite& widget) override;
  std::unique_ptr<IWidgetSurface> NewSurface(const std::string& name, std::function<void()> onRestore) override;
  void DrawText(TGPFont& font, const std::string& text, const TRect& rect, TColor colour, TTextAlign align,
                bool wordBreak) override;

  class TItemPicture;

 private:
  // The picture of a registry entry (made on first use; entries are looked up before every use,
  // so a wrapper of a freed entry is never drawn).
  IWidgetPicture* Wrap(IImageRegistry* registry, TPictureCollectionItem* item);

  TGPKernel& kernel_;
  std::map<std::pair<IImageRegistry*, TPictureCollectionItem*>, std::unique_ptr<TItemPicture>> pictures_;
};

}  // namespace gp
