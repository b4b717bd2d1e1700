#include "engine/widgets/registry_graphics.h"

#include "engine/draw/draw_device.h"
#include "engine/draw/picture_collection.h"
#include "engine/core/sprite.h"
#include "engine/draw/surface.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/object_classes.h"

namespace gp {

class TRegistryWidgetGraphics::TItemPicture : public IWidgetPicture {
 public:
  TItemPicture(IImageRegistry* registry, TPictureCollectionItem* item) : registry_(registry), item_(item) {}
  int FrameCount() const override { return item_->FrameCount(); }
  int Width() const override { return item_->Surface() != nullptr ? item_->Surface()->Width() : 0; }
  int Height() const override { return item_->Surface() != nullptr ? item_->Surface()->Height() : 0; }
  void DrawFrame(int frame, int x, int y) override { registry_->DrawFrame(item_, frame, x, y); }
  TPictureCollectionItem* Item() const { return item_; }

 private:
  IImageRegistry* registry_;
  TPictureCollectionItem* item_;
};

namespace {

class TDeviceSurface : public IWidgetSurface {
 public:
  TDeviceSurface(TGPKernel& kernel, const std::string& name, std::function<void()> onRestore)
      : kernel_(kernel), surface_(dynamic_cast<TGPDraw*>(kernel.DrawDevice())) {
    surface_.SetName(name);
    if (onRestore) surface_.SetRestoreEvent([onRestore](TDirectDrawSurface&) { onRestore(); });
  }
  bool SetSize(int width, int height) override { return surface_.SetSize(width, height); }
  void Fill(uint32_t pixel) override { surface_.Fill(pixel); }
  void UseTransparentKey() override { surface_.SetTransparentColor(static_cast<TColor>(kernel_.BackgroundColor)); }
  void CopyFrom(IWidgetPicture& sheet, const TRect& source, int x, int y) override {
    if (auto* picture = dynamic_cast<TRegistryWidgetGraphics::TItemPicture*>(&sheet)) {
      picture->Item()->DrawRect(&surface_, source, x, y);
    }
  }
  void DrawTo(int x, int y, const TRect& source) override {
    if (TDirectDrawSurface* back = kernel_.GetBackSurface()) back->Draw(x, y, source, &surface_, true);
  }
  void DrawText(TGPFont& font, const std::string& text, const TRect& rect, TColor colour, TTextAlign align,
                bool wordBreak) override {
    font.DrawText(surface_, text, rect, colour, align, wordBreak);
  }

 private:
  TGPKernel& kernel_;
  TDirectDrawSurface surface_;
};

}  // namespace

TRegistryWidgetGraphics::TRegistryWidgetGraphics(TGPKernel& kernel) : kernel_(kernel) {}
TRegistryWidgetGraphics::~TRegistryWidgetGraphics() = default;

IWidgetPicture* TRegistryWidgetGraphics::Wrap(IImageRegistry* registry, TPictureCollectionItem* item) {
  if (registry == nullptr || item == nullptr) return nullptr;
  auto& slot = pictures_[{registry, item}];
  if (!slot) slot = std::make_unique<TItemPicture>(registry, item);
  return slot.get();
}

IWidgetPicture* TRegistryWidgetGraphics::WidgetPicture(TWidgetPicture& widget, bool load) {
  IImageRegistry* forms = kernel_.FormsRegistry();
  return forms != nullptr ? Wrap(forms, forms->GetWidgetPicture(widget, load)) : nullptr;
}

IWidgetPicture* TRegistryWidgetGraphics::NamedPicture(const std::string& name, TWidgetPicture& look, bool load) {
  IImageRegistry* forms = kernel_.FormsRegistry();
  return forms != nullptr ? Wrap(forms, forms->GetNamedPicture(name, look, load)) : nullptr;
}

IWidgetPicture* TRegistryWidgetGraphics::GlyphSheet(const std::string& name, int32_t transparentColor) {
  IImageRegistry* forms = kernel_.FormsRegistry();
  return forms != nullptr ? Wrap(forms, forms->GetButtonPicture(name, transparentColor)) : nullptr;
}

IWidgetPicture* TRegistryWidgetGraphics::ImagePicture(TWidgetPicture& image, bool load, bool fromFolder) {
  IImageRegistry* forms = kernel_.FormsRegistry();
  return forms != nullptr ? Wrap(forms, forms->GetImagePicture(image, load, fromFolder)) : nullptr;
}

void TRegistryWidgetGraphics::ReleasePicture(const std::string& name) {
  IImageRegistry* forms = kernel_.FormsRegistry();
  if (forms == nullptr) return;
  TWidgetPicture look;
  if (TPictureCollectionItem* item = forms->GetNamedPicture(name, look, false)) {
    pictures_.erase({forms, item});
    forms->Release(item);
  }
}

IWidgetPicture* TRegistryWidgetGraphics::PanelPicture(TGPSprite& widget) {
  IImageRegistry* panels = kernel_.PanelRegistry();
  if (panels == nullptr || widget.CurrentAnimation() == nullptr) return nullptr;
  return Wrap(panels, panels->Find(widget.CurrentAnimation()));
}

void TRegistryWidgetGraphics::DrawText(TGPFont& font, const std::string& text, const TRect& rect, TColor colour,
                                       TTextAlign align, bool wordBreak) {
  if (TDirectDrawSurface* back = kernel_.GetBackSurface()) font.DrawText(*back, text, rect, colour, align, wordBreak);
}

std::unique_ptr<IWidgetSurface> TRegistryWidgetGraphics::NewSurface(const std::string& name,
                                                                    std::function<void()> onRestore) {
  return std::make_unique<TDeviceSurface>(kernel_, name, std::move(onRestore));
}

}  // namespace gp
